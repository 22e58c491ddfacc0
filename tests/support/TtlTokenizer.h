// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A strict reader of TTL lines as Tera Term's macro interpreter reads them,
// for checking generated scripts: it refuses what the interpreter refuses
// (an unclosed string, a character code outside 1..255, a character no token
// starts with, a line or string too long) and decodes every string
// expression (quoted pieces and #codes written side by side) to the text it
// means. Also the splitting of a Tera Term command line (connect's string,
// ttermpro's switches) into its options. Standard C++ only, so that the core's
// tests use it too.

#include <cctype>
#include <string>
#include <string_view>
#include <vector>

namespace vantor::ttltest {

struct Token {
    enum Kind { Word, Number, String, Operator, Label } kind = Word;
    std::string text; // a String's decoded value, else the token as written
};

struct Line {
    std::vector<Token> tokens;
    std::string error; // empty when the line reads
};

inline Line tokenizeLine(std::string_view line)
{
    Line out;
    const auto fail = [&out](std::string why) {
        out.error = std::move(why);
        return out;
    };
    if (line.size() > 1023)
        return fail("line longer than 1023 characters");
    std::size_t i = 0;
    const auto at = [&](std::size_t k) { return k < line.size() ? line[k] : '\0'; };
    const auto isWordStart = [](char c) { return std::isalpha(static_cast<unsigned char>(c)) || c == '_'; };
    const auto isWordChar = [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; };
    while (i < line.size() && (line[i] == ' ' || line[i] == '\t'))
        ++i;
    if (at(i) == ':') {
        std::size_t j = i + 1;
        while (j < line.size() && isWordChar(line[j]))
            ++j;
        out.tokens.push_back({Token::Label, std::string(line.substr(i + 1, j - i - 1))});
        i = j;
    }
    while (i < line.size()) {
        const char c = line[i];
        if (c == ' ' || c == '\t') {
            ++i;
            continue;
        }
        if (c == ';')
            break;
        if (c == '/' && at(i + 1) == '*') {
            const std::size_t end = line.find("*/", i + 2);
            if (end == std::string_view::npos)
                return fail("block comment not closed on its line");
            i = end + 2;
            continue;
        }
        if (c == '\'' || c == '"' || c == '#') {
            // One string expression: quoted pieces and character codes.
            std::string value;
            while (at(i) == '\'' || at(i) == '"' || at(i) == '#') {
                if (at(i) == '#') {
                    std::size_t j = i + 1;
                    long code = 0;
                    if (at(j) == '$') {
                        ++j;
                        const std::size_t from = j;
                        while (std::isxdigit(static_cast<unsigned char>(at(j))))
                            code = code * 16 + std::stol(std::string(1, at(j++)), nullptr, 16);
                        if (j == from)
                            return fail("# without a code");
                    } else {
                        const std::size_t from = j;
                        while (std::isdigit(static_cast<unsigned char>(at(j))))
                            code = code * 10 + (at(j++) - '0');
                        if (j == from)
                            return fail("# without a code");
                    }
                    if (code < 1 || code > 255)
                        return fail("character code outside 1..255");
                    value += static_cast<char>(code);
                    i = j;
                    continue;
                }
                const char quote = at(i);
                const std::size_t end = line.find(quote, i + 1);
                if (end == std::string_view::npos)
                    return fail("string not closed on its line");
                value += line.substr(i + 1, end - i - 1);
                i = end + 1;
            }
            if (value.size() > 511)
                return fail("string longer than 511 characters");
            out.tokens.push_back({Token::String, value});
            continue;
        }
        if (isWordStart(c)) {
            std::size_t j = i;
            while (j < line.size() && isWordChar(line[j]))
                ++j;
            if (j - i > 31)
                return fail("identifier longer than 31 characters");
            out.tokens.push_back({Token::Word, std::string(line.substr(i, j - i))});
            i = j;
            continue;
        }
        if (std::isdigit(static_cast<unsigned char>(c)) || (c == '$' && std::isxdigit(static_cast<unsigned char>(at(i + 1))))) {
            std::size_t j = i + 1;
            while (j < line.size() && std::isxdigit(static_cast<unsigned char>(line[j])))
                ++j;
            out.tokens.push_back({Token::Number, std::string(line.substr(i, j - i))});
            i = j;
            continue;
        }
        static const char *const kOperators[] = {">>>", "==", "<>", "!=", "<=", ">=", "&&", "||", "<<", ">>",
                                                 "=",   "<",  ">",  "+",  "-",  "*",  "/",  "%",  "&",  "|",
                                                 "^",   "!",  "~",  "(",  ")",  "[",  "]",  ","};
        bool matched = false;
        for (const char *op : kOperators) {
            const std::string_view o(op);
            if (line.substr(i, o.size()) == o) {
                out.tokens.push_back({Token::Operator, std::string(o)});
                i += o.size();
                matched = true;
                break;
            }
        }
        if (!matched)
            return fail(std::string("no token starts with '") + c + "'");
    }
    return out;
}

// The lines of a script: Tera Term ends a line at CR, LF or CR LF.
inline std::vector<std::string> scriptLines(std::string_view script)
{
    std::vector<std::string> lines;
    std::string current;
    for (std::size_t i = 0; i < script.size(); ++i) {
        const char c = script[i];
        if (c == '\r' || c == '\n') {
            lines.push_back(current);
            current.clear();
            if (c == '\r' && i + 1 < script.size() && script[i + 1] == '\n')
                ++i;
            continue;
        }
        current += c;
    }
    if (!current.empty())
        lines.push_back(current);
    return lines;
}

// A Tera Term command line split into its parameters: blanks and tabs
// separate them outside double quotes, a double quote switches quoting on
// and off anywhere and is removed, "" inside quotes is one double quote, and
// an unquoted ";" ends the line.
inline std::vector<std::string> commandLineOptions(std::string_view line)
{
    std::vector<std::string> out;
    std::string current;
    bool inToken = false;
    bool quoted = false;
    for (std::size_t i = 0; i < line.size(); ++i) {
        const char c = line[i];
        if (!quoted && (c == ' ' || c == '\t')) {
            if (inToken)
                out.push_back(current);
            current.clear();
            inToken = false;
            continue;
        }
        if (!quoted && c == ';')
            break;
        inToken = true;
        if (c == '"') {
            if (quoted && i + 1 < line.size() && line[i + 1] == '"') {
                current += '"';
                ++i;
                continue;
            }
            quoted = !quoted;
            continue;
        }
        current += c;
    }
    if (inToken)
        out.push_back(current);
    return out;
}

} // namespace vantor::ttltest
