// SPDX-License-Identifier: GPL-3.0-or-later
// The loaders of the programs and the configuration utility's save: they walk
// the settings table (SettingsTable.cpp) and apply each row's rule.
#include "core/Settings.h"
#include "core/SettingsRules.h"

#include "core/Ascii.h"

#include <algorithm>

namespace vantor {

namespace {

using namespace settingsrules;
using Status = SettingsStore::ReadStatus;
using S = Settings;

// A read outcome: strings give the text (a missing string is empty), numbers
// the stored pattern. Failed for a wrong type, a missing number, no key.
struct Raw {
    // Stays false until a read succeeds, so number counts only when ok is true.
    bool ok = false;
    std::string text;
    std::uint32_t number = 0;
};

// The type column picks the store call. A DecimalString is fetched as text here and turned into a
// number later by takeValue, so both string types share one branch.
Raw readRaw(SettingsStore &store, const SettingDef &def)
{
    Raw raw;
    if (def.type == SettingType::String || def.type == SettingType::DecimalString) {
        const Status st = store.readString(def.name, raw.text);
        // Missing still counts as ok for text: the caller sees an empty string, and the rules
        // decide whether empty is acceptable.
        raw.ok = st != Status::Failed;
        // The store interface does not say what text holds after a status other than Ok, so it is
        // emptied explicitly.
        if (st != Status::Ok)
            raw.text.clear();
    } else {
        // No number can stand for absence, so a missing DWORD fails just like one of the wrong
        // type.
        raw.ok = store.readDword(def.name, raw.number) == Status::Ok;
    }
    return raw;
}

std::string textOf(const Settings &values, const SettingDef &def);
void setText(Settings &values, const SettingDef &def, std::string text);
void applyText(const SettingDef &def, TrayTake take, const SettingsEnvironment &env, const std::string &got,
               std::string &field, bool &rejected);

// Applies one read value to values. rejected is set when the value failed to
// read or was refused in a way Vantorc repairs by writing the set back.
void takeValue(SettingsStore &store, const SettingDef &def, TrayTake take, const SettingsEnvironment &env,
               Settings &values, bool &rejected)
{
    const Raw raw = readRaw(store, def);
    if (!raw.ok) {
        rejected = true;
        return;
    }
    switch (def.type) {
    case SettingType::Boolean:
        values.*std::get<bool S::*>(def.member) = raw.number != 0;
        return;
    case SettingType::Integer:
    case SettingType::DecimalString: {
        std::int32_t n;
        if (def.type == SettingType::Integer) {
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
        if (take == TrayTake::Positive) {
            if (n > 0)
                field = n;
            return;
        }
        if (take == TrayTake::ByRule) {
            switch (def.rule) {
            case SettingRule::Replace:
                if (n < def.min || n > def.max) {
                    n = def.fallback;
                    rejected = true;
                }
                break;
            case SettingRule::Reset:
                if (n < def.min || n > def.max)
                    n = def.fallback;
                break;
            case SettingRule::Clamp:
                n = static_cast<std::int32_t>(std::clamp<std::int64_t>(n, def.min, def.max));
                break;
            case SettingRule::MenuFontPercent:
                if (!isMenuFontPercent(n))
                    n = 100;
                break;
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

    std::string field = textOf(values, def);
    applyText(def, take, env, raw.text, field, rejected);
    setText(values, def, std::move(field));
}

// The string value of def in values: a text as it is, a path as its bytes.
std::string textOf(const Settings &values, const SettingDef &def)
{
    if (const auto p = std::get_if<FilePath S::*>(&def.member))
        return (values.*(*p)).bytes();
    return values.*std::get<std::string S::*>(def.member);
}

void setText(Settings &values, const SettingDef &def, std::string text)
{
    if (const auto p = std::get_if<FilePath S::*>(&def.member))
        values.*(*p) = FilePath::fromBytes(std::move(text));
    else
        values.*std::get<std::string S::*>(def.member) = std::move(text);
}

void applyText(const SettingDef &def, TrayTake take, const SettingsEnvironment &env, const std::string &got,
               std::string &field, bool &rejected)
{
    if (take == TrayTake::NotEmpty) {
        if (!got.empty())
            field = got;
        return;
    }
    if (take == TrayTake::AsRead) {
        field = got;
        return;
    }
    switch (def.rule) {
    case SettingRule::TeraTermPath:
    case SettingRule::PenwrightPath:
        if (isAcceptedExecutablePath(got, exeNameOf(def.rule), env.fileExists))
            field = got;
        else if (!field.empty())
            rejected = true; // the detected path stays and is written back
        return;
    case SettingRule::ExistingFile:
        if (existingFile(env.fileExists, got))
            field = got;
        return;
    case SettingRule::ClearedWhenGone:
        field = existingFile(env.fileExists, got) ? got : std::string();
        return;
    case SettingRule::InstalledFont:
        if (!got.empty() && env.fontInstalled && env.fontInstalled(got))
            field = got;
        return;
    case SettingRule::NotEmpty:
        if (!got.empty())
            field = got;
        return;
    case SettingRule::ServiceAddress:
        if (isValidServiceAddress(got))
            field = got;
        return;
    default:
        field = got;
        return;
    }
}

// Writes one value of values under the name saveSettings uses for it.
bool writeValue(SettingsStore &store, const SettingDef &def, const Settings &values)
{
    const std::string_view name = def.savedAs ? def.savedAs : def.name;
    switch (def.type) {
    case SettingType::String: {
        const std::string v = textOf(values, def);
        const bool isPath = def.rule == SettingRule::TeraTermPath || def.rule == SettingRule::PenwrightPath ||
                            def.rule == SettingRule::ExistingFile;
        return store.writeString(name, isPath ? trimBlanks(v) : std::string_view(v));
    }
    case SettingType::DecimalString:
        return store.writeString(name, std::to_string(values.*std::get<std::int32_t S::*>(def.member)));
    case SettingType::Integer: {
        auto v = static_cast<std::uint32_t>(values.*std::get<std::int32_t S::*>(def.member));
        if (def.rule == SettingRule::CharSet)
            v &= 0xFFu;
        return store.writeDword(name, v);
    }
    case SettingType::Boolean:
        return store.writeDword(name, values.*std::get<bool S::*>(def.member) ? 1u : 0u);
    }
    return false;
}

} // namespace

// Missing, wrong type and no key all come back as empty text; use readSettingValue where the
// difference matters.
std::string readSettingString(SettingsStore &store, std::string_view name)
{
    std::string value;
    if (store.readString(name, value) != Status::Ok)
        return {};
    return value;
}

bool writeSettingString(SettingsStore &store, std::string_view name, std::string_view text)
{
    return store.writeString(name, text);
}

bool writeSettingInteger(SettingsStore &store, std::string_view name, std::int32_t value)
{
    // A negative number is stored as its two's complement pattern, so -1 becomes 0xFFFFFFFF.
    return store.writeDword(name, static_cast<std::uint32_t>(value));
}

bool writeSettingBool(SettingsStore &store, std::string_view name, bool value)
{
    return store.writeDword(name, value ? 1u : 0u);
}

FilePath readSettingPath(SettingsStore &store, std::string_view name)
{
    return FilePath::fromBytes(readSettingString(store, name));
}

bool writeSettingPath(SettingsStore &store, std::string_view name, const FilePath &path)
{
    return store.writeString(name, path.bytes());
}

// The first existing candidate wins, so the order of the list is the order of preference. Empty
// when none exists.
std::string detectExecutable(const std::vector<std::string> &candidates,
                             const std::function<bool(const std::string &)> &fileExists)
{
    for (const std::string &path : candidates)
        if (existingFile(fileExists, path))
            return path;
    return {};
}

Settings configDefaults(const SettingsEnvironment &env)
{
    Settings values;
    for (const SettingDef &def : settingsTable()) {
        if (std::holds_alternative<std::monostate>(def.member))
            continue;
        if (def.type == SettingType::String) {
            std::string v = def.defaultText;
            switch (def.source) {
            case DefaultSource::DetectedTeraTerm:
                v = detectExecutable(env.teraTermCandidates, env.fileExists);
                break;
            case DefaultSource::DetectedPenwright:
                v = detectExecutable(env.penwrightCandidates, env.fileExists);
                break;
            case DefaultSource::TemplateCandidate:
                v = existingFile(env.fileExists, env.templateCandidate) ? env.templateCandidate : std::string();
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
            setText(values, def, std::move(v));
        } else if (const auto n = std::get_if<std::int32_t S::*>(&def.member)) {
            values.*(*n) = def.defaultNumber;
        } else if (const auto b = std::get_if<bool S::*>(&def.member)) {
            values.*(*b) = def.defaultNumber != 0;
        }
    }
    return values;
}

SettingsLoadResult loadSettings(SettingsStore &store, const SettingsEnvironment &env)
{
    SettingsLoadResult result;
    // Defaults must come first: takeValue leaves a field alone when it refuses a value, so
    // whatever stands there becomes the result.
    result.values = configDefaults(env);
    result.keyFound = store.keyExists();
    // Without a key there is nothing to read; the write-back below creates it with the full set of
    // defaults.
    if (!result.keyFound) {
        result.writeBack = true;
    } else {
        for (const SettingDef &def : settingsTable()) {
            if (!(def.readers & ReadByConfigurator) || (def.flags & SettingOnDemand) ||
                std::holds_alternative<std::monostate>(def.member))
                continue;
            // This works because DoNotTile precedes SmartTile in the table and is already loaded.
            // When it is set, SmartTile keeps its default, false.
            if (def.rule == SettingRule::SkipWhenDoNotTile && result.values.DoNotTile)
                continue;
            bool rejected = false;
            takeValue(store, def, TrayTake::ByRule, env, result.values, rejected);
            // Only what Vantorc writes can be repaired by writing the set back.
            if (rejected && (def.writers & ReadByConfigurator))
                result.writeBack = true;
        }
    }
    // Rows marked writtenBack() have no save position, so saveSettings skips them and they need
    // their own loop. A failed write does not change the result: the loaded values are returned
    // either way.
    if (result.writeBack) {
        saveSettings(store, result.values);
        for (const SettingDef &def : settingsTable())
            if (def.flags & SettingWrittenBack)
                writeValue(store, def, result.values);
    }
    return result;
}

// Values written before a failure stay in the store, so a false return can leave old and new
// values mixed.
bool saveSettings(SettingsStore &store, const Settings &values)
{
    for (const SettingDef *def : settingsInSaveOrder())
        if (!writeValue(store, *def, values))
            return false; // the rest waits for the next save
    return true;
}

// Starts from the configuration utility's defaults and overrides those that differ for the tray,
// such as ProxyType 0 instead of 1.
TraySettings trayDefaults(const SettingsEnvironment &env)
{
    TraySettings tray;
    tray.values = configDefaults(env);
    tray.values.ProxyType = 0;
    tray.values.ProxyUserName.clear();
    // The tray reads the first font with NotEmpty and Positive, so these blanks survive unless the
    // store holds a usable value.
    tray.values.Font1Name.clear();
    tray.values.Font1CharSet = 0;
    tray.values.Font1Size = 0;
    tray.dblClickAction = 0;
    return tray;
}

TraySettings loadTraySettings(SettingsStore &store, const SettingsEnvironment &env)
{
    TraySettings tray = trayDefaults(env);
    if (!store.keyExists())
        return tray;
    for (const SettingDef *def : settingsInTrayOrder()) {
        // A Penwright declared not installed has no path; it is not even read.
        if (def->rule == SettingRule::PenwrightPath && tray.values.PenwrightNotInstalled) {
            tray.values.Path2Penwright = {};
            continue;
        }
        bool ignored = false;
        takeValue(store, *def, def->trayTake, env, tray.values, ignored);
    }
    tray.dblClickAction = dblClickActionIndex(tray.values.DblClickActionStr);
    return tray;
}

// StartupDelay has no tray step, so loadTraySettings leaves it out. "13" gives 13; "14", a
// negative number or unreadable text gives 0.
int readStartupDelayIndex(SettingsStore &store)
{
    std::string text;
    if (store.readString("StartupDelay", text) != Status::Ok)
        return 0;
    const auto n = parseDecimal(text);
    return n && *n >= 0 && *n <= 13 ? *n : 0;
}

// An absent or unreadable value means true, the same default as in the table.
bool readKill2ndInstance(SettingsStore &store)
{
    std::uint32_t v = 0;
    if (store.readDword("Kill2ndInstance", v) != Status::Ok)
        return true;
    return v != 0;
}

VersionWindowSettings loadVersionWindowSettings(SettingsStore &store, const SettingsEnvironment &env)
{
    VersionWindowSettings out;
    out.UpdateServiceAddress = kDefaultUpdateServiceAddress;
    if (!store.keyExists())
        return out;
    std::uint32_t flagValue = 0;
    out.PenwrightNotInstalled =
        store.readDword("PenwrightNotInstalled", flagValue) == Status::Ok && flagValue != 0;
    const FilePath teraTerm = readSettingPath(store, "Path2TeraTerm");
    if (isValidExecutablePath(teraTerm.bytes(), kTeraTermExe, env.fileExists))
        out.Path2TeraTerm = teraTerm;
    if (!out.PenwrightNotInstalled) {
        const FilePath penwright = readSettingPath(store, "Path2Penwright");
        if (isValidExecutablePath(penwright.bytes(), kPenwrightExe, env.fileExists))
            out.Path2Penwright = penwright;
    }
    out.VersionInfo = readSettingString(store, "VersionInfo");
    const std::string address = readSettingString(store, "UpdateServiceAddress");
    if (isValidServiceAddress(address))
        out.UpdateServiceAddress = address;
    return out;
}

// Writes the value without applying the row's rule. If the variant does not hold the kind the
// row's type calls for, the result is false and the store is not touched.
bool writeSettingValue(SettingsStore &store, const SettingDef &def, const StoredValue &value)
{
    if (def.type == SettingType::String || def.type == SettingType::DecimalString) {
        const auto text = std::get_if<std::string>(&value);
        return text && store.writeString(def.name, *text);
    }
    const auto number = std::get_if<std::uint32_t>(&value);
    return number && store.writeDword(def.name, *number);
}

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
        // The unsigned zero keeps the variant on its number alternative even after a failed read,
        // so the kind held always follows def.type.
        read.value = read.status == Status::Ok ? number : 0u;
    }
    return read;
}

} // namespace vantor
