// SPDX-License-Identifier: GPL-3.0-or-later
// Scriptsmith, the connection wizard: makes a TTL connection macro and adds
// it to a tree file. It takes no arguments, needs no other program of the
// suite and runs as often as the user starts it.
#include "platform/Windows1252.h"
#include "core/HelpContexts.h"
#include "core/SuitePrograms.h"
#include "gui/HelpPages.h"
#include "gui/QtDialogService.h"
#include "gui/ProgramBasics.h"
#include "platform/CoreDumps.h"
#include "platform/LoginStore.h"
#include "platform/ProgramStart.h"
#include "platform/PlatformObjects.h"
#include "platform/registry/RegistrySettingsKey.h"
#include "wizard/WizardWindow.h"
#include "gui/Translations.h"

#include <QApplication>
#include <QDateTime>
#include <QLocale>
#include <QScreen>
#include <QStyle>

using namespace vantor;

namespace {

ScriptTime currentScriptTime()
{
    const QDateTime now = QDateTime::currentDateTime();
    const QDate d = now.date();
    const QTime t = now.time();
    ScriptTime time;
    time.time = {d.year(), d.month(), d.day(), t.hour(), t.minute(), t.second(), d.dayOfWeek()};
    time.shortTime = toWindows1252(QLocale::system().toString(t, QLocale::ShortFormat));
    return time;
}

} // namespace

int main(int argc, char *argv[])
{
    // Proxy passwords, macros with logins: no memory image of them on disk.
    disableCoreDumps();
    if (const std::optional<int> done = ProgramStart::check(argc, argv, SuiteProgramId::Scriptsmith))
        return *done;
    QApplication app(argc, argv);
    vantor::installTranslations();
    QApplication::setApplicationName(QString::fromLatin1(kWizardTitle));

    QtDialogService dialogs;
    ProgramBasics basics(SuiteProgramId::Scriptsmith, dialogs);
    SystemInfo &system = *basics.system;
    RegistrySettingsKey &settings = *basics.settings;
    MessageBus &bus = *basics.bus;
    // Registered for the broadcast that hands a new file to the tray launcher.
    bus.registerUserMessage(QLatin1String(kRereadConfigMessage));
    ProgramLauncher &launcher = *basics.launcher;

    KeychainLoginStore loginStore(settings);
    WizardWindow window({dialogs, settings, bus, currentScriptTime,
                         [&launcher](const QUrl &url) { launcher.open(url.toString()); }, &loginStore});
    dialogs.setParentWindow(&window);
    addHelpKey(window, help::kWizard, system.programFolder(), launcher, dialogs);
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        window.move(screen->availableGeometry().center() - window.rect().center());
    window.show();
    return QApplication::exec();
}
