// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/vxf/TreeCommands.h"

#include "platform/AtomicFile.h"
#include "core/NodeText.h"
#include "tools/vxf/SettingsCommands.h"
#include "platform/Windows1252.h"
#include "core/TreeFile.h"
#include "core/Translate.h"
#include "tools/vxf/VxfCommand.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <ostream>
#include <set>

// JSON form of a tree file: {"signature": "VXF21", "nodes": [record, ...]},
// each record an object with the nine fields under their own names (Level,
// ImageIndex, Flags, Name, Macro, Popup, Schedule, Updated, Colors) exactly as
// stored: Name escaped, Macro and Popup field-encoded. Texts are bytes; in
// JSON byte b is the character U+00b (the Latin-1 mapping), so every byte
// string survives and nothing above U+00FF is accepted. `build` also takes
// PlainName, PlainMacro and PlainPopup with the unescaped / decoded text and
// stores them escaped / encoded, which makes hand-written trees readable.

namespace vantor::vxf {

// Implements the dump, check and build commands, which show a tree file, test it, or write one
// from JSON. Dump reads the whole file into node records through readStoredRecords and prints them
// as a table or as JSON; check streams the file and keeps only the reader's verdict, and both word
// a failure through the same helper. Build goes the other way: JSON is parsed into records, these
// are serialised in memory, and only then is the output file replaced. Errors in the JSON travel
// as a JsonError exception, which is caught at the edge of the parser and turned into a message.
TreeReadResult readStoredRecords(std::string_view bytes, NodeList &records)
{
    // The callback copies the text of each view into strings the record owns and appends at once.
    // Records delivered before a read error therefore stay in the list, and dump can still show
    // them.
    return readTreeRecords(bytes, [&records](std::int32_t, const TreeRecordView &v) {
        NodeRecord d;
        d.level = v.level;
        d.imageIndex = v.imageIndex;
        d.flags = v.flags;
        d.name.assign(v.name);
        d.macro.assign(v.macro);
        d.popup.assign(v.popup);
        d.schedule.assign(v.schedule);
        d.updated.assign(v.updated);
        d.colors.assign(v.colors);
        records.push_back(std::move(d));
    });
}

namespace {

// runDump takes files[0] without testing the count, and runBuild likewise uses args[0] and
// args[1]; both rely on the argument counts given in these specs.
const ArgumentSpec kDump{QT_TRANSLATE_NOOP("vxf",
                                            "usage: vxf dump [--json] FILE\n"
                                            "  Shows level, flags and name of every record of a tree file; --json: every field\n"
                                            "  as JSON (the form build reads). FILE - reads standard input.\n"),
                          1, 1, {"--json"}};
const ArgumentSpec kCheck{QT_TRANSLATE_NOOP("vxf",
                                             "usage: vxf check FILE\n"
                                             "  Exit status 0 only when the tree file reads completely; otherwise the reader's\n"
                                             "  status and the byte offset where it stopped go to standard error.\n"),
                           1, 1};
const ArgumentSpec kBuild{QT_TRANSLATE_NOOP("vxf",
                                             "usage: vxf build JSON OUT\n"
                                             "  Writes the tree file OUT from the JSON that dump --json writes (JSON - reads\n"
                                             "  standard input). Texts are the characters of Windows-1252.\n"),
                           2, 2};

// The order must match the fields[] array in recordFromJson, which pairs the two by index.
// Swapping two names here would store texts in the wrong fields without any error.
constexpr const char *kTextKeys[] = {"Name", "Macro", "Popup", "Schedule", "Updated", "Colors"};

bool loadFile(const std::string &path, std::string &bytes, std::ostream &err)
{
    return readInputFile(path, bytes, err);
}

std::string countText(std::int64_t n)
{
    return std::to_string(n) + (n == 1 ? " record" : " records");
}

// "field-cut at offset 61, record 2 of 3"; empty when the file reads whole.
std::string problem(const TreeReadResult &r, std::size_t size)
{
    // For a file that fails in its header no record number is given, because no record was
    // reached. Otherwise r.records counts the complete ones, so the failing one is the next: with
    // 1 read of 3, the text says "record 2 of 3".
    if (!r.ok()) {
        std::string s = std::string(treeReadStatusName(r.status)) + " at offset " + std::to_string(r.offset);
        if (r.status != TreeReadStatus::BadSignature && r.status != TreeReadStatus::CountCut
            && r.status != TreeReadStatus::NegativeCount)
            s += ", record " + std::to_string(r.records + 1) + " of " + std::to_string(r.count);
        return s;
    }
    // A reader status of ok is not enough: the records must also end where the file does. If they
    // end at 100 in a file of 104 bytes, 4 trailing bytes are reported and the caller fails.
    if (r.offset != size)
        return "trailing-bytes at offset " + std::to_string(r.offset) + ", " + std::to_string(size - r.offset)
               + " bytes after the last record";
    return {};
}

std::string flagText(std::uint8_t flags)
{
    // Each of the low five bits has a fixed column, so 0x05 gives "L-O--". If one of the upper
    // three bits is set, the whole byte follows in hex: 0x21 gives "L----+0x21".
    std::string s = "-----";
    const char letters[] = "LSOHT"; // log, snippet, orphan, hidden, timed
    for (int bit = 0; bit < 5; ++bit) {
        if (flags & (1u << bit))
            s[static_cast<std::size_t>(bit)] = letters[bit];
    }
    if (flags & 0xE0) {
        static constexpr char kHex[] = "0123456789ABCDEF";
        s += "+0x";
        s += kHex[flags >> 4];
        s += kHex[flags & 15];
    }
    return s;
}

// Texts in the file are Windows-1252; in JSON they are the characters those
// bytes stand for, the five undefined bytes as U+0081, U+008D, U+008F, U+0090
// and U+009D, so that every byte string comes back unchanged.
QString bytesToJson(const std::string &bytes)
{
    // Byte 0x80 becomes U+20AC, the euro sign, and not U+0080. jsonToBytes is the inverse and must
    // use the same mapping, or dump and build would no longer round-trip.
    return fromWindows1252(bytes);
}

QJsonObject recordToJson(const NodeRecord &d)
{
    // The keys must be ones that recordFromJson knows, since it refuses others. QJsonObject sorts
    // its keys, so the output lists them alphabetically and not in the order of these calls.
    QJsonObject o;
    o.insert(QLatin1String("Level"), d.level);
    o.insert(QLatin1String("ImageIndex"), d.imageIndex);
    o.insert(QLatin1String("Flags"), int(d.flags));
    o.insert(QLatin1String("Name"), bytesToJson(d.name));
    o.insert(QLatin1String("Macro"), bytesToJson(d.macro));
    o.insert(QLatin1String("Popup"), bytesToJson(d.popup));
    o.insert(QLatin1String("Schedule"), bytesToJson(d.schedule));
    o.insert(QLatin1String("Updated"), bytesToJson(d.updated));
    o.insert(QLatin1String("Colors"), bytesToJson(d.colors));
    return o;
}

// Not derived from std::exception, so a handler for that type would miss it. treeFromJson and
// runBuild catch it by its own type.
struct JsonError {
    std::string text;
};

// The index counts from 0, so the first node is reported as "node 0, Name".
std::string where(int index, const char *key)
{
    return "node " + std::to_string(index) + ", " + key;
}

std::string jsonToBytes(const QJsonValue &v, int index, const char *key)
{
    if (!v.isString())
        throw JsonError{where(index, key) + ": not a string"};
    const QString s = v.toString();
    // Converting there and back reveals a character without a byte, so a text is refused instead
    // of being stored altered.
    const std::string out = toWindows1252(s);
    const QString back = fromWindows1252(out);
    if (back != s) {
        // The first character that Windows-1252 has no byte for.
        qsizetype i = 0;
        while (i < s.size() && i < back.size() && s[i] == back[i])
            ++i;
        // Decoding from position i joins a surrogate pair into one code point, so an emoji is
        // reported as U+1F600 and not as half a pair. Short numbers are padded to four digits:
        // U+03B1.
        const char32_t c = i < s.size() ? QStringView(s).mid(i).toUcs4().value(0) : 0;
        throw JsonError{where(index, key) + ": character U+" + QString::number(c, 16).toUpper().rightJustified(4, u'0').toStdString()
                        + " has no Windows-1252 byte"};
    }
    return out;
}

std::int64_t jsonToInt(const QJsonValue &v, int index, const char *key, std::int64_t lo, std::int64_t hi)
{
    // NaN stands in for a value that is not a number, and the test below turns it down along with
    // fractions and values out of range. For Flags, 255 passes while 256 and 3.5 are errors. The
    // limits used here are exact as doubles, so the casts that follow cannot overflow.
    const double d = v.toDouble(std::numeric_limits<double>::quiet_NaN());
    if (!v.isDouble() || !std::isfinite(d) || std::floor(d) != d || d < double(lo) || d > double(hi))
        throw JsonError{where(index, key) + ": not an integer from " + std::to_string(lo) + " to " + std::to_string(hi)};
    return static_cast<std::int64_t>(d);
}

NodeRecord recordFromJson(const QJsonValue &value, int index)
{
    if (!value.isObject())
        throw JsonError{"node " + std::to_string(index) + ": not an object"};
    const QJsonObject o = value.toObject();
    static const std::set<QString> known = {
        QStringLiteral("Level"), QStringLiteral("ImageIndex"), QStringLiteral("Flags"), QStringLiteral("Name"),
        QStringLiteral("Macro"), QStringLiteral("Popup"), QStringLiteral("Schedule"), QStringLiteral("Updated"),
        QStringLiteral("Colors"), QStringLiteral("PlainName"), QStringLiteral("PlainMacro"),
        QStringLiteral("PlainPopup")};
    // Unknown keys are errors, so a misspelt field name is reported and not silently dropped from
    // the built tree.
    for (auto it = o.begin(); it != o.end(); ++it) {
        if (!known.count(it.key()))
            throw JsonError{"node " + std::to_string(index) + ": unknown key \"" + it.key().toStdString() + "\""};
    }
    constexpr auto i32min = std::numeric_limits<std::int32_t>::min();
    constexpr auto i32max = std::numeric_limits<std::int32_t>::max();
    // Fields are optional: a key that is absent leaves the member as NodeRecord initialises it.
    NodeRecord d;
    if (o.contains(QLatin1String("Level")))
        d.level = static_cast<std::int32_t>(jsonToInt(o.value(QLatin1String("Level")), index, "Level", i32min, i32max));
    if (o.contains(QLatin1String("ImageIndex")))
        d.imageIndex = static_cast<std::int32_t>(
            jsonToInt(o.value(QLatin1String("ImageIndex")), index, "ImageIndex", i32min, i32max));
    if (o.contains(QLatin1String("Flags")))
        d.flags = static_cast<std::uint8_t>(jsonToInt(o.value(QLatin1String("Flags")), index, "Flags", 0, 255));
    std::string *fields[] = {&d.name, &d.macro, &d.popup, &d.schedule, &d.updated, &d.colors};
    for (std::size_t i = 0; i < 6; ++i) {
        const QLatin1String key(kTextKeys[i]);
        if (o.contains(key))
            *fields[i] = jsonToBytes(o.value(key), index, kTextKeys[i]);
    }
    // Describes a readable key, the stored key it replaces, the record field both fill, and the
    // conversion that makes the stored form.
    struct Plain {
        const char *plain;
        const char *stored;
        std::string *field;
        std::string (*convert)(std::string_view);
    };
    const Plain plains[] = {{"PlainName", "Name", &d.name, &escapeName},
                            {"PlainMacro", "Macro", &d.macro, &encodeField},
                            {"PlainPopup", "Popup", &d.popup, &encodeField}};
    for (const Plain &p : plains) {
        if (!o.contains(QLatin1String(p.plain)))
            continue;
        // Giving both forms is refused, even if they agree, because the readable one would
        // otherwise overwrite the stored one set above. The text becomes Windows-1252 bytes first;
        // the escaping or encoding then works on those bytes.
        if (o.contains(QLatin1String(p.stored)))
            throw JsonError{"node " + std::to_string(index) + ": both " + p.stored + " and " + p.plain};
        *p.field = p.convert(jsonToBytes(o.value(QLatin1String(p.plain)), index, p.plain));
    }
    return d;
}

// The first problem found ends the parse with a JsonError, so a caller never receives half a list.
// "signature" may be left out but must be right when present; "nodes" is required, and an empty
// array gives an empty tree.
NodeList parseTreeJson(const QByteArray &json)
{
    QJsonParseError parseError{};
    const QJsonDocument doc = QJsonDocument::fromJson(json, &parseError);
    if (parseError.error != QJsonParseError::NoError)
        throw JsonError{parseError.errorString().toStdString() + " at offset " + std::to_string(parseError.offset)};
    if (!doc.isObject())
        throw JsonError{"the document is not an object"};
    const QJsonObject top = doc.object();
    for (auto it = top.begin(); it != top.end(); ++it) {
        if (it.key() != QLatin1String("signature") && it.key() != QLatin1String("nodes"))
            throw JsonError{"unknown key \"" + it.key().toStdString() + "\""};
    }
    // toString() gives an empty text for a value that is not a string, so a number or null as
    // signature fails the comparison as well.
    if (top.contains(QLatin1String("signature"))
        && top.value(QLatin1String("signature")).toString() != QLatin1String(kTreeFileSignature.data(), 5))
        throw JsonError{"signature is not \"VXF21\""};
    if (!top.value(QLatin1String("nodes")).isArray())
        throw JsonError{"\"nodes\" is missing or not an array"};
    const QJsonArray nodes = top.value(QLatin1String("nodes")).toArray();
    NodeList data;
    data.reserve(static_cast<std::size_t>(nodes.size()));
    for (qsizetype i = 0; i < nodes.size(); ++i)
        data.push_back(recordFromJson(nodes.at(i), static_cast<int>(i)));
    return data;
}

} // namespace

QByteArray treeToJson(const NodeList &data)
{
    QJsonArray nodes;
    for (const NodeRecord &d : data)
        nodes.append(recordToJson(d));
    QJsonObject top;
    top.insert(QLatin1String("signature"), QLatin1String(kTreeFileSignature.data(), 5));
    top.insert(QLatin1String("nodes"), nodes);
    return QJsonDocument(top).toJson(QJsonDocument::Indented);
}

std::optional<NodeList> treeFromJson(const QByteArray &json, std::string &error)
{
    // Only a JsonError becomes a failure result; `error` is left untouched on success.
    try {
        return parseTreeJson(json);
    } catch (const JsonError &e) {
        error = e.text;
        return std::nullopt;
    }
}

// Output and verdict are separate: the records that could be read go to `out` even when the file
// is damaged, while the reason goes to `err` and the exit status is ExitFailed. A caller must look
// at the status before using the JSON.
int runDump(const std::vector<std::string> &args, std::ostream &out, std::ostream &err)
{
    Arguments a;
    if (const std::optional<int> done = parseArguments(kDump, args, a, out, err))
        return *done;
    const bool json = a.has("--json");
    const std::vector<std::string> &files = a.plain;
    std::string bytes;
    if (!loadFile(files[0], bytes, err))
        return ExitFailed;

    // The raw reader: every field as stored.
    NodeList data;
    const TreeReadResult read = readStoredRecords(bytes, data);

    // A file that is no tree at all has no JSON form: only the error shows.
    const bool noTree = read.status == TreeReadStatus::BadSignature || read.status == TreeReadStatus::CountCut
        || read.status == TreeReadStatus::NegativeCount;
    if (json) {
        if (!noTree) {
            const QByteArray text = treeToJson(data);
            out.write(text.constData(), text.size());
        }
    } else {
        // The count comes from the file's header and can be larger than the number of rows below
        // when reading stopped early.
        out << displayName(files[0]) << ": " << countText(read.count) << ", " << bytes.size() << " bytes\n";
        out << "Level Flags Name\n";
        for (const NodeRecord &d : data) {
            // Levels are right-aligned to five places; a longer number is written in full and
            // shifts its row.
            std::string level = std::to_string(d.level);
            if (level.size() < 5)
                level.insert(0, 5 - level.size(), ' ');
            // Level 1 has no indent, level 3 gets 4 spaces, and depth is capped at 32, or 64
            // spaces, so a wild level in a damaged file cannot ask for a huge string. Subtracting
            // in 64 bits keeps the smallest 32-bit level from overflowing, and negative results
            // are raised to 0.
            const std::int64_t depth = std::clamp<std::int64_t>(std::int64_t(d.level) - 1, 0, 32);
            out << level << ' ' << flagText(d.flags) << ' ' << std::string(std::size_t(depth) * 2, ' ')
                << terminalText(unescapeName(d.name), true) << '\n';
        }
    }
    const std::string p = problem(read, bytes.size());
    if (!p.empty()) {
        err << "vxf: " << displayName(files[0]) << ": " << p << '\n';
        return ExitFailed;
    }
    return ExitOk;
}

int runCheck(const std::vector<std::string> &args, std::ostream &out, std::ostream &err)
{
    Arguments a;
    if (const std::optional<int> done = parseArguments(kCheck, args, a, out, err))
        return *done;
    // Checked as it is read, through one reused buffer: a large file costs
    // no memory of its size.
    TreeFileStreamCheck check;
    if (!readInputInPieces(args[0], [&check](std::string_view piece) { check.feed(piece); }, err))
        return ExitFailed;
    // finish() gives the verdict over what was fed, so it comes after the last piece. check.size()
    // supplies the total that problem() needs to detect trailing bytes, as no buffer holds the
    // whole file.
    const TreeReadResult read = check.finish();
    const std::string p = problem(read, static_cast<std::size_t>(check.size()));
    if (!p.empty()) {
        err << "vxf: " << displayName(args[0]) << ": " << p << '\n';
        return ExitFailed;
    }
    out << displayName(args[0]) << ": ok, " << countText(read.records) << ", " << check.size() << " bytes\n";
    return ExitOk;
}

int runBuild(const std::vector<std::string> &args, std::ostream &out, std::ostream &err)
{
    Arguments a;
    if (const std::optional<int> done = parseArguments(kBuild, args, a, out, err))
        return *done;
    std::string json;
    if (!loadFile(args[0], json, err))
        return ExitFailed;
    NodeList data;
    try {
        // The QByteArray is given the length explicitly, so a NUL byte in the input reaches the
        // parser instead of cutting the text short.
        data = parseTreeJson(QByteArray(json.data(), static_cast<qsizetype>(json.size())));
    } catch (const JsonError &e) {
        err << "vxf: " << displayName(args[0]) << ": " << e.text << '\n';
        return ExitFailed;
    }
    std::string bytes;
    // The whole file is built in memory before the target is touched, so a text that is too long
    // leaves an existing OUT as it was.
    if (!writeNodeArray(data, bytes)) {
        err << "vxf: " << formatText(translate("vxf", "%1: a text is too long for a tree file"), {displayName(args[0])})
            << '\n';
        return ExitFailed;
    }
    // Tree files hold macros with passwords: a new one is the user's alone;
    // a file that is replaced keeps its mode.
    AtomicWriteOptions options;
    options.newFileMode = 0600;
    const AtomicWriteResult w = writeFileAtomically(args[1], bytes, options);
    if (!w.ok) {
        // w.error is passed to strerror, so it has to be an errno value; the message adds the
        // system's reason to the translated text.
        err << "vxf: " << configuratorWriteFailedMessage(displayName(args[1])).text << ' ' << std::strerror(w.error)
            << '\n';
        return ExitFailed;
    }
    out << displayName(args[1]) << ": " << countText(static_cast<std::int64_t>(data.size())) << ", " << bytes.size() << " bytes\n";
    return ExitOk;
}

} // namespace vantor::vxf
