// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vantor {

// Small helpers over an INI text held as bytes (Tera Term's teraterm.ini and
// the like). Reading follows what Windows' GetPrivateProfileString does, so
// that a file reads here as it reads on Windows: section and key names are
// compared without letter case, the first matching section decides, the first
// matching key in it wins, blanks around names and values are dropped and one
// pair of enclosing quotes (' or ") around a value is removed.

// Splits at CR LF, LF or a lone CR. A line break at the very end does not
// start another (empty) line; an empty text has no lines.
std::vector<std::string> splitIniLines(std::string_view text);
// Every line followed by CR LF, the form INI files are written in.
std::string joinIniLines(const std::vector<std::string> &lines);

// Section and key names compare without letter case (ASCII letters).
bool iniNamesEqual(std::string_view a, std::string_view b);

// The name of a section header line "[name]" (blanks before "[" allowed;
// the name runs to the last "]"), or nothing for any other line.
std::optional<std::string_view> iniSectionOf(std::string_view line);
// The key of a "key=value" line, blanks around it removed, or nothing for a
// blank line, a comment (";") or a section header. A line without "=" is a
// key with an empty value.
std::optional<std::string_view> iniKeyOf(std::string_view line);
// The value of a "key=value" line as GetPrivateProfileString returns it.
std::string iniValueOf(std::string_view line);

// Value of key in section; nothing when the section or the key is missing.
std::optional<std::string> findIniValue(std::string_view text, std::string_view section,
                                        std::string_view key);
// As FindIniValue, a missing key reading as an empty text.
std::string getIniValue(std::string_view text, std::string_view section, std::string_view key);

} // namespace vantor
