// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/TtlText.h"

namespace vantor {

namespace {

bool isControl(char c) { return static_cast<unsigned char>(c) < 0x20 || c == '\x7f'; }

std::string characterCode(char c) { return "#" + std::to_string(static_cast<unsigned char>(c)); }

} // namespace

std::string ttlString(std::string_view text)
{
    bool controls = false;
    bool doubleQuote = false;
    bool apostrophe = false;
    for (const char c : text) {
        controls = controls || isControl(c);
        doubleQuote = doubleQuote || c == '"';
        apostrophe = apostrophe || c == '\'';
    }
    if (!controls && !(doubleQuote && apostrophe)) {
        const char quote = doubleQuote ? '\'' : '"';
        return quote + std::string(text) + quote;
    }
    // Quoted runs in double quotes; double quotes, apostrophes and control
    // characters as codes between them.
    std::string out;
    bool open = false;
    for (const char c : text) {
        if (c == '\0')
            continue;
        if (c == '"' || isControl(c)) {
            if (open)
                out += '"';
            open = false;
            out += characterCode(c);
            continue;
        }
        if (!open)
            out += '"';
        open = true;
        out += c;
    }
    if (open)
        out += '"';
    return out.empty() ? std::string("\"\"") : out;
}

std::string teraTermOptionValue(std::string_view value)
{
    bool quote = value.empty();
    for (const char c : value)
        quote = quote || c == ' ' || c == '\t' || c == ';' || c == '"';
    if (!quote)
        return std::string(value);
    std::string out = "\"";
    for (const char c : value) {
        out += c;
        if (c == '"')
            out += '"';
    }
    out += '"';
    return out;
}

std::string teraTermLogName(std::string_view fileName)
{
    std::string out;
    out.reserve(fileName.size());
    for (const char c : fileName) {
        out += c;
        if (c == '%')
            out += '%';
    }
    return out;
}

} // namespace vantor
