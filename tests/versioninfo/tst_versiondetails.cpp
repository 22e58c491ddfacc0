// SPDX-License-Identifier: GPL-3.0-or-later
// Vantorv's window on fake services: versions, comparisons, links, install
// flows, refresh, messages and the layout of its status bar.
#include "versioninfo/VersionDetailsWindow.h"

#include "core/MemorySettingsStore.h"
#include "core/SuitePrograms.h"
#include "services/EndOfSupportMarker.h"
#include "platform/registry/MemoryRegistryStore.h"
#include "tests/support/FileNameTable.h"
#include "tests/support/FakeFileVersionReader.h"
#include "tests/support/FakeMessageBus.h"
#include "tests/support/FakeProcessFinder.h"
#include "tests/support/FakeSystemInfo.h"
#include "tests/support/JapaneseTranslation.h"
#include "tests/support/FileBytes.h"
#include "tests/support/RecordingProgramLauncher.h"
#include "tests/support/ScriptedDialogService.h"
#include "versioninfo/LinkLabel.h"

#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

#include <optional>

using namespace vantor;

namespace {

// The fake system info and the fake bus both take this name. A process owned by it counts as the
// user's own, while one owned by "bob" belongs to someone else, and expected message names start
// with it.
const QString kUser = QStringLiteral("alice");
// Includes a scheme and a port on purpose: links are expected to keep both, while the group box
// title drops only the scheme.
const std::string kSite = "http://127.0.0.1:8765";
// What the memo holds before any change log is shown. Tests compare with it to tell a reset memo
// from one still showing a log.
const QString kMemoStart = QStringLiteral("Click on \"Show details\" links to read about the latest changes.");

// Builds the stored service answer, with only the three versions variable. The download ids 11, 22
// and 33 differ, so an opened address tells which product was chosen. The Vantor section has no
// lines after its id, so its change log counts as missing, and the other two have text to show.
std::string answerWith(const std::string &teraTerm, const std::string &vantor, const std::string &penwright)
{
    return normalizeResponse("[TeraTerm]\nVersion=" + teraTerm +
                             "\nReleased=2026-01-10\nDownloadId=11\nTT fix one\nTT fix two\n\n[/TeraTerm]\n"
                             "[Vantor]\nVersion=" + vantor + "\nReleased=2026-02-20\nDownloadId=22\n[/Vantor]\n"
                             "[Penwright]\nVersion=" + penwright +
                             "\nReleased=2026-03-30\nDownloadId=33\nPW news\n[/Penwright]\n");
}

// One complete set of fakes around one window. Member order matters: the marker is built on the
// registry and the bus on the hub, so each must come after what it uses.
struct Rig {
    QTemporaryDir dir;
    MemorySettingsStore settings;
    MemoryRegistryStore registry;
    EndOfSupportMarker marker{registry};
    FakeMessageHub hub;
    FakeMessageBus bus{hub, kUser, 300};
    ScriptedDialogService dialogs;
    FakeSystemInfo system;
    RecordingProgramLauncher launcher;
    FakeFileVersionReader versions;
    FakeProcessFinder processes;
    // Declared last, so it is destroyed before the fakes it was built on. Null until create()
    // runs.
    std::unique_ptr<VersionDetailsWindow> window;

    // Sets up a machine where all three programs are found. A test changes settings, versions,
    // processes or the marker afterwards and then calls create(), so it states only what differs
    // from this normal case.
    Rig()
    {
        system.setUserName(kUser);
        system.setProgramFolder(path("inst/"));
        system.setProgramPath(path("inst/vantorv"));
        // Real files are needed because the existence check in create() looks at the disk. Their
        // content is irrelevant, as versions come from the fake reader.
        writeFile(path("inst/vantor"), "x");
        writeFile(path("tt/ttermpro.exe"), "x");
        writeFile(path("pw/penwright.exe"), "x");
        settings.putString("Path2TeraTerm", path("tt/ttermpro.exe").toStdString());
        settings.putString("Path2Penwright", path("pw/penwright.exe").toStdString());
        settings.putString("UpdateServiceAddress", kSite);
        // The four numbers are major, minor, release and build. Parts that are zero are left out
        // of the shown text: {4, 82, 0, 0} reads "4.82" and {1, 2, 0, 57} reads "1.2.57".
        versions.setVersion(path("tt/ttermpro.exe"), {4, 82, 0, 0});
        versions.setVersion(path("inst/vantor"), {2, 9, 5, 0});
        versions.setVersion(path("pw/penwright.exe"), {1, 2, 0, 57});
    }
    QString path(const QString &relative) const { return dir.filePath(relative); }

    // Builds and loads the window from what the fakes hold at this moment. Later changes to the
    // settings or the marker show up only after a reload message. Call it before text(), bold() or
    // enabled(), which use the window without a null check.
    VersionDetailsWindow &create()
    {
        SettingsEnvironment env;
        // isFile() rather than exists(), so a folder with a program's name does not pass for the
        // program.
        env.fileExists = [](const std::string &p) { return QFileInfo(QString::fromStdString(p)).isFile(); };
        const VersionDetailsServices services{settings, env,    versions, &marker, processes,
                                              system,   launcher, bus,    dialogs};
        window = std::make_unique<VersionDetailsWindow>(services);
        window->load();
        return *window;
    }
    QString text(const char *name) const { return window->label(name)->text(); }
    bool bold(const char *name) const { return window->label(name)->font().bold(); }
    bool enabled(const char *name) const { return window->link(name)->isEnabled(); }
    // Names of the messages sent through the hub, in sending order and without their arguments.
    QStringList sentNames() const
    {
        QStringList out;
        for (const FakeMessageHub::Sent &m : hub.sent())
            out << m.name;
        return out;
    }
};

} // namespace

// Qt Test runs each private slot as a test, and a slot with the suffix _data supplies the rows for
// the slot of the same name. Every test that needs a window builds its own Rig, so nothing carries
// over between tests or rows.
class TestVersionDetails : public QObject
{
    Q_OBJECT
private slots:
    // The window as it opens with no stored service answer: installed versions are known,
    // published ones are not.
    void windowTexts()
    {
        Rig rig;
        VersionDetailsWindow &w = rig.create();
        QCOMPARE(w.windowTitle(), QStringLiteral("Vantor:  Version Details"));
        QCOMPARE(w.minimumHeight(), 419);
        QCOMPARE(w.width(), 539);
        // The blanks around the title are part of the expected text, since the comparison is
        // exact.
        QCOMPARE(w.findChild<QGroupBox *>(QStringLiteral("gbInstalled"))->title(), QStringLiteral(" Installed Versions  "));
        QCOMPARE(w.findChild<QGroupBox *>(QStringLiteral("gbLatest"))->title(),
                 QStringLiteral(" The Latest Versions on 127.0.0.1:8765"));
        QCOMPARE(w.memoText(), kMemoStart);
        for (const char *name : {"lbTTPNewVersion", "lbVXFNewVersion", "lbEDTNewVersion"})
            QCOMPARE(rig.text(name), QStringLiteral("Unknown"));
        QCOMPARE(rig.text("lbTTPversion"), QStringLiteral("4.82"));
        QCOMPARE(rig.text("lbVXFversion"), QStringLiteral("2.9.5"));
        QCOMPARE(rig.text("lbEDTversion"), QStringLiteral("1.2.57"));
        QCOMPARE(rig.window->link("lbTTPShowDetails")->text(), QStringLiteral("Show details"));
        QCOMPARE(rig.window->link("lbTTPInstall")->text(), QStringLiteral("Install"));
        QCOMPARE(rig.window->link("lbWarningUpgrade")->text(),
                 QStringLiteral("Click here to learn about the latest editions of Vantor"));
        QCOMPARE(rig.window->link("lbWarningUpgrade")->toolTip(),
                 QStringLiteral("http://127.0.0.1:8765/vantor-editions.html"));
        // The warning has its text even while its panel is hidden, as checked further down, so
        // showing the panel later needs no new text.
        QCOMPARE(rig.text("lbWarning"),
                 QStringLiteral("You are using old version of Vantor that has reached the end of development and support."));
        // warningPanelLayout() searches the drawn pixels for this same colour, so a change to it
        // must be made in both tests.
        QCOMPARE(rig.window->link("lbTTPInstall")->palette().color(QPalette::Active, QPalette::WindowText), QColor(56, 74, 136));
        QCOMPARE(rig.window->link("lbTTPInstall")->cursor().shape(), Qt::PointingHandCursor);
        QVERIFY(!w.isWarningShown());
        // Nothing stored yet: no download offered.
        for (const char *name : {"lbTTPInstall", "lbVXFInstall", "lbEDTInstall"})
            QVERIFY(!rig.enabled(name));
    }

    // The first four columns are the installed version, then the published text. A newer installed
    // version is bold, a newer published one enables Install, and equal versions do neither.
    void comparison_data()
    {
        QTest::addColumn<int>("major");
        QTest::addColumn<int>("minor");
        QTest::addColumn<int>("release");
        QTest::addColumn<int>("build");
        QTest::addColumn<QString>("latest");
        QTest::addColumn<QString>("installedText");
        QTest::addColumn<bool>("installedBold");
        QTest::addColumn<bool>("installEnabled");
        QTest::addRow("4.82 and 4.82") << 4 << 82 << 0 << 0 << "4.82" << "4.82" << false << false;
        // Parts are compared as numbers: 10 is greater than 9, so 2.10 is newer. Compared as text,
        // "2.10" would sort before "2.9.6" and no install would be offered.
        QTest::addRow("2.9.6 and 2.10") << 2 << 9 << 6 << 0 << "2.10" << "2.9.6" << false << true;
        QTest::addRow("installed newer") << 4 << 90 << 0 << 0 << "4.82" << "4.90" << true << false;
        // The zero minor part is dropped from the text, which leaves "2.1", and that equals the
        // published "2.1".
        QTest::addRow("2.0.1.0 shown as 2.1, same") << 2 << 0 << 1 << 0 << "2.1" << "2.1" << false << false;
        QTest::addRow("2.0.1.0 shown as 2.1, compared as 2.1") << 2 << 0 << 1 << 0 << "2.0.2" << "2.1" << true << false;
        // With the zero release left out, the build moves up to third place and 57 is compared
        // with 58.
        QTest::addRow("build without release") << 1 << 2 << 0 << 57 << "1.2.58" << "1.2.57" << false << true;
        // Four zeros mean that no version is known. Such a program ranks below the published 1.0,
        // so Install is offered.
        QTest::addRow("no version: Unknown") << 0 << 0 << 0 << 0 << "1.0" << "Unknown" << false << true;
        // Only the comparison ignores the letters, taking 83 against 82. The label still shows
        // "4.83-beta" in full.
        QTest::addRow("letters skipped") << 4 << 82 << 0 << 0 << "4.83-beta" << "4.82" << false << true;
    }
    void comparison()
    {
        QFETCH(int, major);
        QFETCH(int, minor);
        QFETCH(int, release);
        QFETCH(int, build);
        QFETCH(QString, latest);
        QFETCH(QString, installedText);
        QFETCH(bool, installedBold);
        QFETCH(bool, installEnabled);
        Rig rig;
        // The casts are required: braces do not allow an int variable to be narrowed to 16 bits.
        rig.versions.setVersion(rig.path("tt/ttermpro.exe"),
                                {std::uint16_t(major), std::uint16_t(minor), std::uint16_t(release), std::uint16_t(build)});
        // The other two products get exactly the versions the Rig installs, so only the Tera Term
        // row differs between cases.
        rig.settings.putString("VersionInfo", answerWith(latest.toStdString(), "2.9.5", "1.2.57"));
        rig.create();
        QCOMPARE(rig.text("lbTTPversion"), installedText);
        QCOMPARE(rig.text("lbTTPNewVersion"), latest);
        QCOMPARE(rig.bold("lbTTPversion"), installedBold);
        QCOMPARE(rig.enabled("lbTTPInstall"), installEnabled);
        // The published version is bold exactly when its Install link is enabled, so one column
        // serves both checks.
        QCOMPARE(rig.bold("lbTTPNewVersion"), installEnabled);
    }

    // Paths that must not be accepted as Tera Term, even though the version reader has an answer
    // for each of them.
    void invalidPaths_data()
    {
        QTest::addColumn<QString>("teraTerm");
        QTest::addRow("old copy") << "tt/ttermpro.exe.old";
        // The program's name occurs in the folder and again as the file name. The file exists, yet
        // the path is still expected to be refused.
        QTest::addRow("name twice") << "tt/ttermpro.exe.d/ttermpro.exe";
        QTest::addRow("missing file") << "tt/none/ttermpro.exe";
    }
    void invalidPaths()
    {
        QFETCH(QString, teraTerm);
        Rig rig;
        // The "none" row must stay without a file, as its absence is what that row tests.
        if (!teraTerm.contains(QLatin1String("none")))
            writeFile(rig.path(teraTerm), "x");
        // The reader would give 4.99 for this very path, so "Unknown" can only come from the path
        // being refused, not from a version that could not be read.
        rig.versions.setVersion(rig.path(teraTerm), {4, 99, 0, 0});
        rig.settings.putString("Path2TeraTerm", rig.path(teraTerm).toStdString());
        rig.create();
        QCOMPARE(rig.text("lbTTPversion"), QStringLiteral("Unknown"));
    }

    // The program paths are file names: any script, blanks, quotes, "%".
    void programPathsOfAnyName_data()
    {
        QTest::addColumn<QString>("folder");
        // The row name goes through "%s" so that a percent sign in it is not taken as a format.
        for (const testsupport::AwkwardName &n : testsupport::awkwardNames())
            QTest::addRow("%s", n.row) << n.folder;
    }
    void programPathsOfAnyName()
    {
        QFETCH(QString, folder);
        Rig rig;
        const QString teraTerm = rig.path(folder + QStringLiteral("/tt/ttermpro.exe"));
        const QString penwright = rig.path(folder + QStringLiteral("/pw/penwright.exe"));
        writeFile(teraTerm, "x");
        writeFile(penwright, "x");
        // Differs from the Rig's 4.82 and 1.2.57, so the expected texts prove that the new paths
        // were followed and not the default ones.
        rig.versions.setVersion(teraTerm, {4, 90, 0, 0});
        rig.versions.setVersion(penwright, {1, 3, 0, 7});
        // Stored in the encoding Qt uses for file names, since these folders may hold characters
        // outside ASCII.
        rig.settings.putString("Path2TeraTerm", QFile::encodeName(teraTerm).toStdString());
        rig.settings.putString("Path2Penwright", QFile::encodeName(penwright).toStdString());
        rig.create();
        QCOMPARE(rig.text("lbTTPversion"), QStringLiteral("4.90"));
        QCOMPARE(rig.text("lbEDTversion"), QStringLiteral("1.3.7"));
    }

    // The flag wins over everything else: the Rig's path, file and version for Penwright are all
    // still in place, yet the program counts as not installed.
    void penwrightNotInstalled()
    {
        Rig rig;
        rig.settings.putDword("PenwrightNotInstalled", 1);
        rig.settings.putString("VersionInfo", answerWith("4.82", "2.9.5", "1.3"));
        rig.create();
        QCOMPARE(rig.text("lbEDTversion"), QStringLiteral("Unknown"));
        // Every published version is newer than "Unknown".
        QVERIFY(rig.enabled("lbEDTInstall"));
    }

    // Two incomplete sections. TeraTerm's is closed but has no DownloadId and a Released value
    // that is not a date, and Vantor's has no closing tag. Both must read as unknown, and although
    // 9.0 and 3.0 are above the installed versions, nothing may be offered for download.
    void missingSection()
    {
        Rig rig;
        rig.settings.putString("VersionInfo", normalizeResponse("[TeraTerm]\nVersion=9.0\nReleased=x\n[/TeraTerm]\n"
                                                                "[Vantor]\nVersion=3.0\n"));
        rig.create();
        QCOMPARE(rig.text("lbTTPNewVersion"), QStringLiteral("Unknown"));
        QCOMPARE(rig.text("lbVXFNewVersion"), QStringLiteral("Unknown"));
        QVERIFY(!rig.enabled("lbTTPInstall"));
        QVERIFY(!rig.enabled("lbVXFInstall"));
        rig.window->showDetails(TeraTermProduct);
        QCOMPARE(rig.window->memoText(), QStringLiteral("TeraTerm change log is not available. Please check again later."));
    }

    void showDetails_data()
    {
        QTest::addColumn<int>("product");
        QTest::addColumn<QString>("memo");
        QTest::addRow("TeraTerm") << int(TeraTermProduct) << "TT fix one\nTT fix two";
        // The section is present and valid but has no text after its DownloadId, which gives the
        // same message as having no answer at all.
        QTest::addRow("Vantor") << int(VantorProduct) << "Vantor change log is not available. Please check again later.";
        QTest::addRow("Penwright") << int(PenwrightProduct) << "PW news";
    }
    void showDetails()
    {
        QFETCH(int, product);
        QFETCH(QString, memo);
        Rig rig;
        rig.settings.putString("VersionInfo", answerWith("4.82", "3.0", "1.3"));
        rig.create();
        rig.window->showDetails(product);
        QCOMPARE(rig.window->memoText(), memo);
        // Without the end-of-support marker the details stay in the memo and no browser is opened.
        QVERIFY(rig.launcher.opened().isEmpty());
        // Without a stored answer every change log is missing.
        Rig empty;
        empty.create();
        empty.window->showDetails(PenwrightProduct);
        QCOMPARE(empty.window->memoText(), QStringLiteral("Penwright change log is not available. Please check again later."));
    }

    // The marker changes what the Vantor row does: Install is disabled and the details link leads
    // to the editions page instead of the change log.
    void endOfSupportMarker()
    {
        Rig rig;
        rig.marker.set();
        // 3.0 is above the installed 2.9.5, so the marker alone keeps Install disabled here. The
        // published version stays bold, which makes this the case where bold and enabled differ.
        rig.settings.putString("VersionInfo", answerWith("4.82", "3.0", "1.2.57"));
        rig.create();
        rig.window->show();
        QVERIFY(rig.window->isWarningShown());
        QVERIFY(!rig.enabled("lbVXFInstall"));
        QVERIFY(rig.bold("lbVXFNewVersion"));
        // Called directly, past the disabled link: install() must itself refuse.
        rig.window->install(VantorProduct);
        QVERIFY(rig.launcher.opened().isEmpty());
        rig.window->showDetails(VantorProduct);
        QCOMPARE(rig.window->memoText(),
                 QStringLiteral("Openning http://127.0.0.1:8765/vantor-editions.html in web browser..."));
        QCOMPARE(rig.launcher.opened(), QStringList{QStringLiteral("http://127.0.0.1:8765/vantor-editions.html")});
        // The signal is emitted without a mouse click and opens the same page again, so the
        // launcher has now recorded two addresses.
        emit rig.window->link("lbWarningUpgrade")->clicked();
        QCOMPARE(rig.launcher.opened().size(), 2);
        // The editions page leaves the window open.
        QVERIFY(rig.window->isVisible());
    }

    // Each row gives the owner of a running Tera Term, the replies to the dialogs in order, the
    // messages expected in order, and whether the download is opened.
    void installTeraTerm_data()
    {
        QTest::addColumn<QString>("owner");
        QTest::addColumn<QList<int>>("answers");
        QTest::addColumn<QStringList>("messages");
        QTest::addColumn<bool>("opened");
        const QString other = QStringLiteral("Another user is running Tera Term on this computer. It needs to be stopped prior installing new version.");
        const QString close = QStringLiteral("Please close all TeraTerm windows then click OK to continue.");
        QTest::addRow("not running") << QString() << QList<int>{} << QStringList{} << true;
        // No reply is scripted, because another user's copy ends the install after one message.
        QTest::addRow("another user") << QStringLiteral("bob") << QList<int>{} << QStringList{other} << false;
        QTest::addRow("own, cancel") << kUser << QList<int>{int(DialogButton::Cancel)} << QStringList{close} << false;
        // OK makes the window look for the process again. The fake process is still listed, so the
        // same prompt returns, and only Cancel ends the loop.
        QTest::addRow("own, OK then cancel") << kUser << QList<int>{int(DialogButton::OK), int(DialogButton::Cancel)}
                                             << QStringList{close, close} << false;
    }
    void installTeraTerm()
    {
        QFETCH(QString, owner);
        QFETCH(QList<int>, answers);
        QFETCH(QStringList, messages);
        QFETCH(bool, opened);
        Rig rig;
        if (!owner.isEmpty())
            rig.processes.addProcess(QStringLiteral("ttermpro.exe"), owner);
        for (int a : answers)
            rig.dialogs.answerMessage(DialogButton(a));
        // 4.90 is above the installed 4.82. Without that the link would be disabled and no row
        // would get as far as the process check.
        rig.settings.putString("VersionInfo", answerWith("4.90", "2.9.5", "1.2.57"));
        rig.create();
        rig.window->show();
        emit rig.window->link("lbTTPInstall")->clicked();
        QStringList shown;
        for (const MessageRequest &m : rig.dialogs.messages())
            shown << QString::fromStdString(m.text.windows1252());
        QCOMPARE(shown, messages);
        QCOMPARE(rig.launcher.opened(),
                 opened ? QStringList{QStringLiteral("http://127.0.0.1:8765/downloadfile.php?pvid=11")} : QStringList{});
        // The window closes once the download page is opened and stays open when the install is
        // given up. It has to be shown first for this check to mean anything.
        QCOMPARE(rig.window->isVisible(), !opened);
    }

    // The user's own Penwright brings an information message that can be retried, another user's a
    // warning. Two rigs are used because each holds one fixed process list.
    void installPenwright()
    {
        Rig rig;
        rig.processes.addProcess(QStringLiteral("penwright.exe"), kUser);
        rig.dialogs.answerMessage(DialogButton::Cancel);
        rig.settings.putString("VersionInfo", answerWith("4.82", "2.9.5", "1.3"));
        rig.create();
        rig.window->install(PenwrightProduct);
        QCOMPARE(rig.dialogs.messages().size(), 1);
        QCOMPARE(rig.dialogs.messages().first().text, std::string("Please close Penwright then click OK to continue."));
        QCOMPARE(rig.dialogs.messages().first().icon, MessageIcon::Information);
        QVERIFY(rig.launcher.opened().isEmpty());
        Rig other;
        other.processes.addProcess(QStringLiteral("penwright.exe"), QStringLiteral("bob"));
        other.settings.putString("VersionInfo", answerWith("4.82", "2.9.5", "1.3"));
        other.create();
        other.window->install(PenwrightProduct);
        QCOMPARE(other.dialogs.messages().first().text,
                 std::string("Another user is running Penwright on this computer. It needs to be stopped prior installing new version."));
        QCOMPARE(other.dialogs.messages().first().icon, MessageIcon::Warning);
    }

    // Unlike the other products, Vantor asks for a final confirmation, because installing it
    // closes the program itself. Only OK there sends the shutdown message and opens the download.
    void installVantor_data()
    {
        QTest::addColumn<QString>("process");
        QTest::addColumn<QString>("owner");
        QTest::addColumn<QList<int>>("answers");
        QTest::addColumn<QStringList>("messages");
        QTest::addColumn<bool>("proceeds");
        const QString other = QStringLiteral("Another user is running Vantor on this computer. It needs to be stopped prior installing new version.");
        const QString closeUtility = QStringLiteral("Please close Vantor Configuration Utility then click OK to continue.");
        const QString confirm = QStringLiteral("Click OK to close Vantor and start installing new version.");
        QTest::addRow("confirmed") << QString() << QString() << QList<int>{int(DialogButton::OK)} << QStringList{confirm} << true;
        QTest::addRow("cancelled") << QString() << QString() << QList<int>{int(DialogButton::Cancel)} << QStringList{confirm} << false;
        // Another user's copy stops the install before the confirmation is reached.
        QTest::addRow("another user's tray") << QStringLiteral("vantor") << QStringLiteral("bob") << QList<int>{}
                                             << QStringList{other} << false;
        // The user's own configuration utility has to be closed by hand, so the prompt for it
        // comes first, and Cancel there skips the confirmation.
        QTest::addRow("own utility open") << QStringLiteral("vantorc") << kUser << QList<int>{int(DialogButton::Cancel)}
                                          << QStringList{closeUtility} << false;
        // The user's own tray program does not block the install. The messages are the same as
        // with nothing running, since the shutdown message takes care of it.
        QTest::addRow("own tray runs") << QStringLiteral("vantor") << kUser << QList<int>{int(DialogButton::OK)}
                                       << QStringList{confirm} << true;
    }
    void installVantor()
    {
        QFETCH(QString, process);
        QFETCH(QString, owner);
        QFETCH(QList<int>, answers);
        QFETCH(QStringList, messages);
        QFETCH(bool, proceeds);
        Rig rig;
        if (!process.isEmpty())
            rig.processes.addProcess(process, owner);
        for (int a : answers)
            rig.dialogs.answerMessage(DialogButton(a));
        // Only Vantor is newer here: 2.10 over 2.9.5, while the other two match what is installed.
        rig.settings.putString("VersionInfo", answerWith("4.82", "2.10", "1.2.57"));
        rig.create();
        QVERIFY(rig.enabled("lbVXFInstall"));
        rig.window->show();
        rig.window->install(VantorProduct);
        QStringList shown;
        for (const MessageRequest &m : rig.dialogs.messages())
            shown << QString::fromStdString(m.text.windows1252());
        QCOMPARE(shown, messages);
        // The shutdown message must go out when the install proceeds and must not when it is given
        // up, or a cancelled install would still close Vantor.
        QCOMPARE(rig.sentNames().contains(kUser + QStringLiteral("VantorShutdownMessage")), proceeds);
        QCOMPARE(rig.launcher.opened(),
                 proceeds ? QStringList{QStringLiteral("http://127.0.0.1:8765/downloadfile.php?pvid=22")} : QStringList{});
        QCOMPARE(rig.window->isVisible(), !proceeds);
    }

    // All versions are equal, so nothing is newer. Calling install() directly must then end before
    // any dialog or address is opened.
    void disabledInstallDoesNothing()
    {
        Rig rig;
        rig.settings.putString("VersionInfo", answerWith("4.82", "2.9.5", "1.2.57"));
        rig.create();
        QVERIFY(!rig.enabled("lbTTPInstall"));
        rig.window->install(TeraTermProduct);
        QVERIFY(rig.launcher.opened().isEmpty());
        QVERIFY(rig.dialogs.shown().isEmpty());
    }

    // The button does not fetch anything itself. It sends one message over the bus, and new data
    // arrives later through a version message.
    void refreshAsksTheTray()
    {
        Rig rig;
        rig.settings.putString("VersionInfo", answerWith("4.82", "2.9.5", "1.3"));
        rig.create();
        rig.window->showDetails(PenwrightProduct);
        rig.window->findChild<QPushButton *>(QStringLiteral("btnRefresh"))->click();
        QCOMPARE(rig.sentNames(), QStringList{kUser + QStringLiteral("VantorCheck4Updates")});
        QCOMPARE(rig.hub.sent().first().argument, qint64(0));
        // The memo held "PW news" before the click, so this shows that refreshing clears an opened
        // change log.
        QCOMPARE(rig.window->memoText(), kMemoStart);
    }

    // Covers three cases in order on one window: a reload with unchanged text, a reload with new
    // text, and a request only to come to the front. Each step relies on the state the one before
    // it left.
    void versionMessageReloads()
    {
        Rig rig;
        rig.settings.putString("VersionInfo", answerWith("4.82", "2.9.5", "1.3"));
        rig.create();
        rig.window->showDetails(PenwrightProduct);
        // The same text again: the change log shown stays.
        rig.window->onVersionMessage(kVerMessageReload);
        QCOMPARE(rig.window->memoText(), QStringLiteral("PW news"));
        // A new answer and the marker written by the tray launcher.
        rig.settings.putString("VersionInfo", answerWith("4.90", "3.0", "1.3"));
        // Set while the window is already open, so the warning can only appear if a reload reads
        // the marker again along with the versions.
        rig.marker.set();
        rig.window->onVersionMessage(kVerMessageReload);
        QCOMPARE(rig.text("lbTTPNewVersion"), QStringLiteral("4.90"));
        QVERIFY(rig.enabled("lbTTPInstall"));
        QVERIFY(rig.window->isWarningShown());
        QVERIFY(!rig.enabled("lbVXFInstall"));
        QCOMPARE(rig.window->memoText(), kMemoStart);
        // 0 only brings it to the front.
        rig.settings.putString("VersionInfo", answerWith("5.0", "3.0", "1.3"));
        // 5.0 is already stored, but this message must not read it, so the label keeps 4.90. The
        // window was not shown earlier in this test, which is why being visible afterwards proves
        // that the message shows it.
        rig.window->onVersionMessage(kVerMessageFront);
        QCOMPARE(rig.text("lbTTPNewVersion"), QStringLiteral("4.90"));
        QVERIFY(rig.window->isVisible());
    }

    void memoContextMenu()
    {
        Rig rig;
        rig.create();
        QMenu *menu = rig.window->memoMenu();
        QAction *copy = menu->findChild<QAction *>(QStringLiteral("pmCopy"));
        QAction *selectAll = menu->findChild<QAction *>(QStringLiteral("pmSelectAll"));
        QVERIFY(copy && selectAll);
        QCOMPARE(copy->text(), QStringLiteral("Copy"));
        QCOMPARE(selectAll->text(), QStringLiteral("Select All"));
        QCOMPARE(copy->shortcut(), QKeySequence(QStringLiteral("Ctrl+C")));
        QCOMPARE(selectAll->shortcut(), QKeySequence(QStringLiteral("Ctrl+A")));
        // The items do not follow the selection by themselves in this test, so the update is
        // called after each change. Copy needs a selection, and Select All is off once everything
        // is selected.
        rig.window->updateMemoMenu();
        QVERIFY(!copy->isEnabled());
        QVERIFY(selectAll->isEnabled());
        rig.window->findChild<QPlainTextEdit *>(QStringLiteral("Memo2"))->selectAll();
        rig.window->updateMemoMenu();
        QVERIFY(copy->isEnabled());
        QVERIFY(!selectAll->isEnabled());
    }

    // The buttons are centred as a pair with a gap of 16. For a width of 539 the pair takes 75 +
    // 16 + 75 = 166, so Refresh starts at (539 - 166) / 2 = 186, rounded down, and Close at 186 +
    // 75 + 16 = 277. The top is (34 - 26) / 2 = 4.
    void statusButtons_data()
    {
        QTest::addColumn<QSize>("bar");
        QTest::addColumn<QRect>("refresh");
        QTest::addColumn<QRect>("close");
        QTest::addRow("start width") << QSize(539, 34) << QRect(186, 4, 75, 26) << QRect(277, 4, 75, 26);
        QTest::addRow("wide") << QSize(1000, 40) << QRect(417, 7, 75, 26) << QRect(508, 7, 75, 26);
        // One spare pixel of height: (27 - 26) / 2 rounds down to 0, so the buttons sit at the top
        // edge.
        QTest::addRow("odd height") << QSize(200, 27) << QRect(17, 0, 75, 26) << QRect(108, 0, 75, 26);
    }
    void statusButtons()
    {
        QFETCH(QSize, bar);
        QFETCH(QRect, refresh);
        QFETCH(QRect, close);
        // The layout is a plain function of three sizes, so it is tested without a window.
        const StatusButtons b = statusButtonsLayout(bar, QSize(75, 26), QSize(75, 26));
        QCOMPARE(b.refresh, refresh);
        QCOMPARE(b.close, close);
    }

    // The service's texts are shown as they came, never as markup.
    void outsideTextIsPlain()
    {
        Rig rig;
        const std::string markup = "<font color=red size=7>9.9</font>";
        rig.settings.putString("VersionInfo", answerWith(markup, "<b>3.0</b>", "1.3"));
        rig.create();
        rig.window->show();
        QVERIFY(QTest::qWaitForWindowExposed(rig.window.get()));
        QLabel *latest = rig.window->label("lbTTPNewVersion");
        // text() returns the string whatever the label's format, so this proves only that nothing
        // was altered. The width checks below show how it is drawn.
        QCOMPARE(latest->text(), QString::fromStdString(markup));
        // Drawn as text, the whole markup takes its room; as rich text only
        // a large "9.9" would.
        QVERIFY(latest->sizeHint().width() >= latest->fontMetrics().horizontalAdvance(QString::fromStdString(markup)));
        QVERIFY(rig.window->label("lbVXFNewVersion")->sizeHint().width()
                >= rig.window->label("lbVXFNewVersion")->fontMetrics().horizontalAdvance(QStringLiteral("<b>3.0</b>")));
    }

    // With the end-of-support panel every row shows whole and the change log
    // keeps several lines; a disabled link is drawn in the disabled colour.
    void warningPanelLayout()
    {
        Rig rig;
        rig.marker.set();
        // 4.90 enables Tera Term's Install, while the marker disables Vantor's even though 3.0 is
        // newer. The colour check at the end needs one link of each kind.
        rig.settings.putString("VersionInfo", answerWith("4.90", "3.0", "1.3"));
        rig.create();
        rig.window->show();
        QVERIFY(QTest::qWaitForWindowExposed(rig.window.get()));
        QVERIFY(rig.window->isWarningShown());
        QVERIFY(rig.window->height() >= VersionDetailsWindow::kMinimumHeight);
        QVERIFY(rig.window->minimumHeight() <= rig.window->height());
        for (const char *name : {"lbTeraTerm", "lbPenwright", "lbTTPversion", "lbEDTversion", "lbEDTNewVersion",
                                 "lbEDTInstall", "lbWarning", "lbWarningUpgrade"}) {
            QWidget *w = rig.window->findChild<QWidget *>(QLatin1String(name));
            // Stops here with the label's name in the output, so a renamed widget fails clearly
            // instead of being used as a null pointer below.
            QVERIFY2(w, name);
            QVERIFY2(w->height() >= w->minimumSizeHint().height(), name);
            // Inside the window, not cut off by its bottom edge.
            QVERIFY2(w->mapTo(rig.window.get(), QPoint(0, w->height())).y() <= rig.window->height(), name);
        }
        auto *memo = rig.window->findChild<QPlainTextEdit *>(QStringLiteral("Memo2"));
        QVERIFY(memo->viewport()->height() >= memo->fontMetrics().lineSpacing() * 5);

        // The same link, enabled and disabled, in two colours.
        LinkLabel *disabled = rig.window->link("lbVXFInstall");
        LinkLabel *enabled = rig.window->link("lbTTPInstall");
        QVERIFY(!disabled->isEnabled());
        QVERIFY(enabled->isEnabled());
        // Draws the widget and collects every colour that differs from its top left pixel. That
        // corner has to be free of text, because it is taken as the background.
        auto inkOf = [](QWidget *w) {
            const QImage image = w->grab().toImage();
            const QColor background = image.pixelColor(0, 0);
            QSet<QRgb> ink;
            for (int y = 0; y < image.height(); ++y)
                for (int x = 0; x < image.width(); ++x)
                    if (image.pixelColor(x, y) != background)
                        ink.insert(image.pixel(x, y));
            return ink;
        };
        const QSet<QRgb> enabledInk = inkOf(enabled);
        // Looks for the exact colour among many, because smoothed letter edges add mixed shades to
        // the set.
        QVERIFY(enabledInk.contains(QColor(56, 74, 136).rgb()));
        QVERIFY(!inkOf(disabled).contains(QColor(56, 74, 136).rgb()));
    }

    // Underlining follows the pointer, but only on an enabled link. Vantor's published version
    // equals the installed one, which leaves its link disabled.
    void linkUnderlinedWhileHovered()
    {
        Rig rig;
        rig.settings.putString("VersionInfo", answerWith("4.90", "2.9.5", "1.3"));
        rig.create();
        LinkLabel *enabled = rig.window->link("lbTTPInstall");
        LinkLabel *disabled = rig.window->link("lbVXFInstall");
        // The events are made by hand and sent straight to the labels, so the test does not depend
        // on where the real pointer is.
        QEnterEvent enter(QPointF(1, 1), QPointF(1, 1), QPointF(1, 1));
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(enabled, &enter);
        QVERIFY(enabled->isUnderlined());
        QApplication::sendEvent(enabled, &leave);
        QVERIFY(!enabled->isUnderlined());
        QApplication::sendEvent(disabled, &enter);
        QVERIFY(!disabled->isUnderlined());
    }

    // With the desktop in Japanese the window's texts are Japanese; "Unknown"
    // is shown translated, versions and the site as they are.
    void japaneseTexts()
    {
        // Created before the Rig, so the translation is in place when the window builds its texts
        // and is removed only after the window is gone.
        testsupport::JapaneseTranslation japanese;
        QVERIFY(japanese.loaded());
        Rig rig;
        VersionDetailsWindow &w = rig.create();
        QCOMPARE(w.windowTitle(), QStringLiteral("Vantor:  バージョンの詳細"));
        QCOMPARE(w.findChild<QGroupBox *>(QStringLiteral("gbInstalled"))->title(),
                 QStringLiteral(" インストールされているバージョン  "));
        // The site comes first in the Japanese title but last in the English one, so the whole
        // sentence has to be translated with the site filled in, not joined from pieces.
        QCOMPARE(w.findChild<QGroupBox *>(QStringLiteral("gbLatest"))->title(),
                 QStringLiteral(" 127.0.0.1:8765の最新バージョン"));
        QCOMPARE(rig.text("lbTTPNewVersion"), QStringLiteral("不明"));
        QCOMPARE(rig.text("lbTTPversion"), QStringLiteral("4.82"));
        QCOMPARE(rig.window->link("lbTTPShowDetails")->text(), QStringLiteral("詳細を表示"));
        QCOMPARE(rig.window->link("lbTTPInstall")->text(), QStringLiteral("インストール"));
        QCOMPARE(w.memoText(), QStringLiteral("最新の変更内容を読むには、「詳細を表示」リンクをクリックしてください。"));
        QCOMPARE(w.findChild<QPushButton *>(QStringLiteral("btnRefresh"))->text(), QStringLiteral("最新の情報に更新"));
    }
};

// Supplies main() with an application object that widgets need. The generated moc file is included
// below because the Q_OBJECT class is declared in this source file and not in a header.
QTEST_MAIN(TestVersionDetails)
#include "tst_versiondetails.moc"
