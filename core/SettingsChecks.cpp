// SPDX-License-Identifier: GPL-3.0-or-later
// Rules on single values: executable paths, the menu font percentages, the
// double-click actions, the stored proxy password, the service address, and
// the check of a value typed by name for the command-line settings tool.
#include "core/Settings.h"

#include "core/Translate.h"
#include "core/SettingsRules.h"

#include "core/Ascii.h"

#include <algorithm>

namespace vantor {

namespace settingsrules {

// Optional sign and decimal digits, nothing else, within 32 bits.
std::optional<std::int32_t> parseDecimal(std::string_view s)
{
    // The sign is taken off before the digits are read, so a second sign, as in "--5", meets the
    // digit test and is refused.
    bool negative = false;
    if (!s.empty() && (s.front() == '+' || s.front() == '-')) {
        negative = s.front() == '-';
        s.remove_prefix(1);
    }
    // Refuses "" as well as a lone "+" or "-".
    if (s.empty())
        return std::nullopt;
    std::int64_t value = 0;
    for (char c : s) {
        if (c < '0' || c > '9')
            return std::nullopt;
        value = value * 10 + (c - '0');
        // Tested on every digit, so a long run of digits is refused before the 64-bit total can
        // overflow. One above kIntMax passes here because the sign is not applied yet: a negative
        // number may reach that magnitude, and the range test after the loop refuses it when
        // positive.
        if (value > kIntMax + 1)
            return std::nullopt;
    }
    if (negative)
        value = -value;
    if (value < kAnyMin || value > kIntMax)
        return std::nullopt;
    return static_cast<std::int32_t>(value);
}

bool existingFile(const std::function<bool(const std::string &)> &fileExists, const std::string &path)
{
    // An empty path never reaches the callback. The callback is tested too, since calling an empty
    // std::function throws; without one, no file counts as existing.
    return !path.empty() && fileExists && fileExists(path);
}

bool isMenuFontPercent(std::int64_t percent)
{
    // The comparison stays in 64 bits, so a number such as 4294967396 (2^32 + 100) is not mistaken
    // for 100.
    return std::find(kMenuFontPercents.begin(), kMenuFontPercents.end(), percent) != kMenuFontPercents.end();
}

// Every rule but PenwrightPath gives the Tera Term name, so call this for the two path rules only.
const char *exeNameOf(SettingRule rule) { return rule == SettingRule::PenwrightPath ? kPenwrightExe : kTeraTermExe; }

} // namespace settingsrules

using namespace settingsrules;

namespace {

// A number typed by a user: decimal with an optional sign, or 0x hexadecimal.
std::optional<std::int64_t> parseNumberInput(std::string_view s)
{
    // A bare "0x" and a signed "-0x10" fail this test, go on to the decimal branch and are refused
    // there at the "x".
    if (s.size() > 2 && s[0] == '0' && (s[1] == 'x' || s[1] == 'X')) {
        s.remove_prefix(2);
        // Eight digits fill 32 bits, and leading zeros count towards them. "0xFFFFFFFF" gives
        // 4294967295, not -1; the caller compares that number with the row's limits.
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
    // Ten digits cannot overflow 64 bits. Numbers beyond 32 bits still get through, up to
    // 9999999999, so the caller must check the range.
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

} // namespace

bool isAcceptedExecutablePath(std::string_view path, std::string_view exeName,
                              const std::function<bool(const std::string &)> &fileExists)
{
    // The name is compared first, so the callback runs only for a path with the right ending.
    return endsWithNoCase(path, exeName) && existingFile(fileExists, std::string(path));
}

bool isValidExecutablePath(std::string_view path, std::string_view exeName,
                           const std::function<bool(const std::string &)> &fileExists)
{
    // Only the first occurrence counts: in "C:\ttermpro.exe\ttermpro.exe" it ends at 15 of 28
    // characters, so this rule refuses a path that isAcceptedExecutablePath takes.
    const std::size_t at = findNoCase(path, exeName);
    // npos must be ruled out before the addition: npos + 12 wraps to 11 and would match any path
    // of 11 characters.
    return at != std::string_view::npos && at + exeName.size() == path.size() && existingFile(fileExists, std::string(path));
}

int menuFontSizeIndex(std::int32_t percent)
{
    // The position found also indexes kMenuFontPointSizes, so both arrays must keep the same
    // order: 156 is at position 8, which is 14 points.
    const auto at = std::find(kMenuFontPercents.begin(), kMenuFontPercents.end(), percent);
    if (at != kMenuFontPercents.end())
        return static_cast<int>(at - kMenuFontPercents.begin());
    // 100 is looked up instead of writing its position, now 4 (9 points), so the result follows
    // changes to the table.
    return static_cast<int>(std::find(kMenuFontPercents.begin(), kMenuFontPercents.end(), 100) -
                            kMenuFontPercents.begin());
}

int dblClickActionIndex(std::string_view text)
{
    for (std::size_t i = 0; i < kDoubleClickActions.size(); ++i)
        if (text == kDoubleClickActions[i])
            return static_cast<int>(i);
    // The first action gives 0 as well, so a caller cannot tell it from an unknown text.
    return 0;
}

bool isProxyPwdWellFormed(std::string_view stored)
{
    // Lower-case digits are refused, and so is an empty text; checkSettingValue admits the empty
    // one itself.
    return stored.size() == 1024 && std::all_of(stored.begin(), stored.end(), [](char c) {
               return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F');
           });
}

bool isValidServiceAddress(std::string_view address)
{
    std::string_view rest;
    if (address.starts_with("http://"))
        rest = address.substr(7);
    else if (address.starts_with("https://"))
        rest = address.substr(8);
    else
        return false;
    std::string_view host = rest;
    // The split is at the first colon. A second one, as in "host:80:90", lands in the port text,
    // where parseDecimal refuses it.
    const std::size_t colon = rest.find(':');
    if (colon != std::string_view::npos) {
        host = rest.substr(0, colon);
        const auto port = parseDecimal(rest.substr(colon + 1));
        // parseDecimal allows a sign, so "+80" has to be refused here. front() has a character to
        // read, because an empty port text gave no number and ended the test earlier.
        if (!port || *port < 1 || *port > 65535 || rest.substr(colon + 1).front() == '+' ||
            rest.substr(colon + 1).front() == '-')
            return false;
    }
    // The empty test must stay first, as front() and back() need at least one character.
    if (host.empty() || host.size() > 253 || host.front() == '.' || host.front() == '-' || host.back() == '.' ||
        host.back() == '-')
        return false;
    // "/", "?" and "@" are outside this set, which rules out a path, a query or a user name, and
    // even a trailing slash.
    return std::all_of(host.begin(), host.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' || c == '-';
    });
}

std::string serviceHostName(std::string_view address)
{
    // Nothing is validated here: a text without "://" comes back whole, and a port stays in the
    // result.
    const std::size_t at = address.find("://");
    return std::string(at == std::string_view::npos ? address : address.substr(at + 3));
}

std::optional<bool> parseBooleanInput(std::string_view input)
{
    const std::string lower = asciiLower(input);
    if (lower == "1" || lower == "true" || lower == "yes")
        return true;
    if (lower == "0" || lower == "false" || lower == "no")
        return false;
    return std::nullopt;
}

std::string doubleClickActionText(std::size_t index)
{
    return index < kDoubleClickActions.size() ? translate("DoubleClickAction", kDoubleClickActions[index]) : std::string();
}

SettingCheck checkSettingValue(std::string_view name, std::string_view input, const SettingsEnvironment &env)
{
    SettingCheck check;
    check.def = findSetting(name);
    if (!check.def) {
        check.error = formatText(translate("SettingsChecks", "Unknown setting \"%1\"."), {name});
        return check;
    }
    const SettingDef &def = *check.def;
    const std::string quoted = "\"" + std::string(def.name) + "\"";
    const std::string given = "\"" + std::string(input) + "\"";
    // The message: %1 the setting's name, %2 the value given, %3 and %4 what it may be.
    const auto refused = [&](const std::string &text, std::string_view a = {}, std::string_view b = {}) {
        return formatText(text, {quoted, given, a, b});
    };

    // One set of words for every value that is on or off, whatever its stored form.
    if (def.type == SettingType::Boolean || def.rule == SettingRule::YesNo) {
        const std::optional<bool> on = parseBooleanInput(input);
        if (!on)
            check.error = refused(translate("SettingsChecks", "%1 is a boolean: 0, 1, false, true, no or yes, not %2."));
        else if (def.rule == SettingRule::YesNo)
            check.value = std::string(*on ? "yes" : "no");
        else
            check.value = std::uint32_t{*on ? 1u : 0u};
        return check;
    }

    if (def.type == SettingType::Integer || def.type == SettingType::DecimalString) {
        std::optional<std::int64_t> n;
        if (def.type == SettingType::Integer)
            n = parseNumberInput(input);
        else if (const auto d = parseDecimal(input))
            n = *d;
        if (!n) {
            check.error = refused(translate("SettingsChecks", "%1 takes a whole number, not %2."));
            return check;
        }
        if (def.rule == SettingRule::MenuFontPercent) {
            if (!isMenuFontPercent(*n)) {
                std::string list;
                for (int p : kMenuFontPercents)
                    list += (list.empty() ? "" : ", ") + std::to_string(p);
                check.error = refused(translate("SettingsChecks", "%1 must be one of %3; %2 is not."), list);
            }
        } else if (def.rule == SettingRule::HotKey) {
            const auto v = static_cast<std::uint64_t>(*n);
            if (*n < 0 || (v & ~static_cast<std::uint64_t>(kHotKeyMask)) != 0 || (v != 0 && (v & 0xFF) == 0))
                check.error = refused(translate("SettingsChecks", "%1 must be 0 (no hotkey) or a virtual-key code plus "
                                                                  "0x2000 (Shift), 0x4000 (Ctrl), 0x8000 (Alt) or "
                                                                  "0x10000 (Win); %2 is not."));
        } else if (*n < def.min || *n > def.max) {
            check.error = refused(translate("SettingsChecks", "%1 must be from %3 to %4; %2 is not."),
                                  std::to_string(def.min), std::to_string(def.max));
        }
        if (check.error.empty()) {
            if (def.type == SettingType::Integer)
                check.value = static_cast<std::uint32_t>(*n); // the 32-bit pattern
            else
                check.value = std::to_string(*n);
        }
        return check;
    }

    const std::string value(input);
    if (value.find('\0') != std::string::npos) {
        check.error = refused(translate("SettingsChecks", "%1 cannot hold a NUL byte."));
        return check;
    }
    switch (def.rule) {
    case SettingRule::TeraTermPath:
    case SettingRule::PenwrightPath:
        if (!isAcceptedExecutablePath(value, exeNameOf(def.rule), env.fileExists))
            check.error = refused(translate("SettingsChecks", "%1 must name an existing file called %3; %2 does not."),
                                  exeNameOf(def.rule));
        break;
    case SettingRule::ExistingFile:
        if (!existingFile(env.fileExists, value))
            check.error = refused(translate("SettingsChecks", "%1 must name an existing file; %2 does not."));
        break;
    case SettingRule::ClearedWhenGone:
        if (!value.empty() && !existingFile(env.fileExists, value))
            check.error = refused(translate("SettingsChecks", "%1 must be empty or name an existing file; %2 does not."));
        break;
    case SettingRule::InstalledFont:
        if (value.empty() || !env.fontInstalled || !env.fontInstalled(value))
            check.error = refused(translate("SettingsChecks", "%1 must name an installed font; %2 is not one."));
        break;
    case SettingRule::NotEmpty:
        if (value.empty())
            check.error = refused(translate("SettingsChecks", "%1 cannot be empty."));
        break;
    case SettingRule::DblClickAction:
        if (std::find_if(kDoubleClickActions.begin(), kDoubleClickActions.end(),
                         [&](const char *a) { return value == a; }) == kDoubleClickActions.end()) {
            std::string list;
            for (const char *a : kDoubleClickActions)
                list += (list.empty() ? "\"" : ", \"") + std::string(a) + "\"";
            check.error = refused(translate("SettingsChecks", "%1 must be one of %3; %2 is not."), list);
        }
        break;
    case SettingRule::ProxyPassword:
        if (!value.empty() && !isProxyPwdWellFormed(value))
            check.error = refused(translate("SettingsChecks", "%1 holds the encrypted password: empty, or 1024 characters 0-9 and A-F."));
        break;
    case SettingRule::ServiceAddress:
        if (!isValidServiceAddress(value))
            check.error = refused(translate("SettingsChecks", "%1 must be http:// or https:// followed by a host name and "
                                                              "an optional :port, nothing else; %2 is not."));
        break;
    default:
        break;
    }
    if (check.error.empty())
        check.value = value;
    return check;
}

std::string settingValueText(const SettingDef &def, const StoredValue &value)
{
    // The kind of the stored value decides before the row's type does: text under a boolean row is
    // returned unchanged.
    if (const auto text = std::get_if<std::string>(&value))
        return *text;
    const std::uint32_t number = std::get<std::uint32_t>(value);
    if (def.type == SettingType::Boolean)
        return number ? "true" : "false";
    // The signed cast shows 0xFF000005 as -16777211, a form parseNumberInput reads back to the
    // same bits.
    return std::to_string(static_cast<std::int32_t>(number));
}

} // namespace vantor
