// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/UpdateProtocol.h"
#include "gui/DialogService.h"

#include <QObject>

#include <functional>
#include <string>

class QTimer;

namespace vantor {

class DialogService;
class EndOfSupportMarker;
class MessageBus;
class ProgramLauncher;
class SettingsStore;
class SuiteCoordinator;
struct Settings;

// Balloon texts, translated where shown (context "UpdateChecker"); the reminder
// box's caption and buttons through dialogText().
inline constexpr const char *kCheckingForUpdatesText = QT_TRANSLATE_NOOP("UpdateChecker", "Checking for updates...");
inline constexpr const char *kUpdateErrorText = QT_TRANSLATE_NOOP("UpdateChecker", "Error retrieving version information from ");
inline constexpr const char *kUpdateErrorTail =
    QT_TRANSLATE_NOOP("UpdateChecker", ". \r\rPlease check Vantor proxy setting or try again later.");
inline constexpr const char *kClickForDetailsText = QT_TRANSLATE_NOOP("UpdateChecker", "Click here for more details.");
inline constexpr const char *kReminderCaption = QT_TRANSLATE_NOOP("DialogText", "Vantor Upgrade Reminder");
inline constexpr const char *kReminderText = QT_TRANSLATE_NOOP("DialogText",
    "You are using OLD version of Vantor that has reached the End of Development and Support.\r\n"
    "Please consider upgrading to the latest version.");
inline constexpr const char *kReminderEditionsButton =
    QT_TRANSLATE_NOOP("DialogText", " Tell me about new Vantor Editions and how to get them ");
inline constexpr const char *kReminderCloseButton = QT_TRANSLATE_NOOP("DialogText", " Close ");
inline constexpr const char *kReminderCheckText = QT_TRANSLATE_NOOP("DialogText", "Remind me again later");
inline constexpr const char *kEditionsPagePath = "/vantor-editions.html";

// The product web site's editions page.
std::string editionsPageAddress(const std::string &serviceAddress);

// What the update checker needs from the tray launcher's main window.
class UpdateCheckerHost
{
public:
    virtual ~UpdateCheckerHost() = default;
    // A balloon at the tray icon (see TrayController::showTrayBalloon).
    virtual void showTrayBalloon(const MessageText &text, bool clickOpensVersionDetails) = 0;
    virtual void hideTrayBalloon() = 0;
    // "New Version Details ..." in the tray menu.
    virtual void setUpgradeItemVisible(bool visible) = 0;
    // The hint window is pending or shown: a first balloon waits.
    virtual bool isHintActive() const = 0;
    virtual bool isStartupDelayRunning() const = 0;
    // The settings as loaded last, "Counter" counted up since.
    virtual const Settings &loadedSettings() const = 0;
    // The three version records: installed versions set, latest ones filled here.
    virtual Products &products() = 0;
};

using VersionFetch = std::function<void(const std::string &address, const Settings &settings, QObject *context,
                                        std::function<void(std::string answer)> done)>;

struct UpdateCheckerServices {
    SettingsStore &settings;
    MessageBus &bus;
    SuiteCoordinator &coordinator;
    ProgramLauncher &launcher;
    DialogService &dialogs;
    // nullptr: the marker is never read nor written.
    EndOfSupportMarker *marker = nullptr;
    // The update request: started, it hands the answer body (empty on any
    // failure) to done later, never after context is gone. Empty function:
    // every request fails.
    VersionFetch fetch;
};

// The tray launcher's update checks: the timers and their tags, the checks
// themselves, the balloons about new versions, the visibility of "New
// Version Details ..." and the reminder to upgrade an edition that has
// reached its end of support. Timers carry the names of their handlers.
class UpdateChecker : public QObject
{
    Q_OBJECT
public:
    static constexpr int kNewVerCheckInterval = 180000;
    static constexpr int kRetryInterval = 600000;
    static constexpr int kDelay72HoursInterval = 259200000;
    static constexpr int kUpgradeMsgInterval = 900000;
    // Automatic attempts in a row after incomplete answers.
    static constexpr int kMaxAttempts = 3;

    UpdateChecker(UpdateCheckerHost &host, const UpdateCheckerServices &services, QObject *parent = nullptr);

    QTimer *newVerCheckTimer() const { return m_newVerCheckTimer; }
    QTimer *retryTimer() const { return m_retryTimer; }
    QTimer *delay72HoursTimer() const { return m_delay72HoursTimer; }
    QTimer *upgradeMsgTimer() const { return m_upgradeMsgTimer; }

    // At window creation, after the settings and installed versions: reads
    // the marker, takes the stored answer, arms the balloon and reminder
    // timers. requestAddress is the service address with the installed
    // versions (made before Penwright's "0" became "N/A").
    void start(const std::string &requestAddress);
    // No timer runs any more and a check under way ends without effect.
    void stop();

    // The user asked ("VantorCheck4Updates").
    void requestCheck();
    bool isUserRequested() const { return m_userRequested; }
    bool isMarkerSet() const { return m_markerSet; }
    int attempts() const { return m_attempts; }
    bool newVersionBalloonDone() const { return m_newVerCheckTag != 0; }
    const std::string &requestAddress() const { return m_requestAddress; }
    // UpgradeText of the records as they are.
    std::string currentUpgradeText() const;

public slots:
    // One check (also by the 72-hour timer and a user's request).
    void onHttpGet10MinRetryTimer();
    void onAnswer(std::string answer, bool user);
    void onDelay72HoursTimer();
    void onNewVerCheckTimer();
    void onUpgradeMsgTimer();

private:
    void updateUpgradeItem();
    void showErrorBalloon();
    std::string serviceAddress() const;

    UpdateCheckerHost &m_host;
    UpdateCheckerServices m_services;
    QTimer *m_newVerCheckTimer;
    QTimer *m_retryTimer;
    QTimer *m_delay72HoursTimer;
    QTimer *m_upgradeMsgTimer;
    std::string m_requestAddress;
    int m_newVerCheckTag = 0; // 1: no stored-answer balloon any more in this run
    int m_attempts = 0;       // the retry timer's tag
    bool m_userRequested = false;
    bool m_markerSet = false;
    bool m_checking = false;
    bool m_userRequestWaiting = false;
    bool m_stopped = false;
};

} // namespace vantor
