// SPDX-License-Identifier: GPL-3.0-or-later
// vxf run as a real process on real files.
#include "tests/support/FileBytes.h"

#include <QtTest>

#include <sys/stat.h>

namespace {

// Builds one record: level and image as four-byte integers, low byte first, one flags byte, then
// six texts, each behind its own four-byte length. Without texts a record takes 4 + 4 + 1 + 6 * 4
// = 33 bytes, so record(1, 0, 0, {"A"}) takes 34. The offsets expected in the error tests rest on
// this sum.
QByteArray record(qint32 level, qint32 image, quint8 flags, const QByteArrayList &texts)
{
    QByteArray b = le32(level) + le32(image) + QByteArray(1, static_cast<char>(flags));
    // Six texts are written whatever the caller passes. A shorter list is filled up with zero
    // lengths; a seventh text would be dropped without notice.
    for (int i = 0; i < 6; ++i) {
        const QByteArray t = i < texts.size() ? texts[i] : QByteArray();
        b += le32(static_cast<qint32>(t.size())) + t;
    }
    return b;
}

// The count is taken from the list, so this helper gives only files whose count matches their
// records. Rows that need a wrong count put the bytes together by hand. An empty list gives the
// smallest complete tree, 5 + 4 = 9 bytes.
QByteArray treeFile(const QByteArrayList &records)
{
    return QByteArray("VXF21") + le32(static_cast<qint32>(records.size())) + records.join();
}

// Written out as bytes, not through record(), so that it also checks the helpers' idea of the
// format. Signature 0-4, count 5-8, level, image and flags 9-17, "A" with its length 18-22, "x"
// with its length 23-27, an empty text at 28, the nine-byte schedule with its length 32-44, and
// empty texts at 45 and 49: 53 bytes.
const QByteArray kExample = QByteArray::fromHex("5658463231010000000100000006000000000100000041010000007800000000"
                                                "090000002A202A202A202A202A0000000000000000");

// The -1 stays when the program did not start, crashed or ran out of time, so such a run matches
// none of the exit codes the tests expect.
struct Run {
    int exitCode = -1;
    QByteArray out;
    QByteArray err;
};

// Runs the program to its end and keeps its two output streams apart, since the tests check which
// of them a message goes to. The input is written even when the command reads a file; it is then
// empty.
Run vxf(const QStringList &args, const QByteArray &input = {})
{
    QProcess p;
    p.start(QStringLiteral(VANTOR_VXF), args);
    p.write(input);
    // Gives the child its end of input. Without this a command that reads "-" would wait for more
    // until the time limit.
    p.closeWriteChannel();
    Run r;
    if (!p.waitForFinished(60000) || p.exitStatus() != QProcess::NormalExit)
        return r;
    r.exitCode = p.exitCode();
    r.out = p.readAllStandardOutput();
    r.err = p.readAllStandardError();
    return r;
}

// Returns void because QVERIFY and QCOMPARE leave the function with a bare return. A failure here
// is recorded, but it ends put() and not the test that called it. The file is closed when f goes
// out of scope, before the caller starts the program.
void put(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(f.write(bytes), bytes.size());
}

} // namespace

// Qt Test runs the private slots as tests and calls a slot once per row when a slot of the same
// name ending in _data exists. The tests that need files make their own temporary folder, so they
// share no state and can run alone or in any order.
class TestVxf : public QObject
{
    Q_OBJECT
private slots:
    // Takes one known file through check, dump and build. The dumped JSON is checked field by
    // field and then fed to build, which must give back the same 53 bytes.
    void example()
    {
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("example.vxf"));
        put(file, kExample);

        const Run check = vxf({QStringLiteral("check"), file});
        QCOMPARE(check.exitCode, 0);
        QCOMPARE(check.out, QFile::encodeName(file) + ": ok, 1 record, 53 bytes\n");

        const Run json = vxf({QStringLiteral("dump"), QStringLiteral("--json"), file});
        QCOMPARE(json.exitCode, 0);
        const QJsonObject top = QJsonDocument::fromJson(json.out).object();
        QCOMPARE(top.value(QLatin1String("signature")).toString(), QStringLiteral("VXF21"));
        const QJsonArray nodes = top.value(QLatin1String("nodes")).toArray();
        QCOMPARE(nodes.size(), 1);
        const QJsonObject a = nodes.at(0).toObject();
        QCOMPARE(a.value(QLatin1String("Level")).toInt(), 1);
        QCOMPARE(a.value(QLatin1String("ImageIndex")).toInt(), 6);
        QCOMPARE(a.value(QLatin1String("Flags")).toInt(), 0);
        QCOMPARE(a.value(QLatin1String("Name")).toString(), QStringLiteral("A"));
        QCOMPARE(a.value(QLatin1String("Macro")).toString(), QStringLiteral("x"));
        QCOMPARE(a.value(QLatin1String("Schedule")).toString(), QStringLiteral("* * * * *"));
        // Three numbers and six texts. The count makes the test fail when a key is added to the
        // JSON form, even if the values checked above stay right.
        QCOMPARE(a.keys().size(), 9);

        const QString jsonFile = dir.filePath(QStringLiteral("example.json"));
        put(jsonFile, json.out);
        const QString rebuilt = dir.filePath(QStringLiteral("rebuilt.vxf"));
        const Run build = vxf({QStringLiteral("build"), jsonFile, rebuilt});
        QCOMPARE(build.exitCode, 0);
        QCOMPARE(slurp(rebuilt), kExample);
    }

    // VXF -> JSON -> VXF gives the same bytes; JSON -> VXF -> JSON the same
    // text.
    void roundTrip_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addRow("example") << kExample;
        QTest::addRow("empty tree") << treeFile({});
        QByteArray allBytes;
        for (int b = 0; b < 256; ++b)
            allBytes += static_cast<char>(b);
        // Stored texts are bytes, not characters: NUL, line ends, quotes and the bytes that
        // Windows-1252 leaves undefined must all come back from JSON unchanged.
        QTest::addRow("every byte in every text")
            << treeFile({record(1, 0, 0, {allBytes, allBytes, allBytes, allBytes, allBytes, allBytes})});
        // The smallest level is written as a sum because 2147483648 does not fit an int. The row
        // also holds broken percent escapes, flag bits dump has no letter for and a level 7
        // without ancestors: dump and build must carry such values over, not correct them.
        QTest::addRow("odd numbers and flags")
            << treeFile({record(-2147483647 - 1, 2147483647, 0xFF, {"a%5Cb", "%zz%4"}), record(0, -1, 0xE0, {}),
                         record(7, 3, 0x08, {"-sep", "", "", "* * * * *"})});
        QTest::addRow("nested tree")
            << treeFile({record(1, 6, 0, {"Servers", "connect+%27x%27"}), record(2, 1, 1, {"Web"}),
                         record(3, 2, 2, {"Deep", "", "Sure%3F", "0 8 * * 1-5", "Monday", "0:0:0"}),
                         record(1, 0, 0, {""})});
    }
    // The first comparison shows that the JSON loses nothing. The second dumps the rebuilt file
    // and compares the text, so the JSON form has to be stable too.
    void roundTrip()
    {
        QFETCH(QByteArray, file);
        QTemporaryDir dir;
        const QString vxfFile = dir.filePath(QStringLiteral("t.vxf"));
        const QString jsonFile = dir.filePath(QStringLiteral("t.json"));
        const QString again = dir.filePath(QStringLiteral("again.vxf"));
        put(vxfFile, file);
        const Run dump = vxf({QStringLiteral("dump"), QStringLiteral("--json"), vxfFile});
        QCOMPARE(dump.exitCode, 0);
        put(jsonFile, dump.out);
        QCOMPARE(vxf({QStringLiteral("build"), jsonFile, again}).exitCode, 0);
        QCOMPARE(slurp(again), file);
        const Run dump2 = vxf({QStringLiteral("dump"), QStringLiteral("--json"), again});
        QCOMPARE(dump2.exitCode, 0);
        QCOMPARE(dump2.out, dump.out);
    }

    // The expected output starts at the bare file name, because the temporary folder is known only
    // when check() runs and puts its path in front.
    void check_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QByteArray>("output");
        QTest::addRow("complete") << kExample << 0 << QByteArray("t.vxf: ok, 1 record, 53 bytes\n");
        // Byte 52 is the last of the sixth length, which starts at 49. The reported offset is the
        // start of the field that is cut, not the end of the file.
        QTest::addRow("one byte short") << kExample.left(52) << 1
                                        << QByteArray("t.vxf: field-cut at offset 49, record 1 of 1\n");
        QTest::addRow("empty") << QByteArray() << 1 << QByteArray("t.vxf: bad-signature at offset 0\n");
        QTest::addRow("no count") << QByteArray("VXF21") << 1 << QByteArray("t.vxf: count-cut at offset 5\n");
        // The count is the largest 32-bit value but no record follows. The reader has to stop at
        // the first field, offset 5 + 4 = 9, so a count taken from a file must not be trusted for
        // reserving memory.
        QTest::addRow("huge count") << (QByteArray("VXF21") + le32(2147483647)) << 1
                                    << QByteArray("t.vxf: field-cut at offset 9, record 1 of 2147483647\n");
        // The first length of the first record lies at 9 + 4 + 4 + 1 = 18. The flags byte is added
        // as a char; as a string literal, "\0" would add nothing.
        QTest::addRow("negative length") << (QByteArray("VXF21") + le32(1) + le32(1) + le32(0) + '\0' + le32(-3))
                                         << 1 << QByteArray("t.vxf: negative-length at offset 18, record 1 of 1\n");
        QTest::addRow("trailing bytes") << (kExample + "xy") << 1
                                        << QByteArray("t.vxf: trailing-bytes at offset 53, 2 bytes after the last record\n");
    }
    void check()
    {
        QFETCH(QByteArray, file);
        QFETCH(int, exitCode);
        QFETCH(QByteArray, output);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("t.vxf"));
        put(path, file);
        const Run r = vxf({QStringLiteral("check"), path});
        QCOMPARE(r.exitCode, exitCode);
        // The file named with its folder; failures on standard error.
        const QByteArray expected = QFile::encodeName(dir.path()) + '/' + output;
        // One of the two streams must be empty in either case: the result goes to standard output
        // on success, and the same text behind "vxf: " goes to standard error on failure.
        QCOMPARE(r.out, exitCode == 0 ? expected : QByteArray());
        QCOMPARE(r.err, exitCode == 0 ? QByteArray() : "vxf: " + expected);
    }

    void missingFile()
    {
        QTemporaryDir dir;
        const Run r = vxf({QStringLiteral("check"), dir.filePath(QStringLiteral("none.vxf"))});
        QCOMPARE(r.exitCode, 1);
        QCOMPARE(r.err, "vxf: " + QFile::encodeName(dir.filePath(QStringLiteral("none.vxf"))) + ": no such file\n");
    }

    // Covers the text form of dump: level in a column of five, one letter or dash per known flag,
    // and the name indented by two blanks for each level below the first. The size is 9 + 4 * 33 +
    // 26 bytes of names = 167.
    void dumpText()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("t.vxf"));
        // 0x05 shows as L-O--. 0x1A alone would show as -S-HT; the extra 0x40 has no letter, so
        // the whole value 0x5A is added in hex. The name a%5Cb is shown decoded, byte 0x80 becomes
        // the euro sign in UTF-8, and the tab is written as \x09 because a raw one would upset the
        // columns.
        put(path, treeFile({record(1, 0, 0, {"Servers"}), record(2, 0, 0x05, {"a%5Cb"}),
                            record(3, 0, 0x1A | 0x40, {"Caf\xE9 \x80"}), record(1, 0, 0, {"Tab\there"})}));
        const Run r = vxf({QStringLiteral("dump"), path});
        QCOMPARE(r.exitCode, 0);
        QCOMPARE(r.out, QFile::encodeName(path) + QByteArray(": 4 records, 167 bytes\n"
                                   "Level Flags Name\n"
                                   "    1 ----- Servers\n"
                                   "    2 L-O--   a\\b\n"
                                   "    3 -S-HT+0x5A     Caf\xC3\xA9 \xE2\x82\xAC\n"
                                   "    1 ----- Tab\\x09here\n"));
    }

    // The text dump still prints the records before the damage and then reports the error with
    // exit code 1. Here A is shown and B is not.
    void dumpPartial()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("t.vxf"));
        QByteArray file = treeFile({record(1, 0, 0, {"A"}), record(1, 0, 0, {"B"})});
        // Each record takes 33 + 1 = 34 bytes, so the second starts at 43 and its last length at
        // 73. Without its final byte the file has 76 bytes and that length is cut.
        file.chop(1);
        put(path, file);
        const Run r = vxf({QStringLiteral("dump"), path});
        QCOMPARE(r.exitCode, 1);
        QVERIFY(r.out.endsWith("    1 ----- A\n"));
        QCOMPARE(r.err, "vxf: " + QFile::encodeName(path) + ": field-cut at offset 73, record 2 of 2\n");
    }

    // A file that is no tree has no JSON form: nothing on standard output,
    // only the reader's error.
    void dumpJsonOfNoTree_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QByteArray>("error");
        QTest::addRow("text file") << QByteArray("hello, world\n") << QByteArray("bad-signature at offset 0");
        QTest::addRow("signature only") << QByteArray("VXF21") << QByteArray("count-cut at offset 5");
        // The count is a signed number and is checked before a record is read, so the offset is
        // that of the count itself.
        QTest::addRow("negative count") << (QByteArray("VXF21") + le32(-1)) << QByteArray("negative-count at offset 5");
    }
    // Unlike the text dump in dumpPartial, which prints what it could read, the JSON dump must
    // leave standard output empty here, so that a redirected result is not taken for a tree.
    void dumpJsonOfNoTree()
    {
        QFETCH(QByteArray, file);
        QFETCH(QByteArray, error);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("t.vxf"));
        put(path, file);
        const Run r = vxf({QStringLiteral("dump"), QStringLiteral("--json"), path});
        QCOMPARE(r.exitCode, 1);
        QCOMPARE(r.out, QByteArray());
        QCOMPARE(r.err, "vxf: " + QFile::encodeName(path) + ": " + error + '\n');
    }

    // The Plain keys take readable text and build encodes it; keys without that prefix are stored
    // as given. The blanks of the schedule therefore stay, while those of the macro become plus
    // signs. The signature and the two last texts are left out, which build accepts.
    void buildPlainFields()
    {
        QTemporaryDir dir;
        const QString json = dir.filePath(QStringLiteral("t.json"));
        const QString out = dir.filePath(QStringLiteral("t.vxf"));
        put(json, R"({"nodes": [{"Level": 1, "ImageIndex": 6, "PlainName": "a\\b'c",
                     "PlainMacro": "connect 'h:22'\r\nwait '$'", "PlainPopup": "Sure?",
                     "Schedule": "0 8 * * 1-5", "Flags": 16}]})");
        const Run r = vxf({QStringLiteral("build"), json, out});
        QCOMPARE(r.exitCode, 0);
        QCOMPARE(slurp(out), treeFile({record(1, 6, 16, {"a%5Cb%27c", "connect+%27h%3A22%27%0D%0Await+%27%24%27",
                                                         "Sure%3F", "0 8 * * 1-5"})}));
    }


    // Tree files hold passwords: build makes a new one private; a file it
    // replaces keeps its mode.
    void buildFileMode_data()
    {
        QTest::addColumn<int>("oldMode"); // -1: no file yet
        QTest::addColumn<int>("mode");
        QTest::addRow("new file") << -1 << 0600;
        QTest::addRow("existing 0644") << 0644 << 0644;
        QTest::addRow("existing 0640") << 0640 << 0640;
    }
    // The mode is read after the build has finished, so it holds for a file written in place as
    // well as for one that is replaced.
    void buildFileMode()
    {
        QFETCH(int, oldMode);
        QFETCH(int, mode);
        QTemporaryDir dir;
        const QString json = dir.filePath(QStringLiteral("t.json"));
        const QString out = dir.filePath(QStringLiteral("t.vxf"));
        put(json, R"({"nodes": [{"Level": 1, "PlainName": "a", "PlainMacro": "sendln 'pw'"}]})");
        // chmod sets the old mode exactly; the mode put() creates the file with depends on the
        // umask of whoever runs the test.
        if (oldMode >= 0) {
            put(out, "old");
            QCOMPARE(::chmod(QFile::encodeName(out).constData(), static_cast<mode_t>(oldMode)), 0);
        }
        const Run r = vxf({QStringLiteral("build"), json, out});
        QCOMPARE(r.exitCode, 0);
        struct stat st {};
        QCOMPARE(::stat(QFile::encodeName(out).constData(), &st), 0);
        // The mask 07777 includes the set-id and sticky bits, so an unwanted one of these fails
        // the comparison too.
        QCOMPARE(static_cast<int>(st.st_mode & 07777), mode);
    }

    // Nodes are counted from 0 here, as in a JSON array, while the reader's messages for tree
    // files count records from 1. The rows give the start of the message; for "not JSON" this is
    // just the file name, as the parser's own words are not fixed.
    void buildErrors_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<QByteArray>("error");
        QTest::addRow("not JSON") << QByteArray("{nodes") << QByteArray("t.json: ");
        QTest::addRow("not an object") << QByteArray("[]") << QByteArray("t.json: the document is not an object\n");
        QTest::addRow("no nodes") << QByteArray("{}") << QByteArray("t.json: \"nodes\" is missing or not an array\n");
        QTest::addRow("other signature") << QByteArray(R"({"signature": "VXF20", "nodes": []})")
                                         << QByteArray("t.json: signature is not \"VXF21\"\n");
        QTest::addRow("unknown top key") << QByteArray(R"({"nodes": [], "extra": 1})")
                                         << QByteArray("t.json: unknown key \"extra\"\n");
        // The first node is valid although it has just a level, so the error must name node 1.
        QTest::addRow("unknown node key") << QByteArray(R"({"nodes": [{"Level": 1}, {"Nmae": "x"}]})")
                                          << QByteArray("t.json: node 1: unknown key \"Nmae\"\n");
        QTest::addRow("node not an object") << QByteArray(R"({"nodes": [3]})")
                                            << QByteArray("t.json: node 0: not an object\n");
        QTest::addRow("fractional level") << QByteArray(R"({"nodes": [{"Level": 1.5}]})")
                                          << QByteArray("t.json: node 0, Level: not an integer from -2147483648 to 2147483647\n");
        // One more than the largest signed 32-bit value. It has to be refused, not wrapped round
        // to -2147483648.
        QTest::addRow("level too large") << QByteArray(R"({"nodes": [{"Level": 2147483648}]})")
                                         << QByteArray("t.json: node 0, Level: not an integer from -2147483648 to 2147483647\n");
        QTest::addRow("flags too large") << QByteArray(R"({"nodes": [{"Flags": 256}]})")
                                         << QByteArray("t.json: node 0, Flags: not an integer from 0 to 255\n");
        QTest::addRow("level as text") << QByteArray(R"({"nodes": [{"Level": "1"}]})")
                                       << QByteArray("t.json: node 0, Level: not an integer from -2147483648 to 2147483647\n");
        QTest::addRow("name not text") << QByteArray(R"({"nodes": [{"Name": 1}]})")
                                       << QByteArray("t.json: node 0, Name: not a string\n");
        // The euro sign U+20AC passes because Windows-1252 has it as byte 0x80; the message must
        // name U+0100, the first character without a byte.
        QTest::addRow("outside Windows-1252") << QByteArray(R"({"nodes": [{"Macro": "a\u20acb\u0100"}]})")
                                              << QByteArray("t.json: node 0, Macro: character U+0100 has no Windows-1252 byte\n");
        // JSON writes the character as two halves, D83D and DE80. The message must join them:
        // 0x10000 + 0x3D * 0x400 + 0x280 = 0x1F680.
        QTest::addRow("emoji") << QByteArray(R"({"nodes": [{"PlainName": "\ud83d\ude80"}]})")
                               << QByteArray("t.json: node 0, PlainName: character U+1F680 has no Windows-1252 byte\n");
        // Byte 0x80 stands for the euro sign, so U+0080 has no byte of its own. U+0081 is accepted
        // in jsonCharacters, since byte 0x81 stands for no other character.
        QTest::addRow("C1 control of a defined byte") << QByteArray(R"({"nodes": [{"Name": "\u0080"}]})")
                                                      << QByteArray("t.json: node 0, Name: character U+0080 has no Windows-1252 byte\n");
        QTest::addRow("stored and plain") << QByteArray(R"({"nodes": [{"Name": "a", "PlainName": "a"}]})")
                                          << QByteArray("t.json: node 0: both Name and PlainName\n");
    }
    // The target holds a valid tree beforehand, which shows that build checks its input before it
    // touches the output.
    void buildErrors()
    {
        QFETCH(QByteArray, json);
        QFETCH(QByteArray, error);
        QTemporaryDir dir;
        const QString jsonFile = dir.filePath(QStringLiteral("t.json"));
        const QString out = dir.filePath(QStringLiteral("t.vxf"));
        put(jsonFile, json);
        put(out, kExample);
        const Run r = vxf({QStringLiteral("build"), jsonFile, out});
        QCOMPARE(r.exitCode, 1);
        QVERIFY2(r.err.startsWith("vxf: " + QFile::encodeName(dir.path()) + '/' + error), r.err.constData());
        QCOMPARE(slurp(out), kExample); // the old file is untouched
    }

    // The folder "no" does not exist and build must not create it. The system's reason after the
    // full stop is not compared, as its wording can differ.
    void buildCannotWrite()
    {
        QTemporaryDir dir;
        const QString jsonFile = dir.filePath(QStringLiteral("t.json"));
        put(jsonFile, R"({"nodes": []})");
        const Run r = vxf({QStringLiteral("build"), jsonFile, dir.filePath(QStringLiteral("no/t.vxf"))});
        QCOMPARE(r.exitCode, 1);
        QVERIFY2(r.err.startsWith("vxf: Error writing file " + QFile::encodeName(dir.filePath(QStringLiteral("no/t.vxf")))
                                  + ". "),
                 r.err.constData());
    }

    // Looks for two features of the dump instead of comparing all of it, so nodes can be added to
    // the demo tree without a change here.
    void demoTree()
    {
        QTemporaryDir dir;
        const QString out = dir.filePath(QStringLiteral("demo.vxf"));
        const Run build = vxf({QStringLiteral("build"), QStringLiteral(VANTOR_SOURCE_DIR "/data/demo-tree.json"), out});
        QCOMPARE(build.exitCode, 0);
        QCOMPARE(vxf({QStringLiteral("check"), out}).exitCode, 0);
        const Run dump = vxf({QStringLiteral("dump"), out});
        QCOMPARE(dump.exitCode, 0);
        QVERIFY(dump.out.contains("----- separator line -----"));
        QVERIFY(dump.out.contains("\\"));
    }

    // JSON carries the characters the Windows-1252 bytes stand for.
    void jsonCharacters()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("t.vxf"));
        // Covers an accented letter, a dash, the euro sign, curly quotes and the five bytes that
        // Windows-1252 leaves undefined: 81, 8D, 8F, 90 and 9D. Those five become the control
        // characters of the same number, so they can be turned back.
        const QByteArray name = "Caf\xE9 \x96 \x80 \x93q\x94 \x81\x8D\x8F\x90\x9D";
        put(path, treeFile({record(1, 0, 0, {name, "x"})}));
        const Run dump = vxf({QStringLiteral("dump"), QStringLiteral("--json"), path});
        QCOMPARE(dump.exitCode, 0);
        QVERIFY2(dump.out.contains("\"Name\": \"Caf\xC3\xA9 \xE2\x80\x93 \xE2\x82\xAC \xE2\x80\x9Cq\xE2\x80\x9D "),
                 dump.out.constData());
        // This would appear if byte 0x80 were taken as Latin-1 instead of as the euro sign.
        QVERIFY(!dump.out.contains("\\u0080"));
        const QJsonObject node =
            QJsonDocument::fromJson(dump.out).object().value(QLatin1String("nodes")).toArray().at(0).toObject();
        QCOMPARE(node.value(QLatin1String("Name")).toString(),
                 QStringLiteral("Caf\u00E9 \u2013 \u20AC \u201Cq\u201D \u0081\u008D\u008F\u0090\u009D"));

        // build reads the characters typed as themselves, and from standard input.
        const QString out = dir.filePath(QStringLiteral("typed.vxf"));
        const Run build = vxf({QStringLiteral("build"), QStringLiteral("-"), out},
                              QStringLiteral(R"({"nodes": [{"Level": 1, "PlainName": "Caf\u00E9 \u2013 \u20AC \u201Cq\u201D \u0081\u008D\u008F\u0090\u009D", "Macro": "x"}]})")
                                  .toUtf8());
        QCOMPARE(build.exitCode, 0);
        // Equal files also show that a plain name keeps its blanks and non-ASCII bytes as they
        // are, unlike the plain macro in buildPlainFields, whose blanks become plus signs.
        QCOMPARE(slurp(out), slurp(path));
    }

    // "-" reads standard input wherever a file is read.
    void standardInput()
    {
        const Run check = vxf({QStringLiteral("check"), QStringLiteral("-")}, kExample);
        QCOMPARE(check.exitCode, 0);
        QCOMPARE(check.out, QByteArray("standard input: ok, 1 record, 53 bytes\n"));
        // The same cut as in check_data, now with "standard input" in place of the path.
        const Run bad = vxf({QStringLiteral("check"), QStringLiteral("-")}, kExample.left(52));
        QCOMPARE(bad.exitCode, 1);
        QCOMPARE(bad.err, QByteArray("vxf: standard input: field-cut at offset 49, record 1 of 1\n"));
        const Run dump = vxf({QStringLiteral("dump"), QStringLiteral("-")}, kExample);
        QCOMPARE(dump.exitCode, 0);
        QVERIFY(dump.out.endsWith("    1 ----- A\n"));
        const Run due = vxf({QStringLiteral("due"), QStringLiteral("-"), QStringLiteral("--at"),
                             QStringLiteral("2026-12-14 10:41")}, kExample);
        QCOMPARE(due.exitCode, 0); // the node is not marked for scheduled runs
        QCOMPARE(due.err, QByteArray());
    }

    // Every command answers --help on standard output.
    void help_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QByteArray>("start");
        QTest::addRow("vxf") << QStringList{QStringLiteral("--help")} << QByteArray("usage: vxf COMMAND");
        for (const char *command : {"dump", "check", "build", "macro", "due", "settings"})
            QTest::addRow("%s", command) << QStringList{QLatin1String(command), QStringLiteral("--help")}
                                         << "usage: vxf " + QByteArray(command);
        // --help must win over the subcommand: a bare "settings get" lacks its name, yet this has
        // to print the help of settings and succeed.
        QTest::addRow("settings get --help") << QStringList{QStringLiteral("settings"), QStringLiteral("get"),
                                                            QStringLiteral("--help")}
                                             << QByteArray("usage: vxf settings");
    }
    void help()
    {
        QFETCH(QStringList, args);
        QFETCH(QByteArray, start);
        const Run r = vxf(args);
        QCOMPARE(r.exitCode, 0);
        QVERIFY2(r.out.startsWith(start), r.out.constData());
        QCOMPARE(r.err, QByteArray());
    }

    // Wrong use of the command line gives 2, while unreadable or invalid files give 1, so scripts
    // can tell them apart.
    void unknownCommand()
    {
        const Run r = vxf({QStringLiteral("frobnicate")});
        QCOMPARE(r.exitCode, 2);
        QCOMPARE(r.out, QByteArray());
        QCOMPARE(r.err, QByteArray("vxf: unknown command \"frobnicate\"; see \"vxf --help\"\n"));
    }

    void usage_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<int>("exitCode");
        QTest::addRow("nothing") << QStringList{} << 2;
        QTest::addRow("help") << QStringList{QStringLiteral("help")} << 0;
        QTest::addRow("unknown") << QStringList{QStringLiteral("frobnicate")} << 2;
        QTest::addRow("dump without file") << QStringList{QStringLiteral("dump")} << 2;
        // Neither a nor b exists, but the result must be 2 and not the 1 of a file that is not
        // found: the arguments are counted before a file is opened.
        QTest::addRow("check two files") << QStringList{QStringLiteral("check"), QStringLiteral("a"), QStringLiteral("b")} << 2;
        QTest::addRow("build one file") << QStringList{QStringLiteral("build"), QStringLiteral("a")} << 2;
    }
    void usage()
    {
        QFETCH(QStringList, args);
        QFETCH(int, exitCode);
        QCOMPARE(vxf(args).exitCode, exitCode);
    }
};

// No application object is needed, as the waiting calls of QProcess work without an event loop.
// The .moc include below is required because the Q_OBJECT class is declared in a .cpp file.
QTEST_APPLESS_MAIN(TestVxf)
#include "tst_vxf.moc"
