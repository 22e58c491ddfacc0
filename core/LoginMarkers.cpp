// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/LoginMarkers.h"

#include "core/Ascii.h"

#include <algorithm>

namespace vantor {

namespace {

// Finds login markers in macro text, lists the names they use and swaps them for user names or
// passwords. One scan, markersIn, serves both listing and replacing, so both agree on what counts
// as a marker. Replacement first checks that every name is known, then rebuilds the text left to
// right, with quoteAt deciding from the original text how inString must write each secret.
struct Marker {
    std::size_t start = 0;
    std::size_t length = 0;
    bool password = false;
    std::string name;
};

// The markers of text, left to right.
std::vector<Marker> markersIn(std::string_view text)
{
    std::vector<Marker> markers;
    std::size_t i = 0;
    while ((i = text.find('$', i)) != std::string_view::npos) {
        const std::string_view rest = text.substr(i);
        std::size_t prefix = 0;
        bool password = false;
        if (startsWithNoCase(rest, kUserMarkerPrefix)) {
            prefix = kUserMarkerPrefix.size();
        } else if (startsWithNoCase(rest, kPasswordMarkerPrefix)) {
            prefix = kPasswordMarkerPrefix.size();
            password = true;
        }
        const std::size_t close = prefix ? rest.find('$', prefix) : std::string_view::npos;
        if (close != std::string_view::npos && isValidLoginName(rest.substr(prefix, close - prefix))) {
            markers.push_back({i, close + 1, password, std::string(rest.substr(prefix, close - prefix))});
            // close counts from the marker's "$": in "$user:bob$" it is 9, so the length is 10 and
            // the scan resumes just past the closing "$".
            i += close + 1;
        } else {
            // Steps over this "$" only, since the "$" that ended a failed match may open a real
            // marker, as in "$user:$user:bob$".
            ++i;
        }
    }
    return markers;
}

// The quote of the TTL string that position lies in on its line, or 0.
char quoteAt(std::string_view text, std::size_t position)
{
    std::size_t lineStart = text.find_last_of("\r\n", position == 0 ? 0 : position - 1);
    // At position 0 nothing precedes the marker, so the line starts there; the test above also
    // keeps position - 1 from wrapping.
    lineStart = (lineStart == std::string_view::npos || position == 0) ? 0 : lineStart + 1;
    char quote = 0;
    for (std::size_t i = lineStart; i < position; ++i) {
        const char c = text[i];
        if (quote) {
            // Inside a string only the same quote closes it; the other quote and ";" are plain
            // text there.
            if (c == quote)
                quote = 0;
        } else if (c == '\'' || c == '"') {
            quote = c;
        } else if (c == ';') {
            return 0; // a comment
        }
    }
    return quote;
}

std::string inString(std::string_view secret, char quote)
{
    std::string out;
    for (char c : secret) {
        // Unsigned, so that bytes from 0x80 up cannot compare as negative and pass for control
        // characters.
        const auto b = static_cast<unsigned char>(c);
        if (quote && (c == quote || b < 0x20 || b == 0x7F)) {
            // Closes the string, adds the decimal code and reopens it: inside '...' the secret a'b
            // becomes a'#39'b.
            out += quote;
            out += '#';
            out += std::to_string(b);
            out += quote;
        } else {
            out += c;
        }
    }
    return out;
}

} // namespace

bool isValidLoginName(std::string_view name)
{
    if (name.empty() || name.size() > 64)
        return false;
    return std::all_of(name.begin(), name.end(), [](char c) {
        return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == ' ' || c == '.' ||
               c == '_' || c == '@' || c == '-';
    });
}

std::vector<std::string> loginNamesIn(std::string_view text)
{
    std::vector<std::string> names;
    for (const Marker &m : markersIn(text)) {
        if (std::find(names.begin(), names.end(), m.name) == names.end())
            names.push_back(m.name);
    }
    return names;
}

std::vector<std::string> substituteLogins(std::string &text, const std::map<std::string, LoginSecret> &logins)
{
    const std::vector<Marker> markers = markersIn(text);
    std::vector<std::string> missing;
    for (const Marker &m : markers) {
        if (!logins.count(m.name) && std::find(missing.begin(), missing.end(), m.name) == missing.end())
            missing.push_back(m.name);
    }
    // All or nothing: one unknown login leaves text untouched. An empty result means success or no
    // markers.
    if (!missing.empty() || markers.empty())
        return missing;
    std::string out;
    std::size_t done = 0;
    for (const Marker &m : markers) {
        out.append(text, done, m.start - done);
        const LoginSecret &secret = logins.at(m.name);
        // Secrets go only to out, so a "$" or quote in one neither forms a marker nor shifts the
        // quoting of later ones.
        out += inString(m.password ? secret.password : secret.userName, quoteAt(text, m.start));
        done = m.start + m.length;
    }
    out.append(text, done, std::string::npos);
    text = std::move(out);
    return {};
}

int countLoginUses(const std::vector<std::string_view> &texts, std::string_view name)
{
    int n = 0;
    for (std::string_view text : texts) {
        const std::vector<std::string> names = loginNamesIn(text);
        // A text counts once however many markers in it name the login.
        if (std::find(names.begin(), names.end(), name) != names.end())
            ++n;
    }
    return n;
}

} // namespace vantor
