// SPDX-License-Identifier: GPL-3.0-or-later
// The backup text of teraterm.ini, its values, writing them back into an INI
// text (other keys, comments and order kept; sections and keys created) and
// the dated copy names; the real teraterm.ini of tests/data included.
#include "core/IniBackup.h"
#include "core/IniText.h"

#include <QFile>
#include <QtTest>

using namespace vantor;

namespace {

std::string bytesOf(const QByteArray &b) { return std::string(b.constData(), static_cast<std::size_t>(b.size())); }

std::string teraTermIni()
{
    QFile file(QStringLiteral(VANTOR_TEST_DATA "/teraterm/teraterm.ini"));
    // A file that can't be opened gives an empty text, which the size check in realFile then
    // reports.
    return file.open(QIODevice::ReadOnly) ? bytesOf(file.readAll()) : std::string();
}

// "section|key|value" per entry.
QStringList describe(const std::vector<IniBackupEntry> &entries)
{
    QStringList out;
    for (const IniBackupEntry &e : entries)
        out << QString::fromStdString(e.section + "|" + e.key + "|" + e.value);
    return out;
}

// The reverse of describe. value() gives an empty string for a part that is not there, and
// anything after a third "|" is dropped, so the rows must not use "|" inside a value.
std::vector<IniBackupEntry> entriesOf(const QStringList &rows)
{
    std::vector<IniBackupEntry> out;
    for (const QString &row : rows) {
        const QStringList p = row.split(QLatin1Char('|'));
        out.push_back({p.value(0).toStdString(), p.value(1).toStdString(), p.value(2).toStdString()});
    }
    return out;
}

} // namespace

// The tests follow a backup through its stages: makeIniBackup puts a stamp line before lines of
// the form [section]key=value, iniBackupEntries takes the split lines apart again, and
// writeIniEntries merges the entries into an INI text. realFile runs the whole chain.
class TestIniBackup : public QObject
{
    Q_OBJECT

private slots:
    void backupText_data()
    {
        QTest::addColumn<QByteArray>("ini");
        QTest::addColumn<QByteArray>("expected");
        const QByteArray stamp = "Tuesday, 15-Dec-2026 19:10:05\r\n";
        // A backup line needs a section name, and before the first header there is none.
        QTest::addRow("lines before the first header are left out")
            << QByteArray("a=1\r\n; c=2\r\n[S]\r\nk=v\r\n") << stamp + "[S]k=v\r\n";
        QTest::addRow("comments with an equals sign are left out, key lines trimmed")
            << QByteArray("[Tera Term]\r\n;VTColor=1,2,3\r\n  VTColor=255,255,255,0,0,0 \t\r\n")
            << stamp + "[Tera Term]VTColor=255,255,255,0,0,0\r\n";
        // The section name is repeated on each key line and the output uses \r\n even where the
        // source has \n. "x=" stays, as an empty value is still a value to restore.
        QTest::addRow("header trimmed, lines without an equals sign dropped")
            << QByteArray("  [Resize Menu]  \r\nplain line\r\n\r\nResizeMenu1=80,24\r\n[B]\nx=\n")
            << stamp + "[Resize Menu]ResizeMenu1=80,24\r\n[B]x=\r\n";
        // "[B" has no closing bracket, so k still belongs to A. The line itself is dropped because
        // it has no equals sign.
        QTest::addRow("a bracket line that is not closed is no header")
            << QByteArray("[A]\r\n[B\r\nk=1\r\n") << stamp + "[A]k=1\r\n";
        QTest::addRow("empty file") << QByteArray() << stamp;
    }

    void backupText()
    {
        QFETCH(QByteArray, ini);
        QFETCH(QByteArray, expected);
        QCOMPARE(QByteArray::fromStdString(makeIniBackup(bytesOf(ini), "Tuesday, 15-Dec-2026 19:10:05")), expected);
    }

    void entries_data()
    {
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<QStringList>("expected");
        // The key is trimmed but the value is not: "k = a=b " gives the key "k" and the value "
        // a=b " with both blanks.
        QTest::addRow("everything after the first equals sign is the value")
            << QStringList{"stamp", "[Tera Term]VTColor=255,255,255,0,0,0", "[S]k = a=b "}
            << QStringList{"Tera Term|VTColor|255,255,255,0,0,0", "S|k| a=b "};
        // The first line is skipped by its position, even if it looks like an entry, because the
        // stamp stands there. Lines passed in without a stamp would lose their first entry.
        QTest::addRow("first line and blank lines skipped")
            << QStringList{"[A]x=1", "", "  ", "[B]y="} << QStringList{"B|y|"};
        // The section and the key must both be non-empty; "[]k=1" and "[A]=1" are dropped without
        // stopping the reading.
        QTest::addRow("lines of another shape skipped")
            << QStringList{"stamp", "no bracket=1", "[A]no equals", "[]k=1", "[A]=1", "[A]ok=1"}
            << QStringList{"A|ok|1"};
    }

    void entries()
    {
        QFETCH(QStringList, lines);
        QFETCH(QStringList, expected);
        std::vector<std::string> l;
        for (const QString &s : lines)
            l.push_back(s.toStdString());
        QCOMPARE(describe(iniBackupEntries(l)), expected);
    }

    void write_data()
    {
        QTest::addColumn<QByteArray>("ini");
        QTest::addColumn<QStringList>("entries");
        QTest::addColumn<QByteArray>("expected");
        // The whole key line is written anew, so the blanks around "=" disappear. The commented
        // VTColor must not be taken for the key.
        QTest::addRow("value replaced, comments and other keys kept")
            << QByteArray("[Tera Term]\r\n; colours\r\n;VTColor=0,0,0\r\nVTColor = 1,1,1\r\nOther=x\r\n")
            << QStringList{"Tera Term|VTColor|255,255,255,0,0,0"}
            << QByteArray("[Tera Term]\r\n; colours\r\n;VTColor=0,0,0\r\nVTColor=255,255,255,0,0,0\r\nOther=x\r\n");
        // The header keeps the file's spelling, while the key line takes that of the entry.
        QTest::addRow("section and key names without letter case")
            << QByteArray("[tera term]\r\nvtcolor=1\r\n") << QStringList{"Tera Term|VTColor|2"}
            << QByteArray("[tera term]\r\nVTColor=2\r\n");
        // The new line goes after a=1 and not directly before [B]. Otherwise it would separate the
        // comment about B from its section or end up below it.
        QTest::addRow("missing key after the section's last key line")
            << QByteArray("[A]\r\na=1\r\n\r\n; about B\r\n[B]\r\nb=1\r\n") << QStringList{"A|new|v"}
            << QByteArray("[A]\r\na=1\r\nnew=v\r\n\r\n; about B\r\n[B]\r\nb=1\r\n");
        // With no key line to follow, the new one goes directly below the header, before the
        // comment.
        QTest::addRow("missing key in a section without keys")
            << QByteArray("[A]\r\n; nothing\r\n[B]\r\n") << QStringList{"A|k|1"}
            << QByteArray("[A]\r\nk=1\r\n; nothing\r\n[B]\r\n");
        // The entry for A stands between the two for New. The section created for x has to be
        // found again for y, or there would be two [New] headers.
        QTest::addRow("missing section at the end, its keys together")
            << QByteArray("[A]\r\na=1\r\n") << QStringList{"New|x|1", "A|a|2", "New|y|2"}
            << QByteArray("[A]\r\na=2\r\n[New]\r\nx=1\r\ny=2\r\n");
        // The missing break has to be added first; without it the result would be "a=1b=2".
        QTest::addRow("last line without a line break")
            << QByteArray("[A]\r\na=1") << QStringList{"A|b|2", "C|c|3"}
            << QByteArray("[A]\r\na=1\r\nb=2\r\n[C]\r\nc=3\r\n");
        QTest::addRow("line feeds stay line feeds") << QByteArray("[A]\na=1\n") << QStringList{"A|b|2"}
                                                    << QByteArray("[A]\na=1\nb=2\n");
        // Reading stops at the first section of a name, so a value changed in the second [A] would
        // not be seen by findIniValue.
        QTest::addRow("the first section of a name counts")
            << QByteArray("[A]\r\n[B]\r\n[A]\r\nk=1\r\n") << QStringList{"A|k|2"}
            << QByteArray("[A]\r\nk=2\r\n[B]\r\n[A]\r\nk=1\r\n");
        // The second entry has to move on to the second k line. If both went to the first, the
        // result would be k=2 and k=y.
        QTest::addRow("a repeated key gets each of its lines back")
            << QByteArray("[A]\r\nk=x\r\nk=y\r\n") << QStringList{"A|k|1", "A|k|2"}
            << QByteArray("[A]\r\nk=1\r\nk=2\r\n");
        QTest::addRow("byte order mark before the first header")
            << QByteArray("\xEF\xBB\xBF[A]\r\nk=1\r\n") << QStringList{"A|k|2"}
            << QByteArray("\xEF\xBB\xBF[A]\r\nk=2\r\n");
        // There is no line break to copy here, so \r\n is used.
        QTest::addRow("empty file") << QByteArray() << QStringList{"A|k|1"} << QByteArray("[A]\r\nk=1\r\n");
    }

    void write()
    {
        QFETCH(QByteArray, ini);
        QFETCH(QStringList, entries);
        QFETCH(QByteArray, expected);
        QCOMPARE(QByteArray::fromStdString(writeIniEntries(bytesOf(ini), entriesOf(entries))), expected);
    }

    // The shipped teraterm.ini: its backup written back over it changes no
    // byte; written over an edited copy it brings back the values, keeps the
    // keys added since and creates the sections removed since.
    void realFile()
    {
        const std::string original = teraTermIni();
        // Also catches the empty text that teraTermIni gives when the file can't be read.
        QVERIFY(original.size() > 20000);
        const std::string backup = makeIniBackup(original, "stamp");
        const std::vector<IniBackupEntry> entries = iniBackupEntries(splitIniLines(backup));
        // With no entries the next comparison would hold without testing anything.
        QVERIFY(entries.size() > 300);
        QCOMPARE(QByteArray::fromStdString(writeIniEntries(original, entries)), QByteArray::fromStdString(original));

        QByteArray edited = QByteArray::fromStdString(original);
        // Changes a value and adds a key in one step. If the fixture's line were different,
        // nothing would be replaced and the AddedSince check below would fail.
        edited.replace("VTColor=255,255,255,0,0,0\r\n", "VTColor=0,0,0,255,255,255\r\nAddedSince=keep me\r\n");
        const qsizetype hosts = edited.indexOf("\r\n[Hosts]\r\n");
        QVERIFY(hosts > 0);
        // The + 2 keeps the \r\n that ends the line before the header. The header and everything
        // after it are cut off.
        edited.truncate(hosts + 2); // the [Hosts] section is gone
        const std::string restored = writeIniEntries(bytesOf(edited), entries);
        QCOMPARE(getIniValue(restored, "Tera Term", "VTColor"), std::string("255,255,255,0,0,0"));
        QCOMPARE(getIniValue(restored, "Tera Term", "AddedSince"), std::string("keep me"));
        // The semicolon inside the value is part of it and does not start a comment, so it has to
        // survive both the backup and the writing back.
        QCOMPARE(getIniValue(restored, "Hosts", "Host10"), std::string("/R=readme.txt ;replay a file"));
        // Everything before the removed section is as edited but the value.
        QByteArray expectedHead = edited;
        expectedHead.replace("VTColor=0,0,0,255,255,255\r\n", "VTColor=255,255,255,0,0,0\r\n");
        QVERIFY(QByteArray::fromStdString(restored).startsWith(expectedHead));
        // What follows the unchanged head has to be the new section, without a blank line before
        // it. The 24 bytes are 9 for the header with its break and 15 for the start of Host1.
        QCOMPARE(QByteArray::fromStdString(restored).mid(expectedHead.size()).left(24), QByteArray("[Hosts]\r\nHost1=myhost.ex"));
    }

    void datedNames_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("extension");
        QTest::addColumn<QString>("expected");
        QTest::addRow("teraterm.ini") << "/tt/teraterm.ini" << ".ini" << "/tt/teraterm_05Mar2026_070809.ini";
        // The stem keeps its letter case, but the ending comes from the extension argument, so
        // .INI becomes .ini.
        QTest::addRow("upper-case name") << "/tt/TERATERM.INI" << ".ini" << "/tt/TERATERM_05Mar2026_070809.ini";
        QTest::addRow("cygterm.cfg") << "/p/cygterm.cfg" << ".cfg" << "/p/cygterm_05Mar2026_070809.cfg";
        // The name is shorter than the extension, so nothing is left before the underscore. Taking
        // 4 from a length of 1 would wrap round with unsigned sizes.
        QTest::addRow("short name") << "a" << ".ini" << "_05Mar2026_070809.ini";
    }

    void datedNames()
    {
        QFETCH(QString, path);
        QFETCH(QString, extension);
        QFETCH(QString, expected);
        // Day, hour, minute and second have one digit each, so the row shows the padding: 5
        // becomes 05, and 7, 8, 9 become 070809.
        LocalTime t;
        t.year = 2026;
        t.month = 3;
        t.day = 5;
        t.hour = 7;
        t.minute = 8;
        t.second = 9;
        QCOMPARE(QString::fromStdString(datedCopyPath(path.toStdString(), t, extension.toStdString())), expected);
    }

    void messages()
    {
        QCOMPARE(backupDoneMessage("S"),
                 std::string("Tera Term configuration was backed up successfully.\nBackup time - S"));
        // The two restore texts break their lines with a lone \r, unlike the \n in the backup
        // message. The comparison is exact, so changing the breaks or the wording fails here.
        QCOMPARE(restoreQuestion("S"), std::string("Do you want to restore Tera Term configuration backed up on S ?\r"
                                                   "Copy of current configuration file TeraTerm.ini will be created "
                                                   "prior applying changes to it."));
        QCOMPARE(restoreDoneMessage("/c.ini", "S"),
                 std::string("Current teraterm.ini file was copied into file /c.ini\r"
                             "Tera Term configuration from S has been restored."));
    }
};

QTEST_APPLESS_MAIN(TestIniBackup)
#include "tst_inibackup.moc"
