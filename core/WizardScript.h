// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/Ascii.h"
#include "core/LocalTime.h"
#include "core/NodeRecord.h"

#include <string>
#include <string_view>
#include <vector>

namespace vantor {

// The connection wizard's answers and what it makes of them: the TTL
// connection macro, the tree record that carries it and the rename that keeps
// first-level names unique. Texts are Windows-1252 bytes.

// Every choice may be left unmade ("Unset"): the wizard preselects nothing,
// and where no choice was made the "otherwise" rules apply.
enum class ConnectionType { Unset, Telnet, Ssh1, Ssh2, Serial };
enum class SshAuthentication { Unset, Password, Challenge, Pageant, PublicKey, NoCredentials };
enum class UserNameMethod { Unset, Hardcoded, Interactive, NoCredentials };
enum class PasswordMethod { Unset, Hardcoded, Interactive, FromFile, NotRequired };

constexpr bool isSsh(ConnectionType type) { return type == ConnectionType::Ssh1 || type == ConnectionType::Ssh2; }

struct WizardAnswers {
    ConnectionType connectionType = ConnectionType::Unset;
    SshAuthentication authentication = SshAuthentication::Unset;
    UserNameMethod userNameMethod = UserNameMethod::Unset;
    PasswordMethod passwordMethod = PasswordMethod::Unset;
    // As typed: nothing is trimmed. The script writes each as a TTL string (or,
    // inside connect's options, an option value) that means exactly this text.
    std::string hostName;
    std::string port;
    std::string baudRate;
    std::string userName;
    std::string password;
    std::string keyFile;
    std::string passwordFile;
    std::string connectionName;
    std::string userNamePrompt;
    std::string passwordPrompt;
    // The login of the login store that holds the hardcoded user name and
    // password; when set, the script names them by the markers
    // "$user:NAME$" and "$password:NAME$" instead of holding them.
    std::string loginName;
};

// Wall-clock time of the generation: the date goes in as "dd-mmm-yyyy", the
// time as the caller's locale writes a short time ("14:05", "2:05 PM").
struct ScriptTime {
    LocalTime time;
    std::string shortTime;
};

inline constexpr const char *kWizardTitle = "Tera Term Scriptsmith for Vantor";

// The script as a list of items. An item is one line, or a fragment of
// several lines separated by a single CR.
std::vector<std::string> wizardScriptItems(const WizardAnswers &answers, const ScriptTime &time);
// The items joined by CR LF, with CR LF after the last one.
std::string joinScriptItems(const std::vector<std::string> &items);
std::string wizardScript(const WizardAnswers &answers, const ScriptTime &time);

// "14-Dec-2026" (English month abbreviations).
std::string scriptDate(const LocalTime &time);

// --- Checks of the pages ---------------------------------------------------

// Shorter than 256 bytes, not empty, and only "-", ".", digits, ":", letters
// and "_" (so any blank makes it invalid).
bool isValidHostName(std::string_view hostName);
// A port: decimal digits only (no sign, no blanks), within 1..256 for a
// serial port and 1..65535 otherwise.
bool isValidPortNumber(std::string_view text, bool serialPort);
// The tree file path as the wizard uses it: unless its extension (from the
// last "." after the last "/") is ".VXF" in any letter case, ".VXF" is
// appended.
std::string withTreeFileExtension(std::string_view path);

// --- The record and the tree -------------------------------------------------

inline constexpr const char *kWizardNodeColors =
    "0:0:0:255:255:216:0:0:255:255:255:216:0:255:255:255:255:216:255:255:216:0:0:0:255:0:255:255:255:216";
inline constexpr const char *kWizardNodeSchedule = "* * * * *";
inline constexpr std::int32_t kWizardNodeImage = 6;

// The new first-level connection: name escaped, macro field-encoded, the
// stamp of now.
NodeRecord wizardNodeRecord(std::string_view connectionName, std::string_view script, const LocalTime &now);

// Appends record to data and renames it until no earlier first-level record
// has the same stored name: "Lab" becomes "Lab (2)", then "Lab (3)", ...
// (exact, case-sensitive comparison). Returns whether the name changed.
bool appendWithUniqueName(NodeList &data, NodeRecord record);

// The text of the done page: "The Macro script has been created.", and when
// the connection was renamed a CR and the sentence naming the stored name.
std::string allDoneText(bool renamed, std::string_view storedName);

} // namespace vantor
