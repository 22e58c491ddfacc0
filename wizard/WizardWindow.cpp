// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Windows1252.h"
#include "core/Translate.h"
#include "wizard/WizardWindow.h"

#include "core/LoginMarkers.h"
#include "core/Settings.h"
#include "gui/DialogService.h"
#include "gui/OneLineEdit.h"
#include "gui/QtDialogService.h"
#include "platform/LocalPath.h"
#include "platform/LoginStore.h"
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
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace vantor {

namespace {

// Leads the user through pages of questions and turns the answers into a macro stored as a node in
// a tree file. The constructor builds every page once, so the widgets in m_ui hold the answers as
// long as the window lives, and another macro starts from the previous answers. next() checks the
// current page and asks nextWizardStep where to go, using the radio buttons read by choices(). On
// the connection name page generate() takes over: it writes the login to the login store if one is
// wanted, and only then does saveConnection() write the tree file. The store answers through a
// callback, and m_storing blocks input and closing until it has.
constexpr int kClientWidth = 502;
constexpr int kClientHeight = 313;
constexpr int kButtonBarHeight = 42;
constexpr int kStartButtonWidth = 150;

const char *const kBaudRates[] = {"110",   "300",   "600",   "1200",   "2400",   "4800",   "9600",  "14400",
                                  "19200", "38400", "57600", "115200", "230400", "460800", "921600"};
// Has to be one of the entries above: the combo box is not editable, and setCurrentText selects
// only an entry that matches.
constexpr const char *kDefaultBaudRate = "19200";

// Paragraphs are separated by carriage returns; buildPage passes the text through displayText
// before a label gets it.
const char *const kWelcomeText = QT_TRANSLATE_NOOP("vantor::WizardWindow",
    "This wizard helps to create simple Tera Term Macro scripts that establish connections to remote servers or "
    "other types of devices via Telnet, SSH or Serial port. No knowledge of Tera Term scripting language is "
    "required to use this tool.\r\rUpon completion the wizard will save the Macro in new or existing Vantor file "
    "(.VXF).\r\rClick Next button to start.");
const char *const kCompletedText = QT_TRANSLATE_NOOP("vantor::WizardWindow",
    "Thank you for using Tera Term Scriptsmith. Vantor and Scriptsmith are free; if they save you time, please "
    "consider a donation through the download section of the Vantor web site.\r\rClick Exit button to close the "
    "wizard.");
const char *const kStoreNote = QT_TRANSLATE_NOOP("vantor::WizardWindow",
    "The user name and password go to the login store; the .VXF file holds only the login's name.");
const char *const kHardcodedNote = QT_TRANSLATE_NOOP("vantor::WizardWindow",
    "ATTENTION: The password entered here can be seen unencrypted inside .VXF file. Using this option is "
    "not recommended.");

// Free functions have no tr(), so the context is spelt out. It must equal the one in the
// QT_TRANSLATE_NOOP marks, or the lookup finds nothing and the English text appears.
QString wizardText(const char *source) { return QCoreApplication::translate("vantor::WizardWindow", source); }

// A caption of the file dialogs, which travels as Windows-1252: the
// translation when the code page holds it, else the English text.
std::string captionText(const char *source)
{
    // Converted there and back: a character that the code page lacks cannot return unchanged. A
    // Cyrillic caption therefore fails the comparison and the English source is used instead.
    const QString translated = wizardText(source);
    const std::string bytes = toWindows1252(translated);
    return fromWindows1252(bytes) == translated ? bytes : std::string(source);
}

// The switch has no default, so a compiler can warn when a new page has no title. The empty string
// is returned only for a value outside the cases.
QString titleOf(WizardPage page)
{
    switch (page) {
    // The line break makes this a two-line header, which leaves the page below it less height than
    // on the other pages.
    case WizardPage::Welcome: return QCoreApplication::translate("vantor::WizardWindow", "Welcome to Tera Term Scriptsmith\nfor Vantor 2.xx");
    case WizardPage::ConnectionType: return QCoreApplication::translate("vantor::WizardWindow", "Connection Type");
    case WizardPage::HostName: return QCoreApplication::translate("vantor::WizardWindow", "Remote Host Name");
    case WizardPage::PortNumber: return QCoreApplication::translate("vantor::WizardWindow", "Port Number");
    case WizardPage::SerialPortSettings: return QCoreApplication::translate("vantor::WizardWindow", "Serial Port Settings");
    case WizardPage::SshAuthenticationType: return QCoreApplication::translate("vantor::WizardWindow", "SSH Authentication Type");
    case WizardPage::KeyFile: return QCoreApplication::translate("vantor::WizardWindow", "Key File");
    case WizardPage::UserNameEntryMethod: return QCoreApplication::translate("vantor::WizardWindow", "User Name Entry Method");
    case WizardPage::HardcodedUserName: return QCoreApplication::translate("vantor::WizardWindow", "Hardcoded User Name");
    case WizardPage::UserNamePrompt: return QCoreApplication::translate("vantor::WizardWindow", "User Name Prompt");
    case WizardPage::PasswordEntryMethod: return QCoreApplication::translate("vantor::WizardWindow", "Password Entry Method");
    case WizardPage::PasswordFileName: return QCoreApplication::translate("vantor::WizardWindow", "Password File");
    case WizardPage::HardcodedPassword: return QCoreApplication::translate("vantor::WizardWindow", "Hardcoded Password");
    case WizardPage::PasswordPrompt: return QCoreApplication::translate("vantor::WizardWindow", "Password Prompt");
    case WizardPage::TreeFileName: return QCoreApplication::translate("vantor::WizardWindow", "Vantor File Name");
    case WizardPage::ConnectionName: return QCoreApplication::translate("vantor::WizardWindow", "Connection Name");
    case WizardPage::AllDone: return QCoreApplication::translate("vantor::WizardWindow", "Macro has been created");
    case WizardPage::Last: return QCoreApplication::translate("vantor::WizardWindow", "Scriptsmith Completed");
    }
    return {};
}

// Plain text is set explicitly because QLabel otherwise guesses the format, and a text that looks
// like markup would be rendered as such.
QLabel *wrappedLabel(const QString &text, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setWordWrap(true);
    label->setTextFormat(Qt::PlainText);
    return label;
}

// Cuts spaces and control characters, that is codes up to 32, from both ends. A no-break space
// stays, unlike with QString::trimmed. For tab, space, "ab", space, return, first stops at 2 and
// last at 4, which gives "ab".
QString trimmedBlanks(const QString &text)
{
    qsizetype first = 0;
    qsizetype last = text.size();
    while (first < last && text.at(first).unicode() <= u' ')
        ++first;
    // Bounded by first, so a text of blanks alone ends with both indexes equal and yields an empty
    // string.
    while (last > first && text.at(last - 1).unicode() <= u' ')
        --last;
    return text.mid(first, last - first);
}

} // namespace

// A label that behaves like a hyperlink: hand cursor, blue text, underlined while the pointer is
// over it. It opens nothing itself; the owner connects to clicked().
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

// Qt sends the release to the widget that took the press, even if the pointer has left it since.
// The position test therefore lets the user cancel a click by dragging off the label.
void LinkLabel::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
    QLabel::mouseReleaseEvent(event);
}

// Works on a copy of the current font and changes only the underline, so family and size stay as
// they are.
void LinkLabel::setUnderline(bool on)
{
    QFont f = font();
    f.setUnderline(on);
    setFont(f);
}

// Gives only the family of the system font; the constructor sets the point size itself.
QString WizardWindow::wizardFontFamily()
{
    return QFontDatabase::systemFont(QFontDatabase::GeneralFont).family();
}

// Builds the whole window in a fixed order: settings first, because the pages are prefilled from
// them, then the pages, then the buttons, and last the first page and the question to the login
// store, which both use those widgets.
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
    // A missing or malformed address in the settings is replaced by the built-in one, so the
    // contact link has a usable base.
    std::string site = readSettingString(services.settings, "UpdateServiceAddress");
    if (!isValidServiceAddress(site))
        site = kDefaultUpdateServiceAddress;
    // Trailing slashes go, however many there are, because the path added below brings its own.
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
    // The index in m_pages is the numeric value of the page, which showPage() relies on. All pages
    // are built at once because choices() and answers() read widgets from many pages, whichever
    // one is showing.
    for (int i = 0; i < kWizardPageCount; ++i) {
        m_pages[static_cast<std::size_t>(i)] = buildPage(static_cast<WizardPage>(i));
        m_stack->addWidget(m_pages[static_cast<std::size_t>(i)]);
    }
    // The only row with a stretch factor, so the pages take the height that the title, the rule
    // and the button bar leave of the fixed window.
    layout->addWidget(m_stack, 1);

    auto *bar = new QWidget(this);
    bar->setFixedHeight(kButtonBarHeight);
    auto *barLayout = new QHBoxLayout(bar);
    barLayout->setContentsMargins(8, 6, 8, 6);
    // A widget of its own, so that showPage() can hide the text and the link together.
    m_ui.creditLine = new QWidget(bar);
    auto *creditLayout = new QHBoxLayout(m_ui.creditLine);
    creditLayout->setContentsMargins(0, 0, 0, 0);
    creditLayout->setSpacing(4);
    creditLayout->addWidget(new QLabel(tr("Written by"), m_ui.creditLine));
    m_ui.authorLink = new LinkLabel(tr("the Vantor developers"), m_ui.creditLine);
    creditLayout->addWidget(m_ui.authorLink);
    barLayout->addWidget(m_ui.creditLine);
    barLayout->addStretch(1);
    m_ui.startButton = new QPushButton(tr("Create another &Macro"), bar);
    m_ui.startButton->setFixedWidth(kStartButtonWidth);
    m_ui.backButton = new QPushButton(tr("< &Back"), bar);
    m_ui.nextButton = new QPushButton(tr("&Next >"), bar);
    m_ui.finishButton = new QPushButton(tr("&Finish"), bar);
    m_ui.cancelButton = new QPushButton(tr("Cancel"), bar);
    for (QPushButton *b : {m_ui.startButton, m_ui.backButton, m_ui.nextButton, m_ui.finishButton, m_ui.cancelButton})
        barLayout->addWidget(b);
    layout->addWidget(bar);

    // openUrl may be unset; the link then does nothing.
    connect(m_ui.authorLink, &LinkLabel::clicked, this, [this] {
        if (m_services.openUrl)
            m_services.openUrl(QUrl(m_contactPage));
    });
    connect(m_ui.backButton, &QPushButton::clicked, this, &WizardWindow::back);
    connect(m_ui.nextButton, &QPushButton::clicked, this, &WizardWindow::next);
    connect(m_ui.finishButton, &QPushButton::clicked, this, &WizardWindow::finish);
    connect(m_ui.startButton, &QPushButton::clicked, this, &WizardWindow::createAnother);
    // Goes through close() and so through the question in closeEvent().
    connect(m_ui.cancelButton, &QPushButton::clicked, this, &QWidget::close);

    // Needs the pages and all buttons, since it switches the visibility of each.
    showPage(WizardPage::Welcome);
    // Comes last because the answer sets the check box on the password page, and nothing here
    // relies on the answer arriving later rather than at once.
    checkLoginStore();
}

WizardWindow::~WizardWindow() = default;

// Derives a login name from a connection name: at most 64 characters, with each one that is not
// ASCII or not valid by itself replaced by an underscore. An "ü", for instance, becomes "_". The
// result is a suggestion; next() still checks the name as a whole.
QString WizardWindow::loginNameFor(const QString &name)
{
    QString out;
    for (const QChar c : name.left(64)) {
        const char ascii = c.unicode() < 0x80 ? static_cast<char>(c.unicode()) : '_';
        out += isValidLoginName(std::string_view(&ascii, 1)) ? QChar(ascii) : QChar(u'_');
    }
    out = trimmedBlanks(out);
    // An empty or blank connection name would leave no login name at all, hence the fixed word.
    return out.isEmpty() ? QStringLiteral("login") : out;
}

// Finds out whether logins can be kept. Without a store nothing is asked, and the check box stays
// disabled and unticked as buildPage() left it.
void WizardWindow::checkLoginStore()
{
    if (!m_services.logins)
        return;
    // A question about a login no one can have: a store that answers at all
    // (even "locked": it asks for unlocking when the login is written) can
    // take the wizard's logins.
    QPointer<WizardWindow> self(this);
    // The QPointer becomes null when the window is destroyed, so an answer that arrives later is
    // dropped and does not reach a deleted object.
    m_services.logins->readLogin(QString(), [self](LoginStoreStatus status, const Login &, const QString &) {
        if (WizardWindow *window = self.data())
            window->loginStoreAnswered(status);
    });
}

// NotFound is the expected reply to the empty name and counts as a working store, as Locked does.
// Any other status except Ok leaves the option off.
void WizardWindow::loginStoreAnswered(LoginStoreStatus status)
{
    m_storeAvailable =
        status == LoginStoreStatus::Ok || status == LoginStoreStatus::NotFound || status == LoginStoreStatus::Locked;
    m_ui.keepInLoginStore->setEnabled(m_storeAvailable);
    // Ticked by default where the store works. The change of state also calls updatePasswordNote()
    // through toggled; if the box was unticked and stays so, the note from buildPage() remains
    // correct.
    m_ui.keepInLoginStore->setChecked(m_storeAvailable);
    emit loginStoreChecked(m_storeAvailable);
}

// Keeps the note in step with the box: it tells the user whether the password goes to the login
// store or can be read in the tree file.
void WizardWindow::updatePasswordNote()
{
    m_ui.passwordNote->setText(displayText(MessageText(m_ui.keepInLoginStore->isChecked() ? tr(kStoreNote)
                                                                                           : tr(kHardcodedNote))));
}

// Decides whether this pass writes a login. The box can still be ticked from an earlier look at
// the password page after the user has switched to another method, so the page must also lie on
// the path that the current choices give.
bool WizardWindow::keepsLogin() const
{
    if (!m_storeAvailable || !m_ui.keepInLoginStore->isChecked())
        return false;
    const std::vector<WizardPage> path = wizardPath(choices());
    return std::find(path.begin(), path.end(), WizardPage::HardcodedPassword) != path.end();
}

// Creates the widgets of one page and stores their pointers in m_ui. The small helpers below add
// rows to the page's layout from top to bottom, so the order of calls in each case is the order on
// screen.
QWidget *WizardWindow::buildPage(WizardPage page)
{
    auto *w = new QWidget(this);
    auto *v = new QVBoxLayout(w);
    v->setContentsMargins(24, 12, 24, 8);
    // Takes addresses of the m_ui pointers, so that it can fill them in. Captions are matched to
    // buttons by position, and there must be at least as many captions as buttons. The button
    // group makes the choices exclusive.
    auto group = [w](std::initializer_list<QRadioButton **> buttons, const QStringList &captions, QVBoxLayout *into) {
        auto *g = new QButtonGroup(w);
        auto caption = captions.begin();
        for (QRadioButton **b : buttons) {
            *b = new QRadioButton(*caption++, w);
            g->addButton(*b);
            into->addWidget(*b);
        }
        return g;
    };
    // The pointer is passed by reference, so the m_ui member itself is set; it is also returned so
    // that a caller can go on to set a text or an echo mode.
    auto edit = [w, v](QLineEdit *&field) {
        field = new QLineEdit(w);
        keepOnOneLine(field);
        v->addWidget(field);
        return field;
    };
    // Only lays out the field and its button; each caller connects the button to its own dialog.
    auto fileRow = [w, v](QLineEdit *&field, QPushButton *&browse) {
        auto *row = new QHBoxLayout;
        field = new QLineEdit(w);
        keepOnOneLine(field);
        browse = new QPushButton(tr("Browse..."), w);
        row->addWidget(field, 1);
        row->addWidget(browse);
        v->addLayout(row);
    };
    auto text = [w, v](const QString &caption) {
        QLabel *label = wrappedLabel(displayText(MessageText(caption)), w);
        v->addWidget(label);
        return label;
    };

    switch (page) {
    case WizardPage::Welcome:
        m_ui.welcome = text(tr(kWelcomeText));
        break;
    case WizardPage::ConnectionType:
        text(tr("Select connection type"));
        group({&m_ui.telnet, &m_ui.ssh1, &m_ui.ssh2, &m_ui.serial}, {QStringLiteral("Telnet"), QStringLiteral("SSH1"), QStringLiteral("SSH2"), tr("Serial Port")}, v);
        // clicked comes only from the user, so a button set by code leaves the port alone. It also
        // comes when the chosen type is clicked again, which puts the default port back.
        for (QRadioButton *b : {m_ui.telnet, m_ui.ssh1, m_ui.ssh2, m_ui.serial})
            connect(b, &QRadioButton::clicked, this, &WizardWindow::onConnectionTypeClicked);
        break;
    case WizardPage::HostName:
        text(tr("Enter hostname or IP address of the remote server"));
        edit(m_ui.hostName);
        break;
    case WizardPage::PortNumber:
        // Empty for now: the caption depends on the connection type, and next() sets it on the way
        // to this page.
        m_ui.portLabel = text(QString());
        edit(m_ui.port);
        break;
    case WizardPage::SerialPortSettings: {
        text(tr("Choose Serial port settings"));
        auto *row = new QHBoxLayout;
        row->addWidget(new QLabel(tr("Baud Rate"), w));
        m_ui.baudRate = new QComboBox(w);
        for (const char *rate : kBaudRates)
            m_ui.baudRate->addItem(QString::fromLatin1(rate));
        m_ui.baudRate->setCurrentText(QString::fromLatin1(kDefaultBaudRate));
        row->addWidget(m_ui.baudRate);
        row->addStretch(1);
        v->addLayout(row);
        text(tr("NOTE: Baud Rate is currently the only setting that can be changed from Tera Term Macro script. Other "
             "settings are defined in teraterm.ini file."));
        break;
    }
    case WizardPage::SshAuthenticationType:
        text(tr("Select remote system authentication requirements"));
        group({&m_ui.authPassword, &m_ui.authChallenge, &m_ui.authPageant, &m_ui.authKey, &m_ui.authNone},
              {tr("Password"), tr("Challenge"), tr("Pageant"), tr("Public key"),
               tr("Macro should not send user credentials to the host")},
              v);
        break;
    case WizardPage::KeyFile:
        text(tr("Enter key file name with the full path"));
        fileRow(m_ui.keyFile, m_ui.browseKeyFile);
        connect(m_ui.browseKeyFile, &QPushButton::clicked, this, &WizardWindow::browseKeyFile);
        break;
    case WizardPage::UserNameEntryMethod:
        text(tr("Select user name entry method"));
        // The third button has no caption yet; setNoCredentialsShown() supplies it when the option
        // is offered. The group is kept because that method must lift its exclusivity for a
        // moment.
        m_userNameGroup = group({&m_ui.userNameHardcoded, &m_ui.userNameInteractive, &m_ui.userNameNone},
                                {tr("Hardcoded in Macro script"),
                                 tr("Interactive (Macro prompts for user name every time it runs)"), QString()},
                                v);
        break;
    case WizardPage::HardcodedUserName:
        text(tr("Enter user name"));
        edit(m_ui.userName);
        text(tr("NOTE:  Tera Term Macro does not support Unicode, thus user name should contain only ASCII text. "
             "Consider also that in certain Operating Systems user names are case sensitive."));
        break;
    case WizardPage::UserNamePrompt:
        text(tr("Enter user name promt that appears on the remote host during authentication"));
        // Without its first letter the text is found in both "Login:" and "login:", although case
        // matters.
        edit(m_ui.userNamePrompt)->setText(QStringLiteral("ogin:"));
        text(tr("(case sensitive)"));
        break;
    case WizardPage::PasswordEntryMethod:
        text(tr("Select password entry method"));
        group({&m_ui.passwordHardcoded, &m_ui.passwordInteractive, &m_ui.passwordFromFile, &m_ui.passwordNone},
              {tr("Hardcoded in Macro script (NOT RECOMMENDED)"),
               tr("Interactive (Macro prompts for password every time it runs)"),
               tr("Stored in encrypted file (Macro prompts for password only once)"),
               tr("Not required or Macro should not send password to the host")},
              v);
        break;
    case WizardPage::PasswordFileName:
        text(tr("Enter the name and full path to the encrypted file containing the password"));
        fileRow(m_ui.passwordFile, m_ui.browsePasswordFile);
        connect(m_ui.browsePasswordFile, &QPushButton::clicked, this, &WizardWindow::browsePasswordFile);
        break;
    case WizardPage::HardcodedPassword:
        text(tr("Enter the password"));
        edit(m_ui.password)->setEchoMode(QLineEdit::Password);
        maskWithAsterisks(m_ui.password);
        text(tr("(case sensitive)"));
        m_ui.showPassword = new QCheckBox(tr("Show password"), w);
        v->addWidget(m_ui.showPassword);
        // Changes only how the field displays its text; the password itself is untouched.
        connect(m_ui.showPassword, &QCheckBox::toggled, this, [this](bool on) {
            m_ui.password->setEchoMode(on ? QLineEdit::Normal : QLineEdit::Password);
        });
        m_ui.keepInLoginStore = new QCheckBox(tr("Keep the password in the login store"), w);
        // Until the store has answered: off, and not to be chosen.
        m_ui.keepInLoginStore->setEnabled(false);
        v->addWidget(m_ui.keepInLoginStore);
        connect(m_ui.keepInLoginStore, &QCheckBox::toggled, this, &WizardWindow::updatePasswordNote);
        // updatePasswordNote() writes to this label, so it must exist before the box above can
        // change state. The earliest change is the store's answer, which is requested after all
        // pages are built.
        m_ui.passwordNote = text(tr(kHardcodedNote));
        break;
    case WizardPage::PasswordPrompt:
        text(tr("Enter password promt that appears on the remote host during authentication"));
        edit(m_ui.passwordPrompt)->setText(QStringLiteral("assword:"));
        text(tr("(case sensitive)"));
        break;
    case WizardPage::TreeFileName:
        text(tr("Enter the name and full path to an existing or new .VXF file"));
        fileRow(m_ui.treeFile, m_ui.browseTreeFile);
        // Proposes the tray launcher's current file, which the constructor read before it built
        // the pages.
        m_ui.treeFile->setText(m_lastTreeFile);
        connect(m_ui.browseTreeFile, &QPushButton::clicked, this, &WizardWindow::browseTreeFile);
        m_ui.openInTray = new QCheckBox(tr("Open this file in Vantor"), w);
        m_ui.openInTray->setChecked(true);
        v->addWidget(m_ui.openInTray);
        break;
    case WizardPage::ConnectionName:
        text(tr("Enter connection name, it will appear in Vantor Popup menu"));
        edit(m_ui.connectionName)->setText(QStringLiteral("My Connection"));
        text(tr("NOTE:  Vantor does not support Unicode yet, thus connection name can contain only ASCII characters."));
        m_ui.loginNameLabel = text(tr("Name of the login in the login store"));
        // Set by hand because the connection below does not exist yet when the default connection
        // name is filled in.
        edit(m_ui.loginName)->setText(loginNameFor(m_ui.connectionName->text()));
        // The same limit that loginNameFor() applies, so a derived name is not cut a second time.
        m_ui.loginName->setMaxLength(64);
        // The login is named after the connection until the user names it.
        connect(m_ui.connectionName, &QLineEdit::textChanged, this, [this](const QString &name) {
            if (!m_loginNameEdited)
                m_ui.loginName->setText(loginNameFor(name));
        });
        // textEdited is emitted for typing but not for setText(), so the automatic naming above
        // does not set the flag. createAnother() leaves it set, and a name typed once is kept for
        // the next macro too.
        connect(m_ui.loginName, &QLineEdit::textEdited, this, [this] { m_loginNameEdited = true; });
        break;
    case WizardPage::AllDone:
        // A starting text for the case without renaming; saveConnection() replaces it after each
        // successful save.
        m_ui.allDone = text(displayText(allDoneText(false, {})));
        break;
    case WizardPage::Last:
        m_ui.completed = text(tr(kCompletedText));
        break;
    }
    // Takes up the spare height, so the widgets stay together at the top of the page.
    v->addStretch(1);
    return w;
}

QString WizardWindow::headerTitle() const
{
    return m_ui.title->text();
}

// Switches to a page and brings the title, the buttons and the default button in line with it.
// pageChanged is emitted last, so a receiver finds the window fully updated.
void WizardWindow::showPage(WizardPage page)
{
    m_page = page;
    m_stack->setCurrentWidget(m_pages[static_cast<std::size_t>(page)]);
    m_ui.title->setText(titleOf(page));
    if (page == WizardPage::ConnectionName) {
        // Worked out on each visit, because the user may have gone back and chosen another
        // password method or unticked the box.
        const bool login = keepsLogin();
        m_ui.loginNameLabel->setVisible(login);
        m_ui.loginName->setVisible(login);
    }
    const bool welcomeStyle = page == WizardPage::Welcome || page == WizardPage::Last;
    // This gives four sets of buttons: Next and Cancel on Welcome; Back, Next and Cancel on the
    // question pages; "Create another" and Finish on AllDone; and Finish alone on Last.
    const bool interior = !welcomeStyle && page != WizardPage::AllDone;
    m_ui.creditLine->setVisible(welcomeStyle);
    m_ui.backButton->setVisible(interior);
    m_ui.nextButton->setVisible(page == WizardPage::Welcome || interior);
    m_ui.cancelButton->setVisible(page == WizardPage::Welcome || interior);
    m_ui.startButton->setVisible(page == WizardPage::AllDone);
    m_ui.finishButton->setVisible(page == WizardPage::AllDone || page == WizardPage::Last);
    // isVisible() is false for every child while the window itself is hidden. During construction
    // Next is therefore picked, which is right for the Welcome page.
    QPushButton *defaultButton = m_ui.finishButton->isVisible() ? m_ui.finishButton : m_ui.nextButton;
    for (QPushButton *b : {m_ui.nextButton, m_ui.finishButton})
        b->setDefault(b == defaultButton);
    emit pageChanged(page);
}

// Reads the radio buttons of all pages, even those the user has not reached. A group without a
// checked button leaves the member at the default of WizardChoices.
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

// Collects every field whether or not its page is on the current path; generate() passes the
// result through answersOnPath(). The login name is missing here, since generate() sets it only
// when a login is really kept.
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

// Keeps the user on the page. The focus is set after the warning has been closed, and the text is
// selected so that typing replaces it.
void WizardWindow::stay(QLineEdit *field, const QString &warning)
{
    m_services.dialogs.warning(warning);
    field->setFocus();
    field->selectAll();
}

// Returns true when the wizard may go on. An empty name is refused outright, while a file that
// does not exist is left to the user to decide.
bool WizardWindow::checkFileField(QLineEdit *field)
{
    if (trimmedBlanks(field->text()).isEmpty()) {
        stay(field, tr(kInvalidFileName));
        return false;
    }
    // A folder is not a file either and leads to the same question. Any answer but Yes keeps the
    // page, with the text unchanged.
    if (!QFileInfo(field->text()).isFile()
        && m_services.dialogs.message(MessageIcon::Confirmation, tr(kFileMissingQuestion),
                                      {DialogButton::Yes, DialogButton::No})
            != DialogButton::Yes) {
        field->setFocus();
        return false;
    }
    return true;
}

// Offers or hides the third user name choice, as the step computed in next() demands.
void WizardWindow::setNoCredentialsShown(bool shown)
{
    if (shown) {
        m_ui.userNameNone->setText(tr("Macro should not send user credentials to the host"));
    } else if (m_ui.userNameNone->isChecked()) {
        // A hidden choice must not stay in force: nobody could see or change it.
        m_userNameGroup->setExclusive(false);
        // An exclusive group does not let its checked button be unchecked, so the group is made
        // non-exclusive around this call. Afterwards no method is chosen, and choices() falls back
        // to its default.
        m_ui.userNameNone->setChecked(false);
        m_userNameGroup->setExclusive(true);
    }
    m_ui.userNameNone->setVisible(shown);
}

// True when the tree file can hold the field's text. Otherwise the refusal is shown and the field
// gets the focus, but nothing is selected, so one keystroke does not wipe the text.
bool WizardWindow::storable(QLineEdit *field)
{
    // An empty message means that there is nothing to object to.
    const MessageText refusal = unstorableTextMessage(field->text());
    if (refusal.empty())
        return true;
    // The text stays as typed, for the user to correct.
    m_services.dialogs.warning(refusal);
    field->setFocus();
    return false;
}

// Handles the Next button: first the test for storable text, then the rule of the current page,
// and only then the move. Every failed check returns with the page unchanged.
void WizardWindow::next()
{
    const WizardPage page = m_page;
    const bool serial = m_ui.serial->isChecked();
    // Every answer ends up in the tree file, which holds Windows-1252 text.
    if (m_storing)
        return;
    for (QLineEdit *field : {m_ui.keyFile, m_ui.userName, m_ui.userNamePrompt, m_ui.passwordFile, m_ui.password,
                             m_ui.passwordPrompt, m_ui.connectionName}) {
        // Limits the test to fields on the current page, so the user is not warned about a text
        // that is out of sight.
        if (m_pages[static_cast<std::size_t>(page)]->isAncestorOf(field) && !storable(field))
            return;
    }
    switch (page) {
    case WizardPage::HostName:
        if (!isValidHostName(toWindows1252(m_ui.hostName->text())))
            return stay(m_ui.hostName, tr(kInvalidHostName));
        break;
    case WizardPage::PortNumber:
        // One field serves for the TCP port and for the serial port number; the flag selects which
        // rule applies.
        if (!isValidPortNumber(toWindows1252(m_ui.port->text()), serial))
            return stay(m_ui.port, tr(kInvalidPort));
        break;
    case WizardPage::KeyFile:
        if (!checkFileField(m_ui.keyFile))
            return;
        break;
    case WizardPage::HardcodedUserName:
        // Trimming serves only the test. The name is later taken as typed, including any blanks
        // around it.
        if (trimmedBlanks(m_ui.userName->text()).isEmpty())
            return stay(m_ui.userName, tr(kInvalidUserName));
        break;
    case WizardPage::UserNamePrompt:
        if (trimmedBlanks(m_ui.userNamePrompt->text()).isEmpty())
            return stay(m_ui.userNamePrompt, tr(kInvalidUserNamePrompt));
        break;
    case WizardPage::PasswordFileName:
        if (!checkFileField(m_ui.passwordFile))
            return;
        break;
    case WizardPage::HardcodedPassword:
        // A password of blanks alone is refused, but blanks at the ends of a longer one are kept,
        // as they may belong to it.
        if (trimmedBlanks(m_ui.password->text()).isEmpty())
            return stay(m_ui.password, tr(kInvalidPassword));
        break;
    case WizardPage::PasswordPrompt:
        if (trimmedBlanks(m_ui.passwordPrompt->text()).isEmpty())
            return stay(m_ui.passwordPrompt, tr(kInvalidPasswordPrompt));
        break;
    case WizardPage::TreeFileName:
        if (trimmedBlanks(m_ui.treeFile->text()).isEmpty())
            return stay(m_ui.treeFile, tr(kInvalidFileName));
        // Written back into the field, because saveConnection() reads the path from there and the
        // user sees the name that will be used.
        m_ui.treeFile->setText(QString::fromStdString(withTreeFileExtension(m_ui.treeFile->text().toStdString())));
        break;
    case WizardPage::ConnectionName:
        if (trimmedBlanks(m_ui.connectionName->text()).isEmpty())
            return stay(m_ui.connectionName, tr(kInvalidConnectionName));
        if (m_ui.connectionName->text().contains(u'\\'))
            return stay(m_ui.connectionName, tr(kBackslashInName));
        // Checked only when a login will be kept. Otherwise the field is hidden, and an error in
        // it would be one the user cannot see.
        if (keepsLogin() && !isValidLoginName(m_ui.loginName->text().toStdString()))
            return stay(m_ui.loginName, tr(kInvalidLoginName));
        // Leaves the common steps below: the page that follows depends on the outcome of saving,
        // perhaps only after the store has answered.
        return generate();
    case WizardPage::AllDone:
    case WizardPage::Last:
        return finish();
    default:
        break;
    }

    // The step names the next page and also what must change on the way there: the caption of the
    // port field and whether the no-credentials choice is offered.
    const WizardStep step = nextWizardStep(page, choices());
    if (step.portLabel == PortLabel::SerialPort)
        m_ui.portLabel->setText(QString::fromStdString(translate("WizardFlow", kSerialPortLabel)));
    else if (step.portLabel == PortLabel::TcpPort)
        m_ui.portLabel->setText(QString::fromStdString(translate("WizardFlow", kTcpPortLabel)));
    // Unchanged must not be read as hidden, as that would clear a choice the user has made.
    if (step.noCredentials != NoCredentialsOption::Unchanged)
        setNoCredentialsShown(step.noCredentials == NoCredentialsOption::Shown);
    showPage(step.page);
}

// Ends a pass through the questions, with or without a login to store. Each way out leads to one
// generationDone: here when the user declines to replace a login, in loginStored() when the store
// refuses, and otherwise in saveConnection().
void WizardWindow::generate()
{
    WizardAnswers answers = answersOnPath(this->answers());
    if (!keepsLogin())
        return saveConnection(answers);

    // The login first: a connection whose login the store refused would
    // name a password kept nowhere.
    const QString name = m_ui.loginName->text();
    // Asks before replacing a login that was there already, but not for one this window has stored
    // itself. If the tree file could not be written after the login was, the second try with the
    // same name goes through without a question.
    if (m_services.logins->loginNames().contains(name) && !m_storedLogins.contains(name)
        && m_services.dialogs.message(MessageIcon::Confirmation, tr(kReplaceLoginQuestion).arg(name),
                                      {DialogButton::Yes, DialogButton::No})
            != DialogButton::Yes) {
        m_ui.loginName->setFocus();
        m_ui.loginName->selectAll();
        emit generationDone();
        return;
    }
    Login login;
    login.name = name;
    // With an interactive user name the login holds only the password, and its user name stays
    // empty.
    if (answers.userNameMethod == UserNameMethod::Hardcoded)
        login.userName = m_ui.userName->text();
    login.password = m_ui.password->text();
    // Carries the name to the script and, through the callback, to loginStored(), which takes it
    // from the answers rather than from the field.
    answers.loginName = name.toStdString();
    // Must come before writeLogin(): should the callback run at once, its setStoring(false) has to
    // be the later call, or the page would stay locked.
    setStoring(true);
    QPointer<WizardWindow> self(this);
    // The answers are captured by value because the callback can run after this method has
    // returned; the QPointer covers a window destroyed in the meantime.
    m_services.logins->writeLogin(login, [self, answers](LoginStoreStatus status, const QString &error) {
        if (WizardWindow *window = self.data())
            window->loginStored(answers, status, error);
    });
}

// Continues the pass once the store has answered. Only Ok leads on to the tree file; after any
// other status no connection is written.
void WizardWindow::loginStored(const WizardAnswers &answers, LoginStoreStatus status, const QString &error)
{
    // First of all, since both branches need working controls: a disabled field would not take the
    // focus.
    setStoring(false);
    const QString name = QString::fromStdString(answers.loginName);
    if (status != LoginStoreStatus::Ok) {
        // Every answer stays as it was, for another try.
        m_services.dialogs.error(loginStoreMessage(status, name, error) + QStringLiteral("\r\r") + tr(kLoginNotStored));
        m_ui.loginName->setFocus();
        emit generationDone();
        return;
    }
    // Noted before the tree file is written, so the name counts as this window's own even if that
    // step fails.
    m_storedLogins << name;
    saveConnection(answers);
}

// Locks the page and the buttons that show on it while the store is busy. The window's own close
// button is not affected, which is why closeEvent() tests the flag as well.
void WizardWindow::setStoring(bool on)
{
    m_storing = on;
    for (QPushButton *b : {m_ui.backButton, m_ui.nextButton, m_ui.cancelButton})
        b->setEnabled(!on);
    m_stack->setEnabled(!on);
}

// Builds the script and its node, has them added to the tree file, and picks the next page from
// the outcome.
void WizardWindow::saveConnection(const WizardAnswers &answers)
{
    // Taken once, so that the script and the node record carry the same time.
    const ScriptTime time = m_services.now();
    const NodeRecord record = wizardNodeRecord(answers.connectionName, wizardScript(answers, time), time.time);
    const ConnectionSaver::Result result =
        m_saver.save(m_ui.treeFile->text(), record, m_ui.openInTray->isChecked());
    switch (result.outcome) {
    case ConnectionSaver::Outcome::Saved:
        // The text comes from the saver because the connection may have been stored under a
        // changed name, if its own was taken.
        m_ui.allDone->setText(displayText(result.allDoneText));
        showPage(WizardPage::AllDone);
        break;
    case ConnectionSaver::Outcome::Unreadable:
        // The page changes before the warning opens, so the user already sees the file name to
        // correct behind it. The same holds for the other failure below.
        showPage(WizardPage::TreeFileName);
        m_services.dialogs.warning(tr(kDestinationUnreadable));
        break;
    case ConnectionSaver::Outcome::NotWritable:
        showPage(WizardPage::TreeFileName);
        m_services.dialogs.warning(tr(kDestinationNotWritable));
        break;
    }
    // Emitted after a possible warning has been closed, when the new page is in place.
    emit generationDone();
}

// The previous page is computed from the current choices and not from a history of visits. The
// fields keep their contents, so going back loses no answer.
void WizardWindow::back()
{
    showPage(backWizardPage(m_page, choices()));
}

// Serves two pages with one button: on AllDone it leads to the closing page, and on Last it ends
// the wizard. On any other page it does nothing.
void WizardWindow::finish()
{
    if (m_page == WizardPage::AllDone) {
        // The caption need not be changed back, since the Last page shows no button that leads to
        // an earlier page.
        m_ui.finishButton->setText(tr("E&xit"));
        showPage(WizardPage::Last);
    } else if (m_page == WizardPage::Last) {
        // Set before close(), which calls closeEvent() directly and would otherwise ask whether to
        // quit.
        m_closeAllowed = true;
        close();
    }
}

// Only returns to the first page. Fields and choices stay filled in, so a similar connection needs
// few changes.
void WizardWindow::createAnother()
{
    if (m_page == WizardPage::AllDone)
        showPage(WizardPage::Welcome);
}

void WizardWindow::closeEvent(QCloseEvent *event)
{
    // The store is writing the login (it may be asking to be unlocked): the
    // pass ends first.
    if (m_storing) {
        event->ignore();
        return;
    }
    // The flag is tested first, so leaving through the Last page brings up no question. Cancel and
    // the title bar's close button do ask, and any answer but Yes keeps the window open.
    if (!m_closeAllowed
        && m_services.dialogs.message(MessageIcon::Confirmation, tr(kQuitQuestion), {DialogButton::Yes, DialogButton::No})
            != DialogButton::Yes) {
        event->ignore();
        return;
    }
    event->accept();
}

// Fills in the usual port of the chosen type: 23 for Telnet, 22 for both SSH versions and 1 for a
// serial port. A port typed earlier is overwritten, as it belonged to another type or an earlier
// choice.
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
    // When the field names a folder, the dialog opens inside it without a suggested file name.
    if (info.isDir()) {
        request.initialFolder = info.absoluteFilePath();
        return;
    }
    // With a folder that does not exist the request stays untouched, and the dialog starts
    // wherever it does by default.
    if (!info.absoluteDir().exists())
        return;
    // For "/data/keys/host.pem" the folder becomes "/data/keys" and the file name "host.pem".
    request.initialFolder = info.absolutePath();
    request.fileName = info.fileName();
}

// Uses the dialog for opening, since the key is expected to exist already. Without a chosen file
// the field keeps its text.
void WizardWindow::browseKeyFile()
{
    FileRequest request;
    startAtField(request, m_ui.keyFile->text());
    request.caption = captionText(QT_TRANSLATE_NOOP("vantor::WizardWindow", "Select Key File"));
    request.nameFilters = {tr("All Files (*.*)")};
    if (const std::optional<QString> file = m_services.dialogs.openFile(request))
        m_ui.keyFile->setText(*file);
}

void WizardWindow::browsePasswordFile()
{
    // Tera Term creates the password file on the first run: a new name is fine.
    FileRequest request;
    startAtField(request, m_ui.passwordFile->text());
    // The first filter names the usual type and the second lets the user see everything else.
    request.nameFilters = {tr("Tera Term Password Files (*.DAT)"), tr("All Files (*.*)")};
    request.defaultExtension = "dat";
    // A save dialog accepts a name that does not exist yet, which an open dialog is not meant for.
    // No result leaves the field as it was.
    if (const std::optional<QString> file = m_services.dialogs.saveFile(request))
        m_ui.passwordFile->setText(*file);
}

void WizardWindow::browseTreeFile()
{
    // An existing or a new tree file, starting where the field points.
    FileRequest request;
    startAtField(request, m_ui.treeFile->text());
    // This caption travels as Windows-1252 bytes, hence captionText(); the filters are passed as
    // QString and can use tr() directly.
    request.caption = captionText(QT_TRANSLATE_NOOP("vantor::WizardWindow", "Select Vantor File"));
    request.nameFilters = {tr("Vantor Files (*.VXF)"), tr("All Files (*.*)")};
    // Applies to names chosen in the dialog; for names typed into the field, next() takes care of
    // the extension.
    request.defaultExtension = "VXF";
    if (const std::optional<QString> file = m_services.dialogs.saveFile(request))
        m_ui.treeFile->setText(*file);
}

} // namespace vantor
