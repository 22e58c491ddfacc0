// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

namespace vantor {

// Text written into generated TTL so that Tera Term reads back exactly the
// text given, whatever it holds.

// A TTL string expression that means text. TTL strings have no escape
// character: a text without a double quote is written in double quotes, one
// with double quotes but no apostrophe in apostrophes; otherwise double-quoted
// pieces are joined with the character code #34, which TTL glues to the
// pieces beside it. Control characters (a line break that slipped
// through) become character codes too, so the expression never spans lines;
// NUL, which TTL strings cannot hold, is dropped.
//   ab    -> "ab"        a"b  -> 'a"b'        a'b"c -> "a'b"#34"c"
std::string ttlString(std::string_view text);

// The value of a Tera Term command-line option (/user=, /passwd=, /keyfile=)
// as its option parser reads it back: as it is when it holds no blank, tab,
// ";" or double quote, else in double quotes with every double quote doubled.
//   ann -> ann     a b -> "a b"     a"b -> "a""b"
std::string teraTermOptionValue(std::string_view value);

// A /L= log file name with every "%" doubled: Tera Term expands the name with
// strftime, where "%%" is one "%", so the file gets exactly this name.
std::string teraTermLogName(std::string_view fileName);

} // namespace vantor
