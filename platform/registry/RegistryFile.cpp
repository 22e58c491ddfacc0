// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/registry/RegistryFile.h"

#include <QStringDecoder>

#include <algorithm>
#include <unordered_set>

namespace vantor {

namespace {

// Parses registry export text into sections of entries that keep their own lines, answers reads
// and edits on them, and writes the text back. parse fills m_sections; buildEffective then replays
// them in file order, as an import would, and the lookups go through that view to the entry in
// force. Edits change m_sections directly and must then call contentsChanged, because the view
// refers to sections and entries by index. serialize joins the kept lines, so text that no edit
// touched comes out as it went in.
const QString kHeader = QStringLiteral("Windows Registry Editor Version 5.00");
const QString kRoot = QStringLiteral("HKEY_CURRENT_USER");

bool isSpace(QChar c)
{
    return c == QLatin1Char(' ') || c == QLatin1Char('\t');
}

// Stops at text.size() when only spaces and tabs remain, so a caller must rule that out before
// indexing; parse does it with isBlank or a size check.
qsizetype skipSpaces(QStringView text, qsizetype pos)
{
    while (pos < text.size() && isSpace(text[pos]))
        ++pos;
    return pos;
}

// A '\r' counts as trailing space because a last line without '\n' may still end in one.
QStringView trimmedRight(QStringView text)
{
    qsizetype end = text.size();
    while (end > 0 && (isSpace(text[end - 1]) || text[end - 1] == QLatin1Char('\r')))
        --end;
    return text.first(end);
}

bool isBlank(QStringView text)
{
    return trimmedRight(text).isEmpty();
}

// Byte order marks that stand before the header line (a file saved twice
// by an editor that adds one each time) are kept as text, not read as keys.
QStringView withoutMarks(QStringView text)
{
    qsizetype start = 0;
    while (start < text.size() && text[start] == QChar(0xFEFF))
        ++start;
    return text.sliced(start);
}

bool samePath(const QString &a, const QString &b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

// `path` lies below `parent` (at any depth).
bool isBelow(const QString &path, const QString &parent)
{
    // The root has the empty path, and every other path lies below it.
    if (parent.isEmpty())
        return !path.isEmpty();
    // The backslash required right at parent.size() keeps Software2 from counting as below
    // Software; the + 1 asks for at least one character after it.
    return path.size() > parent.size() + 1 && path[parent.size()] == QLatin1Char('\\')
        && QStringView(path).first(parent.size()).compare(parent, Qt::CaseInsensitive) == 0;
}

// The empty path is the root. Otherwise no part may be empty, so a doubled, leading or trailing
// backslash makes a path invalid.
bool validPath(const QString &path)
{
    if (path.isEmpty())
        return true;
    const QStringList parts = path.split(QLatin1Char('\\'));
    return std::none_of(parts.begin(), parts.end(), [](const QString &p) { return p.isEmpty(); });
}

bool isHexDigit(QChar c)
{
    return (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
        || (c >= QLatin1Char('a') && c <= QLatin1Char('f'))
        || (c >= QLatin1Char('A') && c <= QLatin1Char('F'));
}

// The inverse of the escapes in readQuoted: C:\a becomes C:\\a. Line ends are left as they are,
// and setLines spreads such a text over several lines.
QString escaped(const QString &text)
{
    QString out;
    out.reserve(text.size() + 8);
    for (QChar c : text) {
        if (c == QLatin1Char('\\') || c == QLatin1Char('"'))
            out += QLatin1Char('\\');
        out += c;
    }
    return out;
}

// Reads a quoted text starting after its opening quote at `pos` of `text`;
// \\ and \" are escapes, any other backslash stays as it is (as regedit
// imports it). Returns false when the line ends before the closing quote;
// `pos` is then at the end of the line and `out` holds what was read.
bool readQuoted(QStringView text, qsizetype &pos, QString &out)
{
    while (pos < text.size()) {
        qsizetype run = pos;
        while (run < text.size() && text[run] != QLatin1Char('\\') && text[run] != QLatin1Char('"'))
            ++run;
        out.append(text.sliced(pos, run - pos));
        pos = run;
        if (pos == text.size())
            return false;
        if (text[pos] == QLatin1Char('"')) {
            ++pos;
            return true;
        }
        // A backslash that ends the line has nothing to escape and is kept as text. For a string
        // value, parse then goes on with the next line.
        if (pos + 1 == text.size()) {
            out += QLatin1Char('\\');
            ++pos;
            return false;
        }
        const QChar next = text[pos + 1];
        if (next != QLatin1Char('\\') && next != QLatin1Char('"'))
            out += QLatin1Char('\\');
        out += next;
        pos += 2;
    }
    return false;
}

// Returns the lines without their ends and fills eols in step with them; eols must come in empty.
// An empty end marks a last line without '\n': a\r\nb gives the lines a and b with the ends \r\n
// and nothing.
std::vector<QString> splitKeepingEols(const QString &text, std::vector<QString> &eols)
{
    std::vector<QString> lines;
    qsizetype start = 0;
    for (;;) {
        const qsizetype nl = text.indexOf(QLatin1Char('\n'), start);
        if (nl < 0) {
            lines.push_back(text.mid(start));
            eols.emplace_back();
            return lines;
        }
        qsizetype end = nl;
        QString eol = QStringLiteral("\n");
        if (end > start && text[end - 1] == QLatin1Char('\r')) {
            --end;
            eol = QStringLiteral("\r\n");
        }
        lines.push_back(text.mid(start, end - start));
        eols.push_back(eol);
        start = nl + 1;
        if (start == text.size())
            return lines;
    }
}

} // namespace

// An empty registry is already a complete export: its header line alone serializes to text that
// parse accepts.
RegistryFile::RegistryFile()
    : m_header{kHeader, QStringLiteral("\r\n"), 0}
    , m_eol(QStringLiteral("\r\n"))
{
}

// Builds everything in a local result that replaces *this only at the end, so a failed parse
// leaves the earlier contents in place. error may be null and is filled only on failure.
bool RegistryFile::parse(const QByteArray &bytes, ParseError *error)
{
    // No bytes at all mean an empty registry, not a missing header, so a store that holds nothing
    // yet can still be read and written.
    if (bytes.isEmpty()) {
        *this = RegistryFile();
        return true;
    }

    Encoding encoding = Encoding::Utf8;
    QString text;
    qsizetype bomSize = 0;
    // Turns a position in the decoded text into a byte offset of the input. In UTF-16 each unit
    // takes two bytes, so pos 10 lies at 2 + 20 = 22; for UTF-8 the text before it is encoded
    // again to count its bytes.
    auto fail = [&](qsizetype pos, int line, const QString &message) {
        if (error) {
            error->line = line;
            error->message = message;
            if (encoding == Encoding::Utf16LeBom)
                error->offset = bomSize + 2 * pos;
            else
                error->offset = bomSize + text.left(pos).toUtf8().size();
        }
        return false;
    };

    if (bytes.startsWith("\xFF\xFE")) {
        encoding = Encoding::Utf16LeBom;
        bomSize = 2;
        // Checked before the text is sized, since the division by 2 below would drop the last byte
        // unnoticed.
        if (bytes.size() % 2 != 0) {
            if (error)
                *error = ParseError{0, bytes.size() - 1, QStringLiteral("UTF-16 text with an odd number of bytes")};
            return false;
        }
        text.resize((bytes.size() - 2) / 2);
        for (qsizetype i = 0; i < text.size(); ++i) {
            // The low byte comes first, so the bytes 41 00 give 0x0041. Without unsigned char, a
            // byte from 0x80 up could be sign-extended and spoil the other half.
            const auto lo = static_cast<unsigned char>(bytes[2 + 2 * i]);
            const auto hi = static_cast<unsigned char>(bytes[3 + 2 * i]);
            text[i] = QChar(static_cast<char16_t>(lo | (hi << 8)));
        }
    } else {
        if (bytes.startsWith("\xEF\xBB\xBF")) {
            encoding = Encoding::Utf8Bom;
            bomSize = 3;
        }
        const QByteArrayView utf8 = QByteArrayView(bytes).sliced(bomSize);
        // fromUtf8() would drop a second mark after the first; keep it, so
        // that the file is written back as it was.
        QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::ConvertInitialBom);
        text = decoder.decode(utf8);
        if (!utf8.isValidUtf8()) {
            // Invalid sequences decode to replacement characters, which do
            // not encode back to the same bytes: the first difference is
            // where the file goes wrong.
            const QByteArray good = text.toUtf8();
            qsizetype at = 0;
            while (at < good.size() && at < utf8.size() && good[at] == utf8[at])
                ++at;
            if (error) {
                error->line = static_cast<int>(utf8.first(at).count('\n')) + 1;
                error->offset = bomSize + at;
                error->message = QStringLiteral("invalid UTF-8");
            }
            return false;
        }
    }

    std::vector<Line> lines;
    lines.reserve(static_cast<std::size_t>(text.count(QLatin1Char('\n'))) + 1);
    // Only '\n' ends a line. A final line end adds no empty line, and a last line without one gets
    // an empty eol, which lets serialize return the same text.
    for (qsizetype start = 0; start < text.size();) {
        qsizetype nl = text.indexOf(QLatin1Char('\n'), start);
        if (nl < 0) {
            lines.push_back(Line{text.mid(start), QString(), start});
            break;
        }
        const bool crlf = nl > start && text[nl - 1] == QLatin1Char('\r');
        lines.push_back(Line{text.mid(start, nl - start - (crlf ? 1 : 0)),
                             crlf ? QStringLiteral("\r\n") : QStringLiteral("\n"), start});
        start = nl + 1;
    }

    // Letter case matters here, but byte order marks before the header and spaces, tabs or '\r'
    // after it are allowed. The line is kept with them in m_header.
    if (lines.empty() || trimmedRight(withoutMarks(lines[0].text)) != QStringView(kHeader))
        return fail(0, 1, QStringLiteral("not a registry file: \"%1\" expected").arg(kHeader));

    RegistryFile result;
    result.m_encoding = encoding;
    result.m_header = lines[0];
    // Lines added later take the header's line end, so that they match the file; a header that has
    // none falls back to \r\n.
    result.m_eol = lines[0].eol.isEmpty() ? QStringLiteral("\r\n") : lines[0].eol;

    std::size_t i = 1;
    while (i < lines.size()) {
        const Line &line = lines[i];
        const int lineNo = static_cast<int>(i) + 1;
        const qsizetype start = skipSpaces(line.text, 0);
        // Comments and blank lines before the first key go to the preamble. A value there is
        // refused further down, so the preamble holds no values.
        std::vector<Entry> &entries = result.m_sections.empty() ? result.m_preamble
                                                                : result.m_sections.back().entries;
        // isBlank has to be asked first: only a line that is not blank is sure to have a character
        // at start.
        if (isBlank(line.text) || line.text[start] == QLatin1Char(';')) {
            Entry entry;
            entry.lines.push_back(line);
            entry.isBlank = isBlank(line.text);
            entries.push_back(std::move(entry));
            ++i;
            continue;
        }

        const QChar first = line.text[start];
        if (first == QLatin1Char('[')) {
            const QStringView header = trimmedRight(QStringView(line.text).sliced(start));
            if (!header.endsWith(QLatin1Char(']')))
                return fail(line.pos, lineNo, QStringLiteral("\"]\" expected at the end of the key"));
            Section section;
            section.header = line;
            // The check for the closing bracket has ruled out a lone "[", so the length cannot
            // become negative.
            QStringView inner = header.sliced(1, header.size() - 2);
            if (inner.startsWith(QLatin1Char('-'))) {
                section.deletion = true;
                inner = inner.sliced(1);
            }
            const qsizetype slash = inner.indexOf(QLatin1Char('\\'));
            const QStringView root = slash < 0 ? inner : inner.first(slash);
            const QString path = slash < 0 ? QString() : inner.sliced(slash + 1).toString();
            // A section under another root or with a malformed path is no error: it is kept and
            // written back, but lookups and deletions pass over it. HKEY_CURRENT_USER alone means
            // the root; with a bare backslash after it, it is malformed.
            section.ours = root.compare(kRoot, Qt::CaseInsensitive) == 0 && (slash < 0 || !path.isEmpty())
                && validPath(path);
            section.path = path;
            result.m_sections.push_back(std::move(section));
            ++i;
            continue;
        }

        if (first != QLatin1Char('"') && first != QLatin1Char('@'))
            return fail(line.pos, lineNo, QStringLiteral("a key, a value or a comment expected"));
        if (result.m_sections.empty())
            return fail(line.pos, lineNo, QStringLiteral("a value before the first key"));

        Entry entry;
        entry.isValue = true;
        // For @ the name stays empty, and the empty name is how the default value is looked up and
        // written.
        qsizetype p = start + 1;
        if (first == QLatin1Char('"') && !readQuoted(line.text, p, entry.name))
            return fail(line.pos, lineNo, QStringLiteral("the value name has no closing quote"));
        p = skipSpaces(line.text, p);
        if (p >= line.text.size() || line.text[p] != QLatin1Char('='))
            return fail(line.pos, lineNo, QStringLiteral("\"=\" expected after the value name"));
        p = skipSpaces(line.text, p + 1);
        const QStringView rest = QStringView(line.text).sliced(p);

        std::size_t last = i;
        if (rest.startsWith(QLatin1Char('"'))) {
            // A string may go on over several lines: the line ends are part of it.
            qsizetype q = p + 1;
            // A failed readQuoted has used up its line, so the line end joins the text and reading
            // goes on at column 0 of the next. The lines "a"="x and y" give x, the line end and y.
            while (!readQuoted(lines[last].text, q, entry.text)) {
                if (last + 1 >= lines.size())
                    return fail(line.pos, lineNo, QStringLiteral("the string has no closing quote"));
                entry.text += lines[last].eol;
                ++last;
                q = 0;
            }
            // Anything but blanks after the closing quote marks just this value as bad: its lines
            // are kept and readString reports Failed, while the rest of the file stays readable.
            entry.data = trimmedRight(QStringView(lines[last].text).sliced(q)).isEmpty() ? Data::String
                                                                                         : Data::BadString;
        } else if (rest.startsWith(QLatin1String("dword:"), Qt::CaseInsensitive)) {
            const QStringView digits = trimmedRight(rest.sliced(6));
            // One to eight hex digits fit into 32 bits, so the conversion cannot overflow:
            // dword:1f gives 31, while nine digits give BadDword.
            const bool good = !digits.isEmpty() && digits.size() <= 8
                && std::all_of(digits.begin(), digits.end(), isHexDigit);
            entry.data = good ? Data::Dword : Data::BadDword;
            if (good)
                entry.dword = digits.toUInt(nullptr, 16);
        } else if (trimmedRight(rest) == QLatin1String("-")) {
            // Kept as an entry of its own because it hides a value of the same name set earlier in
            // the file.
            entry.data = Data::Deleted;
        } else {
            // hex:, hex(n): and anything else, continued by a trailing backslash.
            entry.data = Data::Other;
            // Joined lines are not examined, even when one looks like a key. The value ends with
            // the first line that has no trailing backslash, or with the file.
            while (last + 1 < lines.size() && trimmedRight(lines[last].text).endsWith(QLatin1Char('\\')))
                ++last;
        }
        for (std::size_t k = i; k <= last; ++k)
            entry.lines.push_back(lines[k]);
        result.m_sections.back().entries.push_back(std::move(entry));
        i = last + 1;
    }

    *this = std::move(result);
    m_effective = buildEffective();
    return true;
}

// Uses the encoding that parse found, including its byte order mark, so an edit does not convert
// the file.
QByteArray RegistryFile::serialize() const
{
    QString text;
    auto add = [&text](const Line &line) {
        text += line.text;
        text += line.eol;
    };
    auto addEntries = [&add](const std::vector<Entry> &entries) {
        for (const Entry &entry : entries)
            for (const Line &line : entry.lines)
                add(line);
    };
    add(m_header);
    addEntries(m_preamble);
    for (const Section &section : m_sections) {
        add(section.header);
        addEntries(section.entries);
    }

    QByteArray bytes;
    switch (m_encoding) {
    case Encoding::Utf16LeBom:
        bytes.reserve(2 + 2 * text.size());
        bytes.append("\xFF\xFE", 2);
        for (QChar c : text) {
            bytes.append(static_cast<char>(c.unicode() & 0xFF));
            bytes.append(static_cast<char>(c.unicode() >> 8));
        }
        return bytes;
    case Encoding::Utf8Bom:
        return QByteArray("\xEF\xBB\xBF") + text.toUtf8();
    case Encoding::Utf8:
        break;
    }
    return text.toUtf8();
}

// Texts that FoldedEqual calls equal must get equal hashes, or a lookup would miss a name spelled
// in another letter case. That is why each character is folded before it is mixed in.
std::size_t RegistryFile::FoldedHash::operator()(QStringView text) const noexcept
{
    // FNV-1a over the case-folded code points: a letter outside the basic
    // plane is folded as the whole character its surrogate pair makes.
    std::size_t hash = 14695981039346656037ull;
    const qsizetype size = text.size();
    for (qsizetype i = 0; i < size; ++i) {
        char32_t u = text[i].unicode();
        // A shortcut for ASCII with the same result as folding: 'A' (65) becomes 'a' (97).
        if (u < 0x80) {
            if (u >= 'A' && u <= 'Z')
                u += 'a' - 'A';
        } else if (QChar::isHighSurrogate(u) && i + 1 < size && text[i + 1].isLowSurrogate()) {
            u = QChar::toCaseFolded(QChar::surrogateToUcs4(char16_t(u), text[i + 1].unicode()));
            ++i;
        } else {
            u = QChar::toCaseFolded(u);
        }
        hash ^= u;
        hash *= 1099511628211ull;
    }
    return hash;
}

bool RegistryFile::FoldedEqual::operator()(QStringView a, QStringView b) const noexcept
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

// Null both for a name never seen and for one that a later entry deleted, since a deleted value
// keeps its slot with present set to false.
const RegistryFile::EffectiveValue *RegistryFile::EffectiveKey::find(const QString &name) const
{
    const auto it = byName.find(name);
    return it == byName.end() || !values[it->second].present ? nullptr : &values[it->second];
}

// byFolded holds only live keys, so a removed key is not found although its element is still in
// keys. A path known only as a parent of other keys gives null too; exists covers that case.
const RegistryFile::EffectiveKey *RegistryFile::Effective::find(const QString &path) const
{
    const auto it = byFolded.find(path.toCaseFolded());
    return it == byFolded.end() ? nullptr : &keys[it->second];
}

bool RegistryFile::Effective::exists(const QString &path) const
{
    if (path.isEmpty())
        return true;
    const QString folded = path.toCaseFolded();
    if (byFolded.count(folded))
        return true;
    const QString below = folded + QLatin1Char('\\');
    const auto it = byFolded.lower_bound(below);
    return it != byFolded.end() && it->first.startsWith(below);
}

// Takes the key and all keys below it out of byFolded but only flags their elements in keys, since
// erasing those would shift the indices of the others.
void RegistryFile::Effective::remove(const QString &path)
{
    auto drop = [this](std::map<QString, std::size_t>::iterator it) {
        keys[it->second].removed = true;
        return byFolded.erase(it);
    };
    if (path.isEmpty()) {
        for (auto it = byFolded.begin(); it != byFolded.end();)
            it = drop(it);
        return;
    }
    const QString folded = path.toCaseFolded();
    if (const auto it = byFolded.find(folded); it != byFolded.end())
        drop(it);
    // The search starts anew with the backslash because a sibling may sort in between: software-x
    // comes after software but before software\vantor, so simply stepping on from the key would
    // stop too early.
    const QString below = folded + QLatin1Char('\\');
    for (auto it = byFolded.lower_bound(below); it != byFolded.end() && it->first.startsWith(below);)
        it = drop(it);
}

// Handing out a shared pointer lets a caller keep using its view after contentsChanged has dropped
// the file's own, as edits do.
std::shared_ptr<const RegistryFile::Effective> RegistryFile::effective() const
{
    // Only a changed file builds it here; a parsed one has it already, so
    // that readers sharing a parsed file never write to it.
    if (!m_effective)
        m_effective = buildEffective();
    return m_effective;
}

// Each edit of the sections has to end here. The flag is what MemoryRegistryStore checks before it
// stores new text, and the old view's section and entry indices may no longer fit.
void RegistryFile::contentsChanged()
{
    m_changed = true;
    m_effective.reset();
}

// Replays the sections from top to bottom, so that a later value overrides an earlier one and a
// deletion acts only on what stands before it. A key listed again after its deletion gets a new
// element without the old values.
std::shared_ptr<const RegistryFile::Effective> RegistryFile::buildEffective() const
{
    auto built = std::make_shared<Effective>();
    Effective &result = *built;
    for (std::size_t s = 0; s < m_sections.size(); ++s) {
        const Section &section = m_sections[s];
        if (!section.ours)
            continue;
        if (section.deletion) {
            result.remove(section.path);
            continue;
        }
        const QString folded = section.path.toCaseFolded();
        auto found = result.byFolded.find(folded);
        std::size_t index = 0;
        if (found == result.byFolded.end()) {
            index = result.keys.size();
            result.keys.push_back(EffectiveKey{section.path, 0, false, {}, {}});
            result.byFolded.emplace(folded, index);
        } else {
            index = found->second;
        }
        EffectiveKey &key = result.keys[index];
        // Ends up as the key's last section, where setValue adds new values. A deletion further
        // down would have removed the key, so a value added there takes effect.
        key.lastSection = static_cast<int>(s);
        key.values.reserve(key.values.size() + section.entries.size());
        key.byName.reserve(key.values.size() + section.entries.size());
        for (std::size_t e = 0; e < section.entries.size(); ++e) {
            const Entry &entry = section.entries[e];
            if (!entry.isValue)
                continue;
            const auto value = key.byName.find(entry.name);
            if (value == key.byName.end()) {
                // Deleting a value this key does not have yet changes nothing, so it gets no slot.
                if (entry.data != Data::Deleted) {
                    key.byName.emplace(entry.name, key.values.size());
                    key.values.push_back(EffectiveValue{entry.name, static_cast<int>(s), static_cast<int>(e), true});
                }
                continue;
            }
            // The first entry fixes the value's place and listed spelling, the latest one its
            // data: A=1, B=2, a=3 lists A and B, with A leading to the entry that holds 3. A
            // deletion clears present, and a later entry can set it again.
            EffectiveValue &v = key.values[value->second];
            v.present = entry.data != Data::Deleted;
            v.section = static_cast<int>(s);
            v.entry = static_cast<int>(e);
        }
    }
    return built;
}

// The result points into m_sections, so it is valid only until the next edit. It is not an entry
// of type Deleted, because the view does not count those as present.
const RegistryFile::Entry *RegistryFile::findValue(const QString &key, const QString &name) const
{
    const auto current = effective();
    const EffectiveKey *k = current->find(key);
    const EffectiveValue *v = k ? k->find(name) : nullptr;
    if (!v)
        return nullptr;
    return &m_sections[static_cast<std::size_t>(v->section)].entries[static_cast<std::size_t>(v->entry)];
}

// value is written only on Ok. A string that is malformed gives Failed, which sets it apart from a
// value of another type.
RegStatus RegistryFile::readString(const QString &key, const QString &name, QString &value) const
{
    const Entry *entry = findValue(key, name);
    if (!entry)
        return RegStatus::NotFound;
    switch (entry->data) {
    case Data::String:
        value = entry->text;
        return RegStatus::Ok;
    case Data::BadString:
        return RegStatus::Failed;
    default:
        return RegStatus::WrongType;
    }
}

// Follows readString: a malformed dword gives Failed, a string or hex value WrongType, and value
// is then left alone.
RegStatus RegistryFile::readDword(const QString &key, const QString &name, std::uint32_t &value) const
{
    const Entry *entry = findValue(key, name);
    if (!entry)
        return RegStatus::NotFound;
    switch (entry->data) {
    case Data::Dword:
        value = entry->dword;
        return RegStatus::Ok;
    case Data::BadDword:
        return RegStatus::Failed;
    default:
        return RegStatus::WrongType;
    }
}

// The entry carries the plain text for later reads, the escaped form becomes its line. Both must
// describe the same value, since the file is not parsed again after a write.
RegStatus RegistryFile::writeString(const QString &key, const QString &name, const QString &value)
{
    Entry entry;
    entry.data = Data::String;
    entry.text = value;
    return setValue(key, name, QLatin1Char('"') + escaped(value) + QLatin1Char('"'), std::move(entry));
}

RegStatus RegistryFile::writeDword(const QString &key, const QString &name, std::uint32_t value)
{
    Entry entry;
    entry.data = Data::Dword;
    entry.dword = value;
    // Padded to eight hex digits: 31 is written as dword:0000001f.
    return setValue(key, name, QStringLiteral("dword:%1").arg(value, 8, 16, QLatin1Char('0')), std::move(entry));
}

// Sets the name and the lines only; the type and the decoded value are up to the caller. An empty
// name is written as @.
void RegistryFile::setLines(Entry &entry, const QString &name, const QString &data) const
{
    const QString text = (name.isEmpty() ? QStringLiteral("@") : QLatin1Char('"') + escaped(name) + QLatin1Char('"'))
        + QLatin1Char('=') + data;
    entry.isValue = true;
    entry.name = name;
    entry.lines.clear();
    std::vector<QString> eols;
    const std::vector<QString> texts = splitKeepingEols(text, eols);
    // A string with line ends in it becomes several lines that keep those ends, which is how parse
    // reads it. The last line has none and takes m_eol. The position can be 0 because it serves
    // only for parse errors.
    for (std::size_t i = 0; i < texts.size(); ++i)
        entry.lines.push_back(Line{texts[i], eols[i].isEmpty() ? m_eol : eols[i], 0});
}

// Looks backwards from the end: entries of the last section, its header, the preamble, the file
// header. The pointer may go stale once an entry or section is added, so appendSection is done
// with it before that.
RegistryFile::Line *RegistryFile::lastLine()
{
    auto lastOf = [](std::vector<Entry> &entries) -> Line * {
        for (auto it = entries.rbegin(); it != entries.rend(); ++it)
            if (!it->lines.empty())
                return &it->lines.back();
        return nullptr;
    };
    if (!m_sections.empty()) {
        Line *line = lastOf(m_sections.back().entries);
        return line ? line : &m_sections.back().header;
    }
    if (Line *line = lastOf(m_preamble))
        return line;
    return &m_header;
}

// A value of another type whose last line ends in "\": the next line of the
// file would be read as its continuation. Only the file's last line can be
// one, since the reader joins whatever line follows.
bool RegistryFile::isUnfinished(const Entry &entry)
{
    return entry.isValue && entry.data == Data::Other && !entry.lines.empty()
        && trimmedRight(entry.lines.back().text).endsWith(QLatin1Char('\\'));
}

void RegistryFile::insertEntry(Section &section, Entry entry)
{
    std::size_t at = 0;
    // The new entry goes right after the last value, so comments and blank lines that end the
    // section stay below it: value, comment, blank gives at = 1. Without values it goes under the
    // header. Lines that delete a value count as values here, so the new entry comes after them
    // and wins.
    for (std::size_t e = 0; e < section.entries.size(); ++e)
        if (section.entries[e].isValue)
            at = e + 1;
    // Never after an unfinished value: the new line would become part of it.
    if (at > 0 && isUnfinished(section.entries[at - 1]))
        --at;
    Line &before = at == 0 ? section.header : section.entries[at - 1].lines.back();
    // If the file ended without a line end, the new line would otherwise run on from this one.
    // This has to precede the insert, which may move the entries that before refers to.
    if (before.eol.isEmpty())
        before.eol = m_eol;
    section.entries.insert(section.entries.begin() + static_cast<std::ptrdiff_t>(at), std::move(entry));
}

// Adds a section without values at the end of the file and returns its index. The caller has
// already found that the key has no live section, and current must be the view of the file as it
// stands.
int RegistryFile::appendSection(const QString &key, const Effective &current)
{
    // Spell the new key's parents as they are already spelled in the file.
    QStringList parts = key.isEmpty() ? QStringList() : key.split(QLatin1Char('\\'));
    for (qsizetype n = 0; n < parts.size(); ++n) {
        for (const EffectiveKey &k : current.keys) {
            if (k.removed)
                continue;
            const QStringList have = k.path.split(QLatin1Char('\\'));
            if (have.size() <= n)
                continue;
            bool same = true;
            // Part n takes the stored spelling only if it and all parts before it match. With
            // Software\Vantor in the file, software\vantor\New becomes Software\Vantor\New. The
            // first live key that matches decides.
            for (qsizetype j = 0; j <= n && same; ++j)
                same = samePath(have[j], parts[j]);
            if (same) {
                parts[n] = have[n];
                break;
            }
        }
    }
    const QString path = parts.join(QLatin1Char('\\'));

    // The blank line also ends a value left unfinished on the file's last
    // line, so that the new key line is not read as part of it.
    Line *last = lastLine();
    if (last->eol.isEmpty())
        last->eol = m_eol;
    // In a new file the last line is the file header, so this blank line goes to the preamble.
    if (!isBlank(last->text)) {
        Entry blank;
        blank.isBlank = true;
        blank.lines.push_back(Line{QString(), m_eol, 0});
        (m_sections.empty() ? m_preamble : m_sections.back().entries).push_back(std::move(blank));
    }
    Section section;
    section.ours = true;
    section.path = path;
    section.header = Line{QLatin1Char('[') + kRoot + (path.isEmpty() ? QString() : QLatin1Char('\\') + path)
                              + QLatin1Char(']'),
                          m_eol, 0};
    // insertEntry puts values above this blank line. Writing x as 31 to an empty registry thus
    // gives the file header, a blank line, the key, "x"=dword:0000001f and a blank line.
    Entry blank;
    blank.isBlank = true;
    blank.lines.push_back(Line{QString(), m_eol, 0});
    section.entries.push_back(std::move(blank));
    m_sections.push_back(std::move(section));
    contentsChanged();
    return static_cast<int>(m_sections.size()) - 1;
}

RegStatus RegistryFile::setValue(const QString &key, const QString &name, const QString &data, Entry entry)
{
    const auto current = effective();
    const EffectiveKey *k = current->find(key);
    if (const EffectiveValue *v = k ? k->find(name) : nullptr) {
        Entry &old = m_sections[static_cast<std::size_t>(v->section)].entries[static_cast<std::size_t>(v->entry)];
        // The name keeps its stored spelling, the line its line end.
        setLines(entry, old.name, data);
        entry.lines.back().eol = old.lines.back().eol;
        // Writing what is already there does not mark the file as changed, so the store has
        // nothing to save. Lines are compared, not values: dword:1F rewritten as dword:0000001f is
        // a change.
        const bool same = std::equal(old.lines.begin(), old.lines.end(), entry.lines.begin(), entry.lines.end(),
                                     [](const Line &a, const Line &b) { return a.text == b.text && a.eol == b.eol; });
        if (!same) {
            old = std::move(entry);
            contentsChanged();
        }
        return RegStatus::Ok;
    }
    // k is also null for a key known only through its subkeys; it gets its first own section here.
    const int section = k ? k->lastSection : appendSection(key, *current);
    setLines(entry, name, data);
    insertEntry(m_sections[static_cast<std::size_t>(section)], std::move(entry));
    contentsChanged();
    return RegStatus::Ok;
}

RegStatus RegistryFile::deleteValue(const QString &key, const QString &name)
{
    if (!findValue(key, name))
        return RegStatus::NotFound;
    for (Section &section : m_sections) {
        if (!section.ours || section.deletion || !samePath(section.path, key))
            continue;
        // Removes all entries of that name, from each section of the key. Taking out just the one
        // in force would bring back an earlier one: with x=1 and a later x=2, x would read 1
        // again. The section headers stay, so the key still exists.
        section.entries.erase(std::remove_if(section.entries.begin(), section.entries.end(),
                                             [&](const Entry &e) { return e.isValue && samePath(e.name, name); }),
                              section.entries.end());
    }
    contentsChanged();
    return RegStatus::Ok;
}

RegStatus RegistryFile::keyExists(const QString &key) const
{
    return effective()->exists(key) ? RegStatus::Ok : RegStatus::NotFound;
}

RegStatus RegistryFile::createKey(const QString &key)
{
    const auto current = effective();
    // A key that exists only as the parent of others counts as present, so no section is added for
    // it.
    if (!current->exists(key))
        appendSection(key, *current);
    return RegStatus::Ok;
}

RegStatus RegistryFile::deleteKey(const QString &key)
{
    // The root cannot be deleted. Without this check, isBelow would match every section that has a
    // path.
    if (key.isEmpty())
        return RegStatus::Failed;
    if (keyExists(key) != RegStatus::Ok)
        return RegStatus::NotFound;
    // Whole sections go, with their comments, including those a later deletion had already
    // overridden. Sections that delete a key stay, and so do those under other roots, even if
    // their path is the same.
    m_sections.erase(std::remove_if(m_sections.begin(), m_sections.end(),
                                    [&](const Section &s) {
                                        return s.ours && !s.deletion
                                            && (samePath(s.path, key) || isBelow(s.path, key));
                                    }),
                     m_sections.end());
    contentsChanged();
    return RegStatus::Ok;
}

RegStatus RegistryFile::listValues(const QString &key, QStringList &names) const
{
    const auto current = effective();
    // On NotFound, names keeps what it held. A key that has only subkeys passes this check and
    // gives Ok with an empty list.
    if (!current->exists(key))
        return RegStatus::NotFound;
    names.clear();
    if (const EffectiveKey *k = current->find(key))
        for (const EffectiveValue &v : k->values)
            if (v.present)
                names << v.name;
    return RegStatus::Ok;
}

RegStatus RegistryFile::listSubkeys(const QString &key, QStringList &names) const
{
    const auto current = effective();
    if (!current->exists(key))
        return RegStatus::NotFound;
    names.clear();
    // Covers the parent and its backslash: for Software (8 characters) it is 9, so
    // Software\Vantor\A leaves Vantor\A, whose first part is the child Vantor. Only the length
    // counts, as isBelow has compared the letters.
    const qsizetype skip = key.isEmpty() ? 0 : key.size() + 1;
    // Several keys can lead to the same child, perhaps in different letter case. It is listed
    // once, with the spelling of the first live key that has it.
    std::unordered_set<QString, FoldedHash, FoldedEqual> known;
    for (const EffectiveKey &k : current->keys) {
        if (k.removed || !isBelow(k.path, key))
            continue;
        const QString child = k.path.mid(skip).section(QLatin1Char('\\'), 0, 0);
        if (known.insert(child).second)
            names << child;
    }
    return RegStatus::Ok;
}

} // namespace vantor
