// SPDX-License-Identifier: GPL-3.0-or-later
// The settings table: one row per value of the settings key. A row holds
// everything the loaders, the save, the input checks, the listing and the
// tests need to know about a value; adding a setting means adding a row here
// and, when a loader keeps it, a field of the same name in Settings.
#include "core/Settings.h"
#include "core/SettingsRules.h"

#include "core/Ascii.h"

#include <algorithm>

namespace vantor {

namespace {

using namespace settingsrules;
using S = Settings;

// Short names for the program bits, so that a table row stays readable. The same bits fill both
// the readers and the writers column: C | T followed by C means that two programs read the value
// and one writes it. A 0 in the writers column, as for UpdateServiceAddress, means that no program
// writes it.
constexpr std::uint8_t C = ReadByConfigurator;
constexpr std::uint8_t T = ReadByTray;
constexpr std::uint8_t W = ReadByWizard;
constexpr std::uint8_t V = ReadByVersionDetails;

// A row under construction: the builders below fill the value's own columns,
// saved(), tray(), writtenBack() and path() the columns that place it in the
// sequences of saveSettings and loadTraySettings.
struct Row : SettingDef {
    constexpr Row saved(std::uint8_t position, const char *spelling = nullptr) const
    {
        Row r = *this;
        r.savePosition = position;
        r.savedAs = spelling;
        return r;
    }
    constexpr Row tray(std::uint8_t step, TrayTake take = TrayTake::AsRead) const
    {
        Row r = *this;
        r.trayStep = step;
        r.trayTake = take;
        return r;
    }
    constexpr Row writtenBack() const
    {
        Row r = *this;
        r.flags |= SettingWrittenBack;
        return r;
    }
    // A value this suite adds (see SettingAddedBySuite).
    constexpr Row added(std::uint8_t more = 0) const
    {
        Row r = *this;
        r.flags |= SettingAddedBySuite | more;
        return r;
    }
    // The value is a file name (see SettingHoldsPath).
    constexpr Row path() const
    {
        Row r = *this;
        r.flags |= SettingHoldsPath;
        return r;
    }
};

// The outer braces build the Row and the inner ones its SettingDef base. The initializers are
// positional, so a column added to or moved in SettingDef has to be matched in all five builders.
// The four zeros are the numeric default, min, max and fallback, which text does not use.
constexpr Row text(const char *name, std::string S::*m, std::uint8_t r, std::uint8_t w,
                   const char *def = "", SettingRule rule = SettingRule::None,
                   DefaultSource src = DefaultSource::Literal, std::uint8_t flags = 0)
{
    return {{name, SettingType::String, r, w, rule, src, def, 0, 0, 0, 0, flags, m, 0, nullptr, 0, TrayTake::AsRead}};
}

// A file name: held as a FilePath, stored as the file system's bytes.
constexpr Row pathText(const char *name, FilePath S::*m, std::uint8_t r, std::uint8_t w, SettingRule rule,
                       DefaultSource src = DefaultSource::Literal)
{
    return {{name, SettingType::String, r, w, rule, src, "", 0, 0, 0, 0, SettingHoldsPath, m, 0, nullptr, 0,
             TrayTake::AsRead}};
}

// The default comes in as 64 bits so that a colour such as 0xFF00000D can be written plainly in
// the table. The double cast then keeps its low 32 bits as a signed number, the form in which the
// Settings field holds it. With the default limits and no rule, every 32-bit pattern is
// acceptable.
constexpr Row number(const char *name, std::int32_t S::*m, std::uint8_t r, std::uint8_t w, std::int64_t def,
                     std::int64_t min = kAnyMin, std::int64_t max = kAnyMax, SettingRule rule = SettingRule::None,
                     std::int32_t fallback = 0)
{
    return {{name, SettingType::Integer, r, w, rule, DefaultSource::Literal, "",
             static_cast<std::int32_t>(static_cast<std::uint32_t>(def)), min, max, fallback, 0, m, 0, nullptr, 0,
             TrayTake::AsRead}};
}

// For numbers the store keeps as text but Settings holds as integers. Rule and bounds have no
// defaults here, so each such row must state what happens outside its range: StartupDelay resets
// to 0, MultiStartInterval is clamped to 0 to 30.
constexpr Row decimal(const char *name, std::int32_t S::*m, std::uint8_t r, std::uint8_t w, std::int32_t def,
                      SettingRule rule, std::int64_t min, std::int64_t max, std::int32_t fallback = 0)
{
    return {{name, SettingType::DecimalString, r, w, rule, DefaultSource::Literal, "", def, min, max, fallback, 0, m,
             0, nullptr, 0, TrayTake::AsRead}};
}

// The default is kept as 0 or 1 in the numeric column, which configDefaults turns back into a bool
// unless the source is NtFamily.
constexpr Row flag(const char *name, bool S::*m, std::uint8_t r, std::uint8_t w, bool def,
                   SettingRule rule = SettingRule::None, DefaultSource src = DefaultSource::Literal)
{
    return {{name, SettingType::Boolean, r, w, rule, src, "", def ? 1 : 0, 0, 1, 0, 0, m, 0, nullptr, 0,
             TrayTake::AsRead}};
}

// A value that no loader keeps in Settings.
constexpr Row unkept(const char *name, SettingType type, std::uint8_t r, std::uint8_t w, std::uint8_t flags = 0)
{
    // The monostate member makes configDefaults and loadSettings pass over the row. Do not give
    // such a row saved() or tray(): both paths fetch the member with std::get, which throws when
    // no field pointer is there.
    return {{name, type, r, w, SettingRule::None, DefaultSource::Literal, "", 0, kAnyMin, kAnyMax, 0, flags,
             std::monostate{}, 0, nullptr, 0, TrayTake::AsRead}};
}

using R = SettingRule;
using D = DefaultSource;

// Rows in the order of a listing: the values several programs use, the
// configuration utility's own, then the values this suite adds. The save and
// the tray launcher's read follow their own columns. "UseSameBackground" is
// saved as "UseSameBackGround", the spelling it has always been written with.
constexpr SettingDef kTable[] = {
    // Values used by more than one program, or written by a program other than Vantorc.
    pathText("LastVXFFile", &S::LastVXFFile, C | T | W, C | T | W, R::ClearedWhenGone)
        .saved(30).tray(18, TrayTake::ByRule),
    unkept("VXFFile2Edit", SettingType::String, C, T, SettingOnDemand).path(),
    pathText("Path2TeraTerm", &S::Path2TeraTerm, C | T | V, C, R::TeraTermPath, D::DetectedTeraTerm)
        .saved(7).tray(19, TrayTake::ByRule),
    pathText("Path2Penwright", &S::Path2Penwright, C | T | V, C, R::PenwrightPath, D::DetectedPenwright)
        .saved(8).tray(21, TrayTake::ByRule),
    flag("PenwrightNotInstalled", &S::PenwrightNotInstalled, C | T | V, C, false).saved(28).tray(20),
    text("VarName", &S::VarName, C | T, C).saved(1).tray(9),
    text("VarEmail", &S::VarEmail, C | T, C).saved(2).tray(10),
    text("VarPhone", &S::VarPhone, C | T, C).saved(3).tray(11),
    text("VarMobile", &S::VarMobile, C | T, C).saved(4).tray(12),
    text("VarPager", &S::VarPager, C | T, C).saved(5).tray(13),
    flag("NoColors", &S::NoColors, C | T, C, false).saved(36).tray(4),
    flag("NoPopups", &S::NoPopups, C | T, C, false).saved(22).tray(5),
    flag("UseAsTTFont", &S::UseAsTTFont, C | T, C, false).saved(43).tray(14),
    text("Font1Name", &S::Font1Name, C | T, C, "Courier New", R::NotEmpty).saved(47).tray(22, TrayTake::NotEmpty),
    number("Font1CharSet", &S::Font1CharSet, C | T, C, 0, 0, 255, R::CharSet).saved(48).tray(23, TrayTake::Positive),
    number("Font1Size", &S::Font1Size, C | T, C, 9, 1, kIntMax).saved(49).tray(24, TrayTake::Positive),
    text("Font2Name", &S::Font2Name, C | T, C, "", R::InstalledFont, D::MenuFont)
        .saved(50).tray(25, TrayTake::NotEmpty),
    number("Font2Size100", &S::Font2Size100, C | T, C, 100, 0, kIntMax, R::MenuFontPercent).saved(51).tray(26),
    flag("Font2Bold", &S::Font2Bold, C | T, C, false).saved(52).tray(27),
    flag("Font2Italic", &S::Font2Italic, C | T, C, false).saved(53).tray(28),
    flag("HideIcons", &S::HideIcons, C | T, C, false).saved(26).tray(15),
    flag("SelectLast", &S::SelectLast, C | T, C, true).saved(18).tray(16),
    number("SelectedNodeIndex", &S::SelectedNodeIndex, C, C | T, 0, 0, kIntMax).saved(17),
    text("DblClickActionStr", &S::DblClickActionStr, C | T, C, kDoubleClickActions[0], R::DblClickAction)
        .saved(39).tray(17),
    number("HotKeyValue", &S::HotKeyValue, C | T, C, 0, 0, kHotKeyMask, R::HotKey).saved(23).tray(6),
    flag("ShowNICs", &S::ShowNICs, C | T, C, true).saved(24).tray(7),
    flag("ShowVirtualNICs", &S::ShowVirtualNICs, C | T, C, false).saved(25).tray(8),
    decimal("StartupDelay", &S::StartupDelay, C | T, C, 0, R::Reset, 0, 13, 0).saved(10),
    flag("Kill2ndInstance", &S::Kill2ndInstance, C | T, C, true).saved(37),
    flag("CheckUpdates", &S::CheckUpdates, C | T, C, true).saved(54).tray(29),
    number("ProxyType", &S::ProxyType, C | T, C, 1, 0, 2, R::Replace, 1).saved(15).tray(34, TrayTake::ByRule),
    text("ProxyHostName", &S::ProxyHostName, C | T, C).saved(11).tray(30),
    number("ProxyPort", &S::ProxyPort, C | T, C, 8080, 1, 65535, R::Replace, 8080)
        .saved(12).tray(31, TrayTake::ByRule),
    text("ProxyUserName", &S::ProxyUserName, C | T, C, "", R::None, D::UserName).saved(13).tray(32),
    text("ProxyPwd", &S::ProxyPwd, C | T, C, "", R::ProxyPassword).saved(14).tray(33),
    text("VersionInfo", &S::VersionInfo, T | V, T).tray(35),
    number("Counter", &S::Counter, T, T, 0, 0, kIntMax).tray(2),
    flag("HideVer3Reminder", &S::HideVer3Reminder, T, T, false).tray(1),
    text("ShowWelcomeBalloon", &S::ShowWelcomeBalloon, T, T, "yes", R::YesNo).tray(3),
    unkept("InstallPath", SettingType::String, 0, T).path(),
    unkept("RunVXFfn", SettingType::Integer, 0, T),

    // The configuration utility's own values.
    pathText("TemplateFile", &S::TemplateFile, C, C, R::ExistingFile, D::TemplateCandidate).saved(6),
    decimal("MultiStartInterval", &S::MultiStartInterval, C, C, 3, R::Clamp, 0, 30).saved(9),
    number("SpacePerTAB", &S::SpacePerTAB, C, C, 4, 2, 31, R::Clamp).saved(46),
    flag("AllowTAB", &S::AllowTAB, C, C, false).saved(40),
    flag("TAB2Space", &S::TAB2Space, C, C, false).saved(41),
    flag("SmartTabs", &S::SmartTabs, C, C, false).saved(42),
    flag("ShowLineNumbers", &S::ShowLineNumbers, C, C, true).saved(45),
    flag("ShowSpecial", &S::ShowSpecial, C, C, false).writtenBack(),
    flag("WordWrap", &S::WordWrap, C, C, false).writtenBack(),
    flag("UseColorsInEditor", &S::UseColorsInEditor, C, C, false).saved(19),
    flag("UseSameBackground", &S::UseSameBackground, C, C, true).saved(20, "UseSameBackGround"),
    flag("AutoSave", &S::AutoSave, C, C, false).saved(21),
    flag("EditorOnNodeChange", &S::EditorOnNodeChange, C, C, false).saved(27),
    flag("PrintBranch", &S::PrintBranch, C, C, false).saved(29),
    flag("DoNotTile", &S::DoNotTile, C, C, false).saved(33),
    flag("SmartTile", &S::SmartTile, C, C, false, R::SkipWhenDoNotTile).saved(34),
    flag("DoNotPrompt", &S::DoNotPrompt, C, C, true).saved(35),
    flag("FullPathMRU", &S::FullPathMRU, C, C, false).saved(44),
    text("MRU", &S::MRU, C, C).path().saved(32),
    number("TreeWidth", &S::TreeWidth, C, C, 200, 0, kIntMax).saved(31),
    number("SCPWidth", &S::SCPWidth, C, C, 300, 0, kIntMax).saved(38),
    number("PrintPreviewScale", &S::PrintPreviewScale, C, C, 4, 0, 8).saved(16),
    number("EditorBgColor", &S::EditorBgColor, C, C, 0xFF000005).saved(55), // the window colour
    number("EditorActLineColor", &S::EditorActLineColor, C, C, 65535).saved(56), // yellow
    number("EditorSelectionForeground", &S::EditorSelectionForeground, C, C, 0xFF00000E).saved(57), // highlight text
    number("EditorSelectionBackground", &S::EditorSelectionBackground, C, C, 0xFF00000D).saved(58), // highlight
    // Form layout: the menu bar on row 0, the four toolbars side by side on row 1.
    number("MainMenuDockRow", &S::MainMenuDockRow, C, C, 0).saved(71),
    number("MainMenuDockPos", &S::MainMenuDockPos, C, C, 0).saved(72),
    flag("TBFileVisible", &S::TBFileVisible, C, C, true).saved(59),
    flag("TBTreeVisible", &S::TBTreeVisible, C, C, true).saved(60),
    flag("TBEditVisible", &S::TBEditVisible, C, C, true).saved(61),
    flag("TBActionVisible", &S::TBActionVisible, C, C, true).saved(62),
    number("TBarFileDockRow", &S::TBarFileDockRow, C, C, 1).saved(63),
    number("TBarFileDockPos", &S::TBarFileDockPos, C, C, 0).saved(64),
    number("TBarTreeDockRow", &S::TBarTreeDockRow, C, C, 1).saved(65),
    number("TBarTreeDockPos", &S::TBarTreeDockPos, C, C, 1).saved(66),
    number("TBarEditDockRow", &S::TBarEditDockRow, C, C, 1).saved(67),
    number("TBarEditDockPos", &S::TBarEditDockPos, C, C, 2).saved(68),
    number("TBarActionDockRow", &S::TBarActionDockRow, C, C, 1).saved(69),
    number("TBarActionDockPos", &S::TBarActionDockPos, C, C, 3).saved(70),
    flag("NT", &S::NT, C, C, true).writtenBack(),
    unkept("IniBackup", SettingType::String, C, C, SettingOnDemand),
    unkept("CygTermBackup", SettingType::String, C, C, SettingOnDemand),

    // Ours. Nothing writes it but the user; a missing or invalid value gives the default.
    text("UpdateServiceAddress", &S::UpdateServiceAddress, C | T | V, 0, kDefaultUpdateServiceAddress,
         R::ServiceAddress, D::Literal, SettingAddedBySuite)
        .tray(36, TrayTake::ByRule),
    // The find window's hotkey, off unless the user sets it; the number of
    // recently run nodes above the tree in the tray menu.
    number("FindHotKeyValue", &S::FindHotKeyValue, T, 0, 0, 0, kHotKeyMask, R::HotKey).added().tray(37),
    number("RecentCount", &S::RecentCount, T, 0, 5, 0, 20, R::Clamp).added().tray(38, TrayTake::ByRule),
    // The proxy password in the login store instead of "ProxyPwd". Never
    // written with the set: the settings window writes it when it moves the
    // password (UpdatesPage).
    flag("ProxyPwdInLoginStore", &S::ProxyPwdInLoginStore, C | T, 0, false).added().tray(39),
    // Node paths, one a line (CR LF), each read and written when it changes:
    // the last nodes run from the tray launcher, newest first; the favourites,
    // set in the configuration utility and the find window; the folder whose
    // login quick connect used last; the nodes a "vantor -run" or "vxf run"
    // hands to the running tray launcher, each "tree file TAB node path".
    unkept("RecentNodes", SettingType::String, T, T).added(SettingOnDemand),
    unkept("FavouriteNodes", SettingType::String, C | T, C | T).added(SettingOnDemand),
    unkept("QuickConnectFolder", SettingType::String, T, T).added(SettingOnDemand),
    unkept("RunNodePaths", SettingType::String, T, T).added(SettingOnDemand),
};

// Each sequence numbers its rows 1, 2, 3, ... without a gap or a repeat, so a
// new row cannot silently share a place with another one.
constexpr bool placesFormASequence(std::uint8_t SettingDef::*place)
{
    // Position 0 means that a row is not part of the sequence, so only the others are counted.
    // That count is also the highest number allowed.
    std::size_t count = 0;
    for (const SettingDef &def : kTable)
        if (def.*place != 0)
            ++count;
    // Exactly one holder for each number from 1 to count uses up all the counted rows, so no
    // higher number can remain. Places 1, 2, 4 fail because count is 3 and nobody holds 3; places
    // 1, 2, 2 fail because 2 has two holders.
    for (std::size_t p = 1; p <= count; ++p) {
        std::size_t holders = 0;
        for (const SettingDef &def : kTable)
            if (def.*place == p)
                ++holders;
        if (holders != 1)
            return false;
    }
    return true;
}
// A new saved row at the end takes 73. Inserting one in the middle means renumbering those after
// it, or the build stops here. The order has an effect at run time, since saveSettings stops at
// the first failed write and the later positions are then not written.
static_assert(placesFormASequence(&SettingDef::savePosition), "save positions must run 1, 2, 3, ... once each");
// Beyond being complete, the tray order has a dependency this check cannot see:
// PenwrightNotInstalled must keep a lower step than Path2Penwright, because loadTraySettings
// decides from it whether to read the path.
static_assert(placesFormASequence(&SettingDef::trayStep), "tray steps must run 1, 2, 3, ... once each");

// The rows that carry a place in a sequence, sorted by it.
std::vector<const SettingDef *> rowsInOrder(std::uint8_t SettingDef::*place)
{
    // The pointers refer to elements of kTable, which lives as long as the program, so they can be
    // kept and compared without owning anything.
    std::vector<const SettingDef *> rows;
    for (const SettingDef &def : kTable)
        if (def.*place != 0)
            rows.push_back(&def);
    // Sorting makes the result independent of where a row stands in the table. Thus VarName,
    // listed well below LastVXFFile, still comes first in the save. Ties cannot occur for the two
    // checked columns.
    std::stable_sort(rows.begin(), rows.end(),
                     [place](const SettingDef *a, const SettingDef *b) { return a->*place < b->*place; });
    return rows;
}

} // namespace

// A view of the static array, without a copy, in listing order. loadSettings walks the rows in
// this order and needs DoNotTile ahead of SmartTile, so rows cannot be rearranged purely for
// looks.
std::span<const SettingDef> settingsTable() { return kTable; }

const std::vector<const SettingDef *> &settingsInSaveOrder()
{
    // Built on the first call and shared by later ones; C++ makes this initialization thread-safe.
    // The returned reference stays valid until the static is destroyed at program exit.
    static const std::vector<const SettingDef *> rows = rowsInOrder(&SettingDef::savePosition);
    return rows;
}

// Holds just the rows with a tray step. StartupDelay and Kill2ndInstance are absent although the
// tray is among their readers; readStartupDelayIndex and readKill2ndInstance fetch them
// separately.
const std::vector<const SettingDef *> &settingsInTrayOrder()
{
    static const std::vector<const SettingDef *> rows = rowsInOrder(&SettingDef::trayStep);
    return rows;
}

// A linear search that ignores ASCII case, as the store does. It compares with the row's name and
// not with savedAs, yet "UseSameBackGround" is found as well, because the two spellings differ in
// case alone. The result is null for an unknown name, so test it before use.
const SettingDef *findSetting(std::string_view name)
{
    for (const SettingDef &def : kTable)
        if (equalsNoCase(def.name, name))
            return &def;
    return nullptr;
}

// An unknown name gives false, the same answer as a known setting that is not a path. Call
// findSetting where the two must be told apart.
bool isPathSetting(std::string_view name)
{
    const SettingDef *def = findSetting(name);
    return def && (def->flags & SettingHoldsPath) != 0;
}

// Names the type as stored, not as held in Settings: a DecimalString such as StartupDelay is an
// integer in memory but reported as "string", since that is what the key contains.
const char *settingTypeName(SettingType type)
{
    switch (type) {
    case SettingType::Integer:
        return "integer";
    case SettingType::Boolean:
        return "boolean";
    case SettingType::String:
    case SettingType::DecimalString:
        break;
    }
    return "string";
}

std::string settingDefaultText(const SettingDef &def)
{
    switch (def.source) {
    case DefaultSource::DetectedTeraTerm:
    case DefaultSource::DetectedPenwright:
        return "detected";
    case DefaultSource::TemplateCandidate:
        return "ttmacro.tpl in the program folder when it exists, else empty";
    case DefaultSource::UserName:
        return "the user name (Vantor: empty)";
    case DefaultSource::MenuFont:
        return "the system's title font";
    case DefaultSource::Literal:
        break;
    }
    // Values a program reads when it needs them read as empty when missing;
    // the others have no default at all.
    if (std::holds_alternative<std::monostate>(def.member) && !(def.flags & SettingOnDemand))
        return "none";
    switch (def.type) {
    case SettingType::String:
        return *def.defaultText ? std::string(def.defaultText) : std::string("empty");
    case SettingType::Boolean:
        return def.defaultNumber ? "true" : "false";
    case SettingType::Integer:
    case SettingType::DecimalString:
        break;
    }
    std::string text = std::to_string(def.defaultNumber);
    if (std::string_view(def.name) == "ProxyType")
        text += " (Vantor: 0)";
    return text;
}

} // namespace vantor
