// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/WizardFlow.h"
#include "core/WizardScript.h"
#include "wizard/ConnectionSaver.h"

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
class MessageBus;
class SettingsStore;

// What the wizard needs from outside: dialogs, the settings key, the suite's
// message bus, the clock and the browser.
struct WizardServices {
    DialogService &dialogs;
    SettingsStore &settings;
    MessageBus &bus;
    std::function<ScriptTime()> now;
    std::function<void(const QUrl &)> openUrl;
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
    QLineEdit *passwordPrompt = nullptr;
    QLineEdit *treeFile = nullptr;
    QPushButton *browseTreeFile = nullptr;
    QCheckBox *openInTray = nullptr;
    QLineEdit *connectionName = nullptr;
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

    // The buttons of the button bar.
    void next();
    void back();
    void finish();
    void createAnother();

    static QString wizardFontFamily();
    static constexpr int kWizardFontPointSize = 9;
    static constexpr const char *kTitleFontFamily = "Arial";

signals:
    void pageChanged(vantor::WizardPage page);

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    QWidget *buildPage(WizardPage page);
    void showPage(WizardPage page);
    // Warns, keeps the page and selects the field's text.
    void stay(QLineEdit *field, const char *warning);
    // Key or password file: a name, and an existing file unless the user
    // wants to go on without one.
    // Whether the field's text fits the tree file; warns and keeps it when not.
    bool storable(QLineEdit *field);
    bool checkFileField(QLineEdit *field);
    void setNoCredentialsShown(bool shown);
    void generate();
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
};

// Texts of the wizard's windows.
inline constexpr const char *kInvalidHostName = "Invalid host name or IP address. Please try again.";
inline constexpr const char *kInvalidPort = "Invalid port number. Please try again.";
inline constexpr const char *kInvalidFileName = "Invalid file name. Please try again.";
inline constexpr const char *kFileMissingQuestion = "File does not exist. Do you still want to continue?";
inline constexpr const char *kInvalidUserName = "Invalid user name. Please try again.";
inline constexpr const char *kInvalidUserNamePrompt = "Invalid user name prompt. Please try again.";
inline constexpr const char *kInvalidPassword = "Invalid password. Please try again.";
inline constexpr const char *kInvalidPasswordPrompt = "Invalid password prompt. Please try again.";
inline constexpr const char *kInvalidConnectionName = "Invalid connection name. Please try again.";
inline constexpr const char *kBackslashInName =
    "Backslash characters are not supported in this version of Wizard. Please try again.";
inline constexpr const char *kDestinationUnreadable =
    "Destination file is either not created by Vantor 2.xx or is corrupted. Please choose another file.";
inline constexpr const char *kDestinationNotWritable =
    "Error writing destination file. Either file name or path are invalid or you do not have write permission to "
    "the destination directory. Try another path or file name.";
inline constexpr const char *kQuitQuestion = "Do you really want to quit this wizard without creating a Macro?";

} // namespace vantor
