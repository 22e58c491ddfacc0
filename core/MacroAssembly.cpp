// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/MacroAssembly.h"

#include "core/Translate.h"

#include "core/Ascii.h"
#include "core/NodePath.h"
#include "core/NodeText.h"

#include <algorithm>

namespace vantor {

bool replaceNameVariableWithin(std::string &text, std::string_view name, std::string_view lowerToken,
                               std::string_view upperToken, std::size_t maxSize);

namespace {

// Letter case in the Windows-1252 code page, as the system's ANSI case
// functions see it (accented letters included, sharp s and micro sign have no
// counterpart).
unsigned char ansiUpper(unsigned char c)
{
    if (c >= 'a' && c <= 'z')
        return static_cast<unsigned char>(c - 0x20);
    if (c >= 0xE0 && c <= 0xFE && c != 0xF7)
        return static_cast<unsigned char>(c - 0x20);
    switch (c) {
    case 0x9A: return 0x8A;
    case 0x9C: return 0x8C;
    case 0x9E: return 0x8E;
    case 0xFF: return 0x9F;
    default: return c;
    }
}

unsigned char ansiLower(unsigned char c)
{
    if (c >= 'A' && c <= 'Z')
        return static_cast<unsigned char>(c + 0x20);
    if (c >= 0xC0 && c <= 0xDE && c != 0xD7)
        return static_cast<unsigned char>(c + 0x20);
    switch (c) {
    case 0x8A: return 0x9A;
    case 0x8C: return 0x9C;
    case 0x8E: return 0x9E;
    case 0x9F: return 0xFF;
    default: return c;
    }
}

std::string upperCase(std::string_view s)
{
    std::string r(s);
    for (char &c : r)
        c = static_cast<char>(ansiUpper(static_cast<unsigned char>(c)));
    return r;
}

std::string lowerCase(std::string_view s)
{
    std::string r(s);
    for (char &c : r)
        c = static_cast<char>(ansiLower(static_cast<unsigned char>(c)));
    return r;
}

struct UpperTable {
    unsigned char map[256];
    UpperTable()
    {
        for (int c = 0; c < 256; ++c)
            map[c] = ansiUpper(static_cast<unsigned char>(c));
    }
};

bool sameAnsiNoCase(char a, char b)
{
    static const UpperTable upper;
    return upper.map[static_cast<unsigned char>(a)] == upper.map[static_cast<unsigned char>(b)];
}

bool matchesAt(std::string_view text, std::size_t pos, std::string_view token, bool anyCase)
{
    if (anyCase) {
        for (std::size_t k = 0; k < token.size(); ++k) {
            if (!sameAnsiNoCase(text[pos + k], token[k]))
                return false;
        }
        return true;
    }
    return text.compare(pos, token.size(), token) == 0;
}

// The first position from `from` on where token may start: variables begin
// with "$", which has no other spelling, so the search can jump.
std::size_t nextCandidate(std::string_view text, std::size_t from, std::string_view token, bool anyCase)
{
    const auto first = static_cast<unsigned char>(token[0]);
    if (!anyCase || (ansiUpper(first) == first && ansiLower(first) == first))
        return text.find(token[0], from);
    return from;
}

bool containsAnsiNoCase(std::string_view text, std::string_view token)
{
    if (token.empty() || token.size() > text.size())
        return false;
    for (std::size_t i = nextCandidate(text, 0, token, true); i != std::string_view::npos && i + token.size() <= text.size();
         i = nextCandidate(text, i + 1, token, true)) {
        if (matchesAt(text, i, token, true))
            return true;
    }
    return false;
}

bool equalsAnsiNoCase(std::string_view a, std::string_view b)
{
    return a.size() == b.size() && matchesAt(a, 0, b, true);
}

std::string firstWord(const std::string &name) { return name.substr(0, name.find(' ')); }

// Node path up to and including its last "\".
std::string pathFolder(const std::string &path)
{
    const std::size_t cut = path.rfind('\\');
    return cut == std::string::npos ? std::string() : path.substr(0, cut + 1);
}

std::string withSeparator(std::string_view folder, char separator)
{
    std::string r(folder);
    if (r.empty() || r.back() != separator)
        r += separator;
    return r;
}

std::string withoutQuotes(std::string_view s)
{
    std::string r;
    for (char c : s) {
        if (c != '"')
            r += c;
    }
    return r;
}

std::string fileNamePart(const MacroEnvironment &env)
{
    const std::size_t cut = env.treeFile.rfind(env.separator);
    return cut == std::string::npos ? env.treeFile : env.treeFile.substr(cut + 1);
}

// A tree file named without a folder lies in the program's folder.
std::string treeFilePath(const MacroEnvironment &env)
{
    if (env.treeFile.find(env.separator) != std::string::npos)
        return env.treeFile;
    return withSeparator(env.programFolder, env.separator) + env.treeFile;
}

std::string logsFolder(const MacroEnvironment &env) { return withSeparator(env.logsFolder, env.separator); }

// $connection$, $parent$ and $branch$ of the node at position up; false
// (text unchanged or partly replaced) when the text would grow past maxSize.
bool replaceNodeTokens(std::string &text, const MacroLineage &node, int up, RunnerProgram program,
                       std::size_t maxSize)
{
    if (!replaceNameVariableWithin(text, node.name(up), "$connection$", "$CONNECTION$", maxSize))
        return false;
    if (containsAnsiNoCase(text, "$PARENT$")) {
        if (up + 1 < node.count()) {
            if (!replaceNameVariableWithin(text, node.name(up + 1), "$parent$", "$PARENT$", maxSize))
                return false;
        } else if (program == RunnerProgram::Configurator) {
            replaceNameVariableWithin(text, "", "$parent$", "$PARENT$", maxSize);
        }
        // The tray launcher leaves the token of a first-level node in place.
    }
    if (containsAnsiNoCase(text, "$BRANCH$")) {
        const std::string path = node.path(up);
        if (!replaceVariableWithin(text, "$branch$", quoteIfSpace(pathFolder(path)), false, maxSize)
            || !replaceVariableWithin(text, "$BRANCH$", quoteIfSpace(path), false, maxSize))
            return false;
    }
    return true;
}

// Which of the node-level tokens a piece of text holds: every spelling
// ("any") and the two exact ones of $connection$ and $parent$, the exact ones
// of $branch$ (only those are ever replaced).
struct NodeTokens {
    bool connectionAny = false, connectionLower = false, connectionUpper = false;
    bool parentAny = false, parentLower = false, parentUpper = false;
    bool branch = false;
};

NodeTokens findNodeTokens(std::string_view text)
{
    NodeTokens found;
    for (std::size_t i = text.find('$'); i != std::string_view::npos; i = text.find('$', i + 1)) {
        const std::size_t left = text.size() - i;
        if (left >= 12 && matchesAt(text, i, "$connection$", true)) {
            found.connectionAny = true;
            found.connectionLower |= text.compare(i, 12, "$connection$") == 0;
            found.connectionUpper |= text.compare(i, 12, "$CONNECTION$") == 0;
        } else if (left >= 8 && matchesAt(text, i, "$parent$", true)) {
            found.parentAny = true;
            found.parentLower |= text.compare(i, 8, "$parent$") == 0;
            found.parentUpper |= text.compare(i, 8, "$PARENT$") == 0;
        } else if (left >= 8 && (text.compare(i, 8, "$branch$") == 0 || text.compare(i, 8, "$BRANCH$") == 0)) {
            found.branch = true;
        }
    }
    return found;
}

// The pieces of an assembly: the node's own text and each ancestor's macro,
// kept apart because the node-level replacements never reach across a line
// break. Replacing on the whole text at every ancestor, as a plain reading of
// the walk would, costs time quadratic in the depth; here a piece is only
// touched again at the next ancestor whose replacements would change it,
// which gives the same text in time linear in the depth.
class PieceAssembly
{
public:
    PieceAssembly(const MacroLineage &node, RunnerProgram program)
        : m_node(node)
        , m_program(program)
        , m_buckets(static_cast<std::size_t>(node.count()))
        , m_workBudget(4 * kMaxMacroSize + 4 * kPieceCost * static_cast<std::size_t>(node.count()))
    {
        // For each position, the nearest node at or above it whose name has
        // no space: the first that replaces every spelling of $connection$.
        const int count = node.count();
        m_nextPlainName.assign(static_cast<std::size_t>(count) + 1, count);
        for (int up = count - 1; up >= 0; --up) {
            m_nextPlainName[static_cast<std::size_t>(up)] = node.name(up).find(' ') == std::string::npos
                ? up
                : m_nextPlainName[static_cast<std::size_t>(up) + 1];
        }
    }

    // Adds the piece that comes in at position `up` (above all earlier ones).
    bool add(std::string text, int up)
    {
        if (!grow(text.size() + (m_pieces.empty() ? 0 : 2)))
            return false;
        m_pieces.push_back(std::move(text));
        schedule(static_cast<int>(m_pieces.size()) - 1, up);
        return true;
    }

    // Applies the replacements of position `up` to every piece they change;
    // `changed` receives the pieces whose text changed. False when the text
    // grows past its limit or the work past its budget.
    bool replaceAt(int up, std::vector<int> &changed)
    {
        std::vector<int> due;
        due.swap(m_buckets[static_cast<std::size_t>(up)]);
        for (int index : due) {
            std::string &piece = m_pieces[static_cast<std::size_t>(index)];
            m_work += piece.size() + kPieceCost;
            if (m_work > m_workBudget)
                return false;
            const std::size_t before = piece.size();
            if (!replaceNodeTokens(piece, m_node, up, m_program, kMaxMacroSize - (m_size - before)))
                return false;
            m_size = m_size - before + piece.size();
            changed.push_back(index);
            schedule(index, up + 1);
        }
        return true;
    }

    bool pieceContainsNoCase(int index, std::string_view token) const
    {
        return containsAnsiNoCase(m_pieces[static_cast<std::size_t>(index)], token);
    }

    void removeEverywhere(std::string_view token)
    {
        for (std::string &piece : m_pieces)
            replaceVariable(piece, token, "", true);
    }

    // Sizes of the pieces, topmost first.
    std::vector<std::size_t> sizes() const
    {
        std::vector<std::size_t> result;
        result.reserve(m_pieces.size());
        for (auto it = m_pieces.rbegin(); it != m_pieces.rend(); ++it)
            result.push_back(it->size());
        return result;
    }

    // Topmost piece first, joined by CR LF.
    std::string text() const
    {
        std::size_t size = 0;
        for (const std::string &piece : m_pieces)
            size += piece.size() + 2;
        std::string out;
        out.reserve(size);
        for (auto it = m_pieces.rbegin(); it != m_pieces.rend(); ++it) {
            if (it != m_pieces.rbegin())
                out += "\r\n";
            out += *it;
        }
        return out;
    }

private:
    // Ordinary trees touch a piece at most three times: at its own node for
    // the exact spellings, and once each for other spellings of $connection$
    // and $parent$ at the first name without a space. Only names that bring
    // in the variables they replace make more work; the budget allows four
    // passes over the largest text and four touches per piece.
    static constexpr std::size_t kPieceCost = 1024;

    bool grow(std::size_t by)
    {
        if (by > kMaxMacroSize - m_size)
            return false;
        m_size += by;
        return true;
    }

    // Files the piece under the first position from `from` on whose
    // replacements change it; a piece that none would change is left alone.
    void schedule(int index, int from)
    {
        const int count = m_node.count();
        if (from >= count)
            return;
        const NodeTokens found = findNodeTokens(m_pieces[static_cast<std::size_t>(index)]);
        const bool configurator = m_program == RunnerProgram::Configurator;
        int next = count;
        // The exact spellings are replaced at every position (a first-level
        // $parent$ only by the configuration utility).
        if (found.connectionLower || found.connectionUpper || found.branch)
            next = from;
        if ((found.parentLower || found.parentUpper) && (from + 1 < count || configurator))
            next = from;
        // Other spellings: at the first name without a space.
        if (found.connectionAny)
            next = std::min(next, m_nextPlainName[static_cast<std::size_t>(from)]);
        if (found.parentAny) {
            const int plainParent = m_nextPlainName[static_cast<std::size_t>(from) + 1];
            if (plainParent < count)
                next = std::min(next, plainParent - 1);
            else if (configurator)
                next = std::min(next, count - 1);
        }
        if (next < count)
            m_buckets[static_cast<std::size_t>(next)].push_back(index);
    }

    const MacroLineage &m_node;
    RunnerProgram m_program;
    std::vector<std::string> m_pieces; // the node's own text first
    std::vector<std::vector<int>> m_buckets; // per position: pieces it changes
    std::vector<int> m_nextPlainName;
    std::size_t m_workBudget;
    std::size_t m_size = 0;
    std::size_t m_work = 0;
};

} // namespace

// ---- lineages ---------------------------------------------------------------

TreeLineage::TreeLineage(const TreeNode *node)
{
    for (const TreeNode *n = node; n && !n->isTop(); n = n->parent())
        m_nodes.push_back(n);
}

const std::string &TreeLineage::name(int up) const { return m_nodes[static_cast<std::size_t>(up)]->record().name; }
std::string TreeLineage::macro(int up) const { return decodeField(m_nodes[static_cast<std::size_t>(up)]->record().macro); }
std::uint8_t TreeLineage::flags(int up) const { return m_nodes[static_cast<std::size_t>(up)]->record().flags; }
std::string TreeLineage::path(int up) const { return nodePath(m_nodes[static_cast<std::size_t>(up)]); }

FlatLineage::FlatLineage(const NodeList &data, int index)
    : m_data(data)
{
    for (int i = index; i >= 0 && i < static_cast<int>(data.size()); i = flatParent(data, i))
        m_indices.push_back(i);
}

const NodeRecord &FlatLineage::at(int up) const
{
    return m_data[static_cast<std::size_t>(m_indices[static_cast<std::size_t>(up)])];
}
const std::string &FlatLineage::name(int up) const { return at(up).name; }
std::string FlatLineage::macro(int up) const { return at(up).macro; }
std::uint8_t FlatLineage::flags(int up) const { return at(up).flags; }
std::string FlatLineage::path(int up) const { return nodePath(m_data, m_indices[static_cast<std::size_t>(up)]); }

// ---- replacement --------------------------------------------------------------

bool replaceVariableWithin(std::string &text, std::string_view token, std::string_view value, bool anyCase,
                           std::size_t maxSize)
{
    if (token.empty() || token.size() > text.size())
        return text.size() <= maxSize;
    // Count first, so that a result past maxSize is refused before any of it
    // is built.
    std::size_t matches = 0;
    for (std::size_t i = nextCandidate(text, 0, token, anyCase);
         i != std::string::npos && i + token.size() <= text.size();) {
        if (matchesAt(text, i, token, anyCase)) {
            ++matches;
            i = nextCandidate(text, i + token.size(), token, anyCase);
        } else {
            i = nextCandidate(text, i + 1, token, anyCase);
        }
    }
    if (matches == 0)
        return text.size() <= maxSize;
    std::size_t size = text.size() - matches * token.size();
    if (size > maxSize || (value.size() > 0 && matches > (maxSize - size) / value.size()))
        return false;
    size += matches * value.size();

    std::string out;
    out.reserve(size);
    std::size_t copied = 0;
    for (std::size_t i = nextCandidate(text, 0, token, anyCase);
         i != std::string::npos && i + token.size() <= text.size();) {
        if (matchesAt(text, i, token, anyCase)) {
            out.append(text, copied, i - copied);
            out += value;
            i += token.size();
            copied = i;
            i = nextCandidate(text, i, token, anyCase);
        } else {
            i = nextCandidate(text, i + 1, token, anyCase);
        }
    }
    out.append(text, copied, std::string::npos);
    text = std::move(out);
    return true;
}

void replaceVariable(std::string &text, std::string_view token, std::string_view value, bool anyCase)
{
    replaceVariableWithin(text, token, value, anyCase, std::string::npos);
}

bool replaceNameVariableWithin(std::string &text, std::string_view name, std::string_view lowerToken,
                               std::string_view upperToken, std::size_t maxSize)
{
    const std::size_t space = name.find(' ');
    if (space == std::string_view::npos)
        return replaceVariableWithin(text, lowerToken, name, true, maxSize);
    return replaceVariableWithin(text, lowerToken, name.substr(0, space), false, maxSize)
        && replaceVariableWithin(text, upperToken, name, false, maxSize);
}

void replaceNameVariable(std::string &text, std::string_view name, std::string_view lowerToken,
                         std::string_view upperToken)
{
    replaceNameVariableWithin(text, name, lowerToken, upperToken, std::string::npos);
}

// ---- assembly -----------------------------------------------------------------

AssembledMacro assembleMacro(const MacroLineage &node, bool withAncestors, RunnerProgram program,
                             const std::optional<std::string> &ownText)
{
    AssembledMacro result;
    if (node.count() == 0)
        return result;
    auto refuse = [&result] {
        result = AssembledMacro();
        result.tooLarge = true;
        return result;
    };

    PieceAssembly pieces(node, program);
    std::vector<int> changed;
    if (!pieces.add(ownText ? *ownText : node.macro(0), 0) || !pieces.replaceAt(0, changed))
        return refuse();
    std::vector<const std::string *> stemNames{&node.name(0)};
    std::size_t stemSize = node.name(0).size() + 1;

    const bool walk = withAncestors && !pieces.pieceContainsNoCase(0, "$ORPHAN$") && !(node.flags(0) & NodeFlag::Orphan);
    bool stoppedAtOrphan = false;
    if (walk) {
        for (int up = 1; up < node.count(); ++up) {
            const int added = up; // one piece per position
            if (!pieces.add(node.macro(up), up))
                return refuse();
            if (!node.name(up).empty()) {
                stemNames.push_back(&node.name(up));
                stemSize += node.name(up).size() + 1;
                if (stemSize > kMaxMacroSize)
                    return refuse();
            }
            // The node's own tokens are gone by now: these reach only what came
            // in with this ancestor's macro (and what earlier names left).
            changed.clear();
            if (!pieces.replaceAt(up, changed))
                return refuse();
            // Pieces left unchanged held no orphan mark before, and hold none now.
            bool orphanMark = pieces.pieceContainsNoCase(added, "$ORPHAN$");
            for (int index : changed)
                orphanMark = orphanMark || pieces.pieceContainsNoCase(index, "$ORPHAN$");
            if (orphanMark || (node.flags(up) & NodeFlag::Orphan)) {
                stoppedAtOrphan = true;
                break;
            }
        }
    }
    if (!walk || stoppedAtOrphan)
        pieces.removeEverywhere("$orphan$");
    result.text = pieces.text();
    result.partSizes = pieces.sizes();
    result.rawStem.reserve(stemSize);
    for (auto it = stemNames.rbegin(); it != stemNames.rend(); ++it) {
        result.rawStem += **it;
        result.rawStem += '_';
    }
    return result;
}

std::string encodeStem(std::string_view rawStem)
{
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string stem;
    stem.reserve(rawStem.size());
    for (char ch : rawStem) {
        const auto c = static_cast<unsigned char>(ch);
        const bool keep = c == ' ' || c == '(' || c == ')' || c == '-' || c == '_' || (c >= '0' && c <= '9')
            || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
        if (keep) {
            stem += ch;
        } else {
            stem += '%';
            stem += kHex[c >> 4];
            stem += kHex[c & 0x0F];
        }
    }
    return stem;
}

std::string reducePhoneNumber(std::string_view text)
{
    std::string reduced;
    for (char c : text) {
        if (c == '#' || c == '*' || c == '+' || c == ',' || (c >= '0' && c <= '9') || c == 'P' || c == 'p')
            reduced += c;
    }
    return reduced;
}

MacroRun substituteVariables(const AssembledMacro &assembled, bool nodeLogSession,
                             const MacroEnvironment &env, RunnerProgram program,
                             const VariablePrompt &prompt)
{
    MacroRun run;
    if (assembled.tooLarge) {
        run.tooLarge = true;
        return run;
    }
    run.text = assembled.text;
    run.stem = encodeStem(assembled.rawStem);
    std::string &text = run.text;
    // Every replacement stays within the limit; one that would not refuses
    // the whole run.
    bool fits = true;
    auto replace = [&text, &fits](std::string_view token, std::string_view value, bool anyCase) {
        fits = fits && replaceVariableWithin(text, token, value, anyCase, kMaxMacroSize);
    };

    replace("$USER$", upperCase(env.userName), false);
    replace("$user$", lowerCase(env.userName), false);
    replace("$User$", env.userName, false);

    if (!isBlankText(env.varName))
        replace("$NAME$", env.varName, true);
    if (!isBlankText(env.varEmail))
        replace("$EMAIL$", env.varEmail, true);
    const struct {
        const char *token;
        const std::string &setting;
    } phones[] = {{"$PHONE$", env.varPhone}, {"$MOBILE$", env.varMobile}, {"$PAGER$", env.varPager}};
    for (const auto &phone : phones) {
        const std::string reduced = reducePhoneNumber(phone.setting);
        if (!reduced.empty())
            replace(phone.token, reduced, true);
    }

    const std::string logs = logsFolder(env);
    replace("$LOGDIR$", withoutQuotes(logs), true);
    replace("$TTDIR$", teraTermFolder(env.teraTermPath), true);
    const std::string windowsFolder = withSeparator(env.windowsFolder, env.separator);
    const std::string programFolder = withSeparator(env.programFolder, env.separator);
    if (program == RunnerProgram::Configurator) {
        replace("$WINDIR$", windowsFolder, true);
        replace("$VANTORDIR$", programFolder, true);
    } else {
        replace("$VANTORDIR$", programFolder, true);
        replace("$WINDIR$", windowsFolder, true);
    }

    const std::string logName = logFileName(run.stem, env.now);
    run.logFile = logs + logName;
    replace("$logfilename$", quoteIfSpace(logName), false);
    replace("$LOGFILENAME$", quoteIfSpace(run.logFile), false);
    replace("$vxffilename$", quoteIfSpace(fileNamePart(env)), false);
    replace("$VXFFILENAME$", quoteIfSpace(treeFilePath(env)), false);
    replace("$SNIPPET$", "", true);
    replace("$COMPUTERNAME$", env.computerName, true);

    if (fits && program == RunnerProgram::Configurator && prompt) {
        for (char n = '1'; n <= '9'; ++n) {
            const std::string mark = std::string("$[") + n + "]";
            if (text.find(mark) == std::string::npos)
                continue;
            const std::string answer = prompt(formatText(translate("MacroAssembly", "Value of %1 required"), {mark}),
                                              formatText(translate("MacroAssembly", "Enter the value of variable %1"), {mark}));
            replace(mark + "$", answer, true);
        }
    }

    if (containsAnsiNoCase(text, "$LOGIT$")) {
        replace("$LOGIT$", "", true);
        run.logRequest = true;
    }
    if (nodeLogSession)
        run.logRequest = true;
    if (!fits) {
        run = MacroRun();
        run.tooLarge = true;
    }
    return run;
}

MacroRun buildRunMacro(const MacroLineage &node, bool withAncestors, const OwnTextSource &source,
                       const MacroEnvironment &env, RunnerProgram program, const VariablePrompt &prompt)
{
    const AssembledMacro assembled = assembleMacro(node, withAncestors, program, source.text);
    const bool nodeLogSession = source.logSession.value_or(node.count() > 0 && (node.flags(0) & NodeFlag::LogSession));
    return substituteVariables(assembled, nodeLogSession, env, program, prompt);
}

std::string editorTextToCursor(std::string_view editorText, int caretLine)
{
    const std::vector<std::string_view> lines = editorLines(editorText);
    std::string result;
    for (int i = 0; i <= caretLine && i < static_cast<int>(lines.size()); ++i) {
        result += lines[static_cast<std::size_t>(i)];
        result += "\r\n";
    }
    return result;
}

std::string macroFileContent(std::string_view text)
{
    std::vector<std::string_view> lines = editorLines(text);
    // A final line break ends the last line rather than starting an empty one.
    if (lines.back().empty())
        lines.pop_back();
    std::string out;
    out.reserve(text.size() + 2);
    for (std::string_view line : lines) {
        out += line;
        out += "\r\n";
    }
    return out;
}

std::string variablePreview(std::string_view token, const MacroLineage *focused, const MacroEnvironment &env)
{
    if (focused && focused->count() > 0) {
        const MacroLineage &node = *focused;
        if (token == "$connection$")
            return firstWord(node.name(0));
        if (token == "$CONNECTION$")
            return node.name(0);
        if (token == "$branch$")
            return quoteIfSpace(pathFolder(node.path(0)));
        if (token == "$BRANCH$")
            return quoteIfSpace(node.path(0));
        if (equalsAnsiNoCase(token, "$logfilename$")) {
            // The whole line of ancestors, whatever orphans a run would meet.
            std::string rawStem;
            for (int up = node.count() - 1; up >= 1; --up) {
                if (!node.name(up).empty())
                    rawStem += node.name(up) + "_";
            }
            rawStem += node.name(0) + "_";
            const std::string name = logFileName(encodeStem(rawStem), env.now);
            return quoteIfSpace(token == "$LOGFILENAME$" ? logsFolder(env) + name : name);
        }
        if (equalsAnsiNoCase(token, "$parent$") && node.count() > 1)
            return token == "$parent$" ? firstWord(node.name(1)) : node.name(1);
    }
    if (token == "$USER$")
        return upperCase(env.userName);
    if (token == "$User$")
        return env.userName;
    if (token == "$user$")
        return lowerCase(env.userName);
    if (equalsAnsiNoCase(token, "$name$"))
        return env.varName;
    if (equalsAnsiNoCase(token, "$email$"))
        return env.varEmail;
    if (equalsAnsiNoCase(token, "$phone$"))
        return reducePhoneNumber(env.varPhone);
    if (equalsAnsiNoCase(token, "$mobile$"))
        return reducePhoneNumber(env.varMobile);
    if (equalsAnsiNoCase(token, "$pager$"))
        return reducePhoneNumber(env.varPager);
    if (equalsAnsiNoCase(token, "$logdir$"))
        return withoutQuotes(logsFolder(env));
    if (equalsAnsiNoCase(token, "$ttdir$"))
        return teraTermFolder(env.teraTermPath);
    if (equalsAnsiNoCase(token, "$windir$"))
        return withSeparator(env.windowsFolder, env.separator);
    if (equalsAnsiNoCase(token, "$vantordir$"))
        return withSeparator(env.programFolder, env.separator);
    if (token == "$vxffilename$")
        return quoteIfSpace(fileNamePart(env));
    if (token == "$VXFFILENAME$")
        return quoteIfSpace(env.treeFile);
    if (equalsAnsiNoCase(token, "$computername$"))
        return env.computerName;
    return kNotSet;
}

std::vector<std::string_view> editorLines(std::string_view text)
{
    std::vector<std::string_view> lines;
    std::size_t start = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\r' && text[i] != '\n')
            continue;
        lines.push_back(text.substr(start, i - start));
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
            ++i;
        start = i + 1;
    }
    lines.push_back(text.substr(start));
    return lines;
}

} // namespace vantor
