// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/registry/FileRegistryStore.h"
#include "platform/registry/MemoryRegistryStore.h"
#include "platform/registry/RegistryFile.h"
#include "platform/registry/RegistrySettingsKey.h"
#include "tests/support/FileBytes.h"
#include "tests/support/LargeRegistryFiles.h"

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <ctime>
#include <functional>

using namespace vantor;

// Checks how registry exports in text form are parsed, changed and written back, by RegistryFile
// alone and by the stores that work through the same key and value calls on a file or in memory.
// Most tests put exact bytes at m_file, act through a FileRegistryStore, then compare the returned
// status and the bytes on disk. A second store on the same path plays another program, and
// concurrentWriters() starts real processes. init() gives each test an empty place, and the
// expected texts fix line ends, spelling and order to the byte.
Q_DECLARE_METATYPE(vantor::RegStatus)

namespace {

// 38 bytes with its line end; parseErrors_data() computes its offsets from this length.
const QByteArray kHeader = "Windows Registry Editor Version 5.00\r\n";
// Without the root name: the stores' paths are relative to HKEY_CURRENT_USER.
const std::string kVantor = "Software\\Vantor";

// The folder comes from the build as a string literal, which the compiler joins with "/reg/".
QByteArray realExport(const QString &name)
{
    return fileBytes(QStringLiteral(VANTOR_TEST_DATA "/reg/") + name);
}

// Writes the byte order mark FF FE, then the low byte of each code unit before the high one: the
// euro sign U+20AC becomes AC 20. A character outside the basic plane goes out as its two
// surrogates.
QByteArray utf16le(const QString &text)
{
    QByteArray bytes("\xFF\xFE", 2);
    for (QChar c : text) {
        bytes.append(static_cast<char>(c.unicode() & 0xFF));
        bytes.append(static_cast<char>(c.unicode() >> 8));
    }
    return bytes;
}

// The reverse of utf16le(), used to compare files as text.
QString fromUtf16le(const QByteArray &bytes)
{
    QString text;
    // Starts behind the two-byte mark and stops before a lone last byte. The casts to unsigned
    // char keep a byte such as E9 from being sign-extended and filling the upper half of the unit.
    for (qsizetype i = 2; i + 1 < bytes.size(); i += 2)
        text += QChar(static_cast<char16_t>(static_cast<unsigned char>(bytes[i])
                                            | (static_cast<unsigned char>(bytes[i + 1]) << 8)));
    return text;
}

// Sorted by name, which unusableFileSetAside() relies on to tell the first file set aside from the
// second.
QStringList asideFiles(const QString &folder)
{
    return QDir(folder).entryList({QStringLiteral("HKCU.reg.unreadable-*")}, QDir::Files, QDir::Name);
}

// Tells a replaced file from one changed in place: a new file renamed over the old one has another
// inode. 0 stands for a path that cannot be examined.
ino_t inode(const QString &path)
{
    struct stat st {};
    return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? st.st_ino : 0;
}

// Keeps the nine permission bits without the file type; -1 on failure can never equal an expected
// mode.
int mode(const QString &path)
{
    struct stat st {};
    return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? static_cast<int>(st.st_mode & 0777) : -1;
}

// Processor time of the calling thread in nanoseconds; waiting and other processes do not count. 2
// s and 5 ns give 2000000005.
qint64 threadTime()
{
    timespec t {};
    ::clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return qint64(t.tv_sec) * 1000000000 + t.tv_nsec;
}

// Passes the length along, so a NUL inside the bytes survives; badNames() needs that for "x\0y".
std::string str(const QByteArray &bytes)
{
    return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

} // namespace

// The temporary folder lasts as long as the object, while the store's folder inside it is removed
// before each test and each data row.
class TestRegistryStore : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    // Normally HKCU.reg in folder(); concurrentWriters() may point it to a memory file system, and
    // init() sets it back for the next test.
    QString m_file;

    // Left uncreated by init(), so a test can see whether a store makes it; tests that place a
    // file themselves call mkpath() first.
    QString folder() const { return m_dir.path() + QStringLiteral("/vantor"); }

private slots:
    void init()
    {
        QDir(folder()).removeRecursively();
        m_file = folder() + QStringLiteral("/HKCU.reg");
    }

    void defaultFilePath_data()
    {
        QTest::addColumn<QByteArray>("configHome");
        QTest::addColumn<QString>("expected");
        QTest::addRow("absolute") << QByteArray("/srv/cfg") << QStringLiteral("/srv/cfg/vantor/HKCU.reg");
        // The word HOME in an expected path is replaced by the temporary folder in the test, as
        // that path is not known before the run.
        QTest::addRow("unset") << QByteArray() << QStringLiteral("HOME/.config/vantor/HKCU.reg");
        QTest::addRow("relative is ignored") << QByteArray("rel/cfg")
                                             << QStringLiteral("HOME/.config/vantor/HKCU.reg");
    }
    void defaultFilePath()
    {
        QFETCH(QByteArray, configHome);
        QFETCH(QString, expected);
        const QByteArray oldConfig = qgetenv("XDG_CONFIG_HOME");
        const QByteArray oldHome = qgetenv("HOME");
        // The fallback path depends on HOME, so it is moved as well. Both variables are restored
        // before the comparison, because a failing QCOMPARE leaves the function.
        qputenv("HOME", m_dir.path().toLocal8Bit());
        if (configHome.isEmpty())
            qunsetenv("XDG_CONFIG_HOME");
        else
            qputenv("XDG_CONFIG_HOME", configHome);
        const QString path = FileRegistryStore::defaultFilePath();
        qputenv("XDG_CONFIG_HOME", oldConfig);
        qputenv("HOME", oldHome);
        QCOMPARE(path, QString(expected).replace(QStringLiteral("HOME"), m_dir.path()));
    }

    // Every byte of a file the parser accepts is written back unchanged.
    void roundTrip_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addRow("Windows export, CRLF, deletions")
            << realExport(QStringLiteral("Win11Debloat_Enable_Game_Bar_Integration_Undo.reg"));
        QTest::addRow("Windows export, LF only, hex and escapes")
            << realExport(QStringLiteral("Win11Debloat_Disable_Animations_Sysprep.reg"));
        QTest::addRow("Windows export, lower-case roots")
            << realExport(QStringLiteral("Win11Debloat_Hide_Home_from_Explorer_Sysprep.reg"));
        QTest::addRow("UTF-8 with BOM") << QByteArray("\xEF\xBB\xBF") + kHeader
                + "\r\n[HKEY_CURRENT_USER\\A]\r\n\"\xC3\xA9\"=\"\xE2\x82\xAC\"\r\n";
        // Serialising must not add the missing line end.
        QTest::addRow("no final line end") << kHeader + "\r\n[HKEY_CURRENT_USER\\A]\r\n\"x\"=dword:00000001";
        // Inside the quotes, "[b]" at the start of a line is text and no key, and the escaped
        // quote does not end the string. The blank line of spaces and the comment must survive
        // too.
        QTest::addRow("string over lines, mixed ends")
            << kHeader + "[HKEY_CURRENT_USER\\A]\n\"MRU\"=\"a\r\n[b]\n\\\"c\"\r\n  \t\r\n;x\r\n";
        QTest::addRow("hex continued") << kHeader + "[HKEY_CURRENT_USER\\A]\r\n\"H\"=hex(7):41,00,\\\r\n  00,00\r\n";
        QTest::addRow("UTF-8, two byte order marks")
            << QByteArray("\xEF\xBB\xBF\xEF\xBB\xBF") + kHeader + "[HKEY_CURRENT_USER\\A]\r\n";
        // utf16le() writes the first mark, the added U+FEFF is the second.
        QTest::addRow("UTF-16, two byte order marks")
            << utf16le(QChar(0xFEFF) + QString::fromLatin1(kHeader + "[HKEY_CURRENT_USER\\A]\r\n"));
    }
    void roundTrip()
    {
        QFETCH(QByteArray, bytes);
        // An empty input would pass the comparison without testing anything.
        QVERIFY(!bytes.isEmpty());
        RegistryFile file;
        RegistryFile::ParseError error;
        QVERIFY2(file.parse(bytes, &error), qPrintable(error.message));
        QCOMPARE(file.serialize(), bytes);
    }

    void parseErrors_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("line");
        QTest::addColumn<qint64>("offset");
        // With h = 38 and k = 23 for the key line, h + k = 61 is the offset where the third line
        // starts. Most rows expect the start of the faulty line.
        const qint64 h = kHeader.size();
        const QByteArray key = "[HKEY_CURRENT_USER\\A]\r\n";
        const qint64 k = key.size();
        QTest::addRow("no header") << QByteArray("hello\r\n") << 1 << qint64(0);
        QTest::addRow("REGEDIT4") << QByteArray("REGEDIT4\r\n\r\n[HKEY_CURRENT_USER\\A]\r\n") << 1 << qint64(0);
        QTest::addRow("UTF-16 without BOM") << utf16le(QString::fromLatin1(kHeader)).mid(2) << 1 << qint64(0);
        QTest::addRow("value before any key") << kHeader + "\"A\"=\"b\"\r\n" << 2 << h;
        QTest::addRow("stray text") << kHeader + key + "garbage\r\n" << 3 << h + k;
        QTest::addRow("key without ]") << kHeader + "\r\n[HKEY_CURRENT_USER\\A\r\n" << 3 << h + 2;
        // The quote before 1 closes the name, which is then A=, and a 1 follows where the equals
        // sign belongs.
        QTest::addRow("name without quote") << kHeader + key + "\"A=\"1\"\r\n" << 3 << h + k;
        QTest::addRow("no =") << kHeader + key + "\"A\" \"b\"\r\n" << 3 << h + k;
        // Strings may run over lines, so this one swallows the next key and ends with the file;
        // the error names the line where the value began.
        QTest::addRow("string without end") << kHeader + key + "\"A\"=\"abc\r\n[HKEY_CURRENT_USER\\B]\r\n" << 3 << h + k;
        // Here the offset is that of the bad byte itself: five characters, "A"=", stand before it
        // on the line, so it is 66.
        QTest::addRow("invalid UTF-8") << kHeader + key + "\"A\"=\"\xE9t\xE9\"\r\n" << 3 << h + k + 5;
        QTest::addRow("odd UTF-16") << utf16le(QString::fromLatin1(kHeader)) + "x" << 0 << 2 * h + 2;
    }
    void parseErrors()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(int, line);
        QFETCH(qint64, offset);
        RegistryFile file;
        // A value from before the failed parse shows that parse() changes the object only when it
        // succeeds.
        QCOMPARE(file.writeDword(QStringLiteral("Keep"), QStringLiteral("X"), 7), RegStatus::Ok);
        RegistryFile::ParseError error;
        QVERIFY(!file.parse(bytes, &error));
        QCOMPARE(error.line, line);
        QCOMPARE(error.offset, offset);
        QVERIFY(!error.message.isEmpty());
        std::uint32_t x = 0;
        QCOMPARE(file.readDword(QStringLiteral("Keep"), QStringLiteral("X"), x), RegStatus::Ok); // unchanged
        QCOMPARE(x, 7u);
    }

    // The settings key's reading rules: missing is not the same as a wrong type.
    void readTypes_data()
    {
        QTest::addColumn<QString>("name");
        // A RegStatus can be a test column because of the metatype declaration at the top.
        QTest::addColumn<RegStatus>("asString");
        QTest::addColumn<RegStatus>("asDword");
        QTest::addRow("string") << "S" << RegStatus::Ok << RegStatus::WrongType;
        QTest::addRow("dword") << "D" << RegStatus::WrongType << RegStatus::Ok;
        QTest::addRow("binary") << "H" << RegStatus::WrongType << RegStatus::WrongType;
        QTest::addRow("expandable string") << "E" << RegStatus::WrongType << RegStatus::WrongType;
        // The line claims to be a dword but has no valid number: reading it as a dword is Failed,
        // while reading it as a string is merely the wrong type. The next row is the mirror image
        // for strings.
        QTest::addRow("malformed dword") << "BD" << RegStatus::WrongType << RegStatus::Failed;
        QTest::addRow("text after a string") << "BS" << RegStatus::Failed << RegStatus::WrongType;
        QTest::addRow("missing") << "Nothing" << RegStatus::NotFound << RegStatus::NotFound;
        // The file sets R and then removes it, so a removed value looks the same as one that never
        // existed.
        QTest::addRow("removed") << "R" << RegStatus::NotFound << RegStatus::NotFound;
    }
    void readTypes()
    {
        QFETCH(QString, name);
        QFETCH(RegStatus, asString);
        QFETCH(RegStatus, asDword);
        // One file serves all rows, so the broken lines also show that they do not disturb their
        // neighbours.
        QVERIFY(writeFile(m_dir.path() + QStringLiteral("/types.reg"),
                         kHeader + "\r\n[HKEY_CURRENT_USER\\Software\\Vantor]\r\n"
                                   "\"S\"=\"text\"\r\n\"D\"=dword:0000002a\r\n\"H\"=hex:01,02\r\n"
                                   "\"E\"=hex(2):25,00,00,00\r\n\"BD\"=dword:xyz\r\n\"BS\"=\"a\" b\r\n"
                                   "\"R\"=\"x\"\r\n\"R\"=-\r\n"));
        FileRegistryStore store(m_dir.path() + QStringLiteral("/types.reg"));
        // A failed read leaves the caller's default in place.
        std::string text = "default";
        // Differs from the stored 42, so an untouched variable can be told from a successful read.
        std::uint32_t number = 99;
        QCOMPARE(store.readString(kVantor, name.toStdString(), text), asString);
        QCOMPARE(store.readDword(kVantor, name.toStdString(), number), asDword);
        QCOMPARE(text, asString == RegStatus::Ok ? std::string("text") : std::string("default"));
        // 0000002a is hexadecimal for 42.
        QCOMPARE(number, asDword == RegStatus::Ok ? 42u : 99u);
    }

    void newFile()
    {
        FileRegistryStore store(m_file);
        std::string value;
        QCOMPARE(store.readString(kVantor, "LastVXFFile", value), RegStatus::NotFound);
        QCOMPARE(store.keyExists(kVantor), RegStatus::NotFound);
        QVERIFY(!QFile::exists(m_file)); // reading creates nothing
        QCOMPARE(store.writeString(kVantor, "LastVXFFile", "/home/u/a.vxf"), RegStatus::Ok);
        QCOMPARE(store.writeDword(kVantor, "Counter", 12), RegStatus::Ok);
        // The empty name is the key's default value, which the file writes as @.
        QCOMPARE(store.writeString(kVantor, "", "default"), RegStatus::Ok);
        // The existing parts of the path keep their stored spelling, Software\\Vantor; only the
        // new part TMainForm is taken as given.
        QCOMPARE(store.writeDword("software\\VANTOR\\TMainForm", "Visible", 0xFFFFFFFF), RegStatus::Ok);
        // Values follow in the order of writing, dwords as eight lower-case hexadecimal digits (12
        // is 0000000c). A blank line stands before each key and after the last.
        QCOMPARE(fileBytes(m_file),
                 kHeader + "\r\n[HKEY_CURRENT_USER\\Software\\Vantor]\r\n"
                           "\"LastVXFFile\"=\"/home/u/a.vxf\"\r\n\"Counter\"=dword:0000000c\r\n@=\"default\"\r\n"
                           "\r\n[HKEY_CURRENT_USER\\Software\\Vantor\\TMainForm]\r\n\"Visible\"=dword:ffffffff\r\n\r\n");
        // Both are private to the user from the start, whatever the umask allows.
        QCOMPARE(mode(folder()), 0700);
        QCOMPARE(mode(m_file), 0600);
        // The lock file stays after the writes; nothing else, such as a temporary file, may
        // remain.
        QCOMPARE(QDir(folder()).entryList(QDir::Files, QDir::Name),
                 QStringList({QStringLiteral("HKCU.reg"), QStringLiteral("HKCU.reg.lock")}));
        QCOMPARE(store.readString(kVantor, "", value), RegStatus::Ok);
        QCOMPARE(value, std::string("default"));
    }


    // The settings decide which programs run: a folder others could change
    // is not used at all, a file others could read is made private, and the
    // lock file is never opened through a link.
    void unsafeFolderAndFile_data()
    {
        QTest::addColumn<QString>("setup");
        QTest::addColumn<bool>("usable");
        QTest::addColumn<int>("fileMode"); // afterwards; -1: unchanged
        QTest::addRow("folder 0777") << "folder 0777" << false << -1;
        QTest::addRow("folder 0770") << "folder 0770" << false << -1;
        QTest::addRow("folder of another user") << "owner" << false << -1;
        QTest::addRow("folder 0755 is fine") << "folder 0755" << true << 0600;
        QTest::addRow("HKCU.reg 0666 is made private") << "file 0666" << true << 0600;
        QTest::addRow("HKCU.reg 0644 is made private") << "file 0644" << true << 0600;
        // Opening a dangling link with permission to create would make a file at its target.
        QTest::addRow("lock file is a dangling link") << "locklink" << false << -1;
    }
    void unsafeFolderAndFile()
    {
        QFETCH(QString, setup);
        QFETCH(bool, usable);
        QFETCH(int, fileMode);
        // chown to another user is reserved for root, so this row cannot be prepared otherwise.
        if (setup == QLatin1String("owner") && ::geteuid() != 0)
            QSKIP("giving a folder to another user needs root");
        QVERIFY(QDir().mkpath(folder()));
        // Contains a program path, the kind of setting that must not come from a folder others can
        // change.
        const QByteArray original = kHeader + "\r\n[HKEY_CURRENT_USER\\Software\\Vantor]\r\n\"Path2TeraTerm\"=\"/opt/tt/ttermpro.exe\"\r\n\r\n";
        {
            QFile f(m_file);
            QVERIFY(f.open(QIODevice::WriteOnly));
            QCOMPARE(f.write(original), original.size());
        }
        // Starts from a private file, so in each row the prepared detail is the one thing out of
        // order.
        QCOMPARE(::chmod(QFile::encodeName(m_file).constData(), 0600), 0);
        const QByteArray folderName = QFile::encodeName(folder());
        const QString elsewhere = m_dir.path() + QStringLiteral("/elsewhere.lock");
        // The number in the row's setup is an octal mode: "folder 0770" gives mid(7) = "0770", and
        // "file 0644" gives mid(5) = "0644".
        if (setup.startsWith(QLatin1String("folder ")))
            QCOMPARE(::chmod(folderName.constData(), static_cast<mode_t>(setup.mid(7).toInt(nullptr, 8))), 0);
        else if (setup == QLatin1String("owner"))
            QCOMPARE(::chown(folderName.constData(), 65534, 65534), 0);
        else if (setup.startsWith(QLatin1String("file ")))
            QCOMPARE(::chmod(QFile::encodeName(m_file).constData(), static_cast<mode_t>(setup.mid(5).toInt(nullptr, 8))), 0);
        else if (setup == QLatin1String("locklink"))
            QVERIFY(QFile::link(elsewhere, m_file + QStringLiteral(".lock")));

        FileRegistryStore store(m_file);
        std::string value;
        // Both results are taken before they are judged, because a link in place of the lock file
        // stops the write and not the read.
        const RegStatus read = store.readString(kVantor, "Path2TeraTerm", value);
        const RegStatus written = store.writeString(kVantor, "LastVXFFile", "/home/u/a.vxf");
        if (setup == QLatin1String("locklink")) {
            // Reading takes no lock; writing does, and refuses the link.
            QCOMPARE(read, RegStatus::Ok);
            QCOMPARE(written, RegStatus::Failed);
            QVERIFY(!QFileInfo::exists(elsewhere));
        } else if (usable) {
            QCOMPARE(read, RegStatus::Ok);
            QCOMPARE(value, std::string("/opt/tt/ttermpro.exe"));
            QCOMPARE(written, RegStatus::Ok);
        } else {
            QCOMPARE(read, RegStatus::Failed);
            QCOMPARE(written, RegStatus::Failed);
        }
        // A refused write must leave the bytes exactly as they were.
        if (!usable)
            QCOMPARE(fileBytes(m_file), original);
        if (fileMode >= 0)
            QCOMPARE(mode(m_file), fileMode);
        ::chown(folderName.constData(), ::geteuid(), ::getegid());
        ::chmod(folderName.constData(), 0700);
    }

    // Keys and values are found whatever their letter case, and a write under another spelling
    // changes the existing value instead of adding one.
    void namesIgnoreLetterCase()
    {
        FileRegistryStore store(m_file);
        QCOMPARE(store.writeDword(kVantor, "UseSameBackground", 1), RegStatus::Ok);
        QCOMPARE(store.writeDword("SOFTWARE\\vantor", "UseSameBackGround", 0), RegStatus::Ok);
        // Neither 0 nor 1, so the 0 read below must come from the file.
        std::uint32_t value = 7;
        QCOMPARE(store.readDword("software\\vantor", "usesamebackground", value), RegStatus::Ok);
        QCOMPARE(value, 0u);
        std::vector<std::string> names;
        QCOMPARE(store.listValues(kVantor, names), RegStatus::Ok);
        QCOMPARE(names, std::vector<std::string>{"UseSameBackground"}); // the stored spelling stays
        // A string written over a dword replaces it.
        QCOMPARE(store.writeString(kVantor, "USESAMEBACKGROUND", "x"), RegStatus::Ok);
        // The name now holds a string alone; a dword left beside it would still be readable here.
        QCOMPARE(store.readDword(kVantor, "UseSameBackground", value), RegStatus::WrongType);
    }

    void keysAndLists()
    {
        FileRegistryStore store(m_file);
        std::vector<std::string> names;
        // A missing key is NotFound, while an existing key without values gives Ok and an empty
        // list, as seen a few lines on.
        QCOMPARE(store.listValues(kVantor, names), RegStatus::NotFound);
        QCOMPARE(store.createKey("Software\\Vantor\\Empty"), RegStatus::Ok);
        // Creating an existing key is no error.
        QCOMPARE(store.createKey("Software\\Vantor\\Empty"), RegStatus::Ok);
        QCOMPARE(store.keyExists(kVantor), RegStatus::Ok); // a parent exists through its subkey
        QCOMPARE(store.listValues(kVantor, names), RegStatus::Ok);
        QVERIFY(names.empty());
        QCOMPARE(store.writeString(kVantor, "A", "1"), RegStatus::Ok);
        QCOMPARE(store.writeString(kVantor, "", "d"), RegStatus::Ok);
        QCOMPARE(store.writeDword(kVantor, "B", 2), RegStatus::Ok);
        // Leading and trailing backslashes are dropped, and the missing parent Sub comes into
        // being with Deep.
        QCOMPARE(store.writeDword("\\Software\\Vantor\\Sub\\Deep\\", "X", 3), RegStatus::Ok);
        QCOMPARE(store.listValues(kVantor, names), RegStatus::Ok);
        // In the order of writing, with the default value listed under its empty name.
        QCOMPARE(names, (std::vector<std::string>{"A", "", "B"}));
        QCOMPARE(store.listSubkeys(kVantor, names), RegStatus::Ok);
        // Direct children only: Deep lies one level lower. The list is replaced, not extended, as
        // the earlier value names are gone.
        QCOMPARE(names, (std::vector<std::string>{"Empty", "Sub"}));
        // The empty path means the root, whose children can be listed but which cannot be deleted.
        QCOMPARE(store.listSubkeys("", names), RegStatus::Ok);
        QCOMPARE(names, std::vector<std::string>{"Software"});

        QCOMPARE(store.deleteValue(kVantor, "a"), RegStatus::Ok);
        QCOMPARE(store.deleteValue(kVantor, "a"), RegStatus::NotFound);
        // Takes the subkey Deep along; since Sub itself is then gone, a second deletion reports
        // NotFound.
        QCOMPARE(store.deleteKey("software\\vantor\\SUB"), RegStatus::Ok);
        QCOMPARE(store.keyExists("Software\\Vantor\\Sub\\Deep"), RegStatus::NotFound);
        QCOMPARE(store.deleteKey("Software\\Vantor\\Sub"), RegStatus::NotFound);
        QCOMPARE(store.deleteKey(""), RegStatus::Failed);
        QCOMPARE(store.listSubkeys(kVantor, names), RegStatus::Ok);
        QCOMPARE(names, std::vector<std::string>{"Empty"});
        std::uint32_t b = 0;
        QCOMPARE(store.readDword(kVantor, "B", b), RegStatus::Ok);
        // Deleting a neighbouring value and a subkey leaves this one alone.
        QCOMPARE(b, 2u);
    }

    void badNames_data()
    {
        QTest::addColumn<QByteArray>("key");
        QTest::addColumn<QByteArray>("name");
        QTest::addColumn<QByteArray>("value");
        // Two backslashes in a row would make a key with an empty name between them.
        QTest::addRow("empty key name") << QByteArray("Software\\\\Vantor") << QByteArray("A") << QByteArray("x");
        // Names must stay on one line; values may contain line breaks, as textsRoundTrip() shows.
        QTest::addRow("line break in name") << QByteArray("Software") << QByteArray("A\nB") << QByteArray("x");
        QTest::addRow("CR in key") << QByteArray("Soft\rware") << QByteArray("A") << QByteArray("x");
        // The length is given because the text would otherwise end at the NUL.
        QTest::addRow("NUL in value") << QByteArray("Software") << QByteArray("A") << QByteArray("x\0y", 3);
    }
    void badNames()
    {
        QFETCH(QByteArray, key);
        QFETCH(QByteArray, name);
        QFETCH(QByteArray, value);
        FileRegistryStore store(m_file);
        QCOMPARE(store.writeString(str(key), str(name), str(value)), RegStatus::Failed);
        // The arguments are refused before anything is created on disk.
        QVERIFY(!QFile::exists(m_file));
    }

    // Windows-1252 bytes go in and come out unchanged; the file holds their
    // Unicode form with the export's escapes.
    void textsRoundTrip()
    {
        FileRegistryStore store(m_file);
        std::string all;
        // Starts at 1 because a NUL is refused in values.
        for (int b = 1; b < 256; ++b)
            all += static_cast<char>(b);
        const std::string name = "N\xE4me \x80\x81\"\\";
        QCOMPARE(store.writeString(kVantor, name, all), RegStatus::Ok);
        std::string back;
        QCOMPARE(store.readString(kVantor, name, back), RegStatus::Ok);
        QCOMPARE(back, all);
        const QByteArray file = fileBytes(m_file);
        // E4 becomes U+00E4, 80 the euro sign U+20AC. Windows-1252 assigns nothing to 81, so it is
        // kept as U+0081 and comes back as the same byte. Quote and backslash get a backslash in
        // front.
        QVERIFY(file.contains("\"N\xC3\xA4me \xE2\x82\xAC\xC2\x81\\\"\\\\\"=\""));
        // Starts with the escaped quote and runs to the doubled backslash, so no other printable
        // character in this stretch is escaped.
        QVERIFY(file.contains("\\\"#$%&'()*+,-./0123456789:;<=>?@ABCDEFGHIJKLMNOPQRSTUVWXYZ[\\\\]^_`"));

        // Line breaks stay raw inside the quotes, as regedit exports them.
        const std::string mru = "/a/one.vxf\r\n/a/two.vxf\r\n[HKEY_CURRENT_USER\\X]\n\"x\"=\"y\r";
        QCOMPARE(store.writeString(kVantor, "MRU", mru), RegStatus::Ok);
        QVERIFY(fileBytes(m_file).contains("\"MRU\"=\"/a/one.vxf\r\n/a/two.vxf\r\n[HKEY_CURRENT_USER\\\\X]\n\\\"x\\\"=\\\"y\r\"\r\n"));
        QCOMPARE(store.readString(kVantor, "MRU", back), RegStatus::Ok);
        QCOMPARE(back, mru);
        // The bracketed line inside the string must not have become a key.
        QCOMPARE(store.keyExists("X"), RegStatus::NotFound);
    }

    // Values that hold file names carry any name the system allows: the
    // file's bytes (UTF-8) in the programs, the same characters in the file.
    // Other texts stay Windows-1252.
    void pathValues_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("path");
        QTest::addRow("Cyrillic") << "LastVXFFile" << QStringLiteral("/home/u/Проекты/сеть.vxf");
        QTest::addRow("CJK") << "VXFFile2Edit" << QStringLiteral("/home/u/東京/接続.vxf");
        QTest::addRow("emoji") << "TemplateFile" << QStringLiteral("/home/u/🚀 rockets/ttmacro.tpl");
        QTest::addRow("blank and quote") << "Path2TeraTerm" << QStringLiteral("/home/u/My \"Tera\" Term/ttermpro.exe");
        QTest::addRow("Windows-1252 letters") << "Path2Penwright" << QStringLiteral("/home/jörg/€/penwright.exe");
        // The lower-case name still gets the treatment of paths, and a value may hold several
        // paths on separate lines.
        QTest::addRow("several, any case") << "mru" << QStringLiteral("/a/Проекты.vxf\r\n/b/東京.vxf");
    }
    // RegistrySettingsKey decides by the value's name how bytes turn into characters, so writing
    // and reading have to go through it and not through the store directly.
    void pathValues()
    {
        QFETCH(QString, name);
        QFETCH(QString, path);
        FileRegistryStore store(m_file);
        RegistrySettingsKey key(store);
        // The form in which a program holds a file name: the bytes the system uses.
        const std::string bytes = QFile::encodeName(path).toStdString();
        QVERIFY(key.writeString(name.toStdString(), bytes));
        std::string back;
        QCOMPARE(key.readString(name.toStdString(), back), SettingsStore::ReadStatus::Ok);
        QCOMPARE(back, bytes);
        // The file holds the characters themselves (UTF-8 here), nothing lost.
        QVERIFY2(slurp(m_file).contains(path.replace(u'"', QStringLiteral("\\\"")).toUtf8()),
                 slurp(m_file).constData());
        // Another program sees the same characters.
        FileRegistryStore other(m_file);
        // The second store reads the file afresh, so the text cannot come from the first one's
        // memory.
        QCOMPARE(RegistrySettingsKey(other).readString(name.toStdString(), back), SettingsStore::ReadStatus::Ok);
        QCOMPARE(back, bytes);
    }
    // VarName is no path value, so F6 is read as Windows-1252 and reaches the file as U+00F6, in
    // UTF-8 the bytes C3 B6.
    void textValuesStayWindows1252()
    {
        FileRegistryStore store(m_file);
        RegistrySettingsKey key(store);
        QVERIFY(key.writeString("VarName", "J\xF6rg \x80"));
        QVERIFY(slurp(m_file).contains("\"VarName\"=\"J\xC3\xB6rg \xE2\x82\xAC\""));
        std::string back;
        QCOMPARE(key.readString("VarName", back), SettingsStore::ReadStatus::Ok);
        QCOMPARE(back, std::string("J\xF6rg \x80"));
    }

    void unmappableCharacter()
    {
        QVERIFY(QDir().mkpath(folder()));
        // The Greek capital omega and an emoji, neither of which Windows-1252 has.
        const QByteArray omega = "\"Name\"=\"\xCE\xA9 and \xF0\x9F\x98\x80\"\r\n";
        QVERIFY(writeFile(m_file, kHeader + "\r\n[HKEY_CURRENT_USER\\Software\\Vantor]\r\n" + omega));
        FileRegistryStore store(m_file);
        std::string value;
        QCOMPARE(store.readString(kVantor, "Name", value), RegStatus::Ok);
        // One question mark for each character, although the emoji takes four bytes in UTF-8 and
        // two units in UTF-16.
        QCOMPARE(value, std::string("? and ?"));
        QCOMPARE(store.writeDword(kVantor, "Other", 1), RegStatus::Ok);
        QVERIFY(fileBytes(m_file).contains(omega)); // the file keeps it
    }

    // A write never joins its line to a value left unfinished on the file's
    // last line (a trailing "\" continues a hex value), and keeps what stands
    // before the header.
    void writeKeepsNeighbours_data()
    {
        QTest::addColumn<QByteArray>("before");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QByteArray>("after");
        QTest::addColumn<int>("values");  // in the settings key afterwards
        const QByteArray vantor = "[HKEY_CURRENT_USER\\Software\\Vantor]\r\n";
        // The new line goes in front of the unfinished value. Placed after it, it would be read as
        // the continuation of the hex digits, and both values would be lost.
        QTest::addRow("unfinished last line, no line end")
            << kHeader + vantor + "\"Bin\"=hex:01,02,\\" << "Software\\Vantor"
            << kHeader + vantor + "\"TreeWidth\"=dword:00000029\r\n\"Bin\"=hex:01,02,\\" << 2;
        // The new value lands behind the finished A and in front of Bin, so finished values keep
        // their place.
        QTest::addRow("unfinished last line with line end")
            << kHeader + vantor + "\"A\"=\"a\"\r\n\"Bin\"=hex:01,02,\\\r\n" << "Software\\Vantor"
            << kHeader + vantor + "\"A\"=\"a\"\r\n\"TreeWidth\"=dword:00000029\r\n\"Bin\"=hex:01,02,\\\r\n" << 3;
        // A new key has to stand at the end. One line end closes the unfinished line, then the
        // usual blank line follows, so the key line is not taken for more hex digits. The count is
        // 1 because TreeWidth belongs to the subkey.
        QTest::addRow("unfinished last line, new key")
            << kHeader + vantor + "\"Bin\"=hex:01,02,\\" << "Software\\Vantor\\Sub"
            << kHeader + vantor + "\"Bin\"=hex:01,02,\\\r\n\r\n[HKEY_CURRENT_USER\\Software\\Vantor\\Sub]\r\n"
                   "\"TreeWidth\"=dword:00000029\r\n\r\n" << 1;
        QTest::addRow("second byte order mark")
            << QByteArray("\xEF\xBB\xBF\xEF\xBB\xBF") + kHeader + vantor << "Software\\Vantor"
            << QByteArray("\xEF\xBB\xBF\xEF\xBB\xBF") + kHeader + vantor + "\"TreeWidth\"=dword:00000029\r\n" << 1;
    }
    void writeKeepsNeighbours()
    {
        QFETCH(QByteArray, before);
        QFETCH(QString, key);
        QFETCH(QByteArray, after);
        QFETCH(int, values);
        QVERIFY(QDir().mkpath(folder()));
        QVERIFY(writeFile(m_file, before));
        FileRegistryStore store(m_file);
        // 41 is 00000029 in the file's hexadecimal form.
        QCOMPARE(store.writeDword(key.toStdString(), "TreeWidth", 41), RegStatus::Ok);
        QCOMPARE(slurp(m_file), after);
        std::uint32_t width = 0;
        // A fresh store parses the bytes from disk, which shows that the result is valid for other
        // programs too.
        QCOMPARE(FileRegistryStore(m_file).readDword(key.toStdString(), "TreeWidth", width), RegStatus::Ok);
        QCOMPARE(width, 41u);
        // The neighbour is still a value of its own, and nothing was set aside.
        std::vector<std::string> names;
        QCOMPARE(FileRegistryStore(m_file).listValues(kVantor, names), RegStatus::Ok);
        // Counted in Software\\Vantor even when the write went to its subkey.
        QCOMPARE(names.size(), std::size_t(values));
        QVERIFY(asideFiles(folder()).isEmpty());
    }

    // The parsed file is used again only while the file is the same: same
    // inode, size and modification time to the nanosecond.
    void changedFileIsReread()
    {
        QVERIFY(QDir().mkpath(folder()));
        // The two texts differ in one digit and have equal length, so the size cannot give the
        // change away.
        const QByteArray one = kHeader + "[HKEY_CURRENT_USER\\Software\\Vantor]\r\n\"X\"=dword:00000001\r\n";
        const QByteArray two = kHeader + "[HKEY_CURRENT_USER\\Software\\Vantor]\r\n\"X\"=dword:00000002\r\n";
        QVERIFY(writeFile(m_file, one));
        const QByteArray path = QFile::encodeName(m_file);
        struct stat st {};
        // Keeps the original time stamps, which are put back after the file has been changed.
        QCOMPARE(::stat(path.constData(), &st), 0);
        FileRegistryStore store(m_file);
        std::uint32_t x = 0;
        QCOMPARE(store.readDword(kVantor, "X", x), RegStatus::Ok);
        QCOMPARE(x, 1u);

        // Changed in place with the same size and time stamp: the store cannot
        // tell, which shows that it did not parse the file again.
        QVERIFY(writeFile(m_file, two));
        // utimensat() takes the access time first and the modification time second.
        const timespec same[2] = {st.st_atim, st.st_mtim};
        QCOMPARE(::utimensat(AT_FDCWD, path.constData(), same, 0), 0);
        QCOMPARE(store.readDword(kVantor, "X", x), RegStatus::Ok);
        QCOMPARE(x, 1u);

        // One nanosecond later: read again.
        timespec later[2] = {st.st_atim, st.st_mtim};
        // The remainder keeps the field below 1000000000, the limit utimensat() accepts; the
        // result differs from the old value in any case.
        later[1].tv_nsec = (later[1].tv_nsec + 1) % 1000000000;
        QCOMPARE(::utimensat(AT_FDCWD, path.constData(), later, 0), 0);
        QCOMPARE(store.readDword(kVantor, "X", x), RegStatus::Ok);
        QCOMPARE(x, 2u);

        // Replaced by another program's write (a new inode, same size and
        // time stamp as the parsed file): read again.
        FileRegistryStore other(m_file);
        QCOMPARE(other.writeDword(kVantor, "X", 3), RegStatus::Ok);
        struct stat now {};
        QCOMPARE(::stat(path.constData(), &now), 0);
        // Gives the new file the time stamp the store remembers. With the size equal as well, the
        // inode is the one difference left to notice.
        QCOMPARE(::utimensat(AT_FDCWD, path.constData(), later, 0), 0);
        QCOMPARE(store.readDword(kVantor, "X", x), RegStatus::Ok);
        QCOMPARE(x, 3u);
        // Its own write and removal are seen at once as well.
        QCOMPARE(store.writeDword(kVantor, "X", 4), RegStatus::Ok);
        QCOMPARE(store.readDword(kVantor, "X", x), RegStatus::Ok);
        QCOMPARE(x, 4u);
        QVERIFY(QFile::remove(m_file));
        // The remembered contents must not outlive the file.
        QCOMPARE(store.readDword(kVantor, "X", x), RegStatus::NotFound);
    }

    // Reading and writing cost time in step with the file: four times the
    // file takes about four times as long, not sixteen.
    void growsLinearly_data()
    {
        // The index into make[] in the test, so the numbers here and the order there belong
        // together.
        QTest::addColumn<int>("shape");
        QTest::addColumn<int>("n");
        QTest::addRow("every setting read from a large file") << 0 << 1500;
        QTest::addRow("indented key lines, one write") << 1 << 8000;
        QTest::addRow("deletion lines, one read") << 2 << 4000;
        QTest::addRow("names outside the basic plane, one read") << 3 << 16000;
    }
    void growsLinearly()
    {
        QFETCH(int, shape);
        QFETCH(int, n);
        QVERIFY(QDir().mkpath(folder()));
        // Each function builds a file of the requested size; the position is the shape number of
        // the rows.
        const std::function<QByteArray(int)> make[] = {largeregistry::manyKeys, largeregistry::indentedKeys,
                                                        largeregistry::deletionLines, largeregistry::astralNames};
        // Returns the shortest of three times in nanoseconds, or -1 if writing the file or using
        // the store fails. The shortest run is the one least disturbed.
        auto run = [&](int size) {
            qint64 best = std::numeric_limits<qint64>::max();
            for (int attempt = 0; attempt < 3; ++attempt) {
                // Written anew for each attempt, since shape 1 changes the file. This happens
                // before the clock starts, so building the contents is not measured.
                if (!writeFile(m_file, make[shape](size)))
                    return qint64(-1);
                // Processor time of this thread: the machine may be busy.
                const qint64 started = threadTime();
                // A new store has nothing remembered, so its parse is part of the measured time.
                FileRegistryStore store(m_file);
                std::uint32_t width = 0;
                bool ok = true;
                if (shape == 0) {
                    // As a settings listing does: many reads, one file.
                    for (int i = 0; i < 200; ++i)
                        ok = ok && store.readDword(kVantor, i == 0 ? "TreeWidth" : "Missing" + std::to_string(i), width)
                                != RegStatus::Failed;
                } else if (shape == 1) {
                    ok = store.writeDword(kVantor, "TreeWidth", 41) == RegStatus::Ok;
                } else {
                    // Checking the value shows that the right key was found among the many lines.
                    ok = store.readDword(kVantor, "TreeWidth", width) == RegStatus::Ok && width == 41;
                }
                if (!ok)
                    return qint64(-1);
                best = std::min(best, threadTime() - started);
            }
            return best;
        };
        const qint64 small = run(n);
        const qint64 large = run(4 * n);
        QVERIFY(small > 0 && large > 0);
        qInfo("n = %d: %.1f ms, 4n: %.1f ms", n, small / 1e6, large / 1e6);
        // Four times the size should cost about 4 times the time, and 16 times if the cost were
        // quadratic; 9 lies between. The extra 20 ms absorb noise in short runs: for 10 ms the
        // limit is 110 ms, against 40 ms and 160 ms.
        QVERIFY2(large < 9 * small + 20000000, qPrintable(QStringLiteral("%1 ms then %2 ms")
                                                             .arg(small / 1e6).arg(large / 1e6)));
    }

    // What the suite does not know is written back byte for byte; only the
    // changed values' lines differ.
    void unknownContentsKept()
    {
        QVERIFY(QDir().mkpath(folder()));
        // Holds what a writer might spoil: a comment, another root with a value of the same name,
        // a continued hex value, an unsupported type, and a last line without a line end.
        QVERIFY(writeFile(m_file, kHeader + "\r\n; kept comment\r\n"
                                           "[HKEY_LOCAL_MACHINE\\SOFTWARE\\Other]\r\n"
                                           "\"Path\"=hex(2):25,00,53,00,79,00,\\\r\n  73,00,00,00\r\n"
                                           "\"LastVXFFile\"=\"C:\\\\hklm.vxf\"\r\n\r\n"
                                           "[HKEY_CURRENT_USER\\Software\\Vantor]\r\n"
                                           "\"Keep\"=hex(7):41,00,00,00,00,00\r\n"
                                           "\"LastVXFFile\"=\"C:\\\\old.vxf\"\r\n"
                                           "\"Counter\"=dword:00000001\r\n"
                                           "\"Gone\"=\"x\"\r\n\r\n"
                                           "[HKEY_CURRENT_USER\\Software\\Vantor\\TMainForm]\r\n"
                                           "\"Flags\"=\"0\""));
        FileRegistryStore store(m_file);
        QCOMPARE(store.writeString(kVantor, "LastVXFFile", "/home/u/new.vxf"), RegStatus::Ok);
        // Found in spite of the capitals; the file keeps the spelling Counter.
        QCOMPARE(store.writeDword(kVantor, "COUNTER", 2), RegStatus::Ok);
        QCOMPARE(store.deleteValue(kVantor, "gone"), RegStatus::Ok);
        // The last line has no line end, so one must be added before the new value.
        QCOMPARE(store.writeString("Software\\Vantor\\TMainForm", "ShowCmd", "1"), RegStatus::Ok);
        QCOMPARE(store.writeDword("software\\vantor\\Sub", "X", 5), RegStatus::Ok);
        std::string keep;
        // A hex(7) value cannot be read as a string, yet its bytes have to survive the writes
        // around it.
        QCOMPARE(store.readString(kVantor, "Keep", keep), RegStatus::WrongType);
        // Replaced values stay in their old places, the removed one disappears with its whole
        // line, and new values and keys come last in their section or file.
        QCOMPARE(fileBytes(m_file), kHeader + "\r\n; kept comment\r\n"
                                            "[HKEY_LOCAL_MACHINE\\SOFTWARE\\Other]\r\n"
                                            "\"Path\"=hex(2):25,00,53,00,79,00,\\\r\n  73,00,00,00\r\n"
                                            "\"LastVXFFile\"=\"C:\\\\hklm.vxf\"\r\n\r\n"
                                            "[HKEY_CURRENT_USER\\Software\\Vantor]\r\n"
                                            "\"Keep\"=hex(7):41,00,00,00,00,00\r\n"
                                            "\"LastVXFFile\"=\"/home/u/new.vxf\"\r\n"
                                            "\"Counter\"=dword:00000002\r\n\r\n"
                                            "[HKEY_CURRENT_USER\\Software\\Vantor\\TMainForm]\r\n"
                                            "\"Flags\"=\"0\"\r\n\"ShowCmd\"=\"1\"\r\n\r\n"
                                            "[HKEY_CURRENT_USER\\Software\\Vantor\\Sub]\r\n"
                                            "\"X\"=dword:00000005\r\n\r\n");
    }

    // Import order: later lines win, "name"=- and [-key] remove.
    void importOrder_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("name");
        QTest::addColumn<RegStatus>("status");
        QTest::addColumn<QString>("value");
        // The second section is spelled a and its value v, so letter case must not split them from
        // A and V.
        QTest::addRow("later line wins") << "A" << "V" << RegStatus::Ok << "second";
        QTest::addRow("value removed") << "A" << "W" << RegStatus::NotFound << "";
        QTest::addRow("key removed") << "B" << "X" << RegStatus::NotFound << "";
        QTest::addRow("subkey removed with it") << "B\\Sub" << "Y" << RegStatus::NotFound << "";
        // The removal covers only what stands before it; the section after it makes the key anew
        // without the old value.
        QTest::addRow("key made again") << "C" << "Y" << RegStatus::Ok << "again";
        QTest::addRow("lower-case root") << "D" << "Z" << RegStatus::Ok << "lower";
        // The value exists under HKEY_LOCAL_MACHINE, which the store does not look at.
        QTest::addRow("other root") << "E" << "V" << RegStatus::NotFound << "";
    }
    void importOrder()
    {
        QFETCH(QString, key);
        QFETCH(QString, name);
        QFETCH(RegStatus, status);
        QFETCH(QString, value);
        // One text for all rows, read from top to bottom like an import: set, set again, remove,
        // make again.
        MemoryRegistryStore store(kHeader + "\r\n[HKEY_CURRENT_USER\\A]\r\n\"V\"=\"first\"\r\n\"W\"=\"w\"\r\n"
                                            "[HKEY_CURRENT_USER\\B]\r\n\"X\"=\"1\"\r\n"
                                            "[HKEY_CURRENT_USER\\B\\Sub]\r\n\"Y\"=\"1\"\r\n"
                                            "[HKEY_CURRENT_USER\\C]\r\n\"Y\"=\"old\"\r\n"
                                            "[HKEY_CURRENT_USER\\a]\r\n\"v\"=\"second\"\r\n\"W\"=-\r\n"
                                            "[-HKEY_CURRENT_USER\\B]\r\n[-HKEY_CURRENT_USER\\C]\r\n"
                                            "[HKEY_CURRENT_USER\\C]\r\n\"Y\"=\"again\"\r\n"
                                            "[hkey_current_user\\D]\r\n\"Z\"=\"lower\"\r\n"
                                            "[HKEY_LOCAL_MACHINE\\E]\r\n\"V\"=\"machine\"\r\n");
        std::string text;
        QCOMPARE(store.readString(key.toStdString(), name.toStdString(), text), status);
        if (status == RegStatus::Ok)
            QCOMPARE(QString::fromStdString(text), value);
        // A write lands where import order makes it count.
        QCOMPARE(store.writeString(key.toStdString(), name.toStdString(), "new"), RegStatus::Ok);
        // For the rows with a removal, a new line placed before the removing one would be
        // cancelled by it.
        QCOMPARE(store.readString(key.toStdString(), name.toStdString(), text), RegStatus::Ok);
        QCOMPARE(text, std::string("new"));
        // And a removal removes it for good.
        QCOMPARE(store.deleteValue(key.toStdString(), name.toStdString()), RegStatus::Ok);
        // V of A has two lines, first and second. Dropping just the later one would bring first
        // back here.
        QCOMPARE(store.readString(key.toStdString(), name.toStdString(), text), RegStatus::NotFound);
    }

    // Must hold: a registry export made on Windows (UTF-16 with BOM) is read,
    // and stays a Windows export when the suite writes to it.
    void windowsExport()
    {
        QVERIFY(QDir().mkpath(folder()));
        const QByteArray original = realExport(QStringLiteral("Win11Debloat_Enable_Game_Bar_Integration_Undo.reg"));
        // Makes sure that the sample really is UTF-16, without which the test would not cover the
        // encoding.
        QVERIFY(original.startsWith("\xFF\xFE"));
        QVERIFY(writeFile(m_file, original));
        FileRegistryStore store(m_file);
        std::uint32_t value = 0;
        // The names are spelled in lower case here and with capitals in the export.
        QCOMPARE(store.readDword("software\\microsoft\\gamebar", "usenexusforgamebarenabled", value), RegStatus::Ok);
        QCOMPARE(value, 1u);
        std::string text;
        QCOMPARE(store.readString("ms-gamebar", "URL Protocol", text), RegStatus::NotFound); // not HKCU
        // The bytes E9 and 80 are Windows-1252 for U+00E9 and the euro sign; the file must receive
        // them as UTF-16.
        QCOMPARE(store.writeString("SOFTWARE\\Microsoft\\GameBar", "Extra", "\xE9\x80"), RegStatus::Ok);
        const QByteArray written = fileBytes(m_file);
        QVERIFY(written.startsWith("\xFF\xFE"));
        QString expected = fromUtf16le(original);
        const QString after = QStringLiteral("\"UseNexusForGameBarEnabled\"=dword:00000001\r\n");
        // Without this check a missing line would give index -1 and a misplaced insertion below.
        QVERIFY(expected.contains(after));
        // The new value belongs directly behind the key's existing one; everything else must equal
        // the original.
        expected.insert(expected.indexOf(after) + after.size(), QStringLiteral("\"Extra\"=\"\u00E9\u20AC\"\r\n"));
        QCOMPARE(fromUtf16le(written), expected);
    }

    void windowsExportOfTheSettingsKey()
    {
        QVERIFY(QDir().mkpath(folder()));
        // The backslashes are doubled once for C++ and once for the export, so four of them stand
        // for one in the value. The MRU text contains a raw line break.
        const QString exported = QStringLiteral(
            "Windows Registry Editor Version 5.00\r\n\r\n"
            "[HKEY_CURRENT_USER\\Software\\Vantor]\r\n"
            "\"LastVXFFile\"=\"C:\\\\Users\\\\J\u00FCrgen\\\\Connections \u20AC.vxf\"\r\n"
            "\"MRU\"=\"C:\\\\a.vxf\r\nC:\\\\b.vxf\"\r\n"
            "\"ProxyPort\"=dword:00001f90\r\n"
            "\"DblClickActionStr\"=\"open \\\"Configuration\\\" window\"\r\n\r\n"
            "[HKEY_CURRENT_USER\\Software\\Vantor\\TMainForm]\r\n"
            "\"NormPos\"=\"10,20,800,600\"\r\n\r\n");
        QVERIFY(writeFile(m_file, utf16le(exported)));
        FileRegistryStore store(m_file);
        std::string text;
        QCOMPARE(store.readString(kVantor, "LastVXFFile", text), RegStatus::Ok);
        // The characters U+00FC and U+20AC arrive as the Windows-1252 bytes FC and 80.
        QCOMPARE(text, std::string("C:\\Users\\J\xFCrgen\\Connections \x80.vxf"));
        QCOMPARE(store.readString(kVantor, "MRU", text), RegStatus::Ok);
        QCOMPARE(text, std::string("C:\\a.vxf\r\nC:\\b.vxf"));
        QCOMPARE(store.readString(kVantor, "DblClickActionStr", text), RegStatus::Ok);
        QCOMPARE(text, std::string("open \"Configuration\" window"));
        std::uint32_t port = 0;
        QCOMPARE(store.readDword(kVantor, "ProxyPort", port), RegStatus::Ok);
        // 1f90 is 4096 + 3840 + 144 = 8080.
        QCOMPARE(port, 8080u);
        QCOMPARE(store.readString("Software\\Vantor\\TMainForm", "NormPos", text), RegStatus::Ok);
        QCOMPARE(text, std::string("10,20,800,600"));
    }

    // A file that is not a registry export is set aside, never overwritten,
    // and the settings fall back to their defaults.
    void unusableFileSetAside()
    {
        QVERIFY(QDir().mkpath(folder()));
        const QByteArray garbage = "this is not a registry file\r\n\"X\"=\"1\"\r\n";
        QVERIFY(writeFile(m_file, garbage));
        FileRegistryStore store(m_file);
        std::string text = "default";
        // Has to be announced before the call that warns. The test also fails if the warning does
        // not come, so the user is sure to be told.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("not a registry file.*renamed to")));
        // NotFound, not Failed: once the bad file is out of the way, the store behaves as if there
        // were none.
        QCOMPARE(store.readString(kVantor, "X", text), RegStatus::NotFound);
        QCOMPARE(text, std::string("default"));
        QVERIFY(!QFile::exists(m_file));
        QStringList aside = asideFiles(folder());
        QCOMPARE(aside.size(), 1);
        QCOMPARE(fileBytes(folder() + QLatin1Char('/') + aside[0]), garbage);

        QCOMPARE(store.writeString(kVantor, "X", "fresh"), RegStatus::Ok);
        // A second bad file, found by a write, gets a name of its own.
        QVERIFY(writeFile(m_file, QByteArray("\xFF\xFE") + "odd"));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("not a registry file")));
        // The write succeeds because it sets the bad file aside and starts a new one. X went with
        // the old contents, so only Y is found at the end.
        QCOMPARE(store.writeString(kVantor, "Y", "new"), RegStatus::Ok);
        aside = asideFiles(folder());
        QCOMPARE(aside.size(), 2);
        QCOMPARE(fileBytes(folder() + QLatin1Char('/') + aside[0]), garbage);
        // The later file sorts behind the earlier one and has not overwritten it.
        QCOMPARE(fileBytes(folder() + QLatin1Char('/') + aside[1]), QByteArray("\xFF\xFE") + "odd");
        QCOMPARE(store.readString(kVantor, "X", text), RegStatus::NotFound);
        QCOMPARE(store.readString(kVantor, "Y", text), RegStatus::Ok);
    }

    void unreadableFileIsNoCorruption()
    {
        // A folder cannot be read as a file even by root, which a removed read permission would
        // not guarantee.
        QVERIFY(QDir().mkpath(m_file)); // a folder where the file should be
        FileRegistryStore store(m_file);
        std::string text;
        // Being unable to read says nothing about the contents, so the store reports Failed and
        // leaves the path as it is instead of renaming it.
        QCOMPARE(store.readString(kVantor, "X", text), RegStatus::Failed);
        QCOMPARE(store.writeString(kVantor, "X", "1"), RegStatus::Failed);
        QCOMPARE(store.keyExists(kVantor), RegStatus::Failed);
        QVERIFY(QFileInfo(m_file).isDir());
        QVERIFY(asideFiles(folder()).isEmpty());
    }

    // Calls that change nothing must leave the file alone; the inode shows it, because a real
    // write puts a new file in place.
    void unchangedFileNotRewritten()
    {
        FileRegistryStore store(m_file);
        // Deleting from a store without a file must not create one.
        QCOMPARE(store.deleteValue(kVantor, "X"), RegStatus::NotFound);
        QVERIFY(!QFile::exists(m_file));
        QCOMPARE(store.writeString(kVantor, "X", "1"), RegStatus::Ok);
        const ino_t before = inode(m_file);
        QVERIFY(before != 0);
        // Same value under another letter case, so there is nothing to write.
        QCOMPARE(store.writeString(kVantor, "x", "1"), RegStatus::Ok);
        QCOMPARE(store.createKey(kVantor), RegStatus::Ok);
        QCOMPARE(store.deleteValue(kVantor, "Y"), RegStatus::NotFound);
        QCOMPARE(inode(m_file), before);
        QCOMPARE(store.writeString(kVantor, "X", "2"), RegStatus::Ok);
        // The new file is made while the old one still exists, so it cannot have received the same
        // inode number.
        QVERIFY(inode(m_file) != before);
    }

    // Must hold: five processes writing different values at the same time,
    // 1,000 writes each: afterwards every value is there, and the file parsed
    // at every moment.
    void concurrentWriters()
    {
        constexpr int kWriters = 5;
#if defined(__SANITIZE_ADDRESS__)
        // Every write rewrites the whole file: an unoptimised, instrumented
        // build needs minutes for the full count. Fewer writes still race.
        constexpr int kWrites = 200;
#else
        constexpr int kWrites = 1000;
#endif
        // Locking and renaming are under test, not the disk: on a memory file
        // system the 5,000 flushes cost nothing.
        const QString shm = QStringLiteral("/dev/shm");
        // Declared at function level so that the folder lives until the end of the test; without a
        // usable memory file system m_file keeps the path from init().
        QTemporaryDir memoryDir(shm + QStringLiteral("/tst_registrystore-XXXXXX"));
        if (QFileInfo(shm).isWritable() && memoryDir.isValid())
            m_file = memoryDir.path() + QStringLiteral("/vantor/HKCU.reg");
        // A QProcess can be neither copied nor moved, hence the pointers. If a check fails early,
        // destroying them ends the writers still running.
        std::vector<std::unique_ptr<QProcess>> writers;
        for (int w = 0; w < kWriters; ++w) {
            auto process = std::make_unique<QProcess>();
            process->setProcessChannelMode(QProcess::ForwardedChannels);
            // The helper program receives the file, its own number and the count of writes, from
            // which the value names checked at the end are formed.
            process->start(QStringLiteral(VANTOR_REGWRITER),
                           {m_file, QString::number(w), QString::number(kWrites)});
            QVERIFY(process->waitForStarted());
            writers.push_back(std::move(process));
        }
        // Works on the parsed copy and not through a store, so watching cannot rename or change
        // the shared file. A key not yet written counts as 0.
        auto valueCount = [&](const RegistryFile &file) {
            QStringList names;
            file.listValues(QStringLiteral("Software\\Vantor\\Concurrent"), names);
            return names.size();
        };
        int parses = 0;
        qsizetype lastCount = 0;
        ino_t lastParsed = 0;
        auto running = [&] {
            return std::any_of(writers.begin(), writers.end(), [](const auto &p) {
                // No event loop runs here, so this call with no waiting time is what makes
                // QProcess notice that its program has ended.
                p->waitForFinished(0);
                return p->state() != QProcess::NotRunning;
            });
        };
        while (running()) {
            // Each write puts a new file in place: parse each one seen once.
            const ino_t current = inode(m_file);
            // 0 means that no writer has created the file yet; an unchanged inode means that this
            // version has been parsed already.
            if (current == 0 || current == lastParsed) {
                QThread::usleep(200); // leave the processor to the writers
                continue;
            }
            const QByteArray bytes = fileBytes(m_file);
            // A writer may replace the file between the inode and the read. The bytes are then
            // newer than the number, and the next round simply parses that version again.
            lastParsed = current;
            RegistryFile file;
            RegistryFile::ParseError error;
            QVERIFY2(file.parse(bytes, &error), qPrintable(error.message));
            const qsizetype count = valueCount(file);
            // The writers add values and remove none, so the count may never fall. A fall would
            // mean that one writer overwrote another's change with older contents.
            QVERIFY2(count >= lastCount, "a value was lost");
            lastCount = count;
            ++parses;
        }
        for (const auto &process : writers) {
            QCOMPARE(process->exitStatus(), QProcess::NormalExit);
            QCOMPARE(process->exitCode(), 0);
        }
        // Guards against a loop that ended without seeing a single version of the file.
        QVERIFY(parses > 0);
        qInfo("parsed the file %d times while it was written", parses);

        FileRegistryStore store(m_file);
        const std::string key = "Software\\Vantor\\Concurrent";
        for (int w = 0; w < kWriters; ++w) {
            for (int n = 0; n < kWrites; ++n) {
                const std::string name = "Writer" + std::to_string(w) + "Value" + std::to_string(n);
                // Even numbers are strings and odd ones dwords, the same split as in the helper
                // program: value 4 is "text 4" and value 5 the number 5.
                if (n % 2 == 0) {
                    std::string text;
                    QCOMPARE(store.readString(key, name, text), RegStatus::Ok);
                    QCOMPARE(text, "text " + std::to_string(n));
                } else {
                    std::uint32_t number = 0;
                    QCOMPARE(store.readDword(key, name, number), RegStatus::Ok);
                    QCOMPARE(number, static_cast<std::uint32_t>(n));
                }
            }
        }
        // No process may ever have taken a half-written file for a broken one and set it aside.
        QVERIFY(asideFiles(QFileInfo(m_file).absolutePath()).isEmpty());
    }

    // The memory store has to follow the same rules and layout as the file store, plus a count of
    // changes and a switch for failures.
    void memoryStore()
    {
        MemoryRegistryStore store;
        QVERIFY(store.contents().isEmpty());
        QCOMPARE(store.writeDword(kVantor, "Counter", 3), RegStatus::Ok);
        QCOMPARE(store.writeDword(kVantor, "counter", 3), RegStatus::Ok); // no change
        // The second write names the same value in another letter case with the same number, so it
        // does not count.
        QCOMPARE(store.changeCount(), 1);
        QCOMPARE(store.contents(), kHeader + "\r\n[HKEY_CURRENT_USER\\Software\\Vantor]\r\n\"Counter\"=dword:00000003\r\n\r\n");
        store.setFailing(true);
        std::uint32_t value = 0;
        QCOMPARE(store.readDword(kVantor, "Counter", value), RegStatus::Failed);
        // Fails without touching the contents, so 3 is read again once the switch is off.
        QCOMPARE(store.writeDword(kVantor, "Counter", 4), RegStatus::Failed);
        store.setFailing(false);
        QCOMPARE(store.readDword(kVantor, "Counter", value), RegStatus::Ok);
        QCOMPARE(value, 3u);
        store.setContents("not an export");
        // Unusable contents count as empty, as with the file store after it has set a bad file
        // aside.
        QCOMPARE(store.keyExists(kVantor), RegStatus::NotFound);
    }
};

// Runs without a display. The moc output follows here because the class with Q_OBJECT is defined
// in this source file.
QTEST_GUILESS_MAIN(TestRegistryStore)
#include "tst_registrystore.moc"
