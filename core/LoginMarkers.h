// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace vantor {

// Logins kept in the desktop's secret store are named in macros by markers:
// "$user:NAME$" for the user name and "$password:NAME$" for the password.
// The markers stay as written everywhere (the tree file, exports, printouts,
// the assembled-macro view); only the macro file a run hands Tera Term gets
// the secrets, replaced last.
//
// A marker inside a TTL string stands for exactly the secret: a character
// that would end or break the string (its own quote, a line break, another
// control character) is joined in as a character code ('ab'#39'c'). Outside
// a string the secret goes in as it is.

inline constexpr std::string_view kUserMarkerPrefix = "$user:";
inline constexpr std::string_view kPasswordMarkerPrefix = "$password:";

// Names a login may have: 1 to 64 of A-Z a-z 0-9 blank . _ @ - (no "$", so
// a marker always ends at the next "$").
bool isValidLoginName(std::string_view name);

// The logins the markers of text name, each once, in the order they first
// appear. Markers with an invalid name are no markers.
std::vector<std::string> loginNamesIn(std::string_view text);

struct LoginSecret {
    std::string userName; // Windows-1252, as the macro file holds text
    std::string password;
};

// Replaces every marker of text whose login is in logins. Returns the names
// of logins that markers use but logins lacks (nothing is replaced then).
std::vector<std::string> substituteLogins(std::string &text, const std::map<std::string, LoginSecret> &logins);

// How many of the texts use the login name (for "used by n nodes").
int countLoginUses(const std::vector<std::string_view> &texts, std::string_view name);

} // namespace vantor
