// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/FilePath.h"
#include "core/Translate.h"
#include "core/SettingsStore.h"

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace vantor {

// Every value of the settings key as a program holds it once loaded.
//
// Each field is named exactly as the registry value it holds ("Path2TeraTerm",
// "TBarFileDockRow", "Kill2ndInstance"), against the usual camelCase of
// members: the name then reads the same in the code, in the settings table, in
// a registry export and in a user's question, and grep finds all of them at
// once. Only these fields (and those of VersionWindowSettings) follow that
// rule; everything else is named in Qt's idiom.
//
// File names are FilePath (the rows flagged SettingHoldsPath); the other
// texts are Windows-1252 bytes. Integers keep the stored 32-bit pattern, so the system colours
// (0xFF000005, ...) read as negative numbers. The member initialisers are
// placeholders: defaults come from the settings table (configDefaults,
// trayDefaults).
struct Settings {
    // Shared by several programs.
    FilePath LastVXFFile;
    FilePath Path2TeraTerm;
    FilePath Path2Penwright;
    bool PenwrightNotInstalled = false;
    std::string VarName;
    std::string VarEmail;
    std::string VarPhone;
    std::string VarMobile;
    std::string VarPager;
    bool NoColors = false;
    bool NoPopups = false;
    bool UseAsTTFont = false;
    std::string Font1Name;
    std::int32_t Font1CharSet = 0;
    std::int32_t Font1Size = 0;
    std::string Font2Name;
    std::int32_t Font2Size100 = 0;
    bool Font2Bold = false;
    bool Font2Italic = false;
    bool HideIcons = false;
    bool SelectLast = false;
    std::int32_t SelectedNodeIndex = 0;
    std::string DblClickActionStr;
    std::int32_t HotKeyValue = 0;
    bool ShowNICs = false;
    bool ShowVirtualNICs = false;
    std::int32_t StartupDelay = 0; // stored as a decimal string
    bool Kill2ndInstance = false;
    bool CheckUpdates = false;
    std::int32_t ProxyType = 0;
    std::string ProxyHostName;
    std::int32_t ProxyPort = 0;
    std::string ProxyUserName;
    std::string ProxyPwd; // encrypted, as hexadecimal text
    std::string VersionInfo;
    std::int32_t Counter = 0;
    bool HideVer3Reminder = false;
    std::string ShowWelcomeBalloon;

    // The configuration utility's own.
    FilePath TemplateFile;
    std::int32_t MultiStartInterval = 0; // stored as a decimal string
    std::int32_t SpacePerTAB = 0;
    bool AllowTAB = false;
    bool TAB2Space = false;
    bool SmartTabs = false;
    bool ShowLineNumbers = false;
    bool ShowSpecial = false;
    bool WordWrap = false;
    bool UseColorsInEditor = false;
    bool UseSameBackground = false;
    bool AutoSave = false;
    bool EditorOnNodeChange = false;
    bool PrintBranch = false;
    bool DoNotTile = false;
    bool SmartTile = false;
    bool DoNotPrompt = false;
    bool FullPathMRU = false;
    std::string MRU; // file names (FilePath bytes) separated by CR LF
    std::int32_t TreeWidth = 0;
    std::int32_t SCPWidth = 0;
    std::int32_t PrintPreviewScale = 0;
    std::int32_t EditorBgColor = 0;
    std::int32_t EditorActLineColor = 0;
    std::int32_t EditorSelectionForeground = 0;
    std::int32_t EditorSelectionBackground = 0;
    std::int32_t MainMenuDockRow = 0;
    std::int32_t MainMenuDockPos = 0;
    bool TBFileVisible = false;
    bool TBTreeVisible = false;
    bool TBEditVisible = false;
    bool TBActionVisible = false;
    std::int32_t TBarFileDockRow = 0;
    std::int32_t TBarFileDockPos = 0;
    std::int32_t TBarTreeDockRow = 0;
    std::int32_t TBarTreeDockPos = 0;
    std::int32_t TBarEditDockRow = 0;
    std::int32_t TBarEditDockPos = 0;
    std::int32_t TBarActionDockRow = 0;
    std::int32_t TBarActionDockPos = 0;
    bool NT = false;

    // Ours: base address of the update service and product web site.
    std::string UpdateServiceAddress;
    // Ours: the tray launcher's hotkey of the find window (0: none), and how
    // many recently run nodes its menu shows (0: none).
    std::int32_t FindHotKeyValue = 0;
    std::int32_t RecentCount = 0;
    // Ours: the proxy password is kept in the login store (the login
    // kProxyLoginName) instead of "ProxyPwd", which is then empty.
    bool ProxyPwdInLoginStore = false;

    bool operator==(const Settings &) const = default;
};

// Programs that read or write a value.
enum SettingProgram : std::uint8_t {
    ReadByConfigurator = 0x01,  // Vantorc
    ReadByTray = 0x02,    // Vantor
    ReadByWizard = 0x04,  // Scriptsmith
    ReadByVersionDetails = 0x08, // Vantorv
};

enum class SettingType : std::uint8_t {
    String,        // REG_SZ
    Integer,       // REG_DWORD
    Boolean,       // REG_DWORD, any non-zero value is true
    DecimalString, // REG_SZ holding a decimal number
};

// What the configuration utility's loader does with a read value (the tray
// launcher follows it for the values where it applies), and what
// checkSettingValue accepts.
enum class SettingRule : std::uint8_t {
    None,
    NotEmpty,        // an empty text keeps the default
    Replace,         // outside min..max becomes fallback; Vantorc writes the repair back
    Reset,           // outside min..max becomes fallback, nothing written back
    Clamp,           // clamped to min..max
    TeraTermPath,    // an existing file whose lower-cased path ends with "ttermpro.exe"
    PenwrightPath,   // the same with "penwright.exe"
    ExistingFile,    // taken only when the file exists
    ClearedWhenGone, // cleared when the file does not exist
    InstalledFont,   // taken only when the font is installed
    MenuFontPercent, // one of kMenuFontPercents, else 100
    SkipWhenDoNotTile, // not read while "DoNotTile" is true
    CharSet,         // 0 to 255; saved as the low 8 bits
    DblClickAction,  // one of kDoubleClickActions (checked on input only)
    HotKey,          // virtual-key code plus modifier bits (checked on input only)
    ProxyPassword,   // see isProxyPwdWellFormed (checked on input only)
    ServiceAddress,  // see isValidServiceAddress
    YesNo,           // a yes/no text: input takes the boolean words, stores "yes" or "no" (checked on input only)
};

// Where a default comes from when it is not a constant.
enum class DefaultSource : std::uint8_t {
    Literal,
    DetectedTeraTerm,
    DetectedPenwright,
    TemplateCandidate, // the template file beside the programs, when it exists
    UserName,          // the user name (Vantorc only; Vantor's default is empty)
    MenuFont,          // the system's icon-title font
};

enum SettingFlag : std::uint8_t {
    // Read or written by an operation of its own, never by the loaders or
    // saveSettings ("VXFFile2Edit", the Tera Term configuration backups).
    SettingOnDemand = 0x01,
    // A value this suite adds; only the user sets it (e.g. with a settings tool).
    SettingAddedBySuite = 0x02,
    // Not in saveSettings' sequence (the editor writes it when the user
    // toggles it), but written after that sequence when loadSettings writes
    // the set back, so that a first start leaves every value in the key.
    SettingWrittenBack = 0x04,
    // A file name: held as the file system's bytes, not as Windows-1252 text.
    SettingHoldsPath = 0x08,
};

// How loadTraySettings takes a value it read. Missing or unreadable values
// keep the tray launcher's default whatever the column says.
enum class TrayTake : std::uint8_t {
    AsRead,   // whatever was read (a missing text is empty)
    ByRule,   // the row's rule, as the configuration utility applies it (never written back)
    NotEmpty, // an empty text keeps the default
    Positive, // only a number above 0
};

using SettingMember = std::variant<std::monostate, std::string Settings::*, FilePath Settings::*,
                                   std::int32_t Settings::*, bool Settings::*>;

// One row of the settings table.
struct SettingDef {
    const char *name;
    SettingType type;
    std::uint8_t readers; // SettingProgram bits
    std::uint8_t writers;
    SettingRule rule;
    DefaultSource source;
    const char *defaultText;    // Literal default of a string value
    std::int32_t defaultNumber; // Literal default of an integer, boolean or decimal string
    std::int64_t min;           // numbers a user may set (loading follows the rule)
    std::int64_t max;
    std::int32_t fallback; // replacement of Replace and Reset
    std::uint8_t flags;    // SettingFlag bits
    SettingMember member;  // monostate for values no loader keeps
    // Place in the sequence saveSettings writes, from 1; 0 when saveSettings
    // does not write the value. The sequence is fixed: a later place is only
    // written when every earlier write succeeded.
    std::uint8_t savePosition;
    // The spelling saveSettings writes when it differs from name (names ignore
    // letter case, so it is the same value); nullptr otherwise.
    const char *savedAs;
    // Place in the sequence loadTraySettings reads, from 1; 0 when it does not
    // read the value, and how it takes what it read.
    std::uint8_t trayStep;
    TrayTake trayTake;
};

// Every value of the settings key: those shared by several programs, then
// the configuration utility's own, then the values this suite adds.
std::span<const SettingDef> settingsTable();
// By name, without regard to ASCII letter case; nullptr when unknown.
const SettingDef *findSetting(std::string_view name);
// Whether the named value holds a file name (or, "MRU", several).
bool isPathSetting(std::string_view name);
// The default as a listing shows it ("8080", "empty", "detected", ...).
std::string settingDefaultText(const SettingDef &def);
// "string", "integer", "boolean"; a decimal string is a "string".
const char *settingTypeName(SettingType type);
// The rows with a savePosition, in that order.
const std::vector<const SettingDef *> &settingsInSaveOrder();
// The rows with a trayStep, in that order.
const std::vector<const SettingDef *> &settingsInTrayOrder();

// What the loaders need from outside the core.
struct SettingsEnvironment {
    std::function<bool(const std::string &path)> fileExists;
    // Whether the settings window would offer this font name.
    std::function<bool(const std::string &name)> fontInstalled;
    // Default locations of the two executables, in the order they are tried.
    std::vector<std::string> teraTermCandidates;
    std::vector<std::string> penwrightCandidates;
    // "ttmacro.tpl" in the program folder.
    std::string templateCandidate;
    std::string userName;
    // The system's icon-title font, the menu font's default.
    std::string menuFontName;
};

// Registry access of single values, each on its own.
// A missing key, a missing value or any failure yields the empty string.
std::string readSettingString(SettingsStore &store, std::string_view name);
// These create the key when needed. Callers mostly ignore the result.
bool writeSettingString(SettingsStore &store, std::string_view name, std::string_view text);
bool writeSettingInteger(SettingsStore &store, std::string_view name, std::int32_t value);
bool writeSettingBool(SettingsStore &store, std::string_view name, bool value);
// The same for the values that hold a file name ("LastVXFFile", "VXFFile2Edit").
FilePath readSettingPath(SettingsStore &store, std::string_view name);
bool writeSettingPath(SettingsStore &store, std::string_view name, const FilePath &path);

// Executable detection and path validation.
inline constexpr const char *kTeraTermExe = "ttermpro.exe";
inline constexpr const char *kPenwrightExe = "penwright.exe";
// The first candidate that exists; empty when none does.
std::string detectExecutable(const std::vector<std::string> &candidates,
                             const std::function<bool(const std::string &)> &fileExists);
// The loaders' rule: the file exists and the path, in ASCII lower case, ends
// with exeName (which is given in lower case).
bool isAcceptedExecutablePath(std::string_view path, std::string_view exeName,
                              const std::function<bool(const std::string &)> &fileExists);
// The version window's and the settings window's stricter rule: the file
// exists and the first occurrence of exeName in the lower-cased path ends at
// the path's end.
bool isValidExecutablePath(std::string_view path, std::string_view exeName,
                           const std::function<bool(const std::string &)> &fileExists);

// Menu font size: the settings window offers these point sizes; the size at
// position i is stored in "Font2Size100" as the percentage at position i.
inline constexpr std::array<int, 16> kMenuFontPointSizes = {5, 6, 7, 8, 9, 10, 11, 12, 14, 16, 18, 20, 22, 24, 28, 36};
inline constexpr std::array<int, 16> kMenuFontPercents = {56, 67, 78, 89, 100, 111, 122, 133,
                                                          156, 178, 200, 222, 244, 267, 311, 400};
// Position of percent in kMenuFontPercents; the position of 100 when absent.
int menuFontSizeIndex(std::int32_t percent);

// Double-click actions of the tray icon, in list order.
// The texts are also the stored values of "DblClickActionStr": a list shows
// doubleClickActionText(i) and keeps the position.
inline constexpr std::array<const char *, 7> kDoubleClickActions = {
    QT_TRANSLATE_NOOP("DoubleClickAction", "open Configuration window"),
    QT_TRANSLATE_NOOP("DoubleClickAction", "start Tera Term"),
    QT_TRANSLATE_NOOP("DoubleClickAction", "start last executed macro"),
    QT_TRANSLATE_NOOP("DoubleClickAction", "show desktop"),
    QT_TRANSLATE_NOOP("DoubleClickAction", "start screensaver"),
    QT_TRANSLATE_NOOP("DoubleClickAction", "lock the screen"),
    QT_TRANSLATE_NOOP("DoubleClickAction", "start CygWin"),
};
// The action at that position as the settings window shows it, in the
// user's language (UTF-8); empty past the end.
std::string doubleClickActionText(std::size_t index);
// Exact comparison; a text not in the list gives 0.
int dblClickActionIndex(std::string_view text);

// Whether a stored "ProxyPwd" is worth decrypting for the settings window:
// exactly 1024 characters, each 0-9 or A-F.
bool isProxyPwdWellFormed(std::string_view stored);

// "UpdateServiceAddress": "http://" or "https://", a host name or IPv4
// address, an optional ":" port from 1 to 65535, nothing else.
inline constexpr const char *kDefaultUpdateServiceAddress = "http://www.vantor.example";
bool isValidServiceAddress(std::string_view address);
// The address without its scheme ("www.vantor.example", "127.0.0.1:8080"):
// the host name the messages about the service show.
std::string serviceHostName(std::string_view address);

// The configuration utility (Vantorc).
// Its defaults: the table's, "ProxyUserName" the user name, the executables
// detected, the template file when it exists.
Settings configDefaults(const SettingsEnvironment &env);

struct SettingsLoadResult {
    Settings values;
    bool keyFound = false;
    // Something was missing or rejected, and the whole set was written back:
    // the caller also saves what it keeps elsewhere (highlighter attributes).
    bool writeBack = false;
};
// Defaults, then every value Vantorc reads, validated; when the key is
// missing or a value failed or was rejected, saveSettings followed by the
// rows flagged SettingWrittenBack ("ShowSpecial", "WordWrap", "NT").
SettingsLoadResult loadSettings(SettingsStore &store, const SettingsEnvironment &env);
// Writes every value Vantorc owns in the order of the table's savePosition
// column; the first failing write ends the sequence. True when every write
// succeeded.
bool saveSettings(SettingsStore &store, const Settings &values);

// The tray launcher (Vantor).
struct TraySettings {
    Settings values;        // only the values the tray launcher reads are meaningful
    int dblClickAction = 0; // position in kDoubleClickActions
};
// Its defaults differ from Vantorc's: "ProxyType" 0, no proxy user name, and
// the editor font unset (name empty, size and character set 0), so that the
// launch keeps Tera Term's own font.
TraySettings trayDefaults(const SettingsEnvironment &env);
TraySettings loadTraySettings(SettingsStore &store, const SettingsEnvironment &env);
// Read at program start, apart from loadTraySettings. An unreadable, non
// numeric or out-of-range "StartupDelay" counts as index 0.
int readStartupDelayIndex(SettingsStore &store);
// True when unreadable.
bool readKill2ndInstance(SettingsStore &store);

// The version window (Vantorv): paths only when valid, else empty. Fields
// are named as the registry values, as in Settings.
struct VersionWindowSettings {
    FilePath Path2TeraTerm;
    FilePath Path2Penwright;
    bool PenwrightNotInstalled = false;
    std::string VersionInfo;
    std::string UpdateServiceAddress;
};
VersionWindowSettings loadVersionWindowSettings(SettingsStore &store, const SettingsEnvironment &env);

// Single values by name, for a command-line settings tool.
using StoredValue = std::variant<std::string, std::uint32_t>; // REG_SZ or REG_DWORD

struct SettingCheck {
    const SettingDef *def = nullptr;
    StoredValue value;
    std::string error; // why the input was refused; empty when accepted
    bool ok() const { return def && error.empty(); }
};
// Parses and validates text as the value of name, with the loaders' rules:
// numbers in decimal (integers also as 0x hexadecimal), booleans (and the
// yes/no texts) as 0, 1, false, true, no or yes in any letter case. Unknown
// names and invalid values are refused with a message.
SettingCheck checkSettingValue(std::string_view name, std::string_view text, const SettingsEnvironment &env);
// The words checkSettingValue takes for on and off; nothing for any other text.
std::optional<bool> parseBooleanInput(std::string_view input);
// Writes under def's name; false when the value's kind does not fit the type.
bool writeSettingValue(SettingsStore &store, const SettingDef &def, const StoredValue &value);

struct SettingRead {
    SettingsStore::ReadStatus status = SettingsStore::ReadStatus::Failed;
    StoredValue value;
};
// The raw stored value: strings as text, integers and booleans as numbers.
SettingRead readSettingValue(SettingsStore &store, const SettingDef &def);
// Integers as signed decimal, booleans "true"/"false", strings as they are.
std::string settingValueText(const SettingDef &def, const StoredValue &value);

} // namespace vantor
