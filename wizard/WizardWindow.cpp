// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Windows1252.h"
#include "core/Translate.h"
#include "wizard/WizardWindow.h"

#include "core/Settings.h"
#include "gui/DialogService.h"
#include "gui/OneLineEdit.h"
#include "gui/QtDialogService.h"
#include "platform/LocalPath.h"
#include "platform/MessageBus.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QFontDatabase>
#include <QFrame>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace vantor {

namespace {

constexpr int kClientWidth = 502;
constexpr int kClientHeight = 313;
constexpr int kButtonBarHeight = 42;
constexpr int kStartButtonWidth = 150;

const char *const kBaudRates[] = {"110",   "300",   "600",   "1200",   "2400",   "4800",   "9600",  "14400",
                                  "19200", "38400", "57600", "115200", "230400", "460800", "921600"};
constexpr const char *kDefaultBaudRate = "19200";

const char *const kWelcomeText =
    "This wizard helps to create simple Tera Term Macro scripts that establish connections to remote servers or "
    "other types of devices via Telnet, SSH or Serial port. No knowledge of Tera Term scripting language is "
    "required to use this tool.\r\rUpon completion the wizard will save the Macro in new or existing Vantor file "
    "(.VXF).\r\rClick Next button to start.";
const char *const kCompletedText =
    "Thank you for using Tera Term Scriptsmith. Vantor and Scriptsmith are free; if they save you time, please "
    "consider a donation through the download section of the Vantor web site.\r\rClick Exit button to close the "
    "wizard.";

QString titleOf(WizardPage page)
{
    switch (page) {
    case WizardPage::Welcome: return QStringLiteral("Welcome to Tera Term Scriptsmith\nfor Vantor 2.xx");
    case WizardPage::ConnectionType: return QStringLiteral("Connection Type");
    case WizardPage::HostName: return QStringLiteral("Remote Host Name");
    case WizardPage::PortNumber: return QStringLiteral("Port Number");
    case WizardPage::SerialPortSettings: return QStringLiteral("Serial Port Settings");
    case WizardPage::SshAuthenticationType: return QStringLiteral("SSH Authentication Type");
    case WizardPage::KeyFile: return QStringLiteral("Key File");
    case WizardPage::UserNameEntryMethod: return QStringLiteral("User Name Entry Method");
    case WizardPage::HardcodedUserName: return QStringLiteral("Hardcoded User Name");
    case WizardPage::UserNamePrompt: return QStringLiteral("User Name Prompt");
    case WizardPage::PasswordEntryMethod: return QStringLiteral("Password Entry Method");
    case WizardPage::PasswordFileName: return QStringLiteral("Password File");
    case WizardPage::HardcodedPassword: return QStringLiteral("Hardcoded Password");
    case WizardPage::PasswordPrompt: return QStringLiteral("Password Prompt");
    case WizardPage::TreeFileName: return QStringLiteral("Vantor File Name");
    case WizardPage::ConnectionName: return QStringLiteral("Connection Name");
    case WizardPage::AllDone: return QStringLiteral("Macro has been created");
    case WizardPage::Last: return QStringLiteral("Scriptsmith Completed");
    }
    return {};
}

QLabel *wrappedLabel(const QString &text, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setWordWrap(true);
    label->setTextFormat(Qt::PlainText);
    return label;
}

QString trimmedBlanks(const QString &text)
{
    qsizetype first = 0;
    qsizetype last = text.size();
    while (first < last && text.at(first).unicode() <= u' ')
        ++first;
    while (last > first && text.at(last - 1).unicode() <= u' ')
        --last;
    return text.mid(first, last - first);
}

} // namespace

LinkLabel::LinkLabel(const QString &text, QWidget *parent)
    : QLabel(text, parent)
{
    setCursor(Qt::PointingHandCursor);
    QPalette p = palette();
    p.setColor(QPalette::WindowText, QColor(56, 74, 136));
    setPalette(p);
}

void LinkLabel::enterEvent(QEnterEvent *event)
{
    setUnderline(true);
    QLabel::enterEvent(event);
}

void LinkLabel::leaveEvent(QEvent *event)
{
    setUnderline(false);
    QLabel::leaveEvent(event);
}

void LinkLabel::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
    QLabel::mouseReleaseEvent(event);
}

void LinkLabel::setUnderline(bool on)
{
    QFont f = font();
    f.setUnderline(on);
    setFont(f);
}

QString WizardWindow::wizardFontFamily()
{
    return QFontDatabase::systemFont(QFontDatabase::GeneralFont).family();
}

WizardWindow::WizardWindow(const WizardServices &services, QWidget *parent)
    : QWidget(parent)
    , m_services(services)
    , m_saver(services.settings, services.bus)
{
    setWindowTitle(QString::fromLatin1(kWizardTitle));
    setWindowFlags(Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    setFixedSize(kClientWidth, kClientHeight);
    QFont wizardFont(wizardFontFamily());
    wizardFont.setPointSize(kWizardFontPointSize);
    setFont(wizardFont);

    // A file name: the file system's bytes, not Windows-1252 text.
    m_lastTreeFile = pathFromLocalBytes(readSettingString(services.settings, "LastVXFFile"));
    std::string site = readSettingString(services.settings, "UpdateServiceAddress");
    if (!isValidServiceAddress(site))
        site = kDefaultUpdateServiceAddress;
    while (!site.empty() && site.back() == '/')
        site.pop_back();
    m_contactPage = QString::fromStdString(site) + QStringLiteral("/contact.php");

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    m_ui.title = new QLabel(this);
    QFont titleFont(QString::fromLatin1(kTitleFontFamily));
    titleFont.setPointSize(12);
    titleFont.setBold(true);
    m_ui.title->setFont(titleFont);
    m_ui.title->setContentsMargins(12, 8, 12, 8);
    m_ui.title->setAutoFillBackground(true);
    layout->addWidget(m_ui.title);
    auto *rule = new QFrame(this);
    rule->setFrameShape(QFrame::HLine);
    layout->addWidget(rule);

    m_stack = new QStackedWidget(this);
    for (int i = 0; i < kWizardPageCount; ++i) {
        m_pages[static_cast<std::size_t>(i)] = buildPage(static_cast<WizardPage>(i));
        m_stack->addWidget(m_pages[static_cast<std::size_t>(i)]);
    }
    layout->addWidget(m_stack, 1);

    auto *bar = new QWidget(this);
    bar->setFixedHeight(kButtonBarHeight);
    auto *barLayout = new QHBoxLayout(bar);
    barLayout->setContentsMargins(8, 6, 8, 6);
    m_ui.creditLine = new QWidget(bar);
    auto *creditLayout = new QHBoxLayout(m_ui.creditLine);
    creditLayout->setContentsMargins(0, 0, 0, 0);
    creditLayout->setSpacing(4);
    creditLayout->addWidget(new QLabel(QStringLiteral("Written by"), m_ui.creditLine));
    m_ui.authorLink = new LinkLabel(QStringLiteral("the Vantor developers"), m_ui.creditLine);
    creditLayout->addWidget(m_ui.authorLink);
    barLayout->addWidget(m_ui.creditLine);
    barLayout->addStretch(1);
    m_ui.startButton = new QPushButton(QStringLiteral("Create another &Macro"), bar);
    m_ui.startButton->setFixedWidth(kStartButtonWidth);
    m_ui.backButton = new QPushButton(QStringLiteral("< &Back"), bar);
    m_ui.nextButton = new QPushButton(QStringLiteral("&Next >"), bar);
    m_ui.finishButton = new QPushButton(QStringLiteral("&Finish"), bar);
    m_ui.cancelButton = new QPushButton(QStringLiteral("Cancel"), bar);
    for (QPushButton *b : {m_ui.startButton, m_ui.backButton, m_ui.nextButton, m_ui.finishButton, m_ui.cancelButton})
        barLayout->addWidget(b);
    layout->addWidget(bar);

    connect(m_ui.authorLink, &LinkLabel::clicked, this, [this] {
        if (m_services.openUrl)
            m_services.openUrl(QUrl(m_contactPage));
    });
    connect(m_ui.backButton, &QPushButton::clicked, this, &WizardWindow::back);
    connect(m_ui.nextButton, &QPushButton::clicked, this, &WizardWindow::next);
    connect(m_ui.finishButton, &QPushButton::clicked, this, &WizardWindow::finish);
    connect(m_ui.startButton, &QPushButton::clicked, this, &WizardWindow::createAnother);
    connect(m_ui.cancelButton, &QPushButton::clicked, this, &QWidget::close);

    showPage(WizardPage::Welcome);
}

WizardWindow::~WizardWindow() = default;

QWidget *WizardWindow::buildPage(WizardPage page)
{
    auto *w = new QWidget(this);
    auto *v = new QVBoxLayout(w);
    v->setContentsMargins(24, 12, 24, 8);
    auto group = [w](std::initializer_list<QRadioButton **> buttons, std::initializer_list<const char *> captions,
                     QVBoxLayout *into) {
        auto *g = new QButtonGroup(w);
        auto caption = captions.begin();
        for (QRadioButton **b : buttons) {
            *b = new QRadioButton(QString::fromLatin1(*caption++), w);
            g->addButton(*b);
            into->addWidget(*b);
        }
        return g;
    };
    auto edit = [w, v](QLineEdit *&field) {
        field = new QLineEdit(w);
        keepOnOneLine(field);
        v->addWidget(field);
        return field;
    };
    auto fileRow = [w, v](QLineEdit *&field, QPushButton *&browse) {
        auto *row = new QHBoxLayout;
        field = new QLineEdit(w);
        keepOnOneLine(field);
        browse = new QPushButton(QStringLiteral("Browse..."), w);
        row->addWidget(field, 1);
        row->addWidget(browse);
        v->addLayout(row);
    };
    auto text = [w, v](const char *caption) {
        QLabel *label = wrappedLabel(displayText(std::string(caption)), w);
        v->addWidget(label);
        return label;
    };

    switch (page) {
    case WizardPage::Welcome:
        m_ui.welcome = text(kWelcomeText);
        break;
    case WizardPage::ConnectionType:
        text("Select connection type");
        group({&m_ui.telnet, &m_ui.ssh1, &m_ui.ssh2, &m_ui.serial}, {"Telnet", "SSH1", "SSH2", "Serial Port"}, v);
        for (QRadioButton *b : {m_ui.telnet, m_ui.ssh1, m_ui.ssh2, m_ui.serial})
            connect(b, &QRadioButton::clicked, this, &WizardWindow::onConnectionTypeClicked);
        break;
    case WizardPage::HostName:
        text("Enter hostname or IP address of the remote server");
        edit(m_ui.hostName);
        break;
    case WizardPage::PortNumber:
        m_ui.portLabel = text("");
        edit(m_ui.port);
        break;
    case WizardPage::SerialPortSettings: {
        text("Choose Serial port settings");
        auto *row = new QHBoxLayout;
        row->addWidget(new QLabel(QStringLiteral("Baud Rate"), w));
        m_ui.baudRate = new QComboBox(w);
        for (const char *rate : kBaudRates)
            m_ui.baudRate->addItem(QString::fromLatin1(rate));
        m_ui.baudRate->setCurrentText(QString::fromLatin1(kDefaultBaudRate));
        row->addWidget(m_ui.baudRate);
        row->addStretch(1);
        v->addLayout(row);
        text("NOTE: Baud Rate is currently the only setting that can be changed from Tera Term Macro script. Other "
             "settings are defined in teraterm.ini file.");
        break;
    }
    case WizardPage::SshAuthenticationType:
        text("Select remote system authentication requirements");
        group({&m_ui.authPassword, &m_ui.authChallenge, &m_ui.authPageant, &m_ui.authKey, &m_ui.authNone},
              {"Password", "Challenge", "Pageant", "Public key", "Macro should not send user credentials to the host"},
              v);
        break;
    case WizardPage::KeyFile:
        text("Enter key file name with the full path");
        fileRow(m_ui.keyFile, m_ui.browseKeyFile);
        connect(m_ui.browseKeyFile, &QPushButton::clicked, this, &WizardWindow::browseKeyFile);
        break;
    case WizardPage::UserNameEntryMethod:
        text("Select user name entry method");
        m_userNameGroup = group({&m_ui.userNameHardcoded, &m_ui.userNameInteractive, &m_ui.userNameNone},
                                {"Hardcoded in Macro script",
                                 "Interactive (Macro prompts for user name every time it runs)", ""},
                                v);
        break;
    case WizardPage::HardcodedUserName:
        text("Enter user name");
        edit(m_ui.userName);
        text("NOTE:  Tera Term Macro does not support Unicode, thus user name should contain only ASCII text. "
             "Consider also that in certain Operating Systems user names are case sensitive.");
        break;
    case WizardPage::UserNamePrompt:
        text("Enter user name promt that appears on the remote host during authentication");
        edit(m_ui.userNamePrompt)->setText(QStringLiteral("ogin:"));
        text("(case sensitive)");
        break;
    case WizardPage::PasswordEntryMethod:
        text("Select password entry method");
        group({&m_ui.passwordHardcoded, &m_ui.passwordInteractive, &m_ui.passwordFromFile, &m_ui.passwordNone},
              {"Hardcoded in Macro script (NOT RECOMMENDED)",
               "Interactive (Macro prompts for password every time it runs)",
               "Stored in encrypted file (Macro prompts for password only once)",
               "Not required or Macro should not send password to the host"},
              v);
        break;
    case WizardPage::PasswordFileName:
        text("Enter the name and full path to the encrypted file containing the password");
        fileRow(m_ui.passwordFile, m_ui.browsePasswordFile);
        connect(m_ui.browsePasswordFile, &QPushButton::clicked, this, &WizardWindow::browsePasswordFile);
        break;
    case WizardPage::HardcodedPassword:
        text("Enter the password");
        edit(m_ui.password)->setEchoMode(QLineEdit::Password);
        maskWithAsterisks(m_ui.password);
        text("(case sensitive)");
        m_ui.showPassword = new QCheckBox(QStringLiteral("Show password"), w);
        v->addWidget(m_ui.showPassword);
        connect(m_ui.showPassword, &QCheckBox::toggled, this, [this](bool on) {
            m_ui.password->setEchoMode(on ? QLineEdit::Normal : QLineEdit::Password);
        });
        text("ATTENTION: The password entered here can be seen unencrypted inside .VXF file. Using this option is "
             "not recommended.");
        break;
    case WizardPage::PasswordPrompt:
        text("Enter password promt that appears on the remote host during authentication");
        edit(m_ui.passwordPrompt)->setText(QStringLiteral("assword:"));
        text("(case sensitive)");
        break;
    case WizardPage::TreeFileName:
        text("Enter the name and full path to an existing or new .VXF file");
        fileRow(m_ui.treeFile, m_ui.browseTreeFile);
        m_ui.treeFile->setText(m_lastTreeFile);
        connect(m_ui.browseTreeFile, &QPushButton::clicked, this, &WizardWindow::browseTreeFile);
        m_ui.openInTray = new QCheckBox(QStringLiteral("Open this file in Vantor"), w);
        m_ui.openInTray->setChecked(true);
        v->addWidget(m_ui.openInTray);
        break;
    case WizardPage::ConnectionName:
        text("Enter connection name, it will appear in Vantor Popup menu");
        edit(m_ui.connectionName)->setText(QStringLiteral("My Connection"));
        text("NOTE:  Vantor does not support Unicode yet, thus connection name can contain only ASCII characters.");
        break;
    case WizardPage::AllDone:
        m_ui.allDone = text("The Macro script has been created.");
        break;
    case WizardPage::Last:
        m_ui.completed = text(kCompletedText);
        break;
    }
    v->addStretch(1);
    return w;
}

QString WizardWindow::headerTitle() const
{
    return m_ui.title->text();
}

void WizardWindow::showPage(WizardPage page)
{
    m_page = page;
    m_stack->setCurrentWidget(m_pages[static_cast<std::size_t>(page)]);
    m_ui.title->setText(titleOf(page));
    const bool welcomeStyle = page == WizardPage::Welcome || page == WizardPage::Last;
    const bool interior = !welcomeStyle && page != WizardPage::AllDone;
    m_ui.creditLine->setVisible(welcomeStyle);
    m_ui.backButton->setVisible(interior);
    m_ui.nextButton->setVisible(page == WizardPage::Welcome || interior);
    m_ui.cancelButton->setVisible(page == WizardPage::Welcome || interior);
    m_ui.startButton->setVisible(page == WizardPage::AllDone);
    m_ui.finishButton->setVisible(page == WizardPage::AllDone || page == WizardPage::Last);
    QPushButton *defaultButton = m_ui.finishButton->isVisible() ? m_ui.finishButton : m_ui.nextButton;
    for (QPushButton *b : {m_ui.nextButton, m_ui.finishButton})
        b->setDefault(b == defaultButton);
    emit pageChanged(page);
}

WizardChoices WizardWindow::choices() const
{
    WizardChoices c;
    if (m_ui.telnet->isChecked())
        c.connectionType = ConnectionType::Telnet;
    else if (m_ui.ssh1->isChecked())
        c.connectionType = ConnectionType::Ssh1;
    else if (m_ui.ssh2->isChecked())
        c.connectionType = ConnectionType::Ssh2;
    else if (m_ui.serial->isChecked())
        c.connectionType = ConnectionType::Serial;

    if (m_ui.authPassword->isChecked())
        c.authentication = SshAuthentication::Password;
    else if (m_ui.authChallenge->isChecked())
        c.authentication = SshAuthentication::Challenge;
    else if (m_ui.authPageant->isChecked())
        c.authentication = SshAuthentication::Pageant;
    else if (m_ui.authKey->isChecked())
        c.authentication = SshAuthentication::PublicKey;
    else if (m_ui.authNone->isChecked())
        c.authentication = SshAuthentication::NoCredentials;

    if (m_ui.userNameHardcoded->isChecked())
        c.userNameMethod = UserNameMethod::Hardcoded;
    else if (m_ui.userNameInteractive->isChecked())
        c.userNameMethod = UserNameMethod::Interactive;
    else if (m_ui.userNameNone->isChecked())
        c.userNameMethod = UserNameMethod::NoCredentials;

    if (m_ui.passwordHardcoded->isChecked())
        c.passwordMethod = PasswordMethod::Hardcoded;
    else if (m_ui.passwordInteractive->isChecked())
        c.passwordMethod = PasswordMethod::Interactive;
    else if (m_ui.passwordFromFile->isChecked())
        c.passwordMethod = PasswordMethod::FromFile;
    else if (m_ui.passwordNone->isChecked())
        c.passwordMethod = PasswordMethod::NotRequired;
    return c;
}

WizardAnswers WizardWindow::answers() const
{
    const WizardChoices c = choices();
    WizardAnswers a;
    a.connectionType = c.connectionType;
    a.authentication = c.authentication;
    a.userNameMethod = c.userNameMethod;
    a.passwordMethod = c.passwordMethod;
    a.hostName = toWindows1252(m_ui.hostName->text());
    a.port = toWindows1252(m_ui.port->text());
    a.baudRate = toWindows1252(m_ui.baudRate->currentText());
    a.userName = toWindows1252(m_ui.userName->text());
    a.password = toWindows1252(m_ui.password->text());
    a.keyFile = toWindows1252(m_ui.keyFile->text());
    a.passwordFile = toWindows1252(m_ui.passwordFile->text());
    a.connectionName = toWindows1252(m_ui.connectionName->text());
    a.userNamePrompt = toWindows1252(m_ui.userNamePrompt->text());
    a.passwordPrompt = toWindows1252(m_ui.passwordPrompt->text());
    return a;
}

void WizardWindow::stay(QLineEdit *field, const char *warning)
{
    m_services.dialogs.warning(warning);
    field->setFocus();
    field->selectAll();
}

bool WizardWindow::checkFileField(QLineEdit *field)
{
    if (trimmedBlanks(field->text()).isEmpty()) {
        stay(field, kInvalidFileName);
        return false;
    }
    if (!QFileInfo(field->text()).isFile()
        && m_services.dialogs.message(MessageIcon::Confirmation, kFileMissingQuestion,
                                      {DialogButton::Yes, DialogButton::No})
            != DialogButton::Yes) {
        field->setFocus();
        return false;
    }
    return true;
}

void WizardWindow::setNoCredentialsShown(bool shown)
{
    if (shown) {
        m_ui.userNameNone->setText(QStringLiteral("Macro should not send user credentials to the host"));
    } else if (m_ui.userNameNone->isChecked()) {
        // A hidden choice must not stay in force: nobody could see or change it.
        m_userNameGroup->setExclusive(false);
        m_ui.userNameNone->setChecked(false);
        m_userNameGroup->setExclusive(true);
    }
    m_ui.userNameNone->setVisible(shown);
}

bool WizardWindow::storable(QLineEdit *field)
{
    const MessageText refusal = unstorableTextMessage(field->text());
    if (refusal.empty())
        return true;
    // The text stays as typed, for the user to correct.
    m_services.dialogs.warning(refusal);
    field->setFocus();
    return false;
}

void WizardWindow::next()
{
    const WizardPage page = m_page;
    const bool serial = m_ui.serial->isChecked();
    // Every answer ends up in the tree file, which holds Windows-1252 text.
    for (QLineEdit *field : {m_ui.keyFile, m_ui.userName, m_ui.userNamePrompt, m_ui.passwordFile, m_ui.password,
                             m_ui.passwordPrompt, m_ui.connectionName}) {
        if (m_pages[static_cast<std::size_t>(page)]->isAncestorOf(field) && !storable(field))
            return;
    }
    switch (page) {
    case WizardPage::HostName:
        if (!isValidHostName(toWindows1252(m_ui.hostName->text())))
            return stay(m_ui.hostName, kInvalidHostName);
        break;
    case WizardPage::PortNumber:
        if (!isValidPortNumber(toWindows1252(m_ui.port->text()), serial))
            return stay(m_ui.port, kInvalidPort);
        break;
    case WizardPage::KeyFile:
        if (!checkFileField(m_ui.keyFile))
            return;
        break;
    case WizardPage::HardcodedUserName:
        if (trimmedBlanks(m_ui.userName->text()).isEmpty())
            return stay(m_ui.userName, kInvalidUserName);
        break;
    case WizardPage::UserNamePrompt:
        if (trimmedBlanks(m_ui.userNamePrompt->text()).isEmpty())
            return stay(m_ui.userNamePrompt, kInvalidUserNamePrompt);
        break;
    case WizardPage::PasswordFileName:
        if (!checkFileField(m_ui.passwordFile))
            return;
        break;
    case WizardPage::HardcodedPassword:
        if (trimmedBlanks(m_ui.password->text()).isEmpty())
            return stay(m_ui.password, kInvalidPassword);
        break;
    case WizardPage::PasswordPrompt:
        if (trimmedBlanks(m_ui.passwordPrompt->text()).isEmpty())
            return stay(m_ui.passwordPrompt, kInvalidPasswordPrompt);
        break;
    case WizardPage::TreeFileName:
        if (trimmedBlanks(m_ui.treeFile->text()).isEmpty())
            return stay(m_ui.treeFile, kInvalidFileName);
        m_ui.treeFile->setText(QString::fromStdString(withTreeFileExtension(m_ui.treeFile->text().toStdString())));
        break;
    case WizardPage::ConnectionName:
        if (trimmedBlanks(m_ui.connectionName->text()).isEmpty())
            return stay(m_ui.connectionName, kInvalidConnectionName);
        if (m_ui.connectionName->text().contains(u'\\'))
            return stay(m_ui.connectionName, kBackslashInName);
        return generate();
    case WizardPage::AllDone:
    case WizardPage::Last:
        return finish();
    default:
        break;
    }

    const WizardStep step = nextWizardStep(page, choices());
    if (step.portLabel == PortLabel::SerialPort)
        m_ui.portLabel->setText(QString::fromStdString(translate("WizardFlow", kSerialPortLabel)));
    else if (step.portLabel == PortLabel::TcpPort)
        m_ui.portLabel->setText(QString::fromStdString(translate("WizardFlow", kTcpPortLabel)));
    if (step.noCredentials != NoCredentialsOption::Unchanged)
        setNoCredentialsShown(step.noCredentials == NoCredentialsOption::Shown);
    showPage(step.page);
}

void WizardWindow::generate()
{
    const WizardAnswers answers = answersOnPath(this->answers());
    const ScriptTime time = m_services.now();
    const NodeRecord record = wizardNodeRecord(answers.connectionName, wizardScript(answers, time), time.time);
    const ConnectionSaver::Result result =
        m_saver.save(m_ui.treeFile->text(), record, m_ui.openInTray->isChecked());
    switch (result.outcome) {
    case ConnectionSaver::Outcome::Saved:
        m_ui.allDone->setText(displayText(result.allDoneText));
        showPage(WizardPage::AllDone);
        return;
    case ConnectionSaver::Outcome::Unreadable:
        showPage(WizardPage::TreeFileName);
        m_services.dialogs.warning(kDestinationUnreadable);
        return;
    case ConnectionSaver::Outcome::NotWritable:
        showPage(WizardPage::TreeFileName);
        m_services.dialogs.warning(kDestinationNotWritable);
        return;
    }
}

void WizardWindow::back()
{
    showPage(backWizardPage(m_page, choices()));
}

void WizardWindow::finish()
{
    if (m_page == WizardPage::AllDone) {
        m_ui.finishButton->setText(QStringLiteral("E&xit"));
        showPage(WizardPage::Last);
    } else if (m_page == WizardPage::Last) {
        m_closeAllowed = true;
        close();
    }
}

void WizardWindow::createAnother()
{
    if (m_page == WizardPage::AllDone)
        showPage(WizardPage::Welcome);
}

void WizardWindow::closeEvent(QCloseEvent *event)
{
    if (!m_closeAllowed
        && m_services.dialogs.message(MessageIcon::Confirmation, kQuitQuestion, {DialogButton::Yes, DialogButton::No})
            != DialogButton::Yes) {
        event->ignore();
        return;
    }
    event->accept();
}

void WizardWindow::onConnectionTypeClicked()
{
    if (m_ui.telnet->isChecked())
        m_ui.port->setText(QStringLiteral("23"));
    else if (m_ui.ssh1->isChecked() || m_ui.ssh2->isChecked())
        m_ui.port->setText(QStringLiteral("22"));
    else if (m_ui.serial->isChecked())
        m_ui.port->setText(QStringLiteral("1"));
}

// The dialog opens in the folder of the path a field holds, on its file.
static void startAtField(FileRequest &request, const QString &field)
{
    const QString path = trimmedBlanks(field);
    if (path.isEmpty())
        return;
    const QFileInfo info(path);
    if (info.isDir()) {
        request.initialFolder = info.absoluteFilePath();
        return;
    }
    if (!info.absoluteDir().exists())
        return;
    request.initialFolder = info.absolutePath();
    request.fileName = info.fileName();
}

void WizardWindow::browseKeyFile()
{
    FileRequest request;
    startAtField(request, m_ui.keyFile->text());
    request.caption = "Select Key File";
    request.nameFilters = {QStringLiteral("All Files (*.*)")};
    if (const std::optional<QString> file = m_services.dialogs.openFile(request))
        m_ui.keyFile->setText(*file);
}

void WizardWindow::browsePasswordFile()
{
    // Tera Term creates the password file on the first run: a new name is fine.
    FileRequest request;
    startAtField(request, m_ui.passwordFile->text());
    request.nameFilters = {QStringLiteral("Tera Term Password Files (*.DAT)"), QStringLiteral("All Files (*.*)")};
    request.defaultExtension = "dat";
    if (const std::optional<QString> file = m_services.dialogs.saveFile(request))
        m_ui.passwordFile->setText(*file);
}

void WizardWindow::browseTreeFile()
{
    // An existing or a new tree file, starting where the field points.
    FileRequest request;
    startAtField(request, m_ui.treeFile->text());
    request.caption = "Select Vantor File";
    request.nameFilters = {QStringLiteral("Vantor Files (*.VXF)"), QStringLiteral("All Files (*.*)")};
    request.defaultExtension = "VXF";
    if (const std::optional<QString> file = m_services.dialogs.saveFile(request))
        m_ui.treeFile->setText(*file);
}

} // namespace vantor
