// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/WizardScript.h"
#include "core/Translate.h"

#include <vector>

namespace vantor {

// The pages of the connection wizard in their fixed order, and which page
// comes after or before another for the choices made. The checks that keep
// the user on a page are the window's; these tables answer once a page's
// checks have passed.
enum class WizardPage {
    Welcome,
    ConnectionType,
    HostName,
    PortNumber,
    SerialPortSettings,
    SshAuthenticationType,
    KeyFile,
    UserNameEntryMethod,
    HardcodedUserName,
    UserNamePrompt,
    PasswordEntryMethod,
    PasswordFileName,
    HardcodedPassword,
    PasswordPrompt,
    TreeFileName,
    ConnectionName,
    AllDone,
    Last,
};
inline constexpr int kWizardPageCount = static_cast<int>(WizardPage::Last) + 1;

// Short stable name of a page ("HostName"), for tests and diagnostics.
const char *wizardPageName(WizardPage page);

// The choices the page order depends on.
struct WizardChoices {
    ConnectionType connectionType = ConnectionType::Unset;
    SshAuthentication authentication = SshAuthentication::Unset;
    UserNameMethod userNameMethod = UserNameMethod::Unset;
    PasswordMethod passwordMethod = PasswordMethod::Unset;
};

// What the port page's label asks for once the connection type is known.
enum class PortLabel { Unchanged, SerialPort, TcpPort };
inline constexpr const char *kSerialPortLabel =
    QT_TRANSLATE_NOOP("WizardFlow", "Enter Serial port number in the range of 1..256");
inline constexpr const char *kTcpPortLabel = QT_TRANSLATE_NOOP("WizardFlow", "Enter TCP port number in the range of 1..65535");

// What becomes of the option "Macro should not send user credentials to the
// host" on the user-name page: offered for Telnet, serial ports and public
// keys, not for the other SSH logins.
enum class NoCredentialsOption { Unchanged, Shown, Hidden };

struct WizardStep {
    WizardPage page = WizardPage::Welcome;
    PortLabel portLabel = PortLabel::Unchanged;
    NoCredentialsOption noCredentials = NoCredentialsOption::Unchanged;

    bool operator==(const WizardStep &) const = default;
};

// The page after `from` once its checks have passed. For ConnectionName this
// is the page after a successful generation; for Last it is Last.
WizardStep nextWizardStep(WizardPage from, const WizardChoices &choices);
// The page Back leads to; Welcome, AllDone and Last have none and answer
// themselves.
WizardPage backWizardPage(WizardPage from, const WizardChoices &choices);

// The pages Next walks through from the welcome page to the connection-name
// page with these choices, both included.
std::vector<WizardPage> wizardPath(const WizardChoices &choices);

// The answers that count for generation: choices and texts of pages that the
// walk with these answers does not pass are dropped, so an answer given on an
// earlier pass and then bypassed (a password typed before the user switched
// to an interactive SSH user name) never reaches the script.
WizardAnswers answersOnPath(const WizardAnswers &answers);

} // namespace vantor
