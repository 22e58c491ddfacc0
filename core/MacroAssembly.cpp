// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/MacroAssembly.h"

#include "core/NodePath.h"
#include "core/NodeText.h"

namespace vantor {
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

bool sameNoCase(char a, char b)
{
    return ansiUpper(static_cast<unsigned char>(a)) == ansiUpper(static_cast<unsigned char>(b));
}

bool matchesAt(std::string_view text, std::size_t pos, std::string_view token, bool anyCase)
{
    if (anyCase) {
        for (std::size_t k = 0; k < token.size(); ++k) {
            if (!sameNoCase(text[pos + k], token[k]))
                return false;
        }
        return true;
    }
    return text.compare(pos, token.size(), token) == 0;
}

bool containsNoCase(std::string_view text, std::string_view token)
{
    if (token.size() > text.size())
        return false;
    for (std::size_t i = 0; i + token.size() <= text.size(); ++i) {
        if (matchesAt(text, i, token, true))
            return true;
    }
    return false;
}

bool equalsNoCase(std::string_view a, std::string_view b)
{
    return a.size() == b.size() && matchesAt(a, 0, b, true);
}

bool isBlankText(std::string_view s)
{
    for (char c : s) {
        if (static_cast<unsigned char>(c) > ' ')
            return false;
    }
    return true;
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

// Lines as an editor shows them: breaks at CR LF, LF or CR; n breaks make
// n + 1 lines.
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

std::string logsFolder(const MacroEnvironment &env) { return withSeparator(env.logsFolder, env.separator); }

// $connection$, $parent$ and $branch$ of the node at position up.
void replaceNodeTokens(std::string &text, const MacroLineage &node, int up, RunnerProgram program)
{
    replaceNameVariable(text, node.name(up), "$connection$", "$CONNECTION$");
    if (containsNoCase(text, "$PARENT$")) {
        if (up + 1 < node.count())
            replaceNameVariable(text, node.name(up + 1), "$parent$", "$PARENT$");
        else if (program == RunnerProgram::Configurator)
            replaceNameVariable(text, "", "$parent$", "$PARENT$");
        // The tray launcher leaves the token of a first-level node in place.
    }
    if (containsNoCase(text, "$BRANCH$")) {
        const std::string path = node.path(up);
        replaceVariable(text, "$branch$", quoteIfSpace(pathFolder(path)), false);
        replaceVariable(text, "$BRANCH$", quoteIfSpace(path), false);
    }
}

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

void replaceVariable(std::string &text, std::string_view token, std::string_view value, bool anyCase)
{
    if (token.empty() || token.size() > text.size())
        return;
    std::string out;
    std::size_t copied = 0;
    bool found = false;
    for (std::size_t i = 0; i + token.size() <= text.size();) {
        if (matchesAt(text, i, token, anyCase)) {
            if (!found) {
                out.reserve(text.size());
                found = true;
            }
            out.append(text, copied, i - copied);
            out += value;
            i += token.size();
            copied = i;
        } else {
            ++i;
        }
    }
    if (!found)
        return;
    out.append(text, copied, std::string::npos);
    text = std::move(out);
}

void replaceNameVariable(std::string &text, std::string_view name, std::string_view lowerToken,
                         std::string_view upperToken)
{
    const std::size_t space = name.find(' ');
    if (space == std::string_view::npos) {
        replaceVariable(text, lowerToken, name, true);
        return;
    }
    replaceVariable(text, lowerToken, name.substr(0, space), false);
    replaceVariable(text, upperToken, name, false);
}

// ---- assembly -----------------------------------------------------------------

AssembledMacro assembleMacro(const MacroLineage &node, bool withAncestors, RunnerProgram program,
                             const std::optional<std::string> &ownText)
{
    AssembledMacro result;
    if (node.count() == 0)
        return result;
    result.text = ownText ? *ownText : node.macro(0);
    result.rawStem = node.name(0) + "_";
    replaceNodeTokens(result.text, node, 0, program);

    const bool walk = withAncestors && !containsNoCase(result.text, "$ORPHAN$") && !(node.flags(0) & NodeFlag::Orphan);
    bool stoppedAtOrphan = false;
    if (walk) {
        for (int up = 1; up < node.count(); ++up) {
            result.text = node.macro(up) + "\r\n" + result.text;
            if (!node.name(up).empty())
                result.rawStem = node.name(up) + "_" + result.rawStem;
            // The node's own tokens are gone by now: these reach only what came
            // in with this ancestor's macro.
            replaceNodeTokens(result.text, node, up, program);
            if (containsNoCase(result.text, "$ORPHAN$") || (node.flags(up) & NodeFlag::Orphan)) {
                stoppedAtOrphan = true;
                break;
            }
        }
    }
    if (!walk || stoppedAtOrphan)
        replaceVariable(result.text, "$orphan$", "", true);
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
    run.text = assembled.text;
    run.stem = encodeStem(assembled.rawStem);
    std::string &text = run.text;

    replaceVariable(text, "$USER$", upperCase(env.userName), false);
    replaceVariable(text, "$user$", lowerCase(env.userName), false);
    replaceVariable(text, "$User$", env.userName, false);

    if (!isBlankText(env.varName))
        replaceVariable(text, "$NAME$", env.varName, true);
    if (!isBlankText(env.varEmail))
        replaceVariable(text, "$EMAIL$", env.varEmail, true);
    const struct {
        const char *token;
        const std::string &setting;
    } phones[] = {{"$PHONE$", env.varPhone}, {"$MOBILE$", env.varMobile}, {"$PAGER$", env.varPager}};
    for (const auto &phone : phones) {
        const std::string reduced = reducePhoneNumber(phone.setting);
        if (!reduced.empty())
            replaceVariable(text, phone.token, reduced, true);
    }

    const std::string logs = logsFolder(env);
    replaceVariable(text, "$LOGDIR$", withoutQuotes(logs), true);
    replaceVariable(text, "$TTDIR$", teraTermFolder(env.teraTermPath), true);
    const std::string windowsFolder = withSeparator(env.windowsFolder, env.separator);
    const std::string programFolder = withSeparator(env.programFolder, env.separator);
    if (program == RunnerProgram::Configurator) {
        replaceVariable(text, "$WINDIR$", windowsFolder, true);
        replaceVariable(text, "$VANTORDIR$", programFolder, true);
    } else {
        replaceVariable(text, "$VANTORDIR$", programFolder, true);
        replaceVariable(text, "$WINDIR$", windowsFolder, true);
    }

    const std::string logName = logFileName(run.stem, env.now);
    run.logFile = logs + logName;
    replaceVariable(text, "$logfilename$", quoteIfSpace(logName), false);
    replaceVariable(text, "$LOGFILENAME$", quoteIfSpace(run.logFile), false);
    replaceVariable(text, "$vxffilename$", quoteIfSpace(fileNamePart(env)), false);
    replaceVariable(text, "$VXFFILENAME$", quoteIfSpace(treeFilePath(env)), false);
    replaceVariable(text, "$SNIPPET$", "", true);
    replaceVariable(text, "$COMPUTERNAME$", env.computerName, true);

    if (program == RunnerProgram::Configurator && prompt) {
        for (char n = '1'; n <= '9'; ++n) {
            const std::string mark = std::string("$[") + n + "]";
            if (text.find(mark) == std::string::npos)
                continue;
            const std::string answer = prompt("Value of " + mark + " required", "Enter the value of variable " + mark);
            replaceVariable(text, mark + "$", answer, true);
        }
    }

    if (containsNoCase(text, "$LOGIT$")) {
        replaceVariable(text, "$LOGIT$", "", true);
        run.logRequest = true;
    }
    if (nodeLogSession)
        run.logRequest = true;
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
        if (equalsNoCase(token, "$logfilename$")) {
            // The whole line of ancestors, whatever orphans a run would meet.
            std::string rawStem = node.name(0) + "_";
            for (int up = 1; up < node.count(); ++up) {
                if (!node.name(up).empty())
                    rawStem = node.name(up) + "_" + rawStem;
            }
            const std::string name = logFileName(encodeStem(rawStem), env.now);
            return quoteIfSpace(token == "$LOGFILENAME$" ? logsFolder(env) + name : name);
        }
        if (equalsNoCase(token, "$parent$") && node.count() > 1)
            return token == "$parent$" ? firstWord(node.name(1)) : node.name(1);
    }
    if (token == "$USER$")
        return upperCase(env.userName);
    if (token == "$User$")
        return env.userName;
    if (token == "$user$")
        return lowerCase(env.userName);
    if (equalsNoCase(token, "$name$"))
        return env.varName;
    if (equalsNoCase(token, "$email$"))
        return env.varEmail;
    if (equalsNoCase(token, "$phone$"))
        return reducePhoneNumber(env.varPhone);
    if (equalsNoCase(token, "$mobile$"))
        return reducePhoneNumber(env.varMobile);
    if (equalsNoCase(token, "$pager$"))
        return reducePhoneNumber(env.varPager);
    if (equalsNoCase(token, "$logdir$"))
        return withoutQuotes(logsFolder(env));
    if (equalsNoCase(token, "$ttdir$"))
        return teraTermFolder(env.teraTermPath);
    if (equalsNoCase(token, "$windir$"))
        return withSeparator(env.windowsFolder, env.separator);
    if (equalsNoCase(token, "$vantordir$"))
        return withSeparator(env.programFolder, env.separator);
    if (token == "$vxffilename$")
        return quoteIfSpace(fileNamePart(env));
    if (token == "$VXFFILENAME$")
        return quoteIfSpace(env.treeFile);
    if (equalsNoCase(token, "$computername$"))
        return env.computerName;
    return kNotSet;
}

} // namespace vantor
