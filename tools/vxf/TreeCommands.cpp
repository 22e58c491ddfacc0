// SPDX-License-Identifier: GPL-3.0-or-later
#include "TreeCommands.h"

#include "AtomicFile.h"
#include "NodeText.h"
#include "SettingsCommands.h"
#include "TreeFile.h"
#include "VxfCommand.h"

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
namespace {

constexpr const char *kTextKeys[] = {"Name", "Macro", "Popup", "Schedule", "Updated", "Colors"};

bool loadFile(const std::string &path, std::string &bytes, std::ostream &err)
{
    FileReadResult r = ReadFileBytes(path);
    const std::string name = DisplayName(path);
    switch (r.outcome) {
    case FileReadOutcome::Ok:
        bytes = std::move(r.bytes);
        return true;
    case FileReadOutcome::Missing:
        err << "vxf: " << name << ": no such file\n";
        return false;
    case FileReadOutcome::CannotOpen:
        err << "vxf: " << name << ": cannot open: " << std::strerror(r.error) << '\n';
        return false;
    case FileReadOutcome::CannotRead:
        err << "vxf: " << name << ": cannot read: " << std::strerror(r.error) << '\n';
        return false;
    }
    return false;
}

std::string countText(std::int64_t n)
{
    return std::to_string(n) + (n == 1 ? " record" : " records");
}

// "field-cut at offset 61, record 2 of 3"; empty when the file reads whole.
std::string problem(const TreeReadResult &r, std::size_t size)
{
    if (!r.ok()) {
        std::string s = std::string(TreeReadStatusName(r.status)) + " at offset " + std::to_string(r.offset);
        if (r.status != TreeReadStatus::BadSignature && r.status != TreeReadStatus::CountCut
            && r.status != TreeReadStatus::NegativeCount)
            s += ", record " + std::to_string(r.records + 1) + " of " + std::to_string(r.count);
        return s;
    }
    if (r.offset != size)
        return "trailing-bytes at offset " + std::to_string(r.offset) + ", " + std::to_string(size - r.offset)
               + " bytes after the last record";
    return {};
}

std::string flagText(std::uint8_t flags)
{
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

QString bytesToJson(const std::string &bytes)
{
    return QString::fromLatin1(bytes.data(), static_cast<qsizetype>(bytes.size()));
}

QJsonObject recordToJson(const rVTNodeData &d)
{
    QJsonObject o;
    o.insert(QLatin1String("Level"), d.Level);
    o.insert(QLatin1String("ImageIndex"), d.ImageIndex);
    o.insert(QLatin1String("Flags"), int(d.Flags));
    o.insert(QLatin1String("Name"), bytesToJson(d.Name));
    o.insert(QLatin1String("Macro"), bytesToJson(d.Macro));
    o.insert(QLatin1String("Popup"), bytesToJson(d.Popup));
    o.insert(QLatin1String("Schedule"), bytesToJson(d.Schedule));
    o.insert(QLatin1String("Updated"), bytesToJson(d.Updated));
    o.insert(QLatin1String("Colors"), bytesToJson(d.Colors));
    return o;
}

struct JsonError {
    std::string text;
};

std::string where(int index, const char *key)
{
    return "node " + std::to_string(index) + ", " + key;
}

std::string jsonToBytes(const QJsonValue &v, int index, const char *key)
{
    if (!v.isString())
        throw JsonError{where(index, key) + ": not a string"};
    const QString s = v.toString();
    std::string out;
    out.reserve(static_cast<std::size_t>(s.size()));
    for (QChar c : s) {
        if (c.unicode() > 0xFF)
            throw JsonError{where(index, key) + ": character U+" + QString::number(c.unicode(), 16).toUpper().toStdString()
                            + " is not a byte (texts map bytes to U+0000..U+00FF)"};
        out += static_cast<char>(c.unicode());
    }
    return out;
}

std::int64_t jsonToInt(const QJsonValue &v, int index, const char *key, std::int64_t lo, std::int64_t hi)
{
    const double d = v.toDouble(std::numeric_limits<double>::quiet_NaN());
    if (!v.isDouble() || !std::isfinite(d) || std::floor(d) != d || d < double(lo) || d > double(hi))
        throw JsonError{where(index, key) + ": not an integer from " + std::to_string(lo) + " to " + std::to_string(hi)};
    return static_cast<std::int64_t>(d);
}

rVTNodeData recordFromJson(const QJsonValue &value, int index)
{
    if (!value.isObject())
        throw JsonError{"node " + std::to_string(index) + ": not an object"};
    const QJsonObject o = value.toObject();
    static const std::set<QString> known = {
        QStringLiteral("Level"), QStringLiteral("ImageIndex"), QStringLiteral("Flags"), QStringLiteral("Name"),
        QStringLiteral("Macro"), QStringLiteral("Popup"), QStringLiteral("Schedule"), QStringLiteral("Updated"),
        QStringLiteral("Colors"), QStringLiteral("PlainName"), QStringLiteral("PlainMacro"),
        QStringLiteral("PlainPopup")};
    for (auto it = o.begin(); it != o.end(); ++it) {
        if (!known.count(it.key()))
            throw JsonError{"node " + std::to_string(index) + ": unknown key \"" + it.key().toStdString() + "\""};
    }
    constexpr auto i32min = std::numeric_limits<std::int32_t>::min();
    constexpr auto i32max = std::numeric_limits<std::int32_t>::max();
    rVTNodeData d;
    if (o.contains(QLatin1String("Level")))
        d.Level = static_cast<std::int32_t>(jsonToInt(o.value(QLatin1String("Level")), index, "Level", i32min, i32max));
    if (o.contains(QLatin1String("ImageIndex")))
        d.ImageIndex = static_cast<std::int32_t>(
            jsonToInt(o.value(QLatin1String("ImageIndex")), index, "ImageIndex", i32min, i32max));
    if (o.contains(QLatin1String("Flags")))
        d.Flags = static_cast<std::uint8_t>(jsonToInt(o.value(QLatin1String("Flags")), index, "Flags", 0, 255));
    std::string *fields[] = {&d.Name, &d.Macro, &d.Popup, &d.Schedule, &d.Updated, &d.Colors};
    for (std::size_t i = 0; i < 6; ++i) {
        const QLatin1String key(kTextKeys[i]);
        if (o.contains(key))
            *fields[i] = jsonToBytes(o.value(key), index, kTextKeys[i]);
    }
    struct Plain {
        const char *plain;
        const char *stored;
        std::string *field;
        std::string (*convert)(std::string_view);
    };
    const Plain plains[] = {{"PlainName", "Name", &d.Name, &EscapeName},
                            {"PlainMacro", "Macro", &d.Macro, &EncodeField},
                            {"PlainPopup", "Popup", &d.Popup, &EncodeField}};
    for (const Plain &p : plains) {
        if (!o.contains(QLatin1String(p.plain)))
            continue;
        if (o.contains(QLatin1String(p.stored)))
            throw JsonError{"node " + std::to_string(index) + ": both " + p.stored + " and " + p.plain};
        *p.field = p.convert(jsonToBytes(o.value(QLatin1String(p.plain)), index, p.plain));
    }
    return d;
}

VTData treeFromJson(const QByteArray &json)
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
    if (top.contains(QLatin1String("signature"))
        && top.value(QLatin1String("signature")).toString() != QLatin1String(kTreeFileSignature.data(), 5))
        throw JsonError{"signature is not \"VXF21\""};
    if (!top.value(QLatin1String("nodes")).isArray())
        throw JsonError{"\"nodes\" is missing or not an array"};
    const QJsonArray nodes = top.value(QLatin1String("nodes")).toArray();
    VTData data;
    data.reserve(static_cast<std::size_t>(nodes.size()));
    for (qsizetype i = 0; i < nodes.size(); ++i)
        data.push_back(recordFromJson(nodes.at(i), static_cast<int>(i)));
    return data;
}

} // namespace

int RunDump(const std::vector<std::string> &args, std::ostream &out, std::ostream &err)
{
    bool json = false;
    std::vector<std::string> files;
    for (const std::string &a : args) {
        if (a == "--json")
            json = true;
        else
            files.push_back(a);
    }
    if (files.size() != 1) {
        err << "usage: vxf dump [--json] FILE\n";
        return ExitUsage;
    }
    std::string bytes;
    if (!loadFile(files[0], bytes, err))
        return ExitFailed;

    // The raw reader: every field as stored.
    VTData data;
    const TreeReadResult read = ReadTreeRecords(bytes, [&data](std::int32_t, const TreeRecordView &v) {
        rVTNodeData d;
        d.Level = v.Level;
        d.ImageIndex = v.ImageIndex;
        d.Flags = v.Flags;
        d.Name.assign(v.Name);
        d.Macro.assign(v.Macro);
        d.Popup.assign(v.Popup);
        d.Schedule.assign(v.Schedule);
        d.Updated.assign(v.Updated);
        d.Colors.assign(v.Colors);
        data.push_back(std::move(d));
    });

    if (json) {
        QJsonArray nodes;
        for (const rVTNodeData &d : data)
            nodes.append(recordToJson(d));
        QJsonObject top;
        top.insert(QLatin1String("signature"), QLatin1String(kTreeFileSignature.data(), 5));
        top.insert(QLatin1String("nodes"), nodes);
        const QByteArray text = QJsonDocument(top).toJson(QJsonDocument::Indented);
        out.write(text.constData(), text.size());
    } else {
        out << DisplayName(files[0]) << ": " << countText(read.count) << ", " << bytes.size() << " bytes\n";
        out << "Level Flags Name\n";
        for (const rVTNodeData &d : data) {
            std::string level = std::to_string(d.Level);
            if (level.size() < 5)
                level.insert(0, 5 - level.size(), ' ');
            const std::int64_t depth = std::clamp<std::int64_t>(std::int64_t(d.Level) - 1, 0, 32);
            out << level << ' ' << flagText(d.Flags) << ' ' << std::string(std::size_t(depth) * 2, ' ')
                << TerminalText(UnescapeName(d.Name), true) << '\n';
        }
    }
    const std::string p = problem(read, bytes.size());
    if (!p.empty()) {
        err << "vxf: " << DisplayName(files[0]) << ": " << p << '\n';
        return ExitFailed;
    }
    return ExitOk;
}

int RunCheck(const std::vector<std::string> &args, std::ostream &out, std::ostream &err)
{
    if (args.size() != 1) {
        err << "usage: vxf check FILE\n";
        return ExitUsage;
    }
    std::string bytes;
    if (!loadFile(args[0], bytes, err))
        return ExitFailed;
    const TreeReadResult read = ReadTreeRecords(bytes, nullptr);
    const std::string p = problem(read, bytes.size());
    if (!p.empty()) {
        out << DisplayName(args[0]) << ": " << p << '\n';
        return ExitFailed;
    }
    out << DisplayName(args[0]) << ": ok, " << countText(read.records) << ", " << bytes.size() << " bytes\n";
    return ExitOk;
}

int RunBuild(const std::vector<std::string> &args, std::ostream &out, std::ostream &err)
{
    if (args.size() != 2) {
        err << "usage: vxf build JSON OUT\n";
        return ExitUsage;
    }
    std::string json;
    if (!loadFile(args[0], json, err))
        return ExitFailed;
    VTData data;
    try {
        data = treeFromJson(QByteArray(json.data(), static_cast<qsizetype>(json.size())));
    } catch (const JsonError &e) {
        err << "vxf: " << DisplayName(args[0]) << ": " << e.text << '\n';
        return ExitFailed;
    }
    std::string bytes;
    if (!WriteNodeArray(data, bytes)) {
        err << "vxf: " << DisplayName(args[0]) << ": a text is too long for a tree file\n";
        return ExitFailed;
    }
    const AtomicWriteResult w = WriteFileAtomically(args[1], bytes);
    if (!w.ok) {
        err << "vxf: " << ConfiguratorWriteFailedMessage(DisplayName(args[1])).text << ' ' << std::strerror(w.error)
            << '\n';
        return ExitFailed;
    }
    out << DisplayName(args[1]) << ": " << countText(static_cast<std::int64_t>(data.size())) << ", " << bytes.size() << " bytes\n";
    return ExitOk;
}

} // namespace vantor::vxf
