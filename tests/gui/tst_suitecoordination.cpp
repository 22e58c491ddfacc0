// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/PrivateSessionBus.h"

#include "platform/Windows1252.h"
#include "platform/linux/DBusMessageBus.h"
#include "tests/support/FakeInstanceLock.h"
#include "tests/support/FakeMessageBus.h"
#include "tests/support/FakeProcessFinder.h"
#include "tests/support/FakeSystemInfo.h"
#include "core/MemorySettingsStore.h"
#include "platform/ProgramLauncher.h"
#include "tests/support/ScriptedDialogService.h"
#include "gui/ShutdownListener.h"
#include "gui/SuiteCoordinator.h"
#include "core/SuitePrograms.h"
#include "platform/SystemInfo.h"
#include "tests/support/RecordingProgramLauncher.h"
#include "platform/linux/LinuxSystemInfo.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

using namespace vantor;

// Checks how the programs of the suite recognise, start, signal and shut down one another. Nearly
// all tests work on fakes: the test builds a Suite, scripts processes, settings and dialog
// answers, calls the coordinator, then compares the recorded boxes, broadcasts, program starts and
// opened pages. Where a slot has a partner ending in _data, that partner fills the table whose
// rows it fetches. The last test runs real processes that talk over a session bus, so main moves
// to a private bus before anything else. The metatype declarations let the suite's own types serve
// as table columns.
Q_DECLARE_METATYPE(vantor::SuiteProgramId)
Q_DECLARE_METATYPE(vantor::SuiteCoordinator::StartVerdict)
Q_DECLARE_METATYPE(vantor::InstanceLock::State)
Q_DECLARE_METATYPE(vantor::DialogButton)
Q_DECLARE_METATYPE(QList<vantor::DialogButton>)

namespace {

using B = DialogButton;
using Verdict = SuiteCoordinator::StartVerdict;
using Lock = InstanceLock::State;
using Sent = FakeMessageHub::Sent;

// The user the coordinator under test runs as. Per-user messages carry this name as a prefix, so
// "VantorConfigMessage" is expected on the bus as "aliceVantorConfigMessage".
const QString kUser = QStringLiteral("alice");
// File and process names are lower case without an extension, whereas the expected error texts
// name the same programs as "Vantorc.exe" and so on. Tests that need a complete installation
// folder create or copy exactly these four.
const QStringList kAllExecutables{"vantor", "vantorc", "vantori", "vantorv"};
const std::string kStandaloneC = "ERROR: Vantorc.exe is extension of Vantor.exe and cannot run as standalone program.";
const std::string kStandaloneI = "ERROR: Vantori.exe is extension of Vantor.exe and cannot run as standalone program.";
const std::string kStandaloneV = "ERROR: Vantorv.exe is extension of Vantor.exe and cannot run as standalone program.";
// Compared character for character, so the two carriage returns without line feeds are part of
// what the coordinator must produce.
const std::string kCorrupted = "ERROR: Vantor installation on this computer is corrupted.\r\r"
                               "Click OK to open Vantor download page in web browser or choose Cancel to exit.";
const std::string kCloseUtility = "Please close Vantor Configuration window then click OK to continue.";
// Expected when "UpdateServiceAddress" is not set or is not accepted. A stored address that is
// accepted replaces the part before "/freeware/Vantor.php".
const QString kDefaultDownloadPage = QStringLiteral("http://www.vantor.example/freeware/Vantor.php");

QString qs(const std::string &s) { return QString::fromStdString(s); }

// Processes as "name:owner" (owner defaults to alice).
void addProcesses(FakeProcessFinder &finder, const QStringList &processes)
{
    for (const QString &process : processes) {
        // "vantor:bob" splits into "vantor" and "bob"; plain "vantor" yields a single part, and
        // the owner falls back to kUser.
        const QStringList parts = process.split(QLatin1Char(':'));
        finder.addProcess(parts.at(0), parts.size() > 1 ? parts.at(1) : kUser);
    }
}

// Answers "running" for the configuration utility the first `times` it is asked.
class ClosingUtilityFinder : public ProcessFinder
{
public:
    explicit ClosingUtilityFinder(int times) : m_remaining(times) {}
    bool isProcessRunning(const QString &exeName, const QString &userName, NameMatch nameMatch,
                          OwnerMatch ownerMatch) const override
    {
        // Questions that a "vantorc" process of alice would not satisfy are answered without
        // touching the countdown, so looking for another program does not shorten the time the
        // utility seems to run.
        if (!processMatches(QStringLiteral("vantorc"), kUser, exeName, userName, nameMatch, ownerMatch))
            return false;
        ++m_asked;
        // The value is compared before it is lowered: started with 1, the first matching question
        // sees 1 and gets true, the second sees 0 and gets false. Later ones see negative numbers
        // and stay false.
        return m_remaining-- > 0;
    }
    int asked() const { return m_asked; }

private:
    // Mutable because the interface's question is const, yet asking it has to move the countdown
    // on.
    mutable int m_remaining;
    mutable int m_asked = 0;
};

// One program of the suite in an installation folder of its own, with fakes
// around it. `files`: the executables present beside it.
struct Suite {
    // The bus gets handle 100, which is why the expected broadcasts end in 100. A finder passed in
    // stays the caller's and has to outlive the suite, because the coordinator receives it by
    // reference.
    Suite(SuiteProgramId id, const QStringList &files, const QString &ownName = QString(),
          ProcessFinder *finder = nullptr)
        : bus(hub, kUser, 100)
    {
        const SuiteProgram &program = suiteProgramOf(id);
        // The trailing slash is kept in the member, so file names can be appended directly here
        // and in the tests that build expected start paths.
        folder = dir.path() + QLatin1Char('/');
        for (const QString &file : files) {
            QFile f(folder + file);
            // An empty file is enough, since what the tests vary is which names are present. The
            // file closes when f goes out of scope at the end of the round.
            f.open(QIODevice::WriteOnly);
        }
        system.setUserName(kUser);
        system.setProgramFolder(folder);
        // The program's own path can differ from its official name to play a renamed executable:
        // ownName "vantor-2.0" gives the folder plus "vantor-2.0", an empty ownName gives the name
        // from the program's entry.
        system.setProgramPath(folder + (ownName.isEmpty() ? QString::fromLatin1(program.executable) : ownName));
        // With a finder passed in, the processes member is bypassed and entries added to it have
        // no effect on the coordinator.
        coordinator = std::make_unique<SuiteCoordinator>(program, system, finder ? *finder : processes, bus,
                                                         launcher, dialogs, settings);
    }

    QList<Sent> sent() const { return hub.sent(); }

    // Members are destroyed in reverse order, so the folder, declared first, is removed from disk
    // after everything that refers to it is gone.
    QTemporaryDir dir;
    QString folder;
    FakeSystemInfo system;
    FakeProcessFinder processes;
    // Has to stay declared before bus, which is constructed with it.
    FakeMessageHub hub;
    FakeMessageBus bus;
    RecordingProgramLauncher launcher;
    ScriptedDialogService dialogs;
    MemorySettingsStore settings;
    // Declared last so that it is destroyed first, while the fakes handed to it still exist.
    std::unique_ptr<SuiteCoordinator> coordinator;
};

// Builds an expected box. The caption is derived from the icon, so the tests need to state just
// icon, text and buttons, and the comparison still covers the caption.
MessageRequest box(MessageIcon icon, const std::string &text, std::vector<DialogButton> buttons)
{
    MessageRequest request;
    request.icon = icon;
    request.caption = standardCaption(icon);
    request.text = text;
    request.buttons = std::move(buttons);
    return request;
}

MessageRequest errorBox(const std::string &text)
{
    return box(MessageIcon::Error, text, {B::OK});
}

// The next whole line a process prints; empty when it ended without one.
QString readLine(QProcess &process)
{
    // Output can arrive in pieces, so this waits until a full line is buffered. The wait has no
    // time limit and ends early when the process finishes; the buffer is then looked at once more,
    // because the last line may have come in together with the end. An unfinished line is dropped
    // and the empty result fails the caller's comparison.
    while (!process.canReadLine()) {
        if (!process.waitForReadyRead(-1) && !process.canReadLine())
            return {};
    }
    return QString::fromUtf8(process.readLine()).trimmed();
}

} // namespace

// Qt Test runs the private slots as tests and pairs a slot with the _data slot of the same name,
// calling it once per row. Renaming one of a pair without the other breaks that link.
class TestSuiteCoordination : public QObject
{
    Q_OBJECT
private slots:
    // The answers column is the script for the dialogs, in the order the boxes appear; an empty
    // list means a box gets no answer, which counts as closing it. The downloadOffered column
    // stands for two effects at once: the page is opened and the per-user shutdown message is
    // broadcast.
    void installationCheck_data()
    {
        QTest::addColumn<SuiteProgramId>("id");
        QTest::addColumn<QString>("ownName");
        QTest::addColumn<QStringList>("files");
        QTest::addColumn<QStringList>("processes");
        QTest::addColumn<QList<B>>("answers");
        QTest::addColumn<bool>("passes");
        QTest::addColumn<bool>("downloadOffered");

        using P = SuiteProgramId;
        QTest::addRow("complete") << P::Vantor << "" << kAllExecutables << QStringList{} << QList<B>{} << true
                                  << false;
        QTest::addRow("wizard missing is no matter")
            << P::Vantorv << "" << kAllExecutables << QStringList{} << QList<B>{} << true << false;
        QTest::addRow("tray launcher missing, cancel")
            << P::Vantorc << "" << QStringList{"vantorc", "vantori", "vantorv"} << QStringList{} << QList<B>{B::Cancel}
            << false << false;
        QTest::addRow("box closed counts as cancel")
            << P::Vantori << "" << QStringList{"vantori", "vantorc", "vantorv"} << QStringList{} << QList<B>{}
            << false << false;
        QTest::addRow("tray launcher missing, OK")
            << P::Vantorv << "" << QStringList{"vantorc", "vantori", "vantorv"} << QStringList{} << QList<B>{B::OK}
            << false << true;
        // The check also looks past the tray launcher: here "vantori" is the absent one, and the
        // same box appears.
        QTest::addRow("sibling missing for the tray launcher, OK")
            << P::Vantor << "" << QStringList{"vantor", "vantorc", "vantorv"} << QStringList{} << QList<B>{B::OK}
            << false << true;
        // All four official files exist, so the failure comes from the program's own name alone:
        // it runs as "vantor-2.0" rather than "vantor".
        QTest::addRow("tray launcher under another name")
            << P::Vantor << "vantor-2.0" << (kAllExecutables + QStringList{"vantor-2.0"}) << QStringList{}
            << QList<B>{B::OK} << false << true;
        QTest::addRow("utility under its Windows name")
            << P::Vantorc << "Vantorc.exe" << (kAllExecutables + QStringList{"Vantorc.exe"}) << QStringList{}
            << QList<B>{B::OK} << false << true;
        // "vantorc" is listed as running because it is the very program doing the check. One OK is
        // scripted and one box expected, so a request to close the utility would show up as an
        // extra box.
        QTest::addRow("the utility does not wait for itself")
            << P::Vantorc << "" << QStringList{"vantorc", "vantori", "vantorv"} << QStringList{"vantorc"}
            << QList<B>{B::OK} << false << true;
        // The tray launcher does wait for a running utility, but bob's process does not count for
        // alice. Again a single OK leads straight to the download page.
        QTest::addRow("tray launcher: utility of another user is no matter")
            << P::Vantor << "" << QStringList{"vantor", "vantori", "vantorv"} << QStringList{"vantorc:bob"}
            << QList<B>{B::OK} << false << true;
    }
    void installationCheck()
    {
        QFETCH(SuiteProgramId, id);
        QFETCH(QString, ownName);
        QFETCH(QStringList, files);
        QFETCH(QStringList, processes);
        QFETCH(QList<B>, answers);
        QFETCH(bool, passes);
        QFETCH(bool, downloadOffered);

        Suite suite(id, files, ownName);
        addProcesses(suite.processes, processes);
        // The answers have to be queued before the check runs, because the boxes are shown and
        // answered inside that one call.
        for (B answer : answers)
            suite.dialogs.answerMessage(answer);

        QCOMPARE(suite.coordinator->checkInstallation(), passes);

        QList<MessageRequest> boxes;
        if (!passes)
            boxes << box(MessageIcon::Error, kCorrupted, {B::OK, B::Cancel});
        QCOMPARE(suite.dialogs.messages(), boxes);
        // No scripted answer may be left over. Together with the list of boxes this shows that the
        // coordinator asked exactly as often as the row foresees.
        QCOMPARE(suite.dialogs.pendingAnswers(), std::size_t(0));
        QCOMPARE(suite.launcher.starts().size(), 0);
        QCOMPARE(suite.launcher.opened(), downloadOffered ? QStringList{kDefaultDownloadPage} : QStringList{});
        QList<Sent> shutdown;
        // Accepting the box also tells the user's other programs to close. The fields are the
        // message name, two numbers and the sender's handle, here 100 from the suite's bus.
        if (downloadOffered)
            shutdown.append({QStringLiteral("aliceVantorShutdownMessage"), 0, 0, 100});
        QCOMPARE(suite.sent(), shutdown);
    }

    void downloadPageFollowsTheServiceAddress_data()
    {
        QTest::addColumn<QByteArray>("stored");
        QTest::addColumn<QString>("page");
        QTest::addRow("set") << QByteArray("https://mirror.example.net:8443")
                             << "https://mirror.example.net:8443/freeware/Vantor.php";
        // An address with the file scheme is not used; the default page is opened instead.
        QTest::addRow("invalid") << QByteArray("file:///etc/passwd") << kDefaultDownloadPage;
    }
    void downloadPageFollowsTheServiceAddress()
    {
        QFETCH(QByteArray, stored);
        QFETCH(QString, page);
        Suite suite(SuiteProgramId::Vantori, {"vantori"});
        // Stored after the coordinator was built, so the test relies on the address being read
        // when it is needed and not in the constructor. With "vantori" as the sole file, the check
        // is bound to fail and reach the download step.
        suite.settings.putString("UpdateServiceAddress", stored.toStdString());
        suite.dialogs.answerMessage(B::OK);
        QVERIFY(!suite.coordinator->checkInstallation());
        QCOMPARE(suite.launcher.opened(), QStringList{page});
    }

    // The tray launcher on OK: as long as the configuration utility runs for
    // this user, it asks to close it first.
    void trayWaitsForConfigurationUtility_data()
    {
        // The utility is looked for again after each OK. With runningFor 3, the answers are true,
        // true, true, false, which gives three boxes and then the page. With 5 and the answers OK
        // and Cancel, the second box ends it: no page is opened and nothing is broadcast.
        QTest::addColumn<int>("runningFor");
        QTest::addColumn<QList<B>>("waitAnswers");
        QTest::addColumn<int>("waitBoxes");
        QTest::addColumn<bool>("downloadOffered");
        QTest::addRow("not running") << 0 << QList<B>{} << 0 << true;
        QTest::addRow("closed after the first request") << 1 << QList<B>{B::OK} << 1 << true;
        QTest::addRow("OK while still running asks again") << 3 << QList<B>{B::OK, B::OK, B::OK} << 3 << true;
        QTest::addRow("cancel ends") << 5 << QList<B>{B::OK, B::Cancel} << 2 << false;
        QTest::addRow("closing the box ends") << 5 << QList<B>{} << 1 << false;
    }
    void trayWaitsForConfigurationUtility()
    {
        QFETCH(int, runningFor);
        QFETCH(QList<B>, waitAnswers);
        QFETCH(int, waitBoxes);
        QFETCH(bool, downloadOffered);

        // Declared before the suite so that it is destroyed after the coordinator that refers to
        // it.
        ClosingUtilityFinder finder(runningFor);
        Suite suite(SuiteProgramId::Vantor, {"vantor", "vantorc"}, QString(), &finder);
        // This OK goes to the box about the corrupted installation; the answers queued after it go
        // to the requests to close the utility.
        suite.dialogs.answerMessage(B::OK);
        for (B answer : waitAnswers)
            suite.dialogs.answerMessage(answer);

        QVERIFY(!suite.coordinator->checkInstallation());

        QList<MessageRequest> boxes{box(MessageIcon::Error, kCorrupted, {B::OK, B::Cancel})};
        for (int i = 0; i < waitBoxes; ++i)
            boxes << box(MessageIcon::Information, kCloseUtility, {B::OK, B::Cancel});
        QCOMPARE(suite.dialogs.messages(), boxes);
        QCOMPARE(suite.launcher.opened(), downloadOffered ? QStringList{kDefaultDownloadPage} : QStringList{});
        // Cancelling the wait must also hold back the shutdown broadcast, not just the page.
        QCOMPARE(suite.sent().size(), downloadOffered ? 1 : 0);
    }

    void startConditions_data()
    {
        // An empty error means that no box is expected. The lockHeld column tells whether this
        // start still owns the lock after the call, which in these rows is the case just when the
        // lock was acquired and the verdict is Run.
        QTest::addColumn<SuiteProgramId>("id");
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QStringList>("processes");
        QTest::addColumn<Lock>("lockAnswer");
        QTest::addColumn<Verdict>("verdict");
        QTest::addColumn<QString>("error");
        QTest::addColumn<QList<Sent>>("sent");
        QTest::addColumn<bool>("lockHeld");

        using P = SuiteProgramId;
        const QStringList tray{"vantor"};
        const QStringList none;
        const QString c = qs(kStandaloneC);
        const QString i = qs(kStandaloneI);
        const QString v = qs(kStandaloneV);
        const QList<Sent> quiet;
        // Configuration utility: arguments and tray launcher first, then the lock.
        QTest::addRow("c: runs") << P::Vantorc << QStringList{"-open", "/x.vxf"} << tray << Lock::Acquired
                                 << Verdict::Run << "" << quiet << true;
        QTest::addRow("c: no arguments") << P::Vantorc << QStringList{} << tray << Lock::Acquired << Verdict::Refused
                                         << c << quiet << false;
        QTest::addRow("c: wrong switch") << P::Vantorc << QStringList{"-show", "x"} << tray << Lock::Acquired
                                         << Verdict::Refused << c << quiet << false;
        QTest::addRow("c: tray launcher not running")
            << P::Vantorc << QStringList{"-open", "-new_file"} << none << Lock::Acquired << Verdict::Refused << c
            << quiet << false;
        QTest::addRow("c: tray launcher of another user only")
            << P::Vantorc << QStringList{"-open", "-new_file"} << QStringList{"vantor:bob"} << Lock::Acquired
            << Verdict::Refused << c << quiet << false;
        // Both names begin with "vantor", so matching by prefix would let this start through. The
        // whole name has to agree.
        QTest::addRow("c: only a look-alike runs")
            << P::Vantorc << QStringList{"-open", "-new_file"} << QStringList{"vantorv", "vantor-old"}
            << Lock::Acquired << Verdict::Refused << c << quiet << false;
        // Process names are compared without regard to letter case, so "VANTOR" counts as the tray
        // launcher.
        QTest::addRow("c: tray launcher name in other letter case")
            << P::Vantorc << QStringList{"-open", "-new_file"} << QStringList{"VANTOR"} << Lock::Acquired
            << Verdict::Run << "" << quiet << true;
        // The message carries two zeros: the file named on the command line is not passed to the
        // running copy.
        QTest::addRow("c: second start hands over")
            << P::Vantorc << QStringList{"-open", "/x.vxf"} << tray << Lock::HeldByOther << Verdict::HandedOver << ""
            << QList<Sent>{{"aliceVantorConfigMessage", 0, 0, 100}} << false;
        // The same held lock as in the row before, but the arguments are judged first, so the
        // start is refused and nothing is broadcast.
        QTest::addRow("c: second start without arguments is refused")
            << P::Vantorc << QStringList{} << tray << Lock::HeldByOther << Verdict::Refused << c << quiet << false;
        // A lock that cannot be had at all is not the same as one held by another copy: the
        // program runs without it, hence Run together with a lock that is not held.
        QTest::addRow("c: no lock to be had runs")
            << P::Vantorc << QStringList{"-open", "/x.vxf"} << tray << Lock::Unavailable << Verdict::Run << ""
            << quiet << false;
        // Adapter details: the lock first, then arguments and tray launcher.
        QTest::addRow("i: runs") << P::Vantori << QStringList{"-show", "3"} << tray << Lock::Acquired << Verdict::Run
                                 << "" << quiet << true;
        // The lock was taken before the arguments were judged, so a refusal has to release it
        // again; lockHeld false checks that.
        QTest::addRow("i: no arguments gives the lock back")
            << P::Vantori << QStringList{} << tray << Lock::Acquired << Verdict::Refused << i << quiet << false;
        QTest::addRow("i: index missing") << P::Vantori << QStringList{"-show"} << tray << Lock::Acquired
                                          << Verdict::Refused << i << quiet << false;
        QTest::addRow("i: one argument too many") << P::Vantori << QStringList{"-show", "3", "4"} << tray
                                                  << Lock::Acquired << Verdict::Refused << i << quiet << false;
        QTest::addRow("i: tray launcher not running")
            << P::Vantori << QStringList{"-show", "3"} << none << Lock::Acquired << Verdict::Refused << i << quiet
            << false;
        QTest::addRow("i: tray launcher of another user only")
            << P::Vantori << QStringList{"-show", "3"} << QStringList{"vantor:bob"} << Lock::Acquired
            << Verdict::Refused << i << quiet << false;
        // The index argument "7" travels as the second number of the message, so the running copy
        // can show that adapter.
        QTest::addRow("i: second start hands the index over")
            << P::Vantori << QStringList{"-show", "7"} << tray << Lock::HeldByOther << Verdict::HandedOver << ""
            << QList<Sent>{{"aliceVantorIPMessage", 0, 7, 100}} << false;
        // With the lock held elsewhere, neither the unknown switch nor the absent tray launcher
        // matters. The number is taken from the second argument, giving 12.
        QTest::addRow("i: second start hands over before looking further")
            << P::Vantori << QStringList{"-x", "12"} << none << Lock::HeldByOther << Verdict::HandedOver << ""
            << QList<Sent>{{"aliceVantorIPMessage", 0, 12, 100}} << false;
        // The tray launcher runs: the box names what was wrong, not a standalone start.
        QTest::addRow("i: second start without a number is refused")
            << P::Vantori << QStringList{"-show", "eth0"} << tray << Lock::HeldByOther << Verdict::Refused
            << QStringLiteral("ERROR: \"eth0\" is not the number of a network adapter.") << quiet << false;
        // The euro sign is missing from Latin-1 but present in Windows-1252, so the name must come
        // through the conversion of the box text unharmed.
        QTest::addRow("i: second start with a name outside Latin-1")
            << P::Vantori << QStringList{"-show", QStringLiteral("caf\u00e9 \u20ac")} << tray << Lock::HeldByOther
            << Verdict::Refused << QStringLiteral("ERROR: \"caf\u00e9 \u20ac\" is not the number of a network adapter.")
            << quiet << false;
        QTest::addRow("i: second start without an index is refused")
            << P::Vantori << QStringList{} << tray << Lock::HeldByOther << Verdict::Refused
            << QStringLiteral("ERROR: No network adapter number was given after \"-show\".") << quiet << false;
        // Version details: like the adapter details, the lock first.
        QTest::addRow("v: runs") << P::Vantorv << QStringList{"-show"} << tray << Lock::Acquired << Verdict::Run << ""
                                 << quiet << true;
        QTest::addRow("v: no arguments") << P::Vantorv << QStringList{} << tray << Lock::Acquired << Verdict::Refused
                                         << v << quiet << false;
        // Unlike process names, switches are compared with their letter case: "-Show" is not
        // "-show".
        QTest::addRow("v: wrong argument") << P::Vantorv << QStringList{"-Show"} << tray << Lock::Acquired
                                           << Verdict::Refused << v << quiet << false;
        QTest::addRow("v: tray launcher not running")
            << P::Vantorv << QStringList{"-show"} << none << Lock::Acquired << Verdict::Refused << v << quiet << false;
        QTest::addRow("v: tray launcher of another user only")
            << P::Vantorv << QStringList{"-show"} << QStringList{"vantor:bob"} << Lock::Acquired << Verdict::Refused
            << v << quiet << false;
        QTest::addRow("v: second start hands over")
            << P::Vantorv << QStringList{"-show"} << tray << Lock::HeldByOther << Verdict::HandedOver << ""
            << QList<Sent>{{"aliceVantorVerMessage", 0, 0, 100}} << false;
        // This message carries no value from the command line, so there is nothing in the
        // arguments that could stop the handover. For the adapter details a missing index does
        // stop it.
        QTest::addRow("v: second start hands over whatever its arguments")
            << P::Vantorv << QStringList{} << none << Lock::HeldByOther << Verdict::HandedOver << ""
            << QList<Sent>{{"aliceVantorVerMessage", 0, 0, 100}} << false;
    }
    void startConditions()
    {
        QFETCH(SuiteProgramId, id);
        QFETCH(QStringList, arguments);
        QFETCH(QStringList, processes);
        QFETCH(Lock, lockAnswer);
        QFETCH(Verdict, verdict);
        QFETCH(QString, error);
        QFETCH(QList<Sent>, sent);
        QFETCH(bool, lockHeld);

        // All executables are present, so a refusal here comes from the start conditions and not
        // from an incomplete folder.
        Suite suite(id, kAllExecutables);
        addProcesses(suite.processes, processes);
        FakeInstanceLock lock(lockAnswer);

        QCOMPARE(suite.coordinator->checkStartConditions(arguments, lock), verdict);

        QList<MessageRequest> boxes;
        // The table holds Unicode text while a box carries bytes, so the expected text is
        // converted to Windows-1252 before comparing.
        if (!error.isEmpty())
            boxes << errorBox(toWindows1252(error));
        QCOMPARE(suite.dialogs.messages(), boxes);
        QCOMPARE(suite.sent(), sent);
        QCOMPARE(lock.held(), lockHeld);
        // Zero is allowed because some starts are refused before the lock is tried. A second
        // attempt within one call is not.
        QVERIFY(lock.attempts() <= 1);
        QCOMPARE(suite.launcher.starts().size(), 0);
    }

    void dependentStartRegistersThenChecksInstallation()
    {
        // The file "vantor" is missing although a process of that name runs. The start conditions
        // would therefore be met, and the refusal can come from the installation check alone.
        Suite suite(SuiteProgramId::Vantori, {"vantori", "vantorc", "vantorv"});
        suite.processes.addProcess(QStringLiteral("vantor"), kUser);
        FakeInstanceLock lock;
        QCOMPARE(suite.coordinator->startDependentProgram({"-show", "3"}, lock), Verdict::Refused);
        // The lock was not touched, so the installation check comes before the start conditions.
        // The registrations checked next exist in spite of the refusal, so they were made before
        // the check.
        QCOMPARE(lock.attempts(), 0);
        QVERIFY(suite.bus.isRegistered(QStringLiteral("VantorShutdownMessage")));
        QVERIFY(suite.bus.isRegistered(QStringLiteral("aliceVantorShutdownMessage")));
        QVERIFY(suite.bus.isRegistered(QStringLiteral("aliceVantorIPMessage")));
        QCOMPARE(suite.dialogs.messages(), (QList<MessageRequest>{box(MessageIcon::Error, kCorrupted,
                                                                      {B::OK, B::Cancel})}));

        // Creates the missing executable; the temporary QFile closes it at the end of the
        // statement. The same coordinator is then started again, so registering its messages a
        // second time must do no harm.
        QFile(suite.folder + QStringLiteral("vantor")).open(QIODevice::WriteOnly);
        // Forgets the box of the first call, so that the count below speaks for the second call
        // alone.
        suite.dialogs.clear();
        QCOMPARE(suite.coordinator->startDependentProgram({"-show", "3"}, lock), Verdict::Run);
        QVERIFY(lock.held());
        QCOMPARE(suite.dialogs.messages().size(), 0);
    }

    // The tray launcher opening the others: signal a running copy, else start
    // it, else say that it is missing.
    void openPrograms_data()
    {
        // At most one start is expected per row: started and parameters describe it, and an empty
        // started means that none may happen. An empty error means no box.
        QTest::addColumn<SuiteProgramId>("target");
        QTest::addColumn<int>("parameter"); // adapter index, or 1 for a user-requested check
        QTest::addColumn<QStringList>("processes");
        QTest::addColumn<QStringList>("files");
        QTest::addColumn<QByteArray>("lastFile");
        QTest::addColumn<QList<Sent>>("sent");
        QTest::addColumn<QString>("started");    // executable, relative to the folder
        QTest::addColumn<QString>("parameters"); // of the start
        QTest::addColumn<QString>("error");

        using P = SuiteProgramId;
        const QList<Sent> quiet;
        QTest::addRow("utility running") << P::Vantorc << 0 << QStringList{"vantorc"} << kAllExecutables
                                         << QByteArray("/t/a.vxf")
                                         << QList<Sent>{{"aliceVantorConfigMessage", 0, 0, 100}} << "" << "" << "";
        // The parameters are one string, not a list, and the blank in "My Trees" stands there
        // without quotes.
        QTest::addRow("utility started on the last file")
            << P::Vantorc << 0 << QStringList{} << kAllExecutables << QByteArray("/home/alice/My Trees/a.vxf")
            << quiet << "vantorc" << "-open /home/alice/My Trees/a.vxf" << "";
        // "LastVXFFile" holds the file system's bytes (UTF-8), any script.
        QTest::addRow("utility started on a name outside ASCII")
            << P::Vantorc << 0 << QStringList{} << kAllExecutables
            << QStringLiteral("/t/caf\u00e9 \u041f\u0440\u043e\u0435\u043a\u0442\u044b \U0001F680.vxf").toUtf8() << quiet
            << "vantorc" << QStringLiteral("-open /t/caf\u00e9 \u041f\u0440\u043e\u0435\u043a\u0442\u044b \U0001F680.vxf") << "";
        // The placeholder "-new_file" fills the second argument, so the command line has the form
        // "-open" plus one value that the utility's start conditions accept.
        QTest::addRow("utility started without a last file")
            << P::Vantorc << 0 << QStringList{} << kAllExecutables << QByteArray() << quiet << "vantorc"
            << "-open -new_file" << "";
        QTest::addRow("utility of another user is not signalled")
            << P::Vantorc << 0 << QStringList{"vantorc:bob"} << kAllExecutables << QByteArray() << quiet
            << "vantorc" << "-open -new_file" << "";
        QTest::addRow("utility missing") << P::Vantorc << 0 << QStringList{} << QStringList{"vantor"} << QByteArray()
                                         << quiet << "" << "" << "ERROR: File Vantorc.exe not found.";
        QTest::addRow("adapter details running")
            << P::Vantori << 12 << QStringList{"vantori"} << kAllExecutables << QByteArray()
            << QList<Sent>{{"aliceVantorIPMessage", 0, 12, 100}} << "" << "" << "";
        // The index is turned into text for the command line, "-show 12", the same form the
        // adapter details demand when they start.
        QTest::addRow("adapter details started") << P::Vantori << 12 << QStringList{} << kAllExecutables
                                                 << QByteArray() << quiet << "vantori" << "-show 12" << "";
        QTest::addRow("adapter details missing") << P::Vantori << 12 << QStringList{} << QStringList{"vantor"}
                                                 << QByteArray() << quiet << "" << ""
                                                 << "ERROR: Vantor cannot find Vantori.exe";
        // The second number tells a running copy whether the user asked for the check: 1 here, 0
        // for the automatic one in the next row.
        QTest::addRow("version details running, user asked")
            << P::Vantorv << 1 << QStringList{"vantorv"} << kAllExecutables << QByteArray()
            << QList<Sent>{{"aliceVantorVerMessage", 0, 1, 100}} << "" << "" << "";
        QTest::addRow("version details running, automatic check")
            << P::Vantorv << 0 << QStringList{"vantorv"} << kAllExecutables << QByteArray()
            << QList<Sent>{{"aliceVantorVerMessage", 0, 0, 100}} << "" << "" << "";
        // A fresh start gets "-show" alone even though the user asked, since the version details
        // refuse any other argument list in the start conditions above.
        QTest::addRow("version details started") << P::Vantorv << 1 << QStringList{} << kAllExecutables
                                                 << QByteArray() << quiet << "vantorv" << "-show" << "";
        QTest::addRow("version details missing") << P::Vantorv << 0 << QStringList{} << QStringList{"vantor"}
                                                 << QByteArray() << quiet << "" << ""
                                                 << "ERROR: Vantor cannot find Vantorv.exe";
    }
    void openPrograms()
    {
        QFETCH(SuiteProgramId, target);
        QFETCH(int, parameter);
        QFETCH(QStringList, processes);
        QFETCH(QStringList, files);
        QFETCH(QByteArray, lastFile);
        QFETCH(QList<Sent>, sent);
        QFETCH(QString, started);
        QFETCH(QString, parameters);
        QFETCH(QString, error);

        Suite suite(SuiteProgramId::Vantor, files);
        addProcesses(suite.processes, processes);
        // For an empty value the setting stays absent instead of being stored as an empty string.
        if (!lastFile.isEmpty())
            suite.settings.putString("LastVXFFile", lastFile.toStdString());

        switch (target) {
        case SuiteProgramId::Vantorc:
            suite.coordinator->openConfigurationUtility();
            break;
        case SuiteProgramId::Vantori:
            suite.coordinator->openAdapterDetails(parameter);
            break;
        // Covers Vantorv, the remaining target in the table. The parameter column is shared with
        // the adapter index, so it is turned into a yes or no here.
        default:
            suite.coordinator->openVersionDetails(parameter == 1);
            break;
        }

        QCOMPARE(suite.sent(), sent);
        QList<RecordingProgramLauncher::Start> starts;
        if (!started.isEmpty())
            starts.append({suite.folder + started, parameters});
        QCOMPARE(suite.launcher.starts(), starts);
        QList<MessageRequest> boxes;
        if (!error.isEmpty())
            boxes << errorBox(error.toStdString());
        QCOMPARE(suite.dialogs.messages(), boxes);
    }

    void aFolderIsNoExecutable()
    {
        Suite suite(SuiteProgramId::Vantor, {"vantor"});
        // The name exists in the installation folder, but as a directory. Testing for mere
        // existence would try to start it; the coordinator has to treat it as missing.
        QVERIFY(QDir(suite.folder).mkdir(QStringLiteral("vantorc")));
        suite.coordinator->openConfigurationUtility();
        QCOMPARE(suite.launcher.starts().size(), 0);
        QCOMPARE(suite.dialogs.messages(), QList<MessageRequest>{errorBox("ERROR: File Vantorc.exe not found.")});
    }

    // Vantorc after its closing was cancelled.
    void trayLauncherStartedAgain_data()
    {
        QTest::addColumn<QStringList>("processes");
        QTest::addColumn<bool>("started");
        // The return value says whether a start was made. A running "vantorv" or bob's "vantor"
        // does not stand in for alice's tray launcher, so both lead to a start.
        QTest::addRow("running") << QStringList{"vantor"} << false;
        QTest::addRow("not running") << QStringList{"vantorv"} << true;
        QTest::addRow("running for another user only") << QStringList{"vantor:bob"} << true;
    }
    void trayLauncherStartedAgain()
    {
        QFETCH(QStringList, processes);
        QFETCH(bool, started);
        Suite suite(SuiteProgramId::Vantorc, kAllExecutables);
        addProcesses(suite.processes, processes);
        QCOMPARE(suite.coordinator->startTrayLauncherUnlessRunning(), started);
        QList<RecordingProgramLauncher::Start> starts;
        if (started)
            starts.append({suite.folder + QStringLiteral("vantor"), QString()});
        QCOMPARE(suite.launcher.starts(), starts);
    }

    void shutdownListener_data()
    {
        QTest::addColumn<QString>("senderUser");
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("fromListener"); // sent with the listener's own handle
        QTest::addColumn<bool>("heard");
        // The plain name reaches every user's listener, the prefixed one just the user it names. A
        // message carrying the listener's own handle is ignored, so a program does not close on
        // its own broadcast.
        QTest::addRow("plain") << "alice" << "VantorShutdownMessage" << false << true;
        QTest::addRow("plain from another user") << "bob" << "VantorShutdownMessage" << false << true;
        QTest::addRow("per user") << "alice" << "aliceVantorShutdownMessage" << false << true;
        QTest::addRow("another user's") << "bob" << "bobVantorShutdownMessage" << false << false;
        QTest::addRow("own broadcast") << "alice" << "aliceVantorShutdownMessage" << true << false;
        QTest::addRow("another message") << "alice" << "aliceVantorConfigMessage" << false << false;
    }
    void shutdownListener()
    {
        QFETCH(QString, senderUser);
        QFETCH(QString, name);
        QFETCH(bool, fromListener);
        QFETCH(bool, heard);

        FakeMessageHub hub;
        // Both buses hang on one hub, and their handles differ (200 and 300), so that the listener
        // can tell its own messages from those of the sender.
        FakeMessageBus listenerBus(hub, kUser, 200);
        FakeMessageBus sender(hub, senderUser, 300);
        // Registers the name with alice's prefix, which lets the marker sent below arrive at this
        // bus. It has to happen before the broadcasts.
        listenerBus.registerUserMessage(QStringLiteral("VantorConfigMessage"));
        ShutdownListener listener(listenerBus);
        QSignalSpy spy(&listener, &ShutdownListener::shutdownRequested);

        // The first number stands for the sender's handle. Putting 200 there makes the message
        // look like the listener's own, although another bus sends it.
        sender.broadcast(name, fromListener ? listenerBus.ownHandle() : 0, 0);
        // A marker after it: once the marker arrived, so did the message.
        QSignalSpy received(&listenerBus, &MessageBus::received);
        sender.broadcast(QStringLiteral("aliceVantorConfigMessage"), 0, 99);
        // The value 99 sets the marker apart from the row that sends the same message name with 0.
        // Waiting for it lets the rows that expect silence be judged without an arbitrary delay.
        QTRY_VERIFY(!received.isEmpty() && received.last().at(2).toLongLong() == 99);
        QCOMPARE(spy.count(), heard ? 1 : 0);
    }

    // Real processes: a running copy holds the lock; a second start hands
    // its request over on the session bus and ends; the per-user shutdown
    // message closes every copy of the user.
    void secondStartHandsOverToTheRunningCopy_data()
    {
        QTest::addColumn<QString>("executable");
        QTest::addColumn<QStringList>("firstArguments");
        QTest::addColumn<QStringList>("secondArguments");
        QTest::addColumn<QString>("handedOver"); // after the user name
        QTest::addRow("configuration utility")
            << "vantorc" << QStringList{"-open", "-new_file"} << QStringList{"-open", "x"} << "VantorConfigMessage 0 0";
        QTest::addRow("adapter details") << "vantori" << QStringList{"-show", "1"} << QStringList{"-show", "42"}
                                         << "VantorIPMessage 0 42";
        QTest::addRow("version details") << "vantorv" << QStringList{"-show"} << QStringList{"-show"}
                                         << "VantorVerMessage 0 0";
    }
    void secondStartHandsOverToTheRunningCopy()
    {
        QFETCH(QString, executable);
        QFETCH(QStringList, firstArguments);
        QFETCH(QStringList, secondArguments);
        QFETCH(QString, handedOver);

        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        // One probe binary is copied under all four names, which gives the processes a complete
        // installation folder and the process names they look for.
        for (const QString &name : kAllExecutables)
            QVERIFY(QFile::copy(QStringLiteral(VANTOR_SUITEPROBE), dir.filePath(name)));
        const QString home = dir.filePath(QStringLiteral("home"));
        const QString runtime = dir.filePath(QStringLiteral("run"));
        QVERIFY(QDir().mkpath(home));
        QVERIFY(QDir().mkpath(runtime));
        // The XDG rules want the runtime directory to be accessible to its owner alone.
        QVERIFY(QFile::setPermissions(runtime, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        // Starts from the inherited environment, so the children share the session bus of this
        // test, and then redirects home, runtime, configuration and data folders into the
        // temporary directory to keep the user's real files out of it.
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("HOME"), home);
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime);
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), home + QStringLiteral("/.config"));
        env.insert(QStringLiteral("XDG_DATA_HOME"), home + QStringLiteral("/.local/share"));
        const auto start = [&](QProcess &process, const QString &name, const QStringList &arguments) {
            process.setProcessEnvironment(env);
            // Error output goes straight to the test's own, which leaves standard output to the
            // status lines that readLine and the comparisons rely on.
            process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
            process.start(dir.filePath(name), arguments);
        };

        QProcess tray;
        start(tray, QStringLiteral("vantor"), {});
        // Waiting for this line matters: the dependent programs refuse to start unless they find
        // the tray launcher running.
        QCOMPARE(readLine(tray), QStringLiteral("ready"));
        QProcess first;
        start(first, executable, firstArguments);
        // The first copy must report before the second is started, or the second could win the
        // lock and the roles would be swapped.
        QCOMPARE(readLine(first), QStringLiteral("running"));

        QProcess second;
        start(second, executable, secondArguments);
        QVERIFY(second.waitForFinished(-1));
        QCOMPARE(QString::fromUtf8(second.readAllStandardOutput()).trimmed(), QStringLiteral("handed over"));
        QCOMPARE(second.exitStatus(), QProcess::NormalExit);
        QCOMPARE(second.exitCode(), 0);

        // Real processes act for the account that runs the test, so the message prefix comes from
        // the system here and not from kUser.
        const QString user = LinuxSystemInfo().userName();
        // For the adapter details the second start passes "-show 42", and the first copy must
        // print the user name followed by "VantorIPMessage 0 42".
        QCOMPARE(readLine(first), user + handedOver);

        DBusMessageBus bus(user);
        bus.broadcast(user + QStringLiteral("VantorShutdownMessage"), 0, 0);
        // A single broadcast has to reach both processes; reading one line from each proves it
        // before their ends are awaited.
        QCOMPARE(readLine(first), QStringLiteral("shutdown"));
        QCOMPARE(readLine(tray), QStringLiteral("shutdown"));
        QVERIFY(first.waitForFinished(-1));
        QVERIFY(tray.waitForFinished(-1));
        QCOMPARE(first.exitCode(), 0);
        QCOMPARE(tray.exitCode(), 0);
    }
};

int main(int argc, char **argv)
{
    // Has to come first, before the application object and any use of D-Bus, so that this process
    // and the children it starts work on the private bus.
    vantor::test::ReexecOnPrivateSessionBus(argc, argv);
    QCoreApplication app(argc, argv);
    TestSuiteCoordination test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_suitecoordination.moc"
