// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/WizardFlow.h"

#include <algorithm>

namespace vantor {

// Decides which wizard page follows or precedes another, and which answers count in the end, from
// the choices alone; no history of visited pages is kept. nextWizardStep is the forward table and
// also tells the window how to adjust the page it is about to show. backWizardPage works out the
// previous page from the same choices, so a change to a forward branch needs a look at its
// counterpart there. wizardPath repeats nextWizardStep from the welcome page, and answersOnPath
// uses that walk to drop answers from bypassed pages.
const char *wizardPageName(WizardPage page)
{
    switch (page) {
    case WizardPage::Welcome: return "Welcome";
    case WizardPage::ConnectionType: return "ConnectionType";
    case WizardPage::HostName: return "HostName";
    case WizardPage::PortNumber: return "PortNumber";
    case WizardPage::SerialPortSettings: return "SerialPortSettings";
    case WizardPage::SshAuthenticationType: return "SshAuthenticationType";
    case WizardPage::KeyFile: return "KeyFile";
    case WizardPage::UserNameEntryMethod: return "UserNameEntryMethod";
    case WizardPage::HardcodedUserName: return "HardcodedUserName";
    case WizardPage::UserNamePrompt: return "UserNamePrompt";
    case WizardPage::PasswordEntryMethod: return "PasswordEntryMethod";
    case WizardPage::PasswordFileName: return "PasswordFileName";
    case WizardPage::HardcodedPassword: return "HardcodedPassword";
    case WizardPage::PasswordPrompt: return "PasswordPrompt";
    case WizardPage::TreeFileName: return "TreeFileName";
    case WizardPage::ConnectionName: return "ConnectionName";
    case WizardPage::AllDone: return "AllDone";
    case WizardPage::Last: return "Last";
    }
    return "";
}

// The order of the tests matters, since choices from an earlier pass may still be set.
// Authentication is therefore looked at only on its own page or together with ssh. Step fields
// left out of the braces stay Unchanged.
WizardStep nextWizardStep(WizardPage from, const WizardChoices &c)
{
    using P = WizardPage;
    const bool ssh = isSsh(c.connectionType);
    const bool serial = c.connectionType == ConnectionType::Serial;
    // Shown is set explicitly because an earlier pass through another SSH login may have hidden
    // the option.
    const WizardStep userNamePageShown{P::UserNameEntryMethod, PortLabel::Unchanged, NoCredentialsOption::Shown};
    switch (from) {
    case P::Welcome:
        return {P::ConnectionType};
    case P::ConnectionType:
        // The port label is chosen here, as the later step from HostName to PortNumber leaves it
        // unchanged. An unset connection type takes the TCP way.
        if (serial)
            return {P::PortNumber, PortLabel::SerialPort};
        return {P::HostName, PortLabel::TcpPort};
    case P::HostName:
        return {P::PortNumber};
    case P::PortNumber:
        if (c.connectionType == ConnectionType::Telnet)
            return userNamePageShown;
        if (serial)
            return {P::SerialPortSettings};
        return {P::SshAuthenticationType};
    case P::SerialPortSettings:
        return userNamePageShown;
    case P::SshAuthenticationType:
        if (c.authentication == SshAuthentication::PublicKey)
            return {P::KeyFile};
        if (c.authentication == SshAuthentication::NoCredentials)
            return {P::TreeFileName};
        // Password, Challenge, Pageant and an unset choice end up here.
        return {P::UserNameEntryMethod, PortLabel::Unchanged, NoCredentialsOption::Hidden};
    case P::KeyFile:
        return userNamePageShown;
    case P::UserNameEntryMethod:
        if (c.userNameMethod == UserNameMethod::NoCredentials)
            return {P::TreeFileName};
        // Tested before Pageant so that a fixed user name still gets its page; HardcodedUserName
        // then repeats the Pageant test.
        if (c.userNameMethod == UserNameMethod::Hardcoded)
            return {P::HardcodedUserName};
        if (ssh && c.authentication == SshAuthentication::Pageant)
            return {P::TreeFileName};
        // An interactive SSH user name skips the password pages as well, so a password method
        // chosen earlier has no effect on this walk.
        if (ssh && c.userNameMethod == UserNameMethod::Interactive)
            return {P::TreeFileName};
        if (ssh)
            return {P::PasswordEntryMethod};
        return {P::UserNamePrompt};
    case P::HardcodedUserName:
        if (ssh && c.authentication == SshAuthentication::Pageant)
            return {P::TreeFileName};
        if (ssh)
            return {P::PasswordEntryMethod};
        return {P::UserNamePrompt};
    case P::UserNamePrompt:
        return {P::PasswordEntryMethod};
    case P::PasswordEntryMethod:
        // Comes before any look at the connection type: without a password, Telnet and serial
        // walks skip the password prompt page too.
        if (c.passwordMethod == PasswordMethod::NotRequired)
            return {P::TreeFileName};
        if (c.passwordMethod == PasswordMethod::Hardcoded)
            return {P::HardcodedPassword};
        if (c.passwordMethod == PasswordMethod::FromFile)
            return {P::PasswordFileName};
        // Interactive and unset methods are left here. SSH has nothing more to ask, while the
        // other connections still need the prompt text.
        if (ssh)
            return {P::TreeFileName};
        return {P::PasswordPrompt};
    case P::PasswordFileName:
    case P::HardcodedPassword:
        return {ssh ? P::TreeFileName : P::PasswordPrompt};
    case P::PasswordPrompt:
        return {P::TreeFileName};
    case P::TreeFileName:
        return {P::ConnectionName};
    case P::ConnectionName:
        return {P::AllDone};
    case P::AllDone:
    case P::Last:
        return {P::Last};
    }
    // Reached only by a value that is none of the enumerators.
    return {from};
}

WizardPage backWizardPage(WizardPage from, const WizardChoices &c)
{
    using P = WizardPage;
    const bool ssh = isSsh(c.connectionType);
    const bool userHardcoded = c.userNameMethod == UserNameMethod::Hardcoded;
    switch (from) {
    case P::Welcome:
    case P::AllDone:
    case P::Last:
        return from;
    case P::ConnectionType:
        return P::Welcome;
    case P::HostName:
        return P::ConnectionType;
    case P::PortNumber:
        // The serial walk never showed the host name page.
        return c.connectionType == ConnectionType::Serial ? P::ConnectionType : P::HostName;
    case P::SerialPortSettings:
    case P::SshAuthenticationType:
        return P::PortNumber;
    case P::KeyFile:
        return P::SshAuthenticationType;
    case P::UserNameEntryMethod:
        if (c.connectionType == ConnectionType::Telnet)
            return P::PortNumber;
        if (c.connectionType == ConnectionType::Serial)
            return P::SerialPortSettings;
        // Only a public key puts the key file page between the authentication and user name pages.
        return c.authentication == SshAuthentication::PublicKey ? P::KeyFile : P::SshAuthenticationType;
    case P::HardcodedUserName:
        return P::UserNameEntryMethod;
    case P::UserNamePrompt:
        return userHardcoded ? P::HardcodedUserName : P::UserNameEntryMethod;
    case P::PasswordEntryMethod:
        // SSH walks have no user name prompt page, so Back goes straight to where the user name
        // was settled.
        if (ssh)
            return userHardcoded ? P::HardcodedUserName : P::UserNameEntryMethod;
        return P::UserNamePrompt;
    case P::PasswordFileName:
    case P::HardcodedPassword:
        return P::PasswordEntryMethod;
    case P::PasswordPrompt:
        return c.passwordMethod == PasswordMethod::Hardcoded ? P::HardcodedPassword : P::PasswordEntryMethod;
    case P::TreeFileName:
        // The choices that end a walk earliest are tested first, because later ones may be left
        // over. With Ssh2 and NoCredentials, Back leads to the authentication page even if a
        // hardcoded password is still marked.
        if (ssh && c.authentication == SshAuthentication::NoCredentials)
            return P::SshAuthenticationType;
        if (ssh && c.userNameMethod == UserNameMethod::Interactive)
            return P::UserNameEntryMethod;
        if (c.userNameMethod == UserNameMethod::NoCredentials)
            return P::UserNameEntryMethod;
        // Pageant counts only for SSH: after a switch to Telnet or a serial
        // port the old choice is still marked on the SSH page, which that
        // walk never passed.
        if (ssh && c.authentication == SshAuthentication::Pageant)
            return userHardcoded ? P::HardcodedUserName : P::UserNameEntryMethod;
        if (c.passwordMethod == PasswordMethod::NotRequired)
            return P::PasswordEntryMethod;
        // Without a password prompt page in SSH walks, the previous page is the one that supplied
        // the password.
        if (ssh) {
            if (c.passwordMethod == PasswordMethod::Hardcoded)
                return P::HardcodedPassword;
            if (c.passwordMethod == PasswordMethod::FromFile)
                return P::PasswordFileName;
            return P::PasswordEntryMethod;
        }
        return P::PasswordPrompt;
    case P::ConnectionName:
        return P::TreeFileName;
    }
    return from;
}

// Ssh2 with Password and an interactive user name gives eight pages: Welcome, ConnectionType,
// HostName, PortNumber, SshAuthenticationType, UserNameEntryMethod, TreeFileName and
// ConnectionName. The size test is a second bound that would stop the walk at 19 entries if a
// changed table ever led in a circle.
std::vector<WizardPage> wizardPath(const WizardChoices &choices)
{
    std::vector<WizardPage> path{WizardPage::Welcome};
    // Every step moves forward in the page order, so the walk ends.
    while (path.back() != WizardPage::ConnectionName && path.size() <= kWizardPageCount)
        path.push_back(nextWizardStep(path.back(), choices).page);
    return path;
}

WizardAnswers answersOnPath(const WizardAnswers &answers)
{
    const WizardChoices choices{answers.connectionType, answers.authentication, answers.userNameMethod,
                                answers.passwordMethod};
    const std::vector<WizardPage> path = wizardPath(choices);
    const auto passed = [&path](WizardPage page) { return std::find(path.begin(), path.end(), page) != path.end(); };
    WizardAnswers out = answers;
    if (!passed(WizardPage::HostName))
        out.hostName.clear();
    if (!passed(WizardPage::SerialPortSettings))
        out.baudRate.clear();
    if (!passed(WizardPage::SshAuthenticationType))
        out.authentication = SshAuthentication::Unset;
    if (!passed(WizardPage::KeyFile))
        out.keyFile.clear();
    if (!passed(WizardPage::UserNameEntryMethod))
        out.userNameMethod = UserNameMethod::Unset;
    if (!passed(WizardPage::HardcodedUserName))
        out.userName.clear();
    if (!passed(WizardPage::UserNamePrompt))
        out.userNamePrompt.clear();
    if (!passed(WizardPage::PasswordEntryMethod))
        out.passwordMethod = PasswordMethod::Unset;
    if (!passed(WizardPage::PasswordFileName))
        out.passwordFile.clear();
    if (!passed(WizardPage::HardcodedPassword)) {
        out.password.clear();
        out.loginName.clear(); // only a hardcoded password goes to the login store
    }
    if (!passed(WizardPage::PasswordPrompt))
        out.passwordPrompt.clear();
    return out;
}

} // namespace vantor
