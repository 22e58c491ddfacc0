// SPDX-License-Identifier: GPL-3.0-or-later
#include "tray/UpdateChecker.h"

#include "core/Settings.h"
#include "core/SettingsStore.h"
#include "core/SuitePrograms.h"
#include "gui/DialogService.h"
#include "gui/SuiteCoordinator.h"
#include "services/EndOfSupportMarker.h"
#include "platform/MessageBus.h"
#include "platform/ProgramLauncher.h"
#include "platform/Windows1252.h"

#include <QCoreApplication>
#include <QTimer>

namespace vantor {

namespace {
// Looks the text up under the context "UpdateChecker", so a translation must be filed there;
// without one, translate returns the source text.
QString balloonText(const char *text)
{
    return QCoreApplication::translate("UpdateChecker", text);
}
} // namespace

std::string editionsPageAddress(const std::string &serviceAddress)
{
    const std::string base = isValidServiceAddress(serviceAddress) ? serviceAddress : kDefaultUpdateServiceAddress;
    return base + kEditionsPagePath;
}

UpdateChecker::UpdateChecker(UpdateCheckerHost &host, const UpdateCheckerServices &services, QObject *parent)
    : QObject(parent)
    , m_host(host)
    , m_services(services)
{
    // QTimer repeats by default, so a handler that should act once per start has to stop its timer
    // itself. The timers are children of this object and go with it.
    auto timer = [this](const char *name, int interval) {
        auto *t = new QTimer(this);
        t->setObjectName(QLatin1String(name));
        t->setInterval(interval);
        return t;
    };
    m_newVerCheckTimer = timer("NewVerCheckTimer", kNewVerCheckInterval);
    m_retryTimer = timer("HTTPGet10MinRetryTimer", kRetryInterval);
    m_delay72HoursTimer = timer("Delay72HoursTimer", kDelay72HoursInterval);
    m_upgradeMsgTimer = timer("UpgradeMsgTimer", kUpgradeMsgInterval);
    connect(m_newVerCheckTimer, &QTimer::timeout, this, &UpdateChecker::onNewVerCheckTimer);
    connect(m_retryTimer, &QTimer::timeout, this, &UpdateChecker::onHttpGet10MinRetryTimer);
    connect(m_delay72HoursTimer, &QTimer::timeout, this, &UpdateChecker::onDelay72HoursTimer);
    connect(m_upgradeMsgTimer, &QTimer::timeout, this, &UpdateChecker::onUpgradeMsgTimer);
}

// Validity is tested on each call, so a changed setting counts from the next use on.
std::string UpdateChecker::serviceAddress() const
{
    const std::string &address = m_host.loadedSettings().UpdateServiceAddress;
    return isValidServiceAddress(address) ? address : std::string(kDefaultUpdateServiceAddress);
}

std::string UpdateChecker::currentUpgradeText() const
{
    return upgradeText(m_host.products(), m_host.loadedSettings().PenwrightNotInstalled,
                       serviceHostName(serviceAddress()));
}

// The upgrade text counts only while CheckUpdates is on; the end-of-support marker shows the item
// even with checks off.
void UpdateChecker::updateUpgradeItem()
{
    const bool visible = (m_host.loadedSettings().CheckUpdates && !currentUpgradeText().empty()) || m_markerSet;
    m_host.setUpgradeItemVisible(visible);
}

// Sends no request. It resets the check state and replays the VersionInfo stored earlier, so the
// products are known before any new answer. The item is updated last because it depends on both
// the marker and the parsed products.
void UpdateChecker::start(const std::string &requestAddress)
{
    m_requestAddress = requestAddress;
    m_newVerCheckTag = 0;
    m_attempts = 0;
    m_userRequested = false;
    const Settings &s = m_host.loadedSettings();
    m_markerSet = m_services.marker && m_services.marker->isSet();
    if (m_markerSet && !s.HideVer3Reminder)
        m_upgradeMsgTimer->start();
    if (isCompleteResponse(s.VersionInfo)) {
        parseVersionInfo(s.VersionInfo, m_host.products());
        if (s.CheckUpdates)
            m_newVerCheckTimer->start();
    }
    updateUpgradeItem();
}

// Stopping the timers does not recall a request under way; m_stopped makes onAnswer drop its
// answer.
void UpdateChecker::stop()
{
    m_stopped = true;
    for (QTimer *timer : {m_newVerCheckTimer, m_retryTimer, m_delay72HoursTimer, m_upgradeMsgTimer})
        timer->stop();
}

void UpdateChecker::requestCheck()
{
    if (m_stopped)
        return;
    // A request while a check waits for its answer is taken up after it.
    if (m_checking) {
        // A flag, not a count: several requests during one check lead to a single further check.
        m_userRequestWaiting = true;
        return;
    }
    // Must be set before the call below, which reads it to pass the CheckUpdates test and to tag
    // the answer as the user's.
    m_userRequested = true;
    m_host.showTrayBalloon(balloonText(kCheckingForUpdatesText), false);
    m_attempts = 2;
    onHttpGet10MinRetryTimer();
}

void UpdateChecker::onDelay72HoursTimer()
{
    if (m_checking)
        return;
    // A new round gets the full number of attempts. The test above keeps the count from being
    // reset under a running check.
    m_attempts = 0;
    onHttpGet10MinRetryTimer();
}

void UpdateChecker::showErrorBalloon()
{
    m_host.showTrayBalloon(balloonText(kUpdateErrorText) + fromWindows1252(serviceHostName(serviceAddress()))
                               + balloonText(kUpdateErrorTail),
                           false);
}

void UpdateChecker::onHttpGet10MinRetryTimer()
{
    // Also cancels a pending retry when the user's own request comes first.
    m_retryTimer->stop();
    if (m_stopped || m_checking)
        return;
    const bool user = m_userRequested;
    if (!m_host.loadedSettings().CheckUpdates && !user) {
        m_attempts = 0;
        return;
    }

    // Set before the request goes out: without a fetch function onAnswer runs directly and clears
    // it, and setting it afterwards would block every later check.
    m_checking = true;
    const std::string address = requestAddressWithCounter(m_requestAddress, m_host.loadedSettings().Counter);
    // Treated as an empty answer: the user sees the error balloon, an automatic check stays
    // silent.
    if (!m_services.fetch) {
        onAnswer(std::string(), user);
        return;
    }
    m_services.fetch(address, m_host.loadedSettings(), this,
                     [this, user](std::string answer) { onAnswer(std::move(answer), user); });
}

// Sorts the answer into empty (no retry), complete (stored and shown) and incomplete. Only an
// incomplete automatic answer is retried; the user gets an error at once.
void UpdateChecker::onAnswer(std::string answer, bool user)
{
    answer = normalizeResponse(answer);
    m_checking = false;
    if (m_stopped)
        return;

    if (answer.empty()) {
        m_newVerCheckTag = 1;
        if (user)
            showErrorBalloon();
    } else if (isCompleteResponse(answer)) {
        const std::string stored = readSettingString(m_services.settings, "VersionInfo");
        // An automatic check that brings the stored answer again announces nothing, so the same
        // news is not repeated. The user's check always goes on.
        if (answer != stored || user) {
            writeSettingString(m_services.settings, "VersionInfo", answer);
            Products &products = m_host.products();
            // Has to come before the marker test, the item and the upgrade text, which all read
            // the products. VersionInfo is already stored by the time the broadcast below goes
            // out.
            parseVersionInfo(answer, products);
            if (reportsEndOfSupport(products[VantorProduct].latestVersion)) {
                m_markerSet = true;
                if (m_services.marker)
                    m_services.marker->set();
            }
            updateUpgradeItem();
            const std::string text = currentUpgradeText();
            if (!text.empty() && !user) {
                // Keeps onNewVerCheckTimer from showing a second balloon for the same news.
                m_newVerCheckTag = 1;
                if (m_services.coordinator.isProgramRunning(suiteProgramOf(SuiteProgramId::Vantorv)))
                    m_services.bus.broadcast(m_services.bus.userName() + QLatin1String(kVerMessage), 0,
                                             kVerMessageReload);
                m_host.showTrayBalloon(MessageText(text).text() + u'\r' + balloonText(kClickForDetailsText), true);
            }
            if (user) {
                // Replaces the "checking" balloon with the details, which open even when there is
                // no upgrade to report.
                m_host.hideTrayBalloon();
                m_services.coordinator.openVersionDetails(true);
            }
        }
        m_attempts = 0;
    } else if (user) {
        m_newVerCheckTag = 1;
        showErrorBalloon();
    } else {
        // Counted before the comparison, so kMaxAttempts limits requests, not retries: with a
        // limit of 3 and a count from 0, the first and second failures start the timer and the
        // third does not.
        ++m_attempts;
        if (m_attempts < kMaxAttempts)
            m_retryTimer->start();
    }
    // Otherwise the next automatic check would pass as the user's and ignore CheckUpdates.
    m_userRequested = false;

    if (m_userRequestWaiting) {
        m_userRequestWaiting = false;
        // Runs from the event loop after this call has returned, so the new check does not nest
        // inside the old answer.
        QTimer::singleShot(0, this, &UpdateChecker::requestCheck);
    }
}

void UpdateChecker::onNewVerCheckTimer()
{
    m_newVerCheckTimer->stop();
    if (m_stopped || m_newVerCheckTag == 1 || !m_host.loadedSettings().CheckUpdates)
        return;
    if (m_host.isHintActive() || m_host.isStartupDelayRunning()) {
        // Waits another full interval while a hint or the start-up delay is active; the tag stays
        // unset, so the balloon is only postponed.
        m_newVerCheckTimer->start();
        return;
    }
    m_newVerCheckTag = 1;
    const std::string text = currentUpgradeText();
    if (!text.empty())
        m_host.showTrayBalloon(MessageText(text).text() + u'\r' + balloonText(kClickForDetailsText), true);
}

void UpdateChecker::onUpgradeMsgTimer()
{
    m_upgradeMsgTimer->stop();
    if (m_stopped)
        return;
    // Read afresh: the user may have dismissed it for good in this run's
    // settings window or another copy.
    std::uint32_t hidden = 0;
    if (m_services.settings.readDword("HideVer3Reminder", hidden) == SettingsStore::ReadStatus::Ok && hidden != 0)
        return;
    // Still decides when the fresh read fails or finds 0.
    if (m_host.loadedSettings().HideVer3Reminder)
        return;
    if (m_services.coordinator.isProgramRunning(suiteProgramOf(SuiteProgramId::Vantorv)))
        return;

    CheckedMessageRequest request;
    request.message.icon = MessageIcon::Warning;
    request.message.caption = kReminderCaption;
    request.message.text = MessageText(QCoreApplication::translate("DialogText", kReminderText));
    request.message.buttons = {DialogButton::OK, DialogButton::Cancel};
    request.message.buttonCaptions = {kReminderEditionsButton, kReminderCloseButton};
    request.message.defaultButton = DialogButton::OK;
    request.checkText = kReminderCheckText;
    // The box starts checked, and a checked box keeps the reminder. Clearing it hides the reminder
    // for good, whichever button closes the dialog.
    request.checked = true;
    const CheckedAnswer answer = m_services.dialogs.showCheckedMessage(request);
    if (!answer.checked)
        writeSettingBool(m_services.settings, "HideVer3Reminder", true);
    if (answer.button == DialogButton::OK)
        m_services.launcher.open(QString::fromStdString(editionsPageAddress(serviceAddress())));
}

} // namespace vantor
