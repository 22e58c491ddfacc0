// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/Settings.h"

#include <algorithm>
#include <limits>
#include <optional>

namespace vantor {

namespace {

using Status = SettingsStore::ReadStatus;
using S = Settings;

// Loads, saves, checks and describes the suite's settings, driven by one table that gives each
// value its stored type, its readers and writers, its rule, its default and the Settings member
// that holds it. Loading first fills a Settings with defaults and then lays the stored values over
// them through takeValue, so a value that is missing or refused usually leaves the default
// standing. The configuration utility's loader may write the set back to repair it, while the tray
// launcher's loader only reads and follows its own list of steps. Checking a value a user typed is
// a separate and stricter path that reports an error instead of adjusting the value.
constexpr std::uint8_t C = ReadByConfigurator;
constexpr std::uint8_t T = ReadByTray;
constexpr std::uint8_t W = ReadByWizard;
constexpr std::uint8_t V = ReadByVersionDetails;
constexpr std::uint8_t P = SettingHoldsPath;

// Together with kAnyMax this admits both ways of writing a 32-bit pattern: 4278190085 and
// -16777211 are the same colour, 0xFF000005.
constexpr std::int64_t kAnyMin = std::numeric_limits<std::int32_t>::min();
constexpr std::int64_t kAnyMax = std::numeric_limits<std::uint32_t>::max(); // colours use all 32 bits
constexpr std::int64_t kIntMax = std::numeric_limits<std::int32_t>::max();

// Modifier bits of a hotkey value above its virtual-key byte: Shift, Ctrl, Alt, Win.
constexpr std::uint32_t kHotKeyMask = 0x000000FFu | 0x2000u | 0x4000u | 0x8000u | 0x10000u;

// The builders fill SettingDef by position, so a change in the order of its members must be
// repeated in each of them. The range stays 0..0 here because text is never checked against it.
constexpr SettingDef text(const char *name, std::string S::*m, std::uint8_t r, std::uint8_t w,
                          const char *def = "", SettingRule rule = SettingRule::None,
                          DefaultSource src = DefaultSource::Literal, std::uint8_t flags = 0)
{
    return {name, SettingType::String, r, w, rule, src, def, 0, 0, 0, 0, flags, m};
}

// The default is taken as 64 bits so that a colour such as 0xFF000005 can be written plainly in
// the table. Going through the unsigned type keeps its bit pattern, which Settings then holds as
// -16777211.
constexpr SettingDef number(const char *name, std::int32_t S::*m, std::uint8_t r, std::uint8_t w,
                            std::int64_t def, std::int64_t min = kAnyMin, std::int64_t max = kAnyMax,
                            SettingRule rule = SettingRule::None, std::int32_t fallback = 0)
{
    return {name, SettingType::Integer, r, w, rule, DefaultSource::Literal, "",
            static_cast<std::int32_t>(static_cast<std::uint32_t>(def)), min, max, fallback, 0, m};
}

// For a number that the store keeps as decimal text while Settings holds it as an integer. Both
// reading and writing have to convert it.
constexpr SettingDef decimal(const char *name, std::int32_t S::*m, std::uint8_t r, std::uint8_t w,
                             std::int32_t def, SettingRule rule, std::int64_t min, std::int64_t max,
                             std::int32_t fallback = 0)
{
    return {name, SettingType::DecimalString, r, w, rule, DefaultSource::Literal, "", def, min, max, fallback, 0, m};
}

// The default is kept as 1 or 0 in the numeric field, since SettingDef has no boolean one;
// configDefaults turns it back.
constexpr SettingDef flag(const char *name, bool S::*m, std::uint8_t r, std::uint8_t w, bool def,
                          SettingRule rule = SettingRule::None, DefaultSource src = DefaultSource::Literal)
{
    return {name, SettingType::Boolean, r, w, rule, src, "", def ? 1 : 0, 0, 1, 0, 0, m};
}

// A value that no loader keeps in Settings.
constexpr SettingDef unkept(const char *name, SettingType type, std::uint8_t r, std::uint8_t w,
                            std::uint8_t flags = 0)
{
    // The empty member makes configDefaults and loadSettings pass over the entry. It must stay out
    // of the save and tray lists, whose code fetches a member of the matching type and would
    // throw. Looking it up by name, checking it and reading it singly still work.
    return {name, type, r, w, SettingRule::None, DefaultSource::Literal, "", 0, kAnyMin, kAnyMax, 0, flags,
            std::monostate{}};
}

using R = SettingRule;
using D = DefaultSource;

// loadSettings walks this table from top to bottom, so an entry whose rule looks at another value
// must come after it: SmartTile stands below DoNotTile for that reason. The numeric range is
// enforced while loading only under some rules, but checkSettingValue applies it to typed input
// wherever no special rule takes its place.
constexpr SettingDef kTable[] = {
    // Values used by more than one program, or written by a program other than Vantorc.
    text("LastVXFFile", &S::LastVXFFile, C | T | W, C | T | W, "", R::ClearedWhenGone, D::Literal, P),
    unkept("VXFFile2Edit", SettingType::String, C, T, SettingOnDemand | P),
    text("Path2TeraTerm", &S::Path2TeraTerm, C | T | V, C, "", R::TeraTermPath, D::DetectedTeraTerm, P),
    text("Path2Penwright", &S::Path2Penwright, C | T | V, C, "", R::PenwrightPath, D::DetectedPenwright, P),
    flag("PenwrightNotInstalled", &S::PenwrightNotInstalled, C | T | V, C, false),
    text("VarName", &S::VarName, C | T, C),
    text("VarEmail", &S::VarEmail, C | T, C),
    text("VarPhone", &S::VarPhone, C | T, C),
    text("VarMobile", &S::VarMobile, C | T, C),
    text("VarPager", &S::VarPager, C | T, C),
    flag("NoColors", &S::NoColors, C | T, C, false),
    flag("NoPopups", &S::NoPopups, C | T, C, false),
    flag("UseAsTTFont", &S::UseAsTTFont, C | T, C, false),
    text("Font1Name", &S::Font1Name, C | T, C, "Courier New", R::NotEmpty),
    number("Font1CharSet", &S::Font1CharSet, C | T, C, 0, 0, 255, R::CharSet),
    number("Font1Size", &S::Font1Size, C | T, C, 9, 1, kIntMax),
    text("Font2Name", &S::Font2Name, C | T, C, "", R::InstalledFont, D::MenuFont),
    number("Font2Size100", &S::Font2Size100, C | T, C, 100, 0, kIntMax, R::MenuFontPercent),
    flag("Font2Bold", &S::Font2Bold, C | T, C, false),
    flag("Font2Italic", &S::Font2Italic, C | T, C, false),
    flag("HideIcons", &S::HideIcons, C | T, C, false),
    flag("SelectLast", &S::SelectLast, C | T, C, true),
    number("SelectedNodeIndex", &S::SelectedNodeIndex, C, C | T, 0, 0, kIntMax),
    text("DblClickActionStr", &S::DblClickActionStr, C | T, C, kDoubleClickActions[0], R::DblClickAction),
    number("HotKeyValue", &S::HotKeyValue, C | T, C, 0, 0, kHotKeyMask, R::HotKey),
    flag("ShowNICs", &S::ShowNICs, C | T, C, true),
    flag("ShowVirtualNICs", &S::ShowVirtualNICs, C | T, C, false),
    decimal("StartupDelay", &S::StartupDelay, C | T, C, 0, R::Reset, 0, 13, 0),
    flag("Kill2ndInstance", &S::Kill2ndInstance, C | T, C, true),
    flag("CheckUpdates", &S::CheckUpdates, C | T, C, true),
    number("ProxyType", &S::ProxyType, C | T, C, 1, 0, 2, R::Replace, 1),
    text("ProxyHostName", &S::ProxyHostName, C | T, C),
    number("ProxyPort", &S::ProxyPort, C | T, C, 8080, 1, 65535, R::Replace, 8080),
    text("ProxyUserName", &S::ProxyUserName, C | T, C, "", R::None, D::UserName),
    text("ProxyPwd", &S::ProxyPwd, C | T, C, "", R::ProxyPassword),
    text("VersionInfo", &S::VersionInfo, T | V, T),
    number("Counter", &S::Counter, T, T, 0, 0, kIntMax),
    flag("HideVer3Reminder", &S::HideVer3Reminder, T, T, false),
    text("ShowWelcomeBalloon", &S::ShowWelcomeBalloon, T, T, "yes"),
    unkept("InstallPath", SettingType::String, 0, T, P),
    unkept("RunVXFfn", SettingType::Integer, 0, T),

    // The configuration utility's own values.
    text("TemplateFile", &S::TemplateFile, C, C, "", R::ExistingFile, D::TemplateCandidate, P),
    decimal("MultiStartInterval", &S::MultiStartInterval, C, C, 3, R::Clamp, 0, 30),
    number("SpacePerTAB", &S::SpacePerTAB, C, C, 4, 2, 31, R::Clamp),
    flag("AllowTAB", &S::AllowTAB, C, C, false),
    flag("TAB2Space", &S::TAB2Space, C, C, false),
    flag("SmartTabs", &S::SmartTabs, C, C, false),
    flag("ShowLineNumbers", &S::ShowLineNumbers, C, C, true),
    flag("ShowSpecial", &S::ShowSpecial, C, C, false),
    flag("WordWrap", &S::WordWrap, C, C, false),
    flag("UseColorsInEditor", &S::UseColorsInEditor, C, C, false),
    flag("UseSameBackground", &S::UseSameBackground, C, C, true),
    flag("AutoSave", &S::AutoSave, C, C, false),
    flag("EditorOnNodeChange", &S::EditorOnNodeChange, C, C, false),
    flag("PrintBranch", &S::PrintBranch, C, C, false),
    flag("DoNotTile", &S::DoNotTile, C, C, false),
    flag("SmartTile", &S::SmartTile, C, C, false, R::SkipWhenDoNotTile),
    flag("DoNotPrompt", &S::DoNotPrompt, C, C, true),
    flag("FullPathMRU", &S::FullPathMRU, C, C, false),
    text("MRU", &S::MRU, C, C, "", R::None, D::Literal, P),
    number("TreeWidth", &S::TreeWidth, C, C, 200, 0, kIntMax),
    number("SCPWidth", &S::SCPWidth, C, C, 300, 0, kIntMax),
    number("PrintPreviewScale", &S::PrintPreviewScale, C, C, 4, 0, 8),
    number("EditorBgColor", &S::EditorBgColor, C, C, 0xFF000005),             // the window colour
    number("EditorActLineColor", &S::EditorActLineColor, C, C, 65535),        // yellow
    number("EditorSelectionForeground", &S::EditorSelectionForeground, C, C, 0xFF00000E), // highlight text
    number("EditorSelectionBackground", &S::EditorSelectionBackground, C, C, 0xFF00000D), // highlight
    // Form layout: the menu bar on row 0, the four toolbars side by side on row 1.
    number("MainMenuDockRow", &S::MainMenuDockRow, C, C, 0),
    number("MainMenuDockPos", &S::MainMenuDockPos, C, C, 0),
    flag("TBFileVisible", &S::TBFileVisible, C, C, true),
    flag("TBTreeVisible", &S::TBTreeVisible, C, C, true),
    flag("TBEditVisible", &S::TBEditVisible, C, C, true),
    flag("TBActionVisible", &S::TBActionVisible, C, C, true),
    number("TBarFileDockRow", &S::TBarFileDockRow, C, C, 1),
    number("TBarFileDockPos", &S::TBarFileDockPos, C, C, 0),
    number("TBarTreeDockRow", &S::TBarTreeDockRow, C, C, 1),
    number("TBarTreeDockPos", &S::TBarTreeDockPos, C, C, 1),
    number("TBarEditDockRow", &S::TBarEditDockRow, C, C, 1),
    number("TBarEditDockPos", &S::TBarEditDockPos, C, C, 2),
    number("TBarActionDockRow", &S::TBarActionDockRow, C, C, 1),
    number("TBarActionDockPos", &S::TBarActionDockPos, C, C, 3),
    flag("NT", &S::NT, C, C, true, R::None, D::NtFamily),
    unkept("IniBackup", SettingType::String, C, C, SettingOnDemand),
    unkept("CygTermBackup", SettingType::String, C, C, SettingOnDemand),

    // Ours. Nothing writes it but the user; a missing or invalid value gives the default.
    text("UpdateServiceAddress", &S::UpdateServiceAddress, C | T | V, 0, kDefaultUpdateServiceAddress,
         R::ServiceAddress, D::Literal, SettingAddedBySuite),
};

// The configuration utility writes its values in this order. "UseSameBackGround"
// is spelt as it has always been written; value names ignore letter case.
constexpr const char *kSaveOrder[] = {
    "VarName", "VarEmail", "VarPhone", "VarMobile", "VarPager", "TemplateFile", "Path2TeraTerm",
    "Path2Penwright", "MultiStartInterval", "StartupDelay", "ProxyHostName", "ProxyPort", "ProxyUserName",
    "ProxyPwd", "ProxyType", "PrintPreviewScale", "SelectedNodeIndex", "SelectLast", "UseColorsInEditor",
    "UseSameBackGround", "AutoSave", "NoPopups", "HotKeyValue", "ShowNICs", "ShowVirtualNICs", "HideIcons",
    "EditorOnNodeChange", "PenwrightNotInstalled", "PrintBranch", "LastVXFFile", "TreeWidth", "MRU",
    "DoNotTile", "SmartTile", "DoNotPrompt", "NoColors", "Kill2ndInstance", "SCPWidth", "DblClickActionStr",
    "AllowTAB", "TAB2Space", "SmartTabs", "UseAsTTFont", "FullPathMRU", "ShowLineNumbers", "SpacePerTAB",
    "Font1Name", "Font1CharSet", "Font1Size", "Font2Name", "Font2Size100", "Font2Bold", "Font2Italic",
    "CheckUpdates", "EditorBgColor", "EditorActLineColor", "EditorSelectionForeground",
    "EditorSelectionBackground", "TBFileVisible", "TBTreeVisible", "TBEditVisible", "TBActionVisible",
    "TBarFileDockRow", "TBarFileDockPos", "TBarTreeDockRow", "TBarTreeDockPos", "TBarEditDockRow",
    "TBarEditDockPos", "TBarActionDockRow", "TBarActionDockPos", "MainMenuDockRow", "MainMenuDockPos",
};

// How the tray launcher takes a value it read.
enum class TrayTake : std::uint8_t {
    AsRead,    // whatever was read (a missing text is empty)
    ByRule,    // the table's rule, as Vantorc (never written back)
    NotEmpty,  // an empty text keeps the default
    Positive,  // only a number above 0
};

// The name must exist in the table, because it is looked up without a check for a missing entry.
struct TrayStep {
    const char *name;
    TrayTake take;
};

// PenwrightNotInstalled has to come before Path2Penwright, whose step depends on it. A value not
// listed here keeps its default in the tray's settings; StartupDelay and Kill2ndInstance, for
// example, have their own readers further down.
constexpr TrayStep kTrayOrder[] = {
    {"HideVer3Reminder", TrayTake::AsRead},
    {"Counter", TrayTake::AsRead},
    {"ShowWelcomeBalloon", TrayTake::AsRead},
    {"NoColors", TrayTake::AsRead},
    {"NoPopups", TrayTake::AsRead},
    {"HotKeyValue", TrayTake::AsRead},
    {"ShowNICs", TrayTake::AsRead},
    {"ShowVirtualNICs", TrayTake::AsRead},
    {"VarName", TrayTake::AsRead},
    {"VarEmail", TrayTake::AsRead},
    {"VarPhone", TrayTake::AsRead},
    {"VarMobile", TrayTake::AsRead},
    {"VarPager", TrayTake::AsRead},
    {"UseAsTTFont", TrayTake::AsRead},
    {"HideIcons", TrayTake::AsRead},
    {"SelectLast", TrayTake::AsRead},
    {"DblClickActionStr", TrayTake::AsRead},
    {"LastVXFFile", TrayTake::ByRule},
    {"Path2TeraTerm", TrayTake::ByRule},
    {"PenwrightNotInstalled", TrayTake::AsRead},
    {"Path2Penwright", TrayTake::ByRule},
    {"Font1Name", TrayTake::NotEmpty},
    {"Font1CharSet", TrayTake::Positive},
    {"Font1Size", TrayTake::Positive},
    {"Font2Name", TrayTake::NotEmpty},
    {"Font2Size100", TrayTake::AsRead},
    {"Font2Bold", TrayTake::AsRead},
    {"Font2Italic", TrayTake::AsRead},
    {"CheckUpdates", TrayTake::AsRead},
    {"ProxyHostName", TrayTake::AsRead},
    {"ProxyPort", TrayTake::ByRule},
    {"ProxyUserName", TrayTake::AsRead},
    {"ProxyPwd", TrayTake::AsRead},
    {"ProxyType", TrayTake::ByRule},
    {"VersionInfo", TrayTake::AsRead},
    {"UpdateServiceAddress", TrayTake::ByRule},
};

// Changes only A to Z and ignores the locale, so bytes of accented or other non-ASCII letters pass
// through as they are and compare exactly.
char lowerAscii(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

std::string lowerAscii(std::string_view s)
{
    std::string out(s);
    // The lambda selects the single-character overload; the bare function name would be ambiguous
    // as an argument.
    std::transform(out.begin(), out.end(), out.begin(), [](char c) { return lowerAscii(c); });
    return out;
}

bool equalNoCase(std::string_view a, std::string_view b)
{
    // The size test must come first: std::equal takes the second range's length from the first and
    // would read past a shorter b.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return lowerAscii(x) == lowerAscii(y);
           });
}

// An empty path, or an environment without a file check, counts as "no such file". Calling an
// empty std::function would throw, so the order of the tests matters.
bool exists(const std::function<bool(const std::string &)> &fileExists, const std::string &path)
{
    return !path.empty() && fileExists && fileExists(path);
}

std::string trimBlanks(std::string_view s)
{
    // The comparison is unsigned so that bytes from 0x80 up are kept rather than trimmed as
    // negative values.
    const auto blank = [](char c) { return static_cast<unsigned char>(c) <= ' '; };
    while (!s.empty() && blank(s.front()))
        s.remove_prefix(1);
    while (!s.empty() && blank(s.back()))
        s.remove_suffix(1);
    return std::string(s);
}

// Optional sign and decimal digits, nothing else, within 32 bits.
std::optional<std::int32_t> parseDecimal(std::string_view s)
{
    bool negative = false;
    if (!s.empty() && (s.front() == '+' || s.front() == '-')) {
        negative = s.front() == '-';
        s.remove_prefix(1);
    }
    if (s.empty())
        return std::nullopt;
    std::int64_t value = 0;
    for (char c : s) {
        if (c < '0' || c > '9')
            return std::nullopt;
        value = value * 10 + (c - '0');
        // Testing after each digit keeps a long input from overflowing 64 bits. One more than the
        // largest 32-bit number is let through here, because "-2147483648" needs 2147483648 before
        // its sign is applied.
        if (value > kIntMax + 1)
            return std::nullopt;
    }
    if (negative)
        value = -value;
    // Refuses 2147483648 without a minus sign, which the test in the loop had to let pass.
    if (value < kAnyMin || value > kIntMax)
        return std::nullopt;
    return static_cast<std::int32_t>(value);
}

// A number typed by a user: decimal with an optional sign, or 0x hexadecimal.
std::optional<std::int64_t> parseNumberInput(std::string_view s)
{
    // A bare "0x" is too short for this branch and fails below at the "x". A signed form such as
    // "-0x10" fails there as well.
    if (s.size() > 2 && s[0] == '0' && (s[1] == 'x' || s[1] == 'X')) {
        s.remove_prefix(2);
        // Eight hexadecimal digits are exactly 32 bits. Leading zeros count towards the limit.
        if (s.size() > 8)
            return std::nullopt;
        std::int64_t value = 0;
        for (char c : s) {
            int digit;
            if (c >= '0' && c <= '9')
                digit = c - '0';
            else if (c >= 'a' && c <= 'f')
                digit = c - 'a' + 10;
            else if (c >= 'A' && c <= 'F')
                digit = c - 'A' + 10;
            else
                return std::nullopt;
            value = value * 16 + digit;
        }
        return value;
    }
    bool negative = false;
    if (!s.empty() && (s.front() == '+' || s.front() == '-')) {
        negative = s.front() == '-';
        s.remove_prefix(1);
    }
    // Ten digits hold any 32-bit number and cannot overflow 64 bits, so the loop needs no test of
    // its own. The result may still exceed 32 bits, as 9999999999 does; the caller's range check
    // refuses that.
    if (s.empty() || s.size() > 10)
        return std::nullopt;
    std::int64_t value = 0;
    for (char c : s) {
        if (c < '0' || c > '9')
            return std::nullopt;
        value = value * 10 + (c - '0');
    }
    return negative ? -value : value;
}

// Takes 64 bits so that typed input can be tested before it is narrowed.
bool isMenuFontPercent(std::int64_t percent)
{
    return std::find(kMenuFontPercents.begin(), kMenuFontPercents.end(), percent) != kMenuFontPercents.end();
}

// Only the path is lowered, so exeName must be given in lower case or nothing will match.
bool endsWithName(std::string_view path, std::string_view exeName)
{
    const std::string lower = lowerAscii(path);
    return lower.size() >= exeName.size() && lower.compare(lower.size() - exeName.size(), exeName.size(), exeName) == 0;
}

// Any rule but PenwrightPath yields the Tera Term name, so call this only for the two executable
// rules.
const char *exeNameOf(SettingRule rule) { return rule == SettingRule::PenwrightPath ? kPenwrightExe : kTeraTermExe; }

// A read outcome: strings give the text (a missing string is empty), numbers
// the stored pattern. Failed for a wrong type, a missing number, no key.
struct Raw {
    // For strings this is also true when the value is missing, so a missing string counts as read
    // and empty, while a missing number counts as failed.
    bool ok = false;
    std::string text;
    std::uint32_t number = 0;
};

Raw readRaw(SettingsStore &store, const SettingDef &def)
{
    Raw raw;
    if (def.type == SettingType::String || def.type == SettingType::DecimalString) {
        const Status st = store.readString(def.name, raw.text);
        // Only a real failure counts against a string. A missing DecimalString therefore gets
        // through here with empty text and is rejected later, when that text does not parse.
        raw.ok = st != Status::Failed;
        // Drops anything the store may have left in the text when it did not report success.
        if (st != Status::Ok)
            raw.text.clear();
    } else {
        raw.ok = store.readDword(def.name, raw.number) == Status::Ok;
    }
    return raw;
}

// Applies one read value to values. rejected is set when the value failed to
// read or was refused in a way Vantorc repairs by writing the set back.
void takeValue(SettingsStore &store, const SettingDef &def, TrayTake take, const SettingsEnvironment &env,
               Settings &values, bool &rejected)
{
    const Raw raw = readRaw(store, def);
    if (!raw.ok) {
        // The field is not touched, so the default placed there before loading remains.
        rejected = true;
        return;
    }
    switch (def.type) {
    case SettingType::Boolean:
        // Any stored number other than 0 means true.
        values.*std::get<bool S::*>(def.member) = raw.number != 0;
        return;
    case SettingType::Integer:
    case SettingType::DecimalString: {
        std::int32_t n;
        if (def.type == SettingType::Integer) {
            // Keeps the bit pattern: a stored 0xFFFFFFFF becomes -1, which the range tests below
            // then see as a negative number.
            n = static_cast<std::int32_t>(raw.number);
        } else {
            const auto parsed = parseDecimal(raw.text);
            if (!parsed) {
                rejected = true;
                return;
            }
            n = *parsed;
        }
        std::int32_t &field = values.*std::get<std::int32_t S::*>(def.member);
        // A number of 0 or less is dropped without being reported as rejected, and the tray's own
        // default stays.
        if (take == TrayTake::Positive) {
            if (n > 0)
                field = n;
            return;
        }
        if (take == TrayTake::ByRule) {
            switch (def.rule) {
            case SettingRule::Replace:
                // An out-of-range value is replaced and also reported, so the configuration
                // utility repairs the store: a ProxyPort of 70000 becomes 8080 and is written
                // back.
                if (n < def.min || n > def.max) {
                    n = def.fallback;
                    rejected = true;
                }
                break;
            case SettingRule::Reset:
                // Same range test as above but silent: a stored StartupDelay of 20 loads as 0 and
                // does not by itself cause a write-back.
                if (n < def.min || n > def.max)
                    n = def.fallback;
                break;
            case SettingRule::Clamp:
                // Moves the value to the nearer bound without reporting it, so a stored
                // SpacePerTAB of 40 loads as 31.
                n = static_cast<std::int32_t>(std::clamp<std::int64_t>(n, def.min, def.max));
                break;
            case SettingRule::MenuFontPercent:
                // An unlisted percentage goes to 100, not to its nearest neighbour in the list.
                if (!isMenuFontPercent(n))
                    n = 100;
                break;
            // The other rules accept any number here, even one outside the table's range: a
            // negative TreeWidth loads as it is.
            default:
                break;
            }
        }
        field = n;
        return;
    }
    case SettingType::String:
        break;
    }

    std::string &field = values.*std::get<std::string S::*>(def.member);
    const std::string &got = raw.text;
    if (take == TrayTake::NotEmpty) {
        if (!got.empty())
            field = got;
        return;
    }
    // A missing text arrives as empty and replaces the default. ShowWelcomeBalloon, for example,
    // loads as empty rather than "yes" when the key exists but the value does not.
    if (take == TrayTake::AsRead) {
        field = got;
        return;
    }
    switch (def.rule) {
    case SettingRule::TeraTermPath:
    case SettingRule::PenwrightPath:
        // At this point the field still holds the detected path. If detection found nothing
        // either, the field stays empty and nothing is reported, since there is no better path to
        // write back.
        if (isAcceptedExecutablePath(got, exeNameOf(def.rule), env.fileExists))
            field = got;
        else if (!field.empty())
            rejected = true; // the detected path stays and is written back
        return;
    case SettingRule::ExistingFile:
        // A file that is gone leaves the default template in place and is not reported.
        if (exists(env.fileExists, got))
            field = got;
        return;
    case SettingRule::ClearedWhenGone:
        // Unlike the rule above, a missing file empties the field instead of keeping what was
        // there.
        field = exists(env.fileExists, got) ? got : std::string();
        return;
    case SettingRule::InstalledFont:
        // Without a font check in the environment no stored name is accepted, and the system's
        // font from the defaults stays.
        if (!got.empty() && env.fontInstalled && env.fontInstalled(got))
            field = got;
        return;
    case SettingRule::NotEmpty:
        if (!got.empty())
            field = got;
        return;
    case SettingRule::ServiceAddress:
        if (IsValidServiceAddress(got))
            field = got;
        return;
    // Takes the text unchecked, also for the double-click action and the proxy password. An
    // unknown action is dealt with later, when dblClickActionIndex maps it to 0.
    default:
        field = got;
        return;
    }
}

// The name is passed apart from def so that a value is written under the spelling in the save
// list, which can differ in letter case from the table's.
bool writeValue(SettingsStore &store, std::string_view name, const SettingDef &def, const Settings &values)
{
    switch (def.type) {
    case SettingType::String: {
        const std::string &v = values.*std::get<std::string S::*>(def.member);
        // Chosen by rule, not by the SettingHoldsPath flag: LastVXFFile and MRU carry that flag
        // but are written exactly as they are.
        const bool isPath = def.rule == SettingRule::TeraTermPath || def.rule == SettingRule::PenwrightPath ||
                            def.rule == SettingRule::ExistingFile;
        return store.writeString(name, isPath ? trimBlanks(v) : v);
    }
    case SettingType::DecimalString:
        return store.writeString(name, std::to_string(values.*std::get<std::int32_t S::*>(def.member)));
    case SettingType::Integer: {
        auto v = static_cast<std::uint32_t>(values.*std::get<std::int32_t S::*>(def.member));
        // Only the low byte is stored, so 257 would be written as 1. The field in Settings keeps
        // its full value.
        if (def.rule == SettingRule::CharSet)
            v &= 0xFFu;
        return store.writeDword(name, v);
    }
    case SettingType::Boolean:
        return store.writeDword(name, values.*std::get<bool S::*>(def.member) ? 1u : 0u);
    }
    return false;
}

// Dereferences the result without a test, so it is only for names from the lists in this code. A
// name from outside must go through findSetting.
const SettingDef &settingOf(std::string_view name)
{
    // Every name in the order lists is in the table (the tests walk them).
    return *findSetting(name);
}

} // namespace

// The span refers to a constant array with static lifetime, so callers may keep it and pointers to
// its entries.
std::span<const SettingDef> settingsTable() { return kTable; }

// Ignoring letter case is what lets the save list's "UseSameBackGround" find the table's
// "UseSameBackground". Returns null for an unknown name.
const SettingDef *findSetting(std::string_view name)
{
    for (const SettingDef &def : kTable)
        if (equalNoCase(def.name, name))
            return &def;
    return nullptr;
}

// A DecimalString is called a string because that is how it is stored, although its content is a
// number.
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

// Answers from the flag, so it is also true for values that are never loaded into Settings, such
// as VXFFile2Edit. An unknown name gives false.
bool isPathSetting(std::string_view name)
{
    const SettingDef *def = findSetting(name);
    return def && (def->flags & SettingHoldsPath) != 0;
}

// The source is looked at before the literal default, because for a detected or computed value the
// literal is only a placeholder. Such defaults are described in words; nothing is detected here.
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
    case DefaultSource::NtFamily:
        return "computed";
    case DefaultSource::Literal:
        break;
    }
    // Must come before the switch on type, which would otherwise show "empty" or 0 as the default
    // of a value that has none.
    if (std::holds_alternative<std::monostate>(def.member))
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
    // The table holds the configuration utility's default of 1, while trayDefaults sets 0 for the
    // tray launcher. Keep this text in step with that function.
    if (std::string_view(def.name) == "ProxyType")
        text += " (Vantor: 0)";
    return text;
}

// A missing value, a failed read and a stored empty text all come back as empty. Use
// readSettingValue where the difference matters.
std::string readSettingString(SettingsStore &store, std::string_view name)
{
    std::string value;
    if (store.readString(name, value) != Status::Ok)
        return {};
    return value;
}

// Like the two writers below, this neither looks the name up in the table nor applies a rule, so
// the caller must already have a valid value of the right type.
bool writeSettingString(SettingsStore &store, std::string_view name, std::string_view text)
{
    return store.writeString(name, text);
}

bool writeSettingInteger(SettingsStore &store, std::string_view name, std::int32_t value)
{
    // A negative number is stored as its 32-bit pattern, -1 as 0xFFFFFFFF, and takeValue's cast
    // turns it back.
    return store.writeDword(name, static_cast<std::uint32_t>(value));
}

bool writeSettingBool(SettingsStore &store, std::string_view name, bool value)
{
    return store.writeDword(name, value ? 1u : 0u);
}

// The order of the candidates is their priority: the first existing file wins and is returned
// exactly as listed. The file's name is not examined.
std::string detectExecutable(const std::vector<std::string> &candidates,
                             const std::function<bool(const std::string &)> &fileExists)
{
    for (const std::string &path : candidates)
        if (exists(fileExists, path))
            return path;
    return {};
}

// The name is compared first, so the file check is called only for a path that could be accepted.
bool isAcceptedExecutablePath(std::string_view path, std::string_view exeName,
                              const std::function<bool(const std::string &)> &fileExists)
{
    return endsWithName(path, exeName) && exists(fileExists, std::string(path));
}

bool isValidExecutablePath(std::string_view path, std::string_view exeName,
                           const std::function<bool(const std::string &)> &fileExists)
{
    const std::string lower = lowerAscii(path);
    // Finds the first occurrence, which must also be the end of the path. A path that has the name
    // in a folder as well is therefore refused here, though isAcceptedExecutablePath takes it.
    const std::size_t at = lower.find(exeName);
    return at != std::string::npos && at + exeName.size() == lower.size() && exists(fileExists, std::string(path));
}

int menuFontSizeIndex(std::int32_t percent)
{
    const auto at = std::find(kMenuFontPercents.begin(), kMenuFontPercents.end(), percent);
    if (at != kMenuFontPercents.end())
        return static_cast<int>(at - kMenuFontPercents.begin());
    // An unlisted percentage selects the entry for 100, the same fallback as in takeValue. This
    // needs 100 to be in the list; otherwise the index would lie one past its end.
    return static_cast<int>(std::find(kMenuFontPercents.begin(), kMenuFontPercents.end(), 100) -
                            kMenuFontPercents.begin());
}

// The comparison is exact, including letter case. Index 0 serves both for the first action, which
// is the default, and for a text that matches none.
int dblClickActionIndex(std::string_view text)
{
    for (std::size_t i = 0; i < kDoubleClickActions.size(); ++i)
        if (text == kDoubleClickActions[i])
            return static_cast<int>(i);
    return 0;
}

// Checks only the form, with lower-case digits refused; whether the text can be decrypted is not
// tested.
bool isProxyPwdWellFormed(std::string_view stored)
{
    return stored.size() == 1024 && std::all_of(stored.begin(), stored.end(), [](char c) {
               return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F');
           });
}

bool IsValidServiceAddress(std::string_view address)
{
    std::string_view rest;
    // The scheme must be in lower case, since nothing is folded before the comparison.
    if (address.starts_with("http://"))
        rest = address.substr(7);
    else if (address.starts_with("https://"))
        rest = address.substr(8);
    else
        return false;
    std::string_view host = rest;
    // Cuts at the first colon. A further colon ends up in the port text, where it fails to parse,
    // so an IPv6 address in brackets is refused.
    const std::size_t colon = rest.find(':');
    if (colon != std::string_view::npos) {
        host = rest.substr(0, colon);
        const auto port = parseDecimal(rest.substr(colon + 1));
        // parseDecimal accepts a sign, so "+80" would pass as 80 without the extra tests. Looking
        // at the first character is valid because a parsed port cannot be empty. A colon with
        // nothing after it has already failed to parse.
        if (!port || *port < 1 || *port > 65535 || rest.substr(colon + 1).front() == '+' ||
            rest.substr(colon + 1).front() == '-')
            return false;
    }
    // The test for an empty host must come first, since front and back need at least one
    // character. A domain name has at most 253 characters in text form.
    if (host.empty() || host.size() > 253 || host.front() == '.' || host.front() == '-' || host.back() == '.' ||
        host.back() == '-')
        return false;
    // There is no separate test for a path, query or user name: their "/", "?" and "@" fail here,
    // so even a single trailing slash makes the address invalid.
    return std::all_of(host.begin(), host.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' || c == '-';
    });
}

std::string serviceHostName(std::string_view address)
{
    const std::size_t at = address.find("://");
    // Cuts off only the scheme. A port stays in the result, so "host:8080" is returned whole, and
    // text without "://" comes back unchanged.
    return std::string(at == std::string_view::npos ? address : address.substr(at + 3));
}

// Fills every member that the table maps. It may call the environment's file check many times,
// because each candidate path is probed until one exists.
Settings configDefaults(const SettingsEnvironment &env)
{
    Settings values;
    for (const SettingDef &def : kTable) {
        if (std::holds_alternative<std::monostate>(def.member))
            continue;
        if (const auto m = std::get_if<std::string S::*>(&def.member)) {
            std::string v = def.defaultText;
            switch (def.source) {
            case DefaultSource::DetectedTeraTerm:
                v = detectExecutable(env.teraTermCandidates, env.fileExists);
                break;
            case DefaultSource::DetectedPenwright:
                v = detectExecutable(env.penwrightCandidates, env.fileExists);
                break;
            case DefaultSource::TemplateCandidate:
                v = exists(env.fileExists, env.templateCandidate) ? env.templateCandidate : std::string();
                break;
            case DefaultSource::UserName:
                v = env.userName;
                break;
            case DefaultSource::MenuFont:
                v = env.menuFontName;
                break;
            default:
                break;
            }
            values.*(*m) = v;
        } else if (const auto n = std::get_if<std::int32_t S::*>(&def.member)) {
            values.*(*n) = def.defaultNumber;
        } else if (const auto b = std::get_if<bool S::*>(&def.member)) {
            // NtFamily is the only computed source that applies to a boolean; any other takes the
            // table's number.
            values.*(*b) = def.source == DefaultSource::NtFamily ? env.ntFamily : def.defaultNumber != 0;
        }
    }
    return values;
}

SettingsLoadResult loadSettings(SettingsStore &store, const SettingsEnvironment &env)
{
    SettingsLoadResult result;
    // Must come before reading, because takeValue leaves a field alone on failure and, for the
    // executable paths, looks at the detected default already in it.
    result.values = configDefaults(env);
    result.keyFound = store.keyExists();
    // Without a key there is nothing to read, and the defaults are written out to create the set.
    if (!result.keyFound) {
        result.writeBack = true;
    } else {
        for (const SettingDef &def : kTable) {
            // Passes over values meant for other programs, values read only on demand, and entries
            // without a member, for which takeValue would throw.
            if (!(def.readers & ReadByConfigurator) || (def.flags & SettingOnDemand) ||
                std::holds_alternative<std::monostate>(def.member))
                continue;
            // Works only because DoNotTile has already been loaded from an earlier table entry.
            // When it is set, SmartTile keeps its default of false, whatever is stored.
            if (def.rule == SettingRule::SkipWhenDoNotTile && result.values.DoNotTile)
                continue;
            bool rejected = false;
            takeValue(store, def, TrayTake::ByRule, env, result.values, rejected);
            // Only what Vantorc writes can be repaired by writing the set back.
            if (rejected && (def.writers & ReadByConfigurator))
                result.writeBack = true;
        }
    }
    if (result.writeBack) {
        // The result is ignored on purpose of loading: the values in memory are usable even when
        // the store refuses the write.
        saveSettings(store, result.values);
        // These three are not in the save order, so an ordinary save never writes them. Without
        // these lines a missing one would be rejected again at each load and cause another
        // write-back every time.
        writeSettingBool(store, "ShowSpecial", result.values.ShowSpecial);
        writeSettingBool(store, "WordWrap", result.values.WordWrap);
        writeSettingBool(store, "NT", result.values.NT);
    }
    return result;
}

// Writes value by value and stops at the first failure. Values already written stay written, so
// after false the store can hold a mix of new and old ones.
bool saveSettings(SettingsStore &store, const Settings &values)
{
    for (const char *name : kSaveOrder)
        if (!writeValue(store, name, settingOf(name), values))
            return false; // the rest waits for the next save
    return true;
}

// Starts from the configuration utility's defaults and replaces those that differ in the tray
// launcher. The first font starts empty and zero, and its loading steps accept only usable values,
// so an empty name or a zero size afterwards means that none was stored.
TraySettings trayDefaults(const SettingsEnvironment &env)
{
    TraySettings tray;
    tray.values = configDefaults(env);
    tray.values.ProxyType = 0;
    tray.values.ProxyUserName.clear();
    tray.values.Font1Name.clear();
    tray.values.Font1CharSet = 0;
    tray.values.Font1Size = 0;
    tray.DblClickAction = 0;
    return tray;
}

// Reads only: a refused value is replaced in memory and the store is left for the configuration
// utility to repair. Without a key the tray's defaults are returned as they are.
TraySettings loadTraySettings(SettingsStore &store, const SettingsEnvironment &env)
{
    TraySettings tray = trayDefaults(env);
    if (!store.keyExists())
        return tray;
    for (const TrayStep &step : kTrayOrder) {
        if (std::string_view(step.name) == "Path2Penwright" && tray.values.PenwrightNotInstalled) {
            // Also removes a path that detection put into the defaults, so the flag wins over an
            // executable that is really there.
            tray.values.Path2Penwright.clear();
            continue;
        }
        bool ignored = false;
        takeValue(store, settingOf(step.name), step.take, env, tray.values, ignored);
    }
    // Done after the loop because it needs the text as finally read; a missing or unknown text
    // gives 0.
    tray.DblClickAction = dblClickActionIndex(tray.values.DblClickActionStr);
    return tray;
}

// Reads this one value without loading the set. The range 0..13 and the fallback 0 repeat the
// table's entry and must change together with it.
int readStartupDelayIndex(SettingsStore &store)
{
    std::string text;
    if (store.readString("StartupDelay", text) != Status::Ok)
        return 0;
    const auto n = parseDecimal(text);
    return n && *n >= 0 && *n <= 13 ? *n : 0;
}

bool readKill2ndInstance(SettingsStore &store)
{
    std::uint32_t v = 0;
    // A missing or unreadable value counts as true, which is also the table's default.
    if (store.readDword("Kill2ndInstance", v) != Status::Ok)
        return true;
    return v != 0;
}

// Reads its few values directly and never writes. Each check that fails leaves the field at its
// initial value, so an unusable path is simply not taken over and no detection is tried.
VersionWindowSettings loadVersionWindowSettings(SettingsStore &store, const SettingsEnvironment &env)
{
    VersionWindowSettings out;
    out.UpdateServiceAddress = kDefaultUpdateServiceAddress;
    if (!store.keyExists())
        return out;
    std::uint32_t flagValue = 0;
    // A missing flag counts as false, so the Penwright path is then looked up.
    out.PenwrightNotInstalled =
        store.readDword("PenwrightNotInstalled", flagValue) == Status::Ok && flagValue != 0;
    const std::string teraTerm = readSettingString(store, "Path2TeraTerm");
    if (isValidExecutablePath(teraTerm, kTeraTermExe, env.fileExists))
        out.Path2TeraTerm = teraTerm;
    if (!out.PenwrightNotInstalled) {
        const std::string penwright = readSettingString(store, "Path2Penwright");
        if (isValidExecutablePath(penwright, kPenwrightExe, env.fileExists))
            out.Path2Penwright = penwright;
    }
    out.VersionInfo = readSettingString(store, "VersionInfo");
    const std::string address = readSettingString(store, "UpdateServiceAddress");
    // An empty or malformed address leaves the built-in default set above.
    if (IsValidServiceAddress(address))
        out.UpdateServiceAddress = address;
    return out;
}

// Turns typed text into the form to be stored. The result has either an error or a value, and def
// stays null only for an unknown name, so the caller should test error before using value. Nothing
// is written here; writeSettingValue does that.
SettingCheck checkSettingValue(std::string_view name, std::string_view input, const SettingsEnvironment &env)
{
    SettingCheck check;
    check.def = findSetting(name);
    if (!check.def) {
        check.error = "Unknown setting \"" + std::string(name) + "\".";
        return check;
    }
    const SettingDef &def = *check.def;
    // Messages use the table's spelling of the name, whatever letter case was typed.
    const std::string quoted = "\"" + std::string(def.name) + "\"";
    const std::string given = "\"" + std::string(input) + "\"";

    if (def.type == SettingType::Boolean) {
        const std::string lower = lowerAscii(input);
        if (lower == "1" || lower == "true")
            check.value = std::uint32_t{1};
        else if (lower == "0" || lower == "false")
            check.value = std::uint32_t{0};
        else
            check.error = quoted + " is a boolean: 0, 1, false or true, not " + given + ".";
        return check;
    }

    if (def.type == SettingType::Integer || def.type == SettingType::DecimalString) {
        std::optional<std::int64_t> n;
        // Hexadecimal is accepted only for values stored as numbers. A DecimalString such as
        // StartupDelay must be typed in decimal.
        if (def.type == SettingType::Integer)
            n = parseNumberInput(input);
        else if (const auto d = parseDecimal(input))
            n = *d;
        if (!n) {
            check.error = quoted + " takes a whole number, not " + given + ".";
            return check;
        }
        if (def.rule == SettingRule::MenuFontPercent) {
            if (!isMenuFontPercent(*n)) {
                std::string list;
                for (int p : kMenuFontPercents)
                    list += (list.empty() ? "" : ", ") + std::to_string(p);
                check.error = quoted + " must be one of " + list + "; " + given + " is not.";
            }
        } else if (def.rule == SettingRule::HotKey) {
            const auto v = static_cast<std::uint64_t>(*n);
            // Three things are refused: a negative number, a bit outside the mask, and modifiers
            // without a key. So 0x4041 (Ctrl plus key 0x41) passes, 0x4000 fails because its low
            // byte is 0, and 0x1041 fails because 0x1000 is no modifier.
            if (*n < 0 || (v & ~static_cast<std::uint64_t>(kHotKeyMask)) != 0 || (v != 0 && (v & 0xFF) == 0))
                check.error = quoted + " must be 0 (no hotkey) or a virtual-key code plus 0x2000 (Shift), "
                                       "0x4000 (Ctrl), 0x8000 (Alt) or 0x10000 (Win); " +
                              given + " is not.";
        } else if (*n < def.min || *n > def.max) {
            // A value the loader would quietly clamp or replace is refused here, so typing 40 for
            // SpacePerTAB gives an error rather than 31.
            check.error = quoted + " must be from " + std::to_string(def.min) + " to " + std::to_string(def.max) +
                          "; " + given + " is not.";
        }
        if (check.error.empty()) {
            // The cast keeps the low 32 bits, so -1 and 4294967295 are stored alike where the
            // range admits both. A DecimalString is written anew from the number, which drops a
            // plus sign and leading zeros.
            if (def.type == SettingType::Integer)
                check.value = static_cast<std::uint32_t>(*n); // the 32-bit pattern
            else
                check.value = std::to_string(*n);
        }
        return check;
    }

    const std::string value(input);
    // Tested before the rules so that it holds for every text setting, including those whose rule
    // accepts anything.
    if (value.find('\0') != std::string::npos) {
        check.error = quoted + " cannot hold a NUL byte.";
        return check;
    }
    switch (def.rule) {
    case SettingRule::TeraTermPath:
    case SettingRule::PenwrightPath:
        if (!isAcceptedExecutablePath(value, exeNameOf(def.rule), env.fileExists))
            check.error = quoted + " must name an existing file called " + exeNameOf(def.rule) + "; " + given +
                          " does not.";
        break;
    case SettingRule::ExistingFile:
        // An empty text is refused too, because exists is false for an empty path. Only the
        // ClearedWhenGone rule below lets a file setting be emptied.
        if (!exists(env.fileExists, value))
            check.error = quoted + " must name an existing file; " + given + " does not.";
        break;
    case SettingRule::ClearedWhenGone:
        if (!value.empty() && !exists(env.fileExists, value))
            check.error = quoted + " must be empty or name an existing file; " + given + " does not.";
        break;
    case SettingRule::InstalledFont:
        // With no font check available the name is refused, since it cannot be confirmed.
        if (value.empty() || !env.fontInstalled || !env.fontInstalled(value))
            check.error = quoted + " must name an installed font; " + given + " is not one.";
        break;
    case SettingRule::NotEmpty:
        if (value.empty())
            check.error = quoted + " cannot be empty.";
        break;
    case SettingRule::DblClickAction:
        // Compares a std::string with each entry, so contents are compared and not pointers.
        // Letter case must match, as in dblClickActionIndex.
        if (std::find_if(kDoubleClickActions.begin(), kDoubleClickActions.end(),
                         [&](const char *a) { return value == a; }) == kDoubleClickActions.end()) {
            std::string list;
            for (const char *a : kDoubleClickActions)
                list += (list.empty() ? "\"" : ", \"") + std::string(a) + "\"";
            check.error = quoted + " must be one of " + list + "; " + given + " is not.";
        }
        break;
    case SettingRule::ProxyPassword:
        // Empty is allowed and means that no password is stored.
        if (!value.empty() && !isProxyPwdWellFormed(value))
            check.error = quoted + " holds the encrypted password: empty, or 1024 characters 0-9 and A-F.";
        break;
    case SettingRule::ServiceAddress:
        if (!IsValidServiceAddress(value))
            check.error = quoted + " must be http:// or https:// followed by a host name and an optional "
                                   ":port, nothing else; " +
                          given + " is not.";
        break;
    default:
        break;
    }
    // The text is kept exactly as typed, including blanks at its ends; this path does not trim as
    // writeValue does.
    if (check.error.empty())
        check.value = value;
    return check;
}

// The value must hold the alternative that fits the setting's stored type. On a mismatch nothing
// is written and the result is false, just as for a failed write.
bool writeSettingValue(SettingsStore &store, const SettingDef &def, const StoredValue &value)
{
    if (def.type == SettingType::String || def.type == SettingType::DecimalString) {
        const auto text = std::get_if<std::string>(&value);
        return text && store.writeString(def.name, *text);
    }
    const auto number = std::get_if<std::uint32_t>(&value);
    return number && store.writeDword(def.name, *number);
}

// Needs only the name and type, so it also reads values that have no member in Settings. No rule
// is applied: the result is what the store holds, with the status telling a stored empty text or 0
// from a missing one.
SettingRead readSettingValue(SettingsStore &store, const SettingDef &def)
{
    SettingRead read;
    if (def.type == SettingType::String || def.type == SettingType::DecimalString) {
        std::string text;
        read.status = store.readString(def.name, text);
        read.value = read.status == Status::Ok ? text : std::string();
    } else {
        std::uint32_t number = 0;
        read.status = store.readDword(def.name, number);
        // Even without a value the alternative that fits the type is set, so settingValueText can
        // be called on the result.
        read.value = read.status == Status::Ok ? number : 0u;
    }
    return read;
}

std::string settingValueText(const SettingDef &def, const StoredValue &value)
{
    if (const auto text = std::get_if<std::string>(&value))
        return *text;
    const std::uint32_t number = std::get<std::uint32_t>(value);
    if (def.type == SettingType::Boolean)
        return number ? "true" : "false";
    // Shown as a signed number, like the defaults in settingDefaultText: the colour 0xFF000005
    // appears as -16777211, which checkSettingValue accepts again as input.
    return std::to_string(static_cast<std::int32_t>(number));
}

} // namespace vantor
