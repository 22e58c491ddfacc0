// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/registry/RegistryStore.h"

#include <QByteArray>
#include <QStringView>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <map>
#include <memory>
#include <unordered_map>
#include <vector>

namespace vantor {

// The text of a registry export ("Windows Registry Editor Version 5.00"), as
// regedit writes it, holding the HKEY_CURRENT_USER keys of the suite.
//
// Every line is kept as it was read, so whatever is not changed is written
// back byte for byte: keys of other roots, values of types the suite does not
// use (hex:, hex(2):, ...), comments, blank lines, line ends and the encoding
// (UTF-16LE with a byte order mark as Windows exports, or UTF-8; a new file is
// UTF-8 with CR LF line ends). A changed value takes the place of its old line.
//
// Reading follows import order: for a value listed twice the later line
// counts, "name"=- removes a value and [-HKEY_CURRENT_USER\...] a key with its
// subkeys. Strings use the export's escapes (\\ and \"); a line break inside a
// string is written as it is, the way regedit exports it, and read back so.
//
// Keys are paths below HKEY_CURRENT_USER ("" = the root), names are value names
// ("" = the default value); both are compared without letter case.
class RegistryFile
{
public:
    enum class Encoding { Utf8, Utf8Bom, Utf16LeBom };

    struct ParseError {
        int line = 0;        // 1-based
        qint64 offset = 0;   // byte offset of that line in the file
        QString message;
    };

    // An empty registry: only the header line.
    RegistryFile();

    // Replaces the contents with `bytes`. An empty input is an empty registry.
    // On failure the contents are unchanged and `error` (when given) says
    // where and why.
    bool parse(const QByteArray &bytes, ParseError *error = nullptr);
    QByteArray serialize() const;
    Encoding encoding() const { return m_encoding; }
    // Whether an operation changed the contents since they were parsed.
    bool changed() const { return m_changed; }

    RegStatus readString(const QString &key, const QString &name, QString &value) const;
    RegStatus readDword(const QString &key, const QString &name, std::uint32_t &value) const;
    RegStatus writeString(const QString &key, const QString &name, const QString &value);
    RegStatus writeDword(const QString &key, const QString &name, std::uint32_t value);
    RegStatus deleteValue(const QString &key, const QString &name);
    RegStatus keyExists(const QString &key) const;
    RegStatus createKey(const QString &key);
    RegStatus deleteKey(const QString &key);
    RegStatus listValues(const QString &key, QStringList &names) const;
    RegStatus listSubkeys(const QString &key, QStringList &names) const;

private:
    struct Line {
        QString text;
        QString eol;        // "\r\n", "\n", or "" on a last line without one
        qsizetype pos = 0;  // where the line starts in the decoded text
    };
    enum class Data { None, String, Dword, Deleted, BadString, BadDword, Other };
    struct Entry {
        std::vector<Line> lines;
        bool isValue = false;
        bool isBlank = false;
        QString name;       // "" for the default value
        Data data = Data::None;
        QString text;
        std::uint32_t dword = 0;
    };
    struct Section {
        Line header;
        bool ours = false;      // a HKEY_CURRENT_USER key with a usable path
        bool deletion = false;  // [-...]
        QString path;           // below HKEY_CURRENT_USER
        std::vector<Entry> entries;
    };
    struct EffectiveValue {
        QString name;
        int section = 0;
        int entry = 0;
        bool present = true;
    };
    // Hashing and comparing names without letter case.
    struct FoldedHash {
        std::size_t operator()(QStringView text) const noexcept;
    };
    struct FoldedEqual {
        bool operator()(QStringView a, QStringView b) const noexcept;
    };
    using NameIndex = std::unordered_map<QString, std::size_t, FoldedHash, FoldedEqual>;

    struct EffectiveKey {
        QString path;
        int lastSection = 0;
        bool removed = false;                // by a later [-...] line
        std::vector<EffectiveValue> values;  // in order of first appearance
        NameIndex byName;                    // index in values
        const EffectiveValue *find(const QString &name) const;
    };
    // The keys and values the file stands for, read in import order.
    struct Effective {
        std::vector<EffectiveKey> keys;  // in order of first appearance
        // Case-folded path -> index in keys, of the keys not removed. Sorted,
        // so that a key's subkeys are one range: "a\" up to "a]".
        std::map<QString, std::size_t> byFolded;
        const EffectiveKey *find(const QString &path) const;
        bool exists(const QString &path) const;
        // Removes `path` and every key below it.
        void remove(const QString &path);
    };

    // Built once per parse and again after a change; the operations only
    // look things up in it, so that reading n values costs O(n) in all.
    std::shared_ptr<const Effective> effective() const;
    std::shared_ptr<const Effective> buildEffective() const;
    void contentsChanged();
    const Entry *findValue(const QString &key, const QString &name) const;
    RegStatus setValue(const QString &key, const QString &name, const QString &data, Entry entry);
    int appendSection(const QString &key, const Effective &current);
    void insertEntry(Section &section, Entry entry);
    static bool isUnfinished(const Entry &entry);
    void setLines(Entry &entry, const QString &name, const QString &data) const;
    Line *lastLine();

    Line m_header;
    std::vector<Entry> m_preamble;
    std::vector<Section> m_sections;
    Encoding m_encoding = Encoding::Utf8;
    QString m_eol;
    bool m_changed = false;
    mutable std::shared_ptr<const Effective> m_effective;
};

} // namespace vantor
