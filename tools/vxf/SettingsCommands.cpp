// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/vxf/SettingsCommands.h"

#include "core/Translate.h"
#include "platform/MessageBytes.h"
#include "platform/Windows1252.h"
#include "platform/PlatformObjects.h"
#include "services/ProxyCrypto.h"
#include "platform/registry/RegistrySettingsKey.h"
#include "platform/SuiteEnvironment.h"
#include "tools/vxf/ConsoleInput.h"
#include "tools/vxf/VxfCommand.h"

#include <QDir>
#include <QFileInfo>
#include <QFontDatabase>
#include <QGuiApplication>

#include <algorithm>
#include <memory>
#include <iostream>
#include <optional>
#include <ostream>

// The settings key on Linux has no registry editor: this is the user's
// editor. Every read and write goes through the user's registry (the
// registry file on Linux, the real one on Windows) and the settings table,
// exactly as the programs do, so a value set here passes the same checks as
// the settings window's and is read back the same way.

namespace vantor::vxf {
namespace {

// Implements the "vxf settings" command, which lists, reads and changes entries of the user's
// settings key from a terminal. runSettings picks the verb and hands over to list, get or set;
// these look names up in the settings table and open the user's registry afresh on each run. A new
// value passes checkSettingValue before writeSettingValue stores it, and a refused one leaves the
// stored setting as it was. The proxy password takes its own path: it is read from standard input,
// encrypted, and shown only as set or not set. The terminal text helpers at the end also serve the
// tree commands.
const ArgumentSpec kSettings{QT_TRANSLATE_NOOP("vxf",
                                                "usage: vxf settings list\n"
                                                "       vxf settings get NAME\n"
                                                "       vxf settings set NAME VALUE\n"
                                                "       vxf settings set ProxyPwd    (the password is read from standard input)\n")};

constexpr const char *kProxyPwd = "ProxyPwd";
// Longer passwords take 2048 digits, which the settings window does not
// read back (and would then overwrite with an empty one).
constexpr std::size_t kMaxProxyPassword = 511;

// The string_view makes this a comparison of characters; two plain char pointers would compare by
// address.
bool isProxyPwd(const SettingDef &def) { return std::string_view(def.name) == kProxyPwd; }

// A file name as the system holds it (UTF-8); control characters as \xNN.
std::string pathText(const std::string &bytes, bool escapeControls)
{
    // Paths must not go through terminalText: it would read the UTF-8 bytes C3 A9 of an "é" as two
    // Windows-1252 characters and print "Ã©".
    return escapeControls ? terminalBytes(bytes) : bytes;
}

std::string storePath()
{
    return userRegistryLocation().toStdString();
}

std::string cannotWriteText(const char *name)
{
    return formatText(translate("vxf", "cannot write \"%1\" to %2"), {name, storePath()});
}

// The value as list and get show it; the proxy password never shows.
std::string shownValue(const SettingDef &def, const StoredValue &value, bool escapeControls)
{
    // This test comes first so that no later branch can print the stored text. get_if gives null
    // when the value holds another type than a string, and that counts as not set, as an empty
    // string does.
    if (isProxyPwd(def)) {
        const auto text = std::get_if<std::string>(&value);
        return text && !text->empty() ? "(set)" : "(not set)";
    }
    if (def.flags & SettingHoldsPath)
        return pathText(settingValueText(def, value), escapeControls);
    return terminalText(settingValueText(def, value), escapeControls);
}

int list(std::ostream &out)
{
    // The key works on *registry, so the store is declared first and is therefore destroyed last.
    // The same order is kept wherever this file opens the key.
    const std::unique_ptr<RegistryStore> registry = makeUserRegistry();
    RegistrySettingsKey key(*registry);
    const bool keyFound = key.keyExists();
    // One line per table entry, with name, state and value separated by tabs. Values are escaped
    // here, so a tab or line feed inside one cannot break the columns.
    for (const SettingDef &def : settingsTable()) {
        SettingRead read;
        if (keyFound)
            read = readSettingValue(key, def);
        out << def.name << '\t';
        // The password test stands before the unreadable one, so a password without a readable
        // value is listed as "(not set)", in line with what get prints.
        if (read.status == SettingsStore::ReadStatus::Ok)
            out << "stored\t" << shownValue(def, read.value, true);
        else if (isProxyPwd(def))
            out << "default\t(not set)";
        else
            out << (keyFound && read.status == SettingsStore::ReadStatus::Failed ? "unreadable\t" : "default\t")
                << terminalText(settingDefaultText(def), true);
        out << '\n';
    }
    return ExitOk;
}

// Only the value itself goes to `out`; explanations go to `err`, so a script can capture the
// output as it is. An unknown name gives ExitUsage, and a known setting without a usable stored
// value gives ExitFailed.
int get(const std::string &name, std::ostream &out, std::ostream &err)
{
    const SettingDef *def = findSetting(name);
    std::string ansiName;
    if (!def) {
        // The result is ignored on purpose: ansiName is filled even when a character has no
        // Windows-1252 byte, and it is needed only for the message.
        argumentToAnsi(name, ansiName);
        err << "vxf: "
            << formatText(translate("vxf", "unknown setting \"%1\"; see \"vxf settings list\""), {terminalText(ansiName, true)})
            << '\n';
        return ExitUsage;
    }
    const std::unique_ptr<RegistryStore> registry = makeUserRegistry();
    RegistrySettingsKey key(*registry);
    const bool keyFound = key.keyExists();
    const SettingRead read = keyFound ? readSettingValue(key, *def) : SettingRead{};
    // For the password, "(not set)" is an answer and not an error, so this branch returns ExitOk
    // whatever the read status is.
    if (isProxyPwd(*def)) {
        out << shownValue(*def, read.value, false) << '\n';
        return ExitOk;
    }
    if (read.status == SettingsStore::ReadStatus::Ok) {
        // Unlike list, get prints control characters unescaped, so a value with line feeds covers
        // several lines.
        out << shownValue(*def, read.value, false) << '\n';
        return ExitOk;
    }
    const std::string defaultText = terminalText(settingDefaultText(*def), true);
    if (!keyFound || read.status == SettingsStore::ReadStatus::Missing)
        err << "vxf: "
            << formatText(translate("vxf", "\"%1\" is not set; the programs use its default: %2"), {def->name, defaultText})
            << '\n';
    else
        err << "vxf: "
            << formatText(translate("vxf", "\"%1\" is stored with another type than %2; the programs use its default: %3"),
                          {def->name, settingTypeName(def->type), defaultText})
            << '\n';
    return ExitFailed;
}

// Nothing is written until the password has been read, converted, checked and encrypted, so each
// earlier return leaves the old one in place.
int setProxyPassword(const SettingsEnvironment &env, std::ostream &err)
{
    std::string line;
    if (!readInputLine(translate("vxf", "Proxy password: ").c_str(), true, line, err)) {
        err << "vxf: " << translate("vxf", "no password on standard input; nothing was changed") << '\n';
        return ExitFailed;
    }
    QString text = QString::fromUtf8(line.data(), static_cast<qsizetype>(line.size()));
    // Each plain form of the password is wiped as soon as the next one has been made from it: the
    // input line here, then the QString, then the Windows-1252 bytes.
    wipeSecret(line);
    std::string password = toWindows1252(text);
    // The round trip shows whether a character was lost in the conversion. It has to be computed
    // before `text` is wiped, because it compares against it.
    const bool representable = fromWindows1252(password) == text;
    wipeSecret(text);
    // The first matching test decides the message. The length is counted in Windows-1252 bytes,
    // one per character: 511 pass, 512 are refused.
    std::string problem;
    if (!representable)
        problem = translate("vxf", "the password holds a character that Windows-1252 cannot store; nothing was changed");
    else if (password.find('\0') != std::string::npos)
        problem = translate("vxf", "the password cannot hold a NUL byte; nothing was changed");
    else if (password.size() > kMaxProxyPassword)
        problem = translate("vxf", "the password must be shorter than 512 characters; nothing was changed");
    if (!problem.empty()) {
        wipeSecret(password);
        err << "vxf: " << problem << '\n';
        return ExitFailed;
    }

    const ProxyCrypto crypto;
    std::optional<std::string> stored = crypto.encryptProxyPassword(password);
    wipeSecret(password);
    // Notices are printed before the result is tested, so they appear whether or not the
    // encryption succeeded. Carriage returns become line feeds, since a bare one would send the
    // terminal back to the start of the line and overwrite the text.
    for (QString notice : crypto.takeNotices()) {
        notice.replace(QLatin1Char('\r'), QLatin1Char('\n'));
        err << "vxf: " << notice.toLocal8Bit().toStdString() << '\n';
    }
    if (!stored) {
        err << "vxf: "
            << formatText(translate("vxf", "the key file %1 cannot be made or read; nothing was changed"),
                          {crypto.defaultKeyFilePath().toStdString()})
            << '\n';
        return ExitFailed;
    }
    const SettingCheck check = checkSettingValue(kProxyPwd, *stored, env);
    const std::unique_ptr<RegistryStore> registry = makeUserRegistry();
    RegistrySettingsKey key(*registry);
    // The order matters: check.def is dereferenced only after check.ok() has held.
    if (!check.ok() || !writeSettingValue(key, *check.def, check.value)) {
        err << "vxf: " << cannotWriteText(kProxyPwd) << '\n';
        return ExitFailed;
    }
    return ExitOk;
}

int set(const std::vector<std::string> &args, std::ostream &err)
{
    const SettingDef *def = findSetting(args[1]);
    std::string name;
    // argumentToAnsi stands on the left of the || so that it runs even when the name was not
    // found; otherwise `name` would still be empty in the message below.
    if (!argumentToAnsi(args[1], name) || !def) {
        err << "vxf: "
            << formatText(translate("vxf", "unknown setting \"%1\"; nothing was changed; see \"vxf settings list\""),
                          {terminalText(name, true)})
            << '\n';
        return ExitUsage;
    }
    if (isProxyPwd(*def)) {
        if (args.size() != 2) {
            // A password on the command line would show in the process list
            // and the shell's history.
            err << "vxf: "
                << translate("vxf", "\"ProxyPwd\" is read from standard input, never from the command line; "
                                    "nothing was changed")
                << '\n';
            return ExitUsage;
        }
        const std::unique_ptr<SystemInfo> system = makeSystemInfo();
        return setProxyPassword(systemSettingsEnvironment(*system), err);
    }
    // runSettings lets "set NAME" through without a value for the sake of ProxyPwd; for other
    // settings the missing value is caught here.
    if (args.size() != 3)
        return usageError(kSettings, err);
    std::string value;
    // A file name is taken as the system spells it; other texts are Windows-1252.
    if (def->flags & SettingHoldsPath)
        value = args[2];
    else if (!argumentToAnsi(args[2], value)) {
        err << "vxf: "
            << formatText(translate("vxf", "the value of \"%1\" holds a character that Windows-1252 cannot store; "
                                           "nothing was changed"),
                          {def->name})
            << '\n';
        return ExitFailed;
    }

    // Font names are checked against the fonts the settings window offers,
    // which only a GUI application can list; no window is ever shown.
    std::optional<QGuiApplication> fonts;
    // QGuiApplication keeps referring to argc and argv for as long as it lives and may change
    // them, so they are static and writable, not temporaries or string literals.
    static int argc = 3;
#ifdef _WIN32
    static char arg0[] = "vxf", arg1[] = "-platform", arg2[] = "minimal:enable_fonts";
#else
    // The -platform argument selects a Qt plugin that needs no display, so fonts can be listed in
    // a plain terminal session too.
    static char arg0[] = "vxf", arg1[] = "-platform", arg2[] = "offscreen";
#endif
    static char *argv[] = {arg0, arg1, arg2, nullptr};
    // Qt allows one application object at a time, hence the test for an existing instance. Other
    // rules skip the cost of starting one, and the optional destroys it when the function returns.
    if (def->rule == SettingRule::InstalledFont && !QGuiApplication::instance())
        fonts.emplace(argc, argv);

    const std::unique_ptr<SystemInfo> system = makeSystemInfo();
    const SettingCheck check = checkSettingValue(def->name, value, systemSettingsEnvironment(*system));
    if (!check.ok()) {
        err << "vxf: " << terminalMessage(check.error) << ' ' << translate("vxf", "Nothing was changed.") << '\n';
        return ExitFailed;
    }
    const std::unique_ptr<RegistryStore> registry = makeUserRegistry();
    RegistrySettingsKey key(*registry);
    // What is stored is check.value, the checker's result, and not the text that was typed.
    if (!writeSettingValue(key, *check.def, check.value)) {
        err << "vxf: " << cannotWriteText(def->name) << '\n';
        return ExitFailed;
    }
    return ExitOk;
}

} // namespace

// Decoding gives one UTF-16 unit per input byte, so index i means the same place in `text` and in
// `ansi`. The escaping loop relies on this to print the original byte.
std::string terminalText(std::string_view ansi, bool escapeControls)
{
    static constexpr char kHex[] = "0123456789ABCDEF";
    const QString text = fromWindows1252(std::string(ansi));
    if (!escapeControls) {
        const QByteArray utf8 = text.toUtf8();
        return std::string(utf8.constData(), static_cast<std::size_t>(utf8.size()));
    }
    std::string out;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        // The test looks at the decoded character, not at the byte. Byte 0x80 decodes to U+20AC
        // and is printed as the euro sign, while the undefined byte 0x81 decodes to U+0081 and
        // becomes \x81.
        if (c < 0x20 || (c >= 0x7F && c < 0xA0)) {
            const auto byte = static_cast<unsigned char>(ansi[static_cast<std::size_t>(i)]);
            out += "\\x";
            out += kHex[byte >> 4];
            out += kHex[byte & 15];
        } else {
            const QByteArray utf8 = QString(QChar(c)).toUtf8();
            out.append(utf8.constData(), static_cast<std::size_t>(utf8.size()));
        }
    }
    return out;
}

// A message can hold characters beyond Windows-1252, so there is no byte per character to fall
// back on: the escape is made from the character number, which is below 0xA0 here and fits two hex
// digits.
std::string terminalMessage(std::string_view message)
{
    static constexpr char kHex[] = "0123456789ABCDEF";
    const QString text = fromMessageBytes(message);
    std::string out;
    qsizetype plainFrom = 0;
    // Converts the plain run from plainFrom up to `to` in one go. A character made of two UTF-16
    // units thus stays whole, which converting unit by unit would break.
    const auto flush = [&](qsizetype to) {
        const QByteArray utf8 = QStringView(text).mid(plainFrom, to - plainFrom).toUtf8();
        out.append(utf8.constData(), static_cast<std::size_t>(utf8.size()));
    };
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        if (c < 0x20 || (c >= 0x7F && c < 0xA0)) {
            flush(i);
            out += "\\x";
            out += kHex[c >> 4];
            out += kHex[c & 15];
            plainFrom = i + 1;
        }
    }
    flush(text.size());
    return out;
}

std::string terminalMacroText(std::string_view ansi)
{
    std::string out;
    std::size_t start = 0;
    // The loop runs one step past the end so that the last piece is written too. "a\tb\r" gives
    // "a", a real tab, then "b\x0D": a carriage return is still escaped.
    for (std::size_t i = 0; i <= ansi.size(); ++i) {
        if (i < ansi.size() && ansi[i] != '\t' && ansi[i] != '\n')
            continue;
        out += terminalText(ansi.substr(start, i - start), true);
        if (i < ansi.size())
            out += ansi[i];
        start = i + 1;
    }
    return out;
}

// `ansi` is filled in either case; the result only says whether converting it back gives the same
// text. Callers use the filled value in their error messages even after false.
bool argumentToAnsi(const std::string &argument, std::string &ansi)
{
    const QString text = QString::fromLocal8Bit(argument.data(), static_cast<qsizetype>(argument.size()));
    ansi = toWindows1252(text);
    return fromWindows1252(ansi) == text;
}

int runSettings(const std::vector<std::string> &args, std::ostream &out, std::ostream &err)
{
    Arguments a;
    if (const std::optional<int> done = parseArguments(kSettings, args, a, out, err))
        return *done;
    // parseArguments has already dealt with the cases that end the command. A verb with the wrong
    // number of arguments matches no branch and ends in the usage error.
    const std::string verb = args.empty() ? std::string() : args[0];
    if (verb == "list" && args.size() == 1)
        return list(out);
    if (verb == "get" && args.size() == 2)
        return get(args[1], out, err);
    if (verb == "set" && (args.size() == 2 || args.size() == 3))
        return set(args, err);
    return usageError(kSettings, err);
}

} // namespace vantor::vxf
