// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/WizardFlow.h"
#include "core/WizardScript.h"
#include "wizard/ConnectionSaver.h"

#include <QCoreApplication>
#include <QLabel>
#include <QUrl>
#include <QWidget>

#include <array>
#include <functional>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QStackedWidget;

namespace vantor {

class DialogService;
class LoginStore;
enum class LoginStoreStatus;
class MessageBus;
class SettingsStore;

// What the wizard needs from outside: dialogs, the settings key, the suite's
// message bus, the clock, the browser and the login store (none: the
// password can only be hardcoded).
struct WizardServices {
    DialogService &dialogs;
    SettingsStore &settings;
    MessageBus &bus;
    std::function<ScriptTime()> now;
    std::function<void(const QUrl &)> openUrl;
    LoginStore *logins = nullptr;
};

// A label drawn as a link: hand cursor, underlined while the mouse is over it.
class LinkLabel : public QLabel
{
    Q_OBJECT
public:
    explicit LinkLabel(const QString &text, QWidget *parent = nullptr);

signals:
    void clicked();

protected:
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    void setUnderline(bool on);
};

// Every control of the wizard, for the window's own code and for tests.
struct WizardControls {
    QLabel *title = nullptr;
    QLabel *welcome = nullptr;
    QRadioButton *telnet = nullptr;
    QRadioButton *ssh1 = nullptr;
    QRadioButton *ssh2 = nullptr;
    QRadioButton *serial = nullptr;
    QLineEdit *hostName = nullptr;
    QLabel *portLabel = nullptr;
    QLineEdit *port = nullptr;
    QComboBox *baudRate = nullptr;
    QRadioButton *authPassword = nullptr;
    QRadioButton *authChallenge = nullptr;
    QRadioButton *authPageant = nullptr;
    QRadioButton *authKey = nullptr;
    QRadioButton *authNone = nullptr;
    QLineEdit *keyFile = nullptr;
    QPushButton *browseKeyFile = nullptr;
    QRadioButton *userNameHardcoded = nullptr;
    QRadioButton *userNameInteractive = nullptr;
    QRadioButton *userNameNone = nullptr;
    QLineEdit *userName = nullptr;
    QLineEdit *userNamePrompt = nullptr;
    QRadioButton *passwordHardcoded = nullptr;
    QRadioButton *passwordInteractive = nullptr;
    QRadioButton *passwordFromFile = nullptr;
    QRadioButton *passwordNone = nullptr;
    QLineEdit *passwordFile = nullptr;
    QPushButton *browsePasswordFile = nullptr;
    QLineEdit *password = nullptr;
    QCheckBox *showPassword = nullptr;
    QCheckBox *keepInLoginStore = nullptr;
    QLabel *passwordNote = nullptr;
    QLineEdit *passwordPrompt = nullptr;
    QLineEdit *treeFile = nullptr;
    QPushButton *browseTreeFile = nullptr;
    QCheckBox *openInTray = nullptr;
    QLineEdit *connectionName = nullptr;
    QLabel *loginNameLabel = nullptr;
    QLineEdit *loginName = nullptr; // shown while the password goes to the login store
    QLabel *allDone = nullptr;
    QLabel *completed = nullptr;
    QWidget *creditLine = nullptr;
    LinkLabel *authorLink = nullptr;
    QPushButton *backButton = nullptr;
    QPushButton *nextButton = nullptr;
    QPushButton *finishButton = nullptr;
    QPushButton *cancelButton = nullptr;
    QPushButton *startButton = nullptr; // "Create another &Macro"
};

// The connection wizard's window: a fixed sequence of pages in one frame with
// a header title and a button bar. Next and Back follow the page tables of
// core/WizardFlow; the checks on leaving a page and the generation run here.
class WizardWindow : public QWidget
{
    Q_OBJECT
public:
    explicit WizardWindow(const WizardServices &services, QWidget *parent = nullptr);
    ~WizardWindow() override;

    const WizardControls &controls() const { return m_ui; }
    WizardPage currentPage() const { return m_page; }
    // Title shown above the current page.
    QString headerTitle() const;

    WizardChoices choices() const;
    // The answers as typed, Windows-1252 bytes.
    WizardAnswers answers() const;
    // "LastVXFFile" as read at start.
    const QString &lastTreeFile() const { return m_lastTreeFile; }
    // Whether the window may close without the quit question.
    bool closeAllowed() const { return m_closeAllowed; }
    // Whether the login store answered and can take logins.
    bool loginStoreAvailable() const { return m_storeAvailable; }
    // Whether a login is being written to the store (the buttons wait).
    bool storing() const { return m_storing; }

    // The buttons of the button bar.
    void next();
    void back();
    void finish();
    void createAnother();

    static QString wizardFontFamily();
    static constexpr int kWizardFontPointSize = 9;
    static constexpr const char *kTitleFontFamily = "Arial";

    // A login name made of name: the characters a login name cannot hold
    // become "_", at most 64 of them; "login" when nothing is left.
    static QString loginNameFor(const QString &name);

signals:
    void pageChanged(vantor::WizardPage page);
    // The login store's answer to the first question arrived.
    void loginStoreChecked(bool available);
    // A pass ended: the connection was saved, or a warning kept the page.
    void generationDone();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    QWidget *buildPage(WizardPage page);
    void showPage(WizardPage page);
    // Warns, keeps the page and selects the field's text.
    void stay(QLineEdit *field, const QString &warning);
    // Key or password file: a name, and an existing file unless the user
    // wants to go on without one.
    // Whether the field's text fits the tree file; warns and keeps it when not.
    bool storable(QLineEdit *field);
    bool checkFileField(QLineEdit *field);
    void setNoCredentialsShown(bool shown);
    void generate();
    // Saves the connection whose script names loginName (empty: no login).
    void saveConnection(const WizardAnswers &answers);
    // Whether the password of this pass goes to the login store.
    bool keepsLogin() const;
    void setStoring(bool on);
    void updatePasswordNote();
    void checkLoginStore();
    void loginStoreAnswered(LoginStoreStatus status);
    void loginStored(const WizardAnswers &answers, LoginStoreStatus status, const QString &error);
    void browseKeyFile();
    void browsePasswordFile();
    void browseTreeFile();
    void onConnectionTypeClicked();

    WizardServices m_services;
    ConnectionSaver m_saver;
    WizardControls m_ui;
    QStackedWidget *m_stack = nullptr;
    std::array<QWidget *, kWizardPageCount> m_pages{};
    QButtonGroup *m_userNameGroup = nullptr;
    WizardPage m_page = WizardPage::Welcome;
    QString m_lastTreeFile;
    QString m_contactPage;
    bool m_closeAllowed = false;
    bool m_storeAvailable = false;
    bool m_storing = false;
    // The user typed the login name: it no longer follows the connection name.
    bool m_loginNameEdited = false;
    // Logins this window stored: writing one again asks no question.
    QStringList m_storedLogins;
};

// Texts of the wizard's windows: the English source texts, shown translated
// (tr() of the window).
inline constexpr const char *kInvalidHostName = QT_TRANSLATE_NOOP("vantor::WizardWindow",
    "Invalid host name or IP address. Please try again.");
inline constexpr const char *kInvalidPort = QT_TRANSLATE_NOOP("vantor::WizardWindow",
    "Invalid port number. Please try again.");
inline constexpr const char *kInvalidFileName = QT_TRANSLATE_NOOP("vantor::WizardWindow",
    "Invalid file name. Please try again.");
inline constexpr const char *kFileMissingQuestion = QT_TRANSLATE_NOOP("vantor::WizardWindow",
    "File does not exist. Do you still want to continue?");
inline constexpr const char *kInvalidUserName = QT_TRANSLATE_NOOP("vantor::WizardWindow",
    "Invalid user name. Please try again.");
inline constexpr const char *kInvalidUserNamePrompt = QT_TRANSLATE_NOOP("vantor::WizardWindow",
    "Invalid user name prompt. Please try again.");
inline constexpr const char *kInvalidPassword = QT_TRANSLATE_NOOP("vantor::WizardWindow",
    "Invalid password. Please try again.");
inline constexpr const char *kInvalidPasswordPrompt = QT_TRANSLATE_NOOP("vantor::WizardWindow",
    "Invalid password prompt. Please try again.");
inline constexpr const char *kInvalidConnectionName = QT_TRANSLATE_NOOP("vantor::WizardWindow",
    "Invalid connection name. Please try again.");
inline constexpr const char *kBackslashInName = QT_TRANSLATE_NOOP("vantor::WizardWindow",
    "Backslash characters are not supported in this version of Wizard. Please try again.");
inline constexpr const char *kDestinationUnreadable = QT_TRANSLATE_NOOP("vantor::WizardWindow",
    "Destination file is either not created by Vantor 2.xx or is corrupted. Please choose another file.");
inline constexpr const char *kDestinationNotWritable = QT_TRANSLATE_NOOP("vantor::WizardWindow",
    "Error writing destination file. Either file name or path are invalid or you do not have write permission to "
    "the destination directory. Try another path or file name.");
inline constexpr const char *kQuitQuestion = QT_TRANSLATE_NOOP("vantor::WizardWindow",
    "Do you really want to quit this wizard without creating a Macro?");
inline constexpr const char *kInvalidLoginName = QT_TRANSLATE_NOOP("vantor::WizardWindow",
    "Invalid login name: use 1 to 64 letters, digits, blanks and the characters . _ @ -. Please try again.");
inline constexpr const char *kReplaceLoginQuestion = QT_TRANSLATE_NOOP("vantor::WizardWindow",
    "The login store already holds a login named \"%1\". Replace its user name and password?");
inline constexpr const char *kLoginNotStored = QT_TRANSLATE_NOOP("vantor::WizardWindow",
    "The macro was not created. Try again, or go back and clear \"Keep the password in the login store\".");

} // namespace vantor
