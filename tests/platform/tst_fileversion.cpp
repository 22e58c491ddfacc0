// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/FileVersion.h"
#include "tests/support/FileBytes.h"
#include "platform/BinaryFileVersionReader.h"

#include <QtTest>

#include <functional>

using namespace vantor;

// QtTest keeps table cells as QVariant, so a FileVersion column needs a registered type.
Q_DECLARE_METATYPE(vantor::FileVersion)

namespace vantor {
// Lets QCOMPARE show versions.
char *toString(const FileVersion &v)
{
    // QtTest finds this overload by the argument's namespace and frees the result with delete[],
    // hence qstrdup. FileVersion{4, 67, 0, 0} is shown as 4.67.0.0.
    return qstrdup(QStringLiteral("%1.%2.%3.%4").arg(v.major).arg(v.minor).arg(v.release).arg(v.build).toLatin1().constData());
}
} // namespace vantor

namespace {

using Patch = std::function<void(QByteArray &)>;

// Stores the low 16 bits of v and first grows the buffer with zeros if the field would not fit.
// For v = 0x1234 at offset 10, byte 10 gets 0x34 and byte 11 gets 0x12; with big set they are
// swapped.
void put16(QByteArray &b, qsizetype at, quint32 v, bool big = false)
{
    if (b.size() < at + 2)
        b.resize(at + 2, '\0');
    for (int i = 0; i < 2; ++i)
        b[at + (big ? 1 - i : i)] = char((v >> (8 * i)) & 0xFF);
}
// Works like put16 for four bytes. Called with at equal to the size, it appends.
void put32(QByteArray &b, qsizetype at, quint32 v, bool big = false)
{
    if (b.size() < at + 4)
        b.resize(at + 4, '\0');
    for (int i = 0; i < 4; ++i)
        b[at + (big ? 3 - i : i)] = char((v >> (8 * i)) & 0xFF);
}
// Little-endian only: the low half goes first. The big-endian sample is 32-bit and does not need
// it.
void put64(QByteArray &b, qsizetype at, quint64 v)
{
    put32(b, at, quint32(v));
    put32(b, at + 4, quint32(v >> 32));
}

FileVersion fromBytes(const QByteArray &bytes)
{
    // The pointer refers to the array's own memory, so bytes must stay alive and unchanged during
    // the call.
    return fileVersionFromBytes(reinterpret_cast<const std::uint8_t *>(bytes.constData()),
                                static_cast<std::size_t>(bytes.size()));
}

// --- A Windows executable with a version resource --------------------------

// Offsets of the fields the damage table below changes.
struct PeLayout {
    // The constants hold for both PE flavours. The plain members depend on the options and are
    // filled in by makePe.
    static constexpr qsizetype kPeHeader = 0x80;
    static constexpr qsizetype kCoff = kPeHeader + 4;
    // The signature takes 4 bytes and the COFF header 20, which puts the optional header at 0x98.
    static constexpr qsizetype kOptional = kCoff + 20;
    static constexpr qsizetype kResourceRaw = 0x400;
    // Address of the resource section in memory. A position in the file is found by taking off
    // 0x2000 and adding 0x400.
    static constexpr quint32 kResourceRva = 0x2000;
    qsizetype rvaCount = 0;      // NumberOfRvaAndSizes
    qsizetype resourceEntry = 0; // data directory 2
    qsizetype resourceSection = 0;
    qsizetype root = 0, nameDir = 0, languageDir = 0, dataEntry = 0, versionInfo = 0; // in the file
};

struct PeOptions {
    bool wide = false;       // PE32+
    bool otherTypes = false; // a named type and RT_ICON before RT_VERSION
    quint32 resourceId = 1;
    FileVersion file{4, 67, 0, 0};
    FileVersion product{9, 9, 9, 9};
};

// Fills in a fixed block of headers, builds the resource tree in a buffer of its own and appends
// it. If layout is given, it receives the file offsets of the fields, so that a caller can damage
// a single one.
QByteArray makePe(const PeOptions &o, PeLayout *layout = nullptr)
{
    PeLayout l;
    // Fields not written below stay zero. The block is as long as the file offset of the resource
    // section, so the headers must fit in it for the later append to land in the right place.
    QByteArray b(PeLayout::kResourceRaw, '\0');
    b[0] = 'M';
    b[1] = 'Z';
    put32(b, 0x3C, PeLayout::kPeHeader);
    // The length is given because the constructor would otherwise stop at the first NUL and drop
    // the last two signature bytes.
    b.replace(PeLayout::kPeHeader, 4, QByteArray("PE\0\0", 4));
    const quint32 optionalSize = o.wide ? 240 : 224;
    put16(b, PeLayout::kCoff, o.wide ? 0x8664 : 0x14C);
    put16(b, PeLayout::kCoff + 2, 2); // sections
    put16(b, PeLayout::kCoff + 16, optionalSize);
    put16(b, PeLayout::kOptional, o.wide ? 0x20B : 0x10B);
    // The count field sits 16 bytes later in PE32+ than in PE32. For PE32 this gives 152 + 92 =
    // 244.
    l.rvaCount = PeLayout::kOptional + (o.wide ? 108 : 92);
    put32(b, l.rvaCount, 16);
    // Skips the 4-byte count and data directories 0 and 1 of 8 bytes each; for PE32 that is 244 +
    // 4 + 16 = 264.
    l.resourceEntry = l.rvaCount + 4 + 2 * 8;

    // Resource tree, offsets relative to its start.
    QByteArray r;
    // A folder has a 16-byte header with its two entry counts at bytes 12 and 14; the entries
    // follow directly.
    auto directory = [&r](qsizetype at, quint32 named, quint32 numbered) {
        put16(r, at + 12, named);
        put16(r, at + 14, numbered);
    };
    // The top bit of target marks another folder and the top bit of name marks a name string
    // instead of a number. The remaining bits of such a value are an offset from the start of the
    // tree.
    auto entry = [&r](qsizetype at, quint32 name, quint32 target) {
        put32(r, at, name);
        put32(r, at + 4, target);
    };
    const quint32 types = o.otherTypes ? 3 : 1;
    // The parts lie one after another. With one type the name folder is at 24, the language folder
    // at 48, the data entry at 72 and the version record at 96. Each 24 is a folder header plus
    // one entry.
    const qsizetype nameDir = 16 + types * 8;
    const qsizetype languageDir = nameDir + 24;
    const qsizetype dataEntry = languageDir + 24;
    const qsizetype versionInfo = dataEntry + 16 + 8;
    // Named entries are counted apart from numbered ones and come first, so a reader must add both
    // counts to reach RT_VERSION: 1 + 2 = 3.
    directory(0, o.otherTypes ? 1 : 0, o.otherTypes ? 2 : 1);
    qsizetype at = 16;
    if (o.otherTypes) {
        entry(at, 0x80000000u | 0x100, 0x80000000u | quint32(nameDir)); // named type "MUI"
        entry(at + 8, 3, 0x80000000u | quint32(nameDir));                // RT_ICON
        at += 16;
    }
    entry(at, 16, 0x80000000u | quint32(nameDir)); // RT_VERSION
    directory(nameDir, 0, 1);
    entry(nameDir + 16, o.resourceId, 0x80000000u | quint32(languageDir));
    directory(languageDir, 0, 1);
    // Without the top bit the target is a data entry, which ends the walk of three levels: type,
    // id, language.
    entry(languageDir + 16, 0x409, quint32(dataEntry));
    // 40 bytes of record header and key plus the 52 bytes of fixed version data.
    const quint32 infoSize = 92;
    // Unlike the folder offsets, this is an address in memory. For one type it is 0x2000 + 96 =
    // 0x2060, which the section table maps back to file offset 0x460.
    put32(r, dataEntry, PeLayout::kResourceRva + quint32(versionInfo));
    put32(r, dataEntry + 4, infoSize);
    put16(r, versionInfo, infoSize);
    put16(r, versionInfo + 2, 52);
    const char key[] = "VS_VERSION_INFO";
    // sizeof counts the closing NUL, so 16 characters are written as UTF-16. They end at byte 38
    // of the record, and the fixed data starts at 40, the next multiple of four.
    for (qsizetype i = 0; i < qsizetype(sizeof key); ++i)
        put16(r, versionInfo + 6 + 2 * i, quint32(key[i]));
    const qsizetype fixed = versionInfo + 40;
    put32(r, fixed, 0xFEEF04BD);
    put32(r, fixed + 4, 0x00010000);
    // Two numbers share a 32-bit word with the first in the upper half: 4.67 becomes 0x00040043.
    put32(r, fixed + 8, quint32(o.file.major) << 16 | o.file.minor);
    put32(r, fixed + 12, quint32(o.file.release) << 16 | o.file.build);
    put32(r, fixed + 16, quint32(o.product.major) << 16 | o.product.minor);
    put32(r, fixed + 20, quint32(o.product.release) << 16 | o.product.build);
    put32(r, fixed + 48, 0); // last field: the whole record is present
    if (r.size() < fixed + 52)
        r.resize(fixed + 52, '\0');

    put32(b, l.resourceEntry, PeLayout::kResourceRva);
    put32(b, l.resourceEntry + 4, quint32(r.size()));
    // The section table follows the optional header, whose size differs between the two flavours.
    // One section header is 40 bytes long.
    const qsizetype sections = PeLayout::kOptional + optionalSize;
    // A section that does not cover the resource address comes first, so a reader has to search
    // the table instead of taking its first row.
    b.replace(sections, 5, ".text");
    put32(b, sections + 8, 0x100);
    put32(b, sections + 12, 0x1000);
    put32(b, sections + 16, 0x100);
    put32(b, sections + 20, 0x200);
    l.resourceSection = sections + 40;
    b.replace(l.resourceSection, 5, ".rsrc");
    put32(b, l.resourceSection + 8, quint32(r.size()));
    put32(b, l.resourceSection + 12, PeLayout::kResourceRva);
    put32(b, l.resourceSection + 16, quint32(r.size()));
    put32(b, l.resourceSection + 20, PeLayout::kResourceRaw);
    b.append(r);

    // The offsets so far were relative to the tree; from here on they are file offsets.
    l.root = PeLayout::kResourceRaw;
    l.nameDir = l.root + nameDir;
    l.languageDir = l.root + languageDir;
    l.dataEntry = l.root + dataEntry;
    l.versionInfo = l.root + versionInfo;
    if (layout)
        *layout = l;
    return b;
}

// --- ELF files with notes ---------------------------------------------------

QByteArray note(const QByteArray &owner, quint32 type, const QList<quint32> &words, bool big)
{
    QByteArray n;
    // The name length includes the closing NUL but not the padding. "Vantor" is stored as 7 and
    // takes up 8 bytes, so a note with four words is 12 + 8 + 16 = 36 bytes long.
    put32(n, 0, quint32(owner.size() + 1), big);
    put32(n, 4, quint32(words.size() * 4), big);
    put32(n, 8, type, big);
    QByteArray name = owner + '\0';
    name.resize((name.size() + 3) / 4 * 4, '\0');
    n.append(name);
    // Writing at the current end makes put32 grow the note by one word per round.
    for (quint32 w : words)
        put32(n, n.size(), w, big);
    return n;
}

// A well-formed note of another owner, 24 bytes long, which a reader has to step over to reach the
// one it wants.
QByteArray gnuNote(bool big)
{
    return note("GNU", 3, {0x11111111, 0x22222222}, big);
}

// Owner and type can be changed so that a row can build a note that misses by just one of them.
QByteArray vantorNote(const QList<quint32> &words, bool big, const QByteArray &owner = "Vantor", quint32 type = 1)
{
    return note(owner, type, words, big);
}

// 64-bit little-endian, notes in a PT_NOTE program header that claims
// `declared` bytes (all of them when negative).
QByteArray elf64(const QByteArray &notes, qsizetype declared = -1)
{
    QByteArray b(64, '\0');
    b.replace(0, 4, "\x7F" "ELF");
    // Byte 4 is the class, 2 for 64-bit, and byte 5 the byte order, 1 for little-endian.
    b[4] = 2;
    b[5] = 1;
    b[6] = 1;
    put16(b, 16, 2);
    put16(b, 18, 62);
    put32(b, 20, 1);
    put64(b, 32, 64); // program headers
    put16(b, 52, 64);
    put16(b, 54, 56);
    put16(b, 56, 2);
    // The notes follow the 64-byte header and two program headers of 56 bytes each, at offset 176.
    const qsizetype notesAt = 64 + 2 * 56;
    put32(b, 64, 1); // PT_LOAD first
    put32(b, 64 + 56, 4);
    put64(b, 64 + 56 + 8, quint64(notesAt));
    // The declared size can be smaller than what is appended, which leaves bytes in the file that
    // do not belong to the segment.
    put64(b, 64 + 56 + 32, quint64(declared < 0 ? notes.size() : declared));
    put64(b, 64 + 56 + 48, 4);
    b.resize(notesAt, '\0');
    return b + notes;
}

// 32-bit big-endian, notes only in a SHT_NOTE section.
QByteArray elf32be(const QByteArray &notes)
{
    QByteArray b(52, '\0');
    b.replace(0, 4, "\x7F" "ELF");
    b[4] = 1;
    b[5] = 2;
    b[6] = 1;
    put16(b, 16, 2, true);
    put32(b, 32, 52, true); // section headers
    put16(b, 40, 52, true);
    put16(b, 46, 40, true);
    put16(b, 48, 2, true);
    // Section 0 stays all zero, as ELF reserves it. The note section is the second one, at 92, and
    // its data starts at 132.
    const qsizetype section = 52 + 40;
    const qsizetype notesAt = section + 40;
    put32(b, section + 4, 7, true);
    put32(b, section + 16, quint32(notesAt), true);
    put32(b, section + 20, quint32(notes.size()), true);
    put32(b, section + 32, 4, true);
    b.resize(notesAt, '\0');
    return b + notes;
}

} // namespace

class TestFileVersion : public QObject
{
    Q_OBJECT
private slots:
    void windowsExecutable_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<FileVersion>("expected");
        PeOptions plain;
        QTest::addRow("PE32") << makePe(plain) << FileVersion{4, 67, 0, 0};
        PeOptions wide;
        wide.wide = true;
        wide.file = {2, 9, 5, 0};
        QTest::addRow("PE32+") << makePe(wide) << FileVersion{2, 9, 5, 0};
        PeOptions types;
        types.otherTypes = true;
        types.file = {1, 2, 0, 57};
        QTest::addRow("other resource types first") << makePe(types) << FileVersion{1, 2, 0, 57};
        PeOptions otherId;
        // The resource must be found by its type; the id below it can be any number.
        otherId.resourceId = 7;
        // The largest 16-bit values next to small ones show that the halves of a word are neither
        // mixed nor sign-extended.
        otherId.file = {65535, 1, 65535, 2};
        QTest::addRow("version resource with another id") << makePe(otherId) << FileVersion{65535, 1, 65535, 2};
    }
    void windowsExecutable()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(FileVersion, expected);
        QCOMPARE(fromBytes(bytes), expected);
        // The same bytes then go through a real file, which covers the path that opens and reads
        // it.
        QTemporaryDir temp;
        const QString path = temp.path() + QStringLiteral("/ttermpro.exe");
        QVERIFY(writeFile(path, bytes));
        QCOMPARE(readFileVersion(path), expected);
    }

    void damagedWindowsExecutable_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        PeLayout l;
        const QByteArray good = makePe(PeOptions{}, &l);
        // The patch gets its own copy of the good file and runs at once. Damage therefore never
        // adds up between rows, and the captured references are still valid.
        auto add = [&](const char *name, const Patch &patch) {
            QByteArray bad = good;
            patch(bad);
            QTest::addRow("%s", name) << bad;
        };
        // So close to the 32-bit limit that adding a small offset wraps: 0xFFFFFFF0 + 24 would
        // become 8, inside the file again.
        add("header offset beyond the file", [](QByteArray &b) { put32(b, 0x3C, 0xFFFFFFF0); });
        add("no PE signature", [](QByteArray &b) { b[PeLayout::kPeHeader] = 'X'; });
        add("unknown optional header", [](QByteArray &b) { put16(b, PeLayout::kOptional, 0x107); });
        add("optional header too short", [](QByteArray &b) { put16(b, PeLayout::kCoff + 16, 100); });
        // The resource entry has index 2, so a count of 2 declares it absent although its bytes
        // are still there.
        add("two data directories", [&](QByteArray &b) { put32(b, l.rvaCount, 2); });
        add("no resources", [&](QByteArray &b) { put32(b, l.resourceEntry, 0); });
        add("resources outside the sections", [&](QByteArray &b) { put32(b, l.resourceEntry, 0x9000); });
        add("section table beyond the file", [](QByteArray &b) { put16(b, PeLayout::kCoff + 2, 0xFFFF); });
        add("section data beyond the file", [&](QByteArray &b) { put32(b, l.resourceSection + 20, 0xFFFFFF00); });
        add("entry count beyond the section", [&](QByteArray &b) { put16(b, l.root + 14, 0xFFFF); });
        add("no version type", [&](QByteArray &b) { put32(b, l.root + 16, 17); });
        add("version type is no folder", [&](QByteArray &b) { put32(b, l.root + 20, quint32(l.nameDir - l.root)); });
        add("language entry is a folder", [&](QByteArray &b) { put32(b, l.languageDir + 20, 0x80000000u); });
        // A target of offset 0 with the folder bit leads back to the root, so a reader that
        // follows folders without a depth limit would never end.
        add("folder pointing back to the root", [&](QByteArray &b) { put32(b, l.nameDir + 20, 0x80000000u); });
        add("folder offset beyond the section", [&](QByteArray &b) { put32(b, l.root + 20, 0xFFFFFFFFu); });
        add("data too short", [&](QByteArray &b) { put32(b, l.dataEntry + 4, 60); });
        add("data outside the sections", [&](QByteArray &b) { put32(b, l.dataEntry, 0x50000); });
        // The start is valid but the end is not: the tree is 188 bytes long, so data starting at
        // 148 has 40 bytes left for the 92 it claims.
        add("data ends beyond the file", [&](QByteArray &b) { put32(b, l.dataEntry, PeLayout::kResourceRva + quint32(b.size() - l.root) - 40); });
        add("wrong key", [&](QByteArray &b) { b[l.versionInfo + 6] = 'X'; });
        add("value too short", [&](QByteArray &b) { put16(b, l.versionInfo + 2, 20); });
        add("wrong signature", [&](QByteArray &b) { put32(b, l.versionInfo + 40, 0xFEEF04BE); });
    }
    void damagedWindowsExecutable()
    {
        QFETCH(QByteArray, bytes);
        QCOMPARE(fromBytes(bytes), FileVersion{});
    }

    void everyTruncationReadsNothing_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<FileVersion>("expected");
        QTest::addRow("PE") << makePe(PeOptions{}) << FileVersion{4, 67, 0, 0};
        QTest::addRow("ELF64 note") << elf64(gnuNote(false) + vantorNote({2, 0, 0, 1}, false)) << FileVersion{2, 0, 0, 1};
        QTest::addRow("ELF32 big-endian section") << elf32be(gnuNote(true) + vantorNote({2, 1, 3, 4}, true))
                                                  << FileVersion{2, 1, 3, 4};
    }
    void everyTruncationReadsNothing()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(FileVersion, expected);
        QCOMPARE(fromBytes(bytes), expected);
        // The version record lies at the very end of each sample, so even one missing byte must
        // give the empty version.
        for (qsizetype size = 0; size < bytes.size(); ++size)
            QVERIFY2(fromBytes(bytes.left(size)) == FileVersion{}, qPrintable(QString::number(size)));
    }

    void randomDamageNeverCrashes()
    {
        // Whatever it reads, the reader must stay inside the bytes it has;
        // the sanitizer build turns any stray read into a failure.
        const QByteArray samples[] = {makePe(PeOptions{}), elf64(vantorNote({2, 0, 0, 1}, false)),
                                      elf32be(vantorNote({2, 0, 0, 1}, true))};
        // A fixed seed repeats the same damage in each run, so a failure can be reproduced.
        QRandomGenerator random(20261214);
        int versions = 0;
        for (const QByteArray &sample : samples) {
            for (int round = 0; round < 3000; ++round) {
                QByteArray bytes = sample;
                // Between one and four bytes are overwritten, as bounded(4) yields 0 to 3.
                const int changes = 1 + int(random.bounded(4));
                for (int i = 0; i < changes; ++i)
                    bytes[int(random.bounded(quint32(bytes.size())))] = char(random.bounded(256));
                if (!(fromBytes(bytes) == FileVersion{}))
                    ++versions;
            }
        }
        QVERIFY(versions > 0); // most damage misses the fields that matter
    }

    void elfNotes_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<FileVersion>("expected");
        const bool le = false;
        QTest::addRow("after another note") << elf64(gnuNote(le) + vantorNote({2, 9, 5, 7}, le)) << FileVersion{2, 9, 5, 7};
        QTest::addRow("other owner") << elf64(vantorNote({2, 9, 5, 7}, le, "Vantorx")) << FileVersion{};
        QTest::addRow("other type") << elf64(vantorNote({2, 9, 5, 7}, le, "Vantor", 2)) << FileVersion{};
        QTest::addRow("three numbers") << elf64(vantorNote({2, 9, 5}, le)) << FileVersion{};
        QTest::addRow("number too large") << elf64(vantorNote({2, 65536, 0, 0}, le)) << FileVersion{};
        QByteArray hugeName = vantorNote({2, 9, 5, 7}, le);
        // Added to the 16 data bytes in 32-bit arithmetic, this length would wrap to 0.
        put32(hugeName, 0, 0xFFFFFFF0);
        QTest::addRow("name length beyond the note") << elf64(hugeName) << FileVersion{};
        const QByteArray whole = vantorNote({2, 9, 5, 7}, le);
        // The file holds the full 36 bytes, but the segment claims 32. The last number lies
        // outside it and must not be read.
        QTest::addRow("note cut short by its segment") << elf64(whole, whole.size() - 4) << FileVersion{};
        QTest::addRow("not an ELF file") << QByteArray("#!/bin/sh\necho hello\n") << FileVersion{};
        QTest::addRow("empty") << QByteArray() << FileVersion{};
    }
    void elfNotes()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(FileVersion, expected);
        QCOMPARE(fromBytes(bytes), expected);
    }

    void ownProgramCarriesItsVersion()
    {
        // This test program is built with the version note 2.9.5.7.
        const QString self = QCoreApplication::applicationFilePath();
        // The extra parentheses keep the commas inside the braces from splitting the macro's
        // arguments.
        QCOMPARE(readFileVersion(self), (FileVersion{2, 9, 5, 7}));
        QCOMPARE(BinaryFileVersionReader().read(self), (FileVersion{2, 9, 5, 7}));

        const QString strip = QStandardPaths::findExecutable(QStringLiteral("strip"));
        if (strip.isEmpty())
            QSKIP("strip is not installed");
        QTemporaryDir temp;
        const QString stripped = temp.path() + QStringLiteral("/vantor");
        // Stripping removes the symbol table, so this shows that the version can be read without
        // symbols.
        QCOMPARE(QProcess::execute(strip, {QStringLiteral("--strip-all"), QStringLiteral("-o"), stripped, self}), 0);
        QCOMPARE(readFileVersion(stripped), (FileVersion{2, 9, 5, 7}));
    }

    void filesWithoutVersion_data()
    {
        QTest::addColumn<QString>("path"); // "<temp>/..." for files made here
        QTest::addRow("program without note") << QStringLiteral("/bin/sleep");
        QTest::addRow("text file") << QStringLiteral("<temp>/notes.txt");
        QTest::addRow("missing file") << QStringLiteral("<temp>/missing.exe");
        QTest::addRow("folder") << QStringLiteral("<temp>");
        QTest::addRow("empty path") << QString();
    }
    void filesWithoutVersion()
    {
        QFETCH(QString, path);
        QTemporaryDir temp;
        // Begins like an executable but ends before offset 0x3C, where the position of the PE
        // header would be stored.
        QVERIFY(writeFile(temp.path() + QStringLiteral("/notes.txt"), "MZ but no more\r\n"));
        // The temporary folder is known only at run time, so the table carries a placeholder. The
        // row "<temp>" alone becomes the folder itself, and the empty path stays empty.
        path.replace(QStringLiteral("<temp>"), temp.path());
        QCOMPARE(readFileVersion(path), FileVersion{});
    }
};

QTEST_GUILESS_MAIN(TestFileVersion)
#include "tst_fileversion.moc"
