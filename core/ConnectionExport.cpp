// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/ConnectionExport.h"

#include "core/Translate.h"

#include "core/Ascii.h"

#include <cctype>
#include <charconv>
#include <map>
#include <set>

namespace vantor {

namespace {

// The whole text has to be a decimal number: std::from_chars takes no leading blank or plus sign,
// and "22x" fails on the end check. On false value keeps what it held, so parseCommandLine can
// ignore the result of most switches and keep the target's earlier setting.
bool parseNumber(std::string_view text, int &value, int min, int max)
{
    int v = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    if (ec != std::errc() || end != text.data() + text.size() || v < min || v > max)
        return false;
    value = v;
    return true;
}

// A TTL string constant as it stands after a command: pieces in '...' or
// "...", and character codes #65 / #$41, written next to each other. Returns
// false when the argument is anything else (a variable, an expression).
bool readStringConstant(std::string_view text, std::string &value)
{
    // The pieces must touch each other: 'srv'#58'22' gives srv:22, 58 being the code of ":". After
    // a false return value may hold the pieces read so far, so callers use it on true alone.
    value.clear();
    std::size_t i = 0;
    bool any = false;
    while (i < text.size()) {
        const char c = text[i];
        if (c == '\'' || c == '"') {
            // The piece ends at the same kind of quote that opened it, so the other kind can stand
            // inside.
            const std::size_t end = text.find(c, i + 1);
            if (end == std::string_view::npos)
                return false;
            value.append(text.substr(i + 1, end - i - 1));
            i = end + 1;
            any = true;
        } else if (c == '#') {
            std::size_t j = i + 1;
            int base = 10;
            if (j < text.size() && text[j] == '$') {
                base = 16;
                ++j;
            }
            const std::size_t start = j;
            while (j < text.size() && (base == 16 ? std::isxdigit(static_cast<unsigned char>(text[j]))
                                                  : std::isdigit(static_cast<unsigned char>(text[j]))))
                ++j;
            // "#" without digits makes from_chars fail. Codes are held to 1 to 255, so each fits
            // one byte and none is NUL.
            int code = 0;
            const auto [end, ec] = std::from_chars(text.data() + start, text.data() + j, code, base);
            if (ec != std::errc() || end != text.data() + j || code < 1 || code > 255)
                return false;
            value += static_cast<char>(code);
            i = j;
            any = true;
        } else if (isBlank(c)) {
            break;
        } else if (c == ';') {
            break;
        } else {
            return false;
        }
    }
    // Only a comment may follow.
    const std::string_view rest = trimBlanks(text.substr(i));
    // any refuses an empty argument; the check of rest refuses a second constant after a blank, as
    // in 'a' 'b'.
    return any && (rest.empty() || rest.front() == ';');
}

// "username = 'bob'" -> bob.
bool readAssignment(std::string_view line, std::string_view variable, std::string &value)
{
    if (!startsWithNoCase(line, variable))
        return false;
    line.remove_prefix(variable.size());
    line = trimBlanks(line);
    // startsWithNoCase compares just the beginning, so a longer name such as username2 is turned
    // away here, where "=" has to follow.
    if (line.empty() || line.front() != '=')
        return false;
    return readStringConstant(trimBlanks(line.substr(1)), value);
}

std::string stripSingleQuotes(std::string value)
{
    if (value.size() >= 2 && value.front() == '\'' && value.back() == '\'')
        return value.substr(1, value.size() - 2);
    return value;
}

// The loop collects the switches in any order, then the host text is taken apart. A port in the
// host text is read last, so a valid one replaces that of /P: "srv:2200 /P=22" gives 2200. The
// status stays NoHost until a COM port or a host is found.
ConnectParseResult parseCommandLine(std::string_view commandLine)
{
    ConnectParseResult result;
    result.status = ConnectParse::NoHost;
    ConnectTarget &target = result.target;
    bool ssh = false, telnet = false, serial = false, ssh1 = false;
    std::string hostPart;
    for (const std::string &option : splitTeraTermOptions(commandLine)) {
        if (option.empty())
            continue;
        if (option.front() != '/') {
            if (hostPart.empty())
                hostPart = option;
            continue;
        }
        const std::size_t eq = option.find('=');
        // "/user=bob" has eq 5, so a count of 4 gives "user". Without "=" the count is npos and
        // takes the rest of the word.
        const std::string key = asciiLower(option.substr(1, eq == std::string::npos ? std::string::npos : eq - 1));
        const std::string value = eq == std::string::npos ? std::string() : option.substr(eq + 1);
        // Of /1 and /2 the later one wins; they choose the SSH version without setting ssh itself.
        // /T means Telnet for the value 1 alone, while /telnet and /nossh need no value.
        if (key == "ssh")
            ssh = true;
        else if (key == "1")
            ssh1 = true;
        else if (key == "2")
            ssh1 = false;
        else if (key == "telnet" || key == "t" || key == "nossh")
            telnet = telnet || key != "t" || value == "1";
        else if (key == "c") {
            serial = parseNumber(value, target.serialPort, 1, 256);
        } else if (key == "baud" || key == "speed") {
            parseNumber(value, target.serialSpeed, 1, 10000000);
        } else if (key == "p") {
            parseNumber(value, target.port, 1, 65535);
        } else if (key == "user") {
            target.user = value;
        } else if (key == "keyfile") {
            target.identityFile = stripSingleQuotes(value);
        }
    }
    // A COM port settles the target before the host text is looked at, so a host beside /C is
    // ignored.
    if (serial) {
        target.protocol = ImportProtocol::Serial;
        result.status = ConnectParse::Found;
        return result;
    }
    // "telnet://host:23/", "ssh://user@host:22/", "host:port", "[v6]:port".
    std::string host = hostPart;
    for (const auto &[scheme, protocol] : {std::pair{"telnet://", ImportProtocol::Telnet},
                                           std::pair{"ssh://", ImportProtocol::Ssh2}}) {
        if (startsWithNoCase(host, scheme)) {
            host.erase(0, std::string_view(scheme).size());
            if (!host.empty() && host.back() == '/')
                host.pop_back();
            (protocol == ImportProtocol::Telnet ? telnet : ssh) = true;
            // The last "@" divides user from host, so a user name may contain one itself. A user
            // given by /user takes precedence.
            if (const std::size_t at = host.rfind('@'); at != std::string::npos) {
                if (target.user.empty())
                    target.user = host.substr(0, at);
                host.erase(0, at + 1);
            }
        }
    }
    // "[::1]:22" has its closing bracket at 4: the port is read from position 6, and substr(1, 3)
    // leaves "::1".
    if (!host.empty() && host.front() == '[') {
        const std::size_t close = host.find(']');
        if (close != std::string::npos) {
            if (close + 1 < host.size() && host[close + 1] == ':')
                parseNumber(std::string_view(host).substr(close + 2), target.port, 1, 65535);
            host = host.substr(1, close - 1);
        }
    } else if (const std::size_t colon = host.rfind(':');
               colon != std::string::npos && host.find(':') == colon) {
        // Reached only when the text has a single colon, so a bare IPv6 address stays whole.
        parseNumber(std::string_view(host).substr(colon + 1), target.port, 1, 65535);
        host.erase(colon);
    }
    if (host.empty())
        return result;
    target.host = host;
    // Without a switch Tera Term's own default decides; port 23 says Telnet.
    if (!ssh && !telnet && target.port == 23)
        telnet = true;
    // SSH wins when both SSH and Telnet are asked for, and it is also the result when neither is.
    target.protocol = telnet && !ssh ? ImportProtocol::Telnet : ssh1 ? ImportProtocol::Ssh1 : ImportProtocol::Ssh2;
    // Port 0 stands for the protocol's default, so the protocol must be settled first: 22 becomes
    // 0 for SSH but stays 22 for Telnet.
    if (target.port == defaultPort(target.protocol))
        target.port = 0;
    result.status = ConnectParse::Found;
    return result;
}

std::string csvField(const std::string &text)
{
    // Outer blanks need quotes as well as separators, quotes and line breaks do. A quote inside is
    // doubled: a"b becomes "a""b".
    if (text.find_first_of(",\"\r\n") == std::string::npos && trimBlanks(text).size() == text.size())
        return text;
    std::string out = "\"";
    for (char c : text) {
        if (c == '"')
            out += '"';
        out += c;
    }
    return out + "\"";
}

// An alias ssh can take: no blanks, no pattern characters.
std::string sshAlias(const std::string &name)
{
    std::string alias;
    for (char c : name)
        alias += (isBlank(c) || c == '*' || c == '?' || c == '!' || c == '#' || c == '"' || c == ',') ? '-' : c;
    // Different names can give one alias ("a b" and "a-b"), so exportConnections still has to make
    // the result unique.
    return alias.empty() ? std::string("host") : alias;
}

// A value ssh reads as one argument.
std::string sshValue(const std::string &value)
{
    if (value.find_first_of(" \t#") == std::string::npos)
        return value;
    return "\"" + value + "\"";
}

} // namespace

// Double quotes may open in the middle of a word: /user="a b" yields the single option /user=a b.
// A double quote left open takes in the rest of the line.
std::vector<std::string> splitTeraTermOptions(std::string_view commandLine)
{
    std::vector<std::string> options;
    std::string current;
    bool quoted = false, inToken = false;
    for (std::size_t i = 0; i < commandLine.size(); ++i) {
        const char c = commandLine[i];
        // TTSSH's file options take a value in single quotes ("/keyfile='C:\my keys\id'"):
        // kept with its quotes, blanks and all.
        if (c == '\'' && !quoted && i > 0 && commandLine[i - 1] == '=') {
            // Without a closing quote the "'" falls through and is kept as an ordinary character.
            const std::size_t close = commandLine.find('\'', i + 1);
            if (close != std::string_view::npos) {
                current.append(commandLine.substr(i, close - i + 1));
                i = close;
                inToken = true;
                continue;
            }
        }
        if (c == '"') {
            if (quoted && i + 1 < commandLine.size() && commandLine[i + 1] == '"') {
                current += '"';
                ++i;
            } else {
                quoted = !quoted;
            }
            // A quote alone starts an option, so "" counts as an empty one; parseCommandLine
            // passes over it.
            inToken = true;
        } else if (!quoted && isBlank(c)) {
            if (inToken)
                options.push_back(std::move(current));
            current.clear();
            inToken = false;
        } else if (!quoted && c == ';') {
            break;
        } else {
            current += c;
            inToken = true;
        }
    }
    if (inToken)
        options.push_back(std::move(current));
    return options;
}

// User names are collected from the first byte on, but a connect counts only in a line that starts
// at or after connectFrom. The first such connect decides, even when the outcome is NotLiteral or
// NoHost; later ones are not tried.
ConnectParseResult parseConnectMacro(std::string_view macro, std::size_t connectFrom)
{
    std::string userName;
    std::size_t start = 0;
    while (start <= macro.size()) {
        std::size_t end = macro.find_first_of("\r\n", start);
        if (end == std::string_view::npos)
            end = macro.size();
        const std::string_view line = trimBlanks(macro.substr(start, end - start));
        // Has to be computed before start moves on to the next line. For CR LF the LF yields one
        // more, empty line, which matches nothing.
        const bool own = start >= connectFrom;
        start = end + 1;
        std::string value;
        if (readAssignment(line, "username", value)) {
            userName = value;
            continue;
        }
        // The blank after "connect" keeps longer words with that beginning from matching. A bare
        // "connect" passes and ends as NotLiteral, having no argument.
        if (!own || !startsWithNoCase(line, "connect") || (line.size() > 7 && !isBlank(line[7])))
            continue;
        ConnectParseResult result;
        std::string argument;
        if (!readStringConstant(trimBlanks(line.substr(7)), argument)) {
            result.status = ConnectParse::NotLiteral;
            return result;
        }
        result = parseCommandLine(argument);
        if (result.status == ConnectParse::Found && result.target.user.empty() &&
            result.target.protocol != ImportProtocol::Serial)
            result.target.user = userName;
        return result;
    }
    return {};
}

bool parseExportFormat(std::string_view text, ExportFormat &format)
{
    if (text == "csv")
        format = ExportFormat::Csv;
    else if (text == "ssh-config")
        format = ExportFormat::SshConfig;
    else
        return false;
    return true;
}

// An entry ends in one of two ways: written to text and counted in exported, or listed with a
// reason in skipped.
ExportResult exportConnections(const std::vector<ExportEntry> &entries, ExportFormat format)
{
    ExportResult result;
    if (format == ExportFormat::Csv)
        result.text = "folder,name,protocol,host,port,user,keyfile\n";
    std::set<std::string> aliases;
    for (const ExportEntry &entry : entries) {
        std::string path;
        for (const std::string &name : entry.path)
            path += "\\" + name;
        const ConnectParseResult parsed = parseConnectMacro(entry.macro, entry.ownFrom);
        if (parsed.status != ConnectParse::Found) {
            result.skipped.push_back({path, parsed.status == ConnectParse::NotLiteral
                                                ? translate("ConnectionExport", "its connect command takes a variable, not a literal text")
                                                : parsed.status == ConnectParse::NoHost
                                                      ? translate("ConnectionExport", "its connect command names no host")
                                                      : translate("ConnectionExport", "its macro has no connect command")});
            continue;
        }
        const ConnectTarget &t = parsed.target;
        const std::string name = entry.path.empty() ? std::string() : entry.path.back();
        if (format == ExportFormat::Csv) {
            std::string folder;
            // The last name is the node itself, so the loop stops before it: the path {a, b, srv}
            // gives the folder a\b.
            for (std::size_t i = 0; i + 1 < entry.path.size(); ++i)
                folder += (i ? "\\" : "") + entry.path[i];
            const bool serial = t.protocol == ImportProtocol::Serial;
            const std::string host = serial ? "COM" + std::to_string(t.serialPort) : t.host;
            // A serial line puts its speed in the port column, where importCsv looks for it. A
            // network port of 0 is written out as the protocol's default; a speed of 0 leaves the
            // column empty.
            const int port = serial ? t.serialSpeed : (t.port > 0 ? t.port : defaultPort(t.protocol));
            result.text += csvField(folder) + "," + csvField(name) + "," + protocolName(t.protocol) + "," +
                           csvField(host) + "," + (port > 0 ? std::to_string(port) : std::string()) + "," +
                           csvField(t.user) + "," + csvField(t.identityFile) + "\n";
        } else {
            if (t.protocol == ImportProtocol::Serial || t.protocol == ImportProtocol::Telnet) {
                result.skipped.push_back(
                    {path, t.protocol == ImportProtocol::Serial
                               ? translate("ConnectionExport", "an OpenSSH configuration cannot hold a serial connection")
                               : translate("ConnectionExport", "an OpenSSH configuration cannot hold a Telnet connection")});
                continue;
            }
            std::string alias = sshAlias(name);
            // Aliases are compared in lower case, so after "Web" a second "web" becomes "web-2",
            // and a third "web-3". ssh merges the values of matching blocks, so equal aliases
            // would mix two connections.
            for (int n = 2; !aliases.insert(asciiLower(alias)).second; ++n)
                alias = sshAlias(name) + "-" + std::to_string(n);
            result.text += "# " + path + "\nHost " + alias + "\n    HostName " + sshValue(t.host) + "\n";
            // Port 0 means the default, which is 22 for the SSH protocols that get here, and needs
            // no line.
            if (t.port > 0)
                result.text += "    Port " + std::to_string(t.port) + "\n";
            if (!t.user.empty())
                result.text += "    User " + sshValue(t.user) + "\n";
            if (!t.identityFile.empty())
                result.text += "    IdentityFile " + sshValue(t.identityFile) + "\n";
            if (t.protocol == ImportProtocol::Ssh1)
                result.text += "    # Tera Term connects with SSH-1; OpenSSH no longer speaks it.\n";
            result.text += "\n";
        }
        ++result.exported;
    }
    return result;
}

std::string exportSummary(const ExportResult &result)
{
    std::string text = formatText(result.exported == 1 ? translate("ConnectionExport", "%1 connection exported.")
                                                       : translate("ConnectionExport", "%1 connections exported."),
                                  {std::to_string(result.exported)});
    if (!result.skipped.empty())
        text += " " + translate("ConnectionExport", "Not exported:");
    for (const SkippedEntry &skip : result.skipped)
        text += "\n" + skip.entry + ": " + skip.reason;
    return text;
}

} // namespace vantor
