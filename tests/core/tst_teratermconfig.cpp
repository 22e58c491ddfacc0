// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/TeraTermConfig.h"
#include "tests/support/FileBytes.h"

#include <QtTest>

using namespace vantor;

namespace {


// Splits on newlines, so n newlines give n + 1 entries: a trailing newline yields a last empty
// entry, and an empty text yields one empty entry rather than none. No line ending is kept in the
// entries.
std::vector<std::string> lines(const QByteArray &text)
{
    std::vector<std::string> result;
    for (const QByteArray &line : text.split('\n'))
        result.push_back(sb(line));
    return result;
}

// Undoes lines(): a newline goes between entries but not after the last one, so text that passes
// through both functions unchanged comes back byte for byte. Without that, the whole-text
// comparisons below would fail on line ends rather than on content.
QByteArray joined(const std::vector<std::string> &ls)
{
    QByteArray text;
    for (std::size_t i = 0; i < ls.size(); ++i) {
        if (i)
            text += '\n';
        text += qb(ls[i]);
    }
    return text;
}

// Input for writeColors(). The colours and the off switches differ from what that test expects, so
// a line left unwritten shows up in the comparison. BGEnable is no colour setting and must come
// through as it stands. Adding the reverse-colour keys here would change the expected text.
const QByteArray kIni = "[Tera Term]\n"
                        "VTColor=255,255,255,0,0,0\n"
                        "VTBoldColor=0,0,255,255,255,255\n"
                        "EnableBoldAttrColor=off\n"
                        "VTBlinkColor=255,0,0,255,255,255\n"
                        "EnableBlinkAttrColor=off\n"
                        "URLColor=0,255,0,255,255,255\n"
                        "EnableURLColor=off\n"
                        "BGEnable=on";

} // namespace

// Qt Test runs the private slots as tests. A slot whose name ends in _data fills a table first,
// and the slot with the same name without the suffix then runs once per row; slots without such a
// partner run once. QFETCH looks columns up by name and type, so a variable must match its
// addColumn call in both.
class TestTeraTermConfig : public QObject
{
    Q_OBJECT
private slots:
    void setIniValue_data()
    {
        QTest::addColumn<QByteArray>("ini");
        QTest::addColumn<QByteArray>("key");
        QTest::addColumn<QByteArray>("value");
        QTest::addColumn<QByteArray>("expected");
        QTest::addRow("replaces the line") << QByteArray("[Tera Term]\nBGEnable=on\nX=1") << QByteArray("BGEnable")
                                           << QByteArray("off") << QByteArray("[Tera Term]\nBGEnable=off\nX=1");
        // Both lines would match, since letter case is ignored. The search stops after the first,
        // so A=2 keeps its value.
        QTest::addRow("first match only") << QByteArray("a=1\nA=2") << QByteArray("a") << QByteArray("9")
                                          << QByteArray("a=9\nA=2");
        // The whole line is rebuilt as key=value from the caller's arguments: the leading blanks,
        // the blanks around the equals sign and the file's own spelling of the key are all gone
        // afterwards.
        QTest::addRow("case and leading blanks ignored") << QByteArray("  bgenable = on") << QByteArray("BGEnable")
                                                         << QByteArray("off") << QByteArray("BGEnable=off");
        // A key the file lacks leaves the lines exactly as they were, so callers cannot use this
        // function to add a setting.
        QTest::addRow("missing key not added") << QByteArray("[Tera Term]\nX=1") << QByteArray("VTFont")
                                               << QByteArray("Courier,0,-13,0") << QByteArray("[Tera Term]\nX=1");
        // The semicolon is part of what is compared, so a commented-out setting does not count as
        // the key and stays commented out.
        QTest::addRow("commented key not touched") << QByteArray(";VTFont=x") << QByteArray("VTFont")
                                                   << QByteArray("y") << QByteArray(";VTFont=x");
    }
    void setIniValue()
    {
        QFETCH(QByteArray, ini);
        QFETCH(QByteArray, key);
        QFETCH(QByteArray, value);
        QFETCH(QByteArray, expected);
        std::vector<std::string> ls = lines(ini);
        // The namespace is spelled out because the test slot of the same name hides the function
        // inside this class; an unqualified call would find the slot, which takes no arguments.
        // The same holds for mulDiv and teraTermFolder below.
        vantor::setIniValue(ls, sb(key), sb(value));
        QCOMPARE(joined(ls), expected);
    }

    void writeColors_data()
    {
        // The two programs differ here in the spelling of the switch value, "on" against "On". The
        // comparison is case-sensitive, so the difference has to be kept.
        QTest::addColumn<bool>("tray");
        QTest::addColumn<QByteArray>("on");
        QTest::addRow("configuration utility") << false << QByteArray("on");
        QTest::addRow("tray launcher") << true << QByteArray("On");
    }
    void writeColors()
    {
        QFETCH(bool, tray);
        QFETCH(QByteArray, on);
        ColorSet colors{};
        // Gives each component a value that tells its index, so a swapped or shifted group is
        // visible in the output. VTBoldColor starts at index 6, hence 6 * 8 = 48, and URLColor at
        // index 24, hence 192. Values 144 to 184, indexes 18 to 23, are missing from the expected
        // text because the sample has no reverse-colour line to hold them.
        for (std::size_t i = 0; i < colors.size(); ++i)
            colors[i] = static_cast<std::uint8_t>(i * 8);
        std::vector<std::string> ls = lines(kIni);
        writeColorsToIni(ls, colors, tray ? RunnerProgram::TrayLauncher : RunnerProgram::Configurator);
        // The file has no VTReverseColor / EnableReverseAttrColor: they stay out.
        QCOMPARE(joined(ls), QByteArray("[Tera Term]\n"
                                        "VTColor=0,8,16,24,32,40\n"
                                        "VTBoldColor=48,56,64,72,80,88\n"
                                        "EnableBoldAttrColor=" + on + "\n"
                                        "VTBlinkColor=96,104,112,120,128,136\n"
                                        "EnableBlinkAttrColor=" + on + "\n"
                                        "URLColor=192,200,208,216,224,232\n"
                                        "EnableURLColor=" + on + "\n"
                                        "BGEnable=on"));
    }

    // Covers the reverse-colour pair that kIni leaves out, with colours parsed from the fallback
    // string instead of made-up ones. The input has no bold, blink or URL lines, and the result
    // must not gain them.
    void writeSchemeOne()
    {
        ColorSet colors{};
        // A failed QVERIFY leaves the test here, so the writer is not checked against colours that
        // were never parsed.
        QVERIFY(parseColorString(kFallbackColorString, colors));
        std::vector<std::string> ls = lines("VTColor=1,1,1,1,1,1\nVTReverseColor=1,1,1,1,1,1\nEnableReverseAttrColor=off");
        writeColorsToIni(ls, colors, RunnerProgram::Configurator);
        QCOMPARE(joined(ls), QByteArray("VTColor=0,0,0,255,255,216\nVTReverseColor=255,255,216,0,0,0\n"
                                        "EnableReverseAttrColor=on"));
    }

    // The function computes a * b / c, rounded to the nearest integer. The first rows use the
    // points-to-pixels form, size * dpi / 72, which matches the numbers in fontValue().
    void mulDiv_data()
    {
        QTest::addColumn<int>("a");
        QTest::addColumn<int>("b");
        QTest::addColumn<int>("c");
        QTest::addColumn<int>("result");
        QTest::addRow("exact") << 9 << 96 << 72 << 12;
        // 10 * 96 / 72 is 13.33, which goes to 13.
        QTest::addRow("rounds down") << 10 << 96 << 72 << 13;
        QTest::addRow("rounds up") << 11 << 96 << 72 << 15; // 14.67
        // 3 * 12 / 72 is exactly 0.5. The sign of the exact result decides the direction, so 0.5
        // becomes 1 and the two rows after this one, both -0.5, become -1.
        QTest::addRow("half away from zero") << 3 << 12 << 72 << 1;
        QTest::addRow("negative half away from zero") << -3 << 12 << 72 << -1;
        QTest::addRow("negative divisor") << 3 << 12 << -72 << -1;
        // The product is 10,000,000,000, too large for 32 bits, while the quotient fits an int.
        // Multiplying in plain int would break this row.
        QTest::addRow("64-bit product") << 100000 << 100000 << 1000 << 10000000;
        // Failure is reported as -1, both for a zero divisor and for a quotient outside int:
        // 2000000000 * 4 / 2 is 4000000000, above 2147483647. A caller cannot tell this from a
        // genuine -1, such as the negative rows above give.
        QTest::addRow("divide by zero") << 1 << 1 << 0 << -1;
        QTest::addRow("overflow") << 2000000000 << 4 << 2 << -1;
    }
    void mulDiv()
    {
        QFETCH(int, a);
        QFETCH(int, b);
        QFETCH(int, c);
        QFETCH(int, result);
        QCOMPARE(vantor::mulDiv(a, b, c), result);
    }

    void fontValue()
    {
        // The value is name, 0, negated pixel height, and the last argument passed through. 10
        // points at 96 dpi give 13.33, written as -13; 9 points at 120 dpi give exactly 15,
        // written as -15.
        QCOMPARE(qb(teraTermFontValue("Courier New", 10, 96, 0)), QByteArray("Courier New,0,-13,0"));
        QCOMPARE(qb(teraTermFontValue("Terminal", 9, 120, 255)), QByteArray("Terminal,0,-15,255"));
        std::vector<std::string> ls = lines("[Tera Term]\nVTFont=Terminal,0,-12,255");
        vantor::setIniValue(ls, "VTFont", teraTermFontValue("Consolas", 12, 96, 1));
        QCOMPARE(joined(ls), QByteArray("[Tera Term]\nVTFont=Consolas,0,-16,1"));
    }

    void parameters_data()
    {
        QTest::addColumn<QByteArray>("config");
        QTest::addColumn<QByteArray>("macro");
        // Null and empty differ here: parameters() turns a null array into no log at all, so rows
        // without a log must use QByteArray() and not an empty literal.
        QTest::addColumn<QByteArray>("log"); // null: no log
        QTest::addColumn<QByteArray>("expected");
        // The two file paths are quoted even when they contain no blank. The expected text also
        // fixes the spacing: one leading space, two before /M, and one before /L when there is a
        // log.
        QTest::addRow("no log") << QByteArray("C:\\T\\~TTiniC1.ini") << QByteArray("C:\\T\\~macroC1.ttl") << QByteArray()
                                << QByteArray(" /F=\"C:\\T\\~TTiniC1.ini\"  /M=\"C:\\T\\~macroC1.ttl\"");
        QTest::addRow("spaces in paths")
            << QByteArray("C:\\Documents and Settings\\~TTini0.ini") << QByteArray("C:\\My Data\\~macro0.ttl")
            << QByteArray()
            << QByteArray(" /F=\"C:\\Documents and Settings\\~TTini0.ini\"  /M=\"C:\\My Data\\~macro0.ttl\"");
        // Unlike the other two paths, the log path gets quotes only when it needs them; a space or
        // a tab in it is enough, as the next two rows show.
        QTest::addRow("log without space, not quoted")
            << QByteArray("/t/a.ini") << QByteArray("/t/b.ttl") << QByteArray("/l/Web_20261214104133.log")
            << QByteArray(" /F=\"/t/a.ini\"  /M=\"/t/b.ttl\" /L=/l/Web_20261214104133.log");
        QTest::addRow("log with space, quoted")
            << QByteArray("/t/a.ini") << QByteArray("/t/b.ttl") << QByteArray("/l/Servers_Web 1_20261214104133.log")
            << QByteArray(" /F=\"/t/a.ini\"  /M=\"/t/b.ttl\" /L=\"/l/Servers_Web 1_20261214104133.log\"");
        // Found by fuzz_windowsparameters: unquoted, the tab split the switch in two.
        QTest::addRow("log with tab, quoted")
            << QByteArray("a") << QByteArray("b") << QByteArray("/l\tx/W_20261214104133.log")
            << QByteArray(" /F=\"a\"  /M=\"b\" /L=\"/l\tx/W_20261214104133.log\"");
    }
    void parameters()
    {
        QFETCH(QByteArray, config);
        QFETCH(QByteArray, macro);
        QFETCH(QByteArray, log);
        QFETCH(QByteArray, expected);
        const std::optional<std::string> logFile = log.isNull() ? std::nullopt : std::optional(sb(log));
        QCOMPARE(qb(teraTermParameters(sb(config), sb(macro), logFile)), expected);
    }

    void logNames()
    {
        const LaunchTime t{2026, 12, 14, 10, 41, 33};
        // The prefix already ends in its underscore, so the time stamp is appended directly.
        // Likewise logFilePath() expects the folder with its trailing separator and adds none.
        QCOMPARE(qb(logFileName("Servers_Web 1_", t)), QByteArray("Servers_Web 1_20261214104133.log"));
        QCOMPARE(qb(logFilePath("C:\\L\\", "Servers_Web 1_", t)), QByteArray("C:\\L\\Servers_Web 1_20261214104133.log"));
        // Single-digit parts are padded to two digits, which keeps the stamp at 14 characters and
        // makes names with the same prefix sort by time.
        QCOMPARE(qb(logTimeStamp({2027, 1, 2, 3, 4, 5})), QByteArray("20270102030405"));
    }

    void teraTermFolder_data()
    {
        QTest::addColumn<QByteArray>("path");
        QTest::addColumn<QByteArray>("folder");
        QTest::addColumn<QByteArray>("config");
        QTest::addRow("upper-case name") << QByteArray("C:\\Tools\\TTERMPRO.EXE") << QByteArray("C:\\Tools\\")
                                         << QByteArray("C:\\Tools\\teraterm.ini");
        QTest::addRow("wine path") << QByteArray("/home/u/.wine/drive_c/Program Files/teraterm/ttermpro.exe")
                                   << QByteArray("/home/u/.wine/drive_c/Program Files/teraterm/")
                                   << QByteArray("/home/u/.wine/drive_c/Program Files/teraterm/teraterm.ini");
        // The path is cut at the first match of the program name, even where that match is a
        // folder, so everything from there on is dropped.
        QTest::addRow("first occurrence") << QByteArray("C:\\ttermpro.exe\\ttermpro.exe") << QByteArray("C:\\")
                                          << QByteArray("C:\\teraterm.ini");
        // Without a match both results are empty; the config file does not become a bare
        // teraterm.ini. QByteArray treats null and empty as equal in comparisons, so the null
        // arrays here match an empty string.
        QTest::addRow("no such name") << QByteArray("C:\\Tools\\putty.exe") << QByteArray() << QByteArray();
        QTest::addRow("empty") << QByteArray() << QByteArray() << QByteArray();
    }
    void teraTermFolder()
    {
        QFETCH(QByteArray, path);
        QFETCH(QByteArray, folder);
        QFETCH(QByteArray, config);
        QCOMPARE(qb(vantor::teraTermFolder(sb(path))), folder);
        QCOMPARE(qb(teraTermConfigFile(sb(path))), config);
    }

    // Numbers run up to 128 and then go back to 1. The configuration utility starts at 1, so its
    // run 129 wraps. The tray launcher starts at 0, so its run 129 still gets 128 and run 130
    // wraps, to 1 and not to its starting 0.
    void counter_data()
    {
        QTest::addColumn<bool>("tray");
        QTest::addColumn<int>("run");      // 1-based run of the program
        QTest::addColumn<int>("number");   // the number that run uses
        QTest::addColumn<int>("nextAfter"); // counter after the run ("RunVXFfn" for the tray)
        QTest::addRow("config first run") << false << 1 << 1 << 2;
        // After number 128 the stored counter reads 129, a value that take() does not hand out:
        // the wrap happens on the next take(), not right after this one.
        QTest::addRow("config 128th run") << false << 128 << 128 << 129;
        QTest::addRow("config 129th run wraps to 1") << false << 129 << 1 << 2;
        QTest::addRow("config 257th run") << false << 257 << 1 << 2;
        QTest::addRow("tray first run") << true << 1 << 0 << 1;
        QTest::addRow("tray second run") << true << 2 << 1 << 2;
        QTest::addRow("tray 129th run") << true << 129 << 128 << 129;
        QTest::addRow("tray 130th run wraps to 1") << true << 130 << 1 << 2;
    }
    void counter()
    {
        QFETCH(bool, tray);
        QFETCH(int, run);
        QFETCH(int, number);
        QFETCH(int, nextAfter);
        RunCounter counter(tray ? RunnerProgram::TrayLauncher : RunnerProgram::Configurator);
        int n = -1;
        // Each pass takes one number and only the last is kept, so n is the number used by the
        // given run.
        for (int i = 0; i < run; ++i)
            n = counter.take();
        QCOMPARE(n, number);
        QCOMPARE(counter.next(), nextAfter);
    }

    void tempFileNames()
    {
        // The letter C before the number is what keeps the two programs' files apart, even when
        // both use the same number. isTempFileName() relies on the same difference.
        const TempFileNames config = tempFileNamesFor(RunnerProgram::Configurator, 1);
        QCOMPARE(qb(config.macro), QByteArray("~macroC1.ttl"));
        QCOMPARE(qb(config.config), QByteArray("~TTiniC1.ini"));
        const TempFileNames tray = tempFileNamesFor(RunnerProgram::TrayLauncher, 0);
        QCOMPARE(qb(tray.macro), QByteArray("~macro0.ttl"));
        QCOMPARE(qb(tray.config), QByteArray("~TTini0.ini"));
    }

    void tempFilePatterns_data()
    {
        QTest::addColumn<QByteArray>("name");
        QTest::addColumn<bool>("config");
        QTest::addColumn<bool>("tray");
        // Each program's own only: the configuration utility may still be
        // handing its files to Tera Term while the tray launcher starts.
        QTest::addRow("configuration utility's macro") << QByteArray("~macroC12.ttl") << true << false;
        QTest::addRow("configuration utility's ini") << QByteArray("~TTiniC3.ini") << true << false;
        QTest::addRow("tray launcher's macro") << QByteArray("~macro0.ttl") << false << true;
        QTest::addRow("tray launcher's ini") << QByteArray("~TTini7.ini") << false << true;
        QTest::addRow("letter case ignored") << QByteArray("~MACROC1.TTL") << true << false;
        QTest::addRow("letter case ignored, tray launcher's") << QByteArray("~Macro5.TTL") << false << true;
        // The extension has to end the name, so a copy with something added after .ttl belongs to
        // neither program.
        QTest::addRow("other extension") << QByteArray("~macro1.ttl.bak") << false << false;
        QTest::addRow("other file") << QByteArray("teraterm.ini") << false << false;
    }
    void tempFilePatterns()
    {
        QFETCH(QByteArray, name);
        QFETCH(bool, config);
        QFETCH(bool, tray);
        QCOMPARE(isTempFileName(RunnerProgram::Configurator, sb(name)), config);
        QCOMPARE(isTempFileName(RunnerProgram::TrayLauncher, sb(name)), tray);
    }

    void messages()
    {
        // The texts are compared exactly, including the carriage returns used as line breaks, so
        // any change of wording or spacing has to be made here as well.
        QCOMPARE(qb(teraTermMissingMessage(RunnerProgram::Configurator)),
                 QByteArray("Updates page of Settings window contains invalid path to ttermpro.exe.\r\r"
                            "Enter the correct path for Macro execution functions to work and to have access to "
                            "TeraTerm Help from Vantor."));
        QCOMPARE(qb(teraTermMissingMessage(RunnerProgram::TrayLauncher)),
                 QByteArray("TTERMPRO.EXE not found.\rPath to TeraTerm is not set in Configuration utility under "
                            "Updates page of \"Settings\" window."));
        QCOMPARE(qb(cannotCreateDirectoryMessage("C:\\x\\Logs\\")), QByteArray("Cannot create directoryC:\\x\\Logs\\"));
        QCOMPARE(qb(fileNotCreatedMessage("C:\\T\\~TTiniC1.ini", "\\Servers\\Web 1")),
                 QByteArray("ERROR: Vantor failed to create the file \"C:\\T\\~TTiniC1.ini\".\r\r"
                            "Cannot run macro \"\\Servers\\Web 1\""));
        QCOMPARE(qb(popupQuestion("Mind the change window")), QByteArray("Mind the change window\rPress Ok to continue."));
    }
};

// Runs the tests without creating an application object, so tests added here cannot rely on an
// event loop. The moc file is included after the class because Q_OBJECT is used in a source file
// rather than a header.
QTEST_APPLESS_MAIN(TestTeraTermConfig)
#include "tst_teratermconfig.moc"
