// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

namespace vantor {

// Name escaping, used for names in the tree file only: backslash, apostrophe
// and double quote become "%5C", "%27" and "%22".
std::string escapeName(std::string_view name);
// escapeName(name) appended to out, without a string of its own.
void appendEscapedName(std::string &out, std::string_view name);
// Reverse of EscapeName; the codes are recognised in either letter case.
std::string unescapeName(std::string_view name);

// Field encoding of Macro and Popup: letters and digits stay, a space becomes
// "+", every other byte "%" + two upper-case hexadecimal digits.
std::string encodeField(std::string_view text);
// "+" becomes a space, "%" + two hexadecimal digits (either case) the byte.
// A "%" not followed by two hexadecimal digits (only hand-made files hold
// one) is copied unchanged.
std::string decodeField(std::string_view text);
// Appends the decoded text to out; lets a loader reuse its buffers.
void decodeFieldInto(std::string_view text, std::string &out);
// Whether the decoded field is blank (isBlankText), decoding only up to the
// first character that is not: cheap for any stored macro.
bool isBlankField(std::string_view text);

} // namespace vantor
