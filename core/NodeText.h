// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

namespace vantor {

// Name escaping, used for names in the tree file only: backslash, apostrophe
// and double quote become "%5C", "%27" and "%22".
std::string EscapeName(std::string_view name);
// Reverse of EscapeName; the codes are recognised in either letter case.
std::string UnescapeName(std::string_view name);

// Field encoding of Macro and Popup: letters and digits stay, a space becomes
// "+", every other byte "%" + two upper-case hexadecimal digits.
std::string EncodeField(std::string_view text);
// "+" becomes a space, "%" + two hexadecimal digits (either case) the byte.
// A "%" not followed by two hexadecimal digits (only hand-made files hold
// one) is copied unchanged.
std::string DecodeField(std::string_view text);
// Appends the decoded text to out; lets a loader reuse its buffers.
void DecodeFieldInto(std::string_view text, std::string &out);

} // namespace vantor
