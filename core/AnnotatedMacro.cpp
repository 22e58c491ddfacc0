// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/AnnotatedMacro.h"

#include <algorithm>
#include <array>

namespace vantor {

namespace {

// Lines as the macro file gets them: breaks at CR LF, LF or CR; n breaks
// make n + 1 lines.
std::vector<std::string_view> splitLines(std::string_view text)
{
    // The pieces are views into text, so text must outlive them. "a\r\nb" gives "a" and "b"; a
    // final break gives an empty last piece, and an empty text gives one empty piece.
    std::vector<std::string_view> lines;
    std::size_t start = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\r' && text[i] != '\n')
            continue;
        lines.push_back(text.substr(start, i - start));
        // Steps over the LF of a CR LF pair, which would otherwise count as a second break and add
        // an empty line.
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
            ++i;
        start = i + 1;
    }
    lines.push_back(text.substr(start));
    return lines;
}

// Keeps the length, so a position found in the lowered copy is also valid in the original;
// maskPasswordOptions relies on that.
std::string asciiLower(std::string_view s)
{
    std::string r(s);
    for (char &c : r) {
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c + 0x20);
    }
    return r;
}

bool isSpace(char c) { return c == ' ' || c == '\t'; }

bool isWordChar(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
}

// The words must be given in lower case, as the text already is.
bool containsAny(std::string_view lowered, std::initializer_list<std::string_view> words)
{
    return std::any_of(words.begin(), words.end(),
                       [lowered](std::string_view w) { return lowered.find(w) != std::string_view::npos; });
}

// What a TTL line starts with.
struct Statement {
    bool isStatement = false; // not blank, not a comment, not a label
    std::size_t wordStart = 0;
    std::size_t wordEnd = 0;  // the first word: command or variable name
    std::string word;         // lower-case
    bool assignment = false;  // word is followed by "=" (not "==")
    std::size_t equals = 0;   // position of that "="
};

// Steps over blanks, the first word and blanks again, then looks for "=". For "  password = 'x'"
// this gives wordStart 2, wordEnd 10 and equals 11.
Statement parseStatement(std::string_view line)
{
    Statement s;
    std::size_t i = 0;
    while (i < line.size() && isSpace(line[i]))
        ++i;
    if (i == line.size() || line[i] == ';' || line[i] == ':' || line.substr(i, 2) == "/*")
        return s;
    s.isStatement = true;
    s.wordStart = i;
    while (i < line.size() && isWordChar(line[i]))
        ++i;
    s.wordEnd = i;
    // Empty when the line starts with some other character, such as a quote; the line is still a
    // statement and so ends a pending password prompt.
    s.word = asciiLower(line.substr(s.wordStart, s.wordEnd - s.wordStart));
    while (i < line.size() && isSpace(line[i]))
        ++i;
    // "==" is a comparison, not an assignment; an "=" that ends the line does count.
    if (!s.word.empty() && i < line.size() && line[i] == '=' && (i + 1 == line.size() || line[i + 1] != '=')) {
        s.assignment = true;
        s.equals = i;
    }
    return s;
}

// sendkcode (key codes) and sendfile (a file) never carry a typed password.
bool isSendCommand(const std::string &word)
{
    static constexpr std::array<std::string_view, 8> kSend{"send", "sendln", "sendtext", "sendbinary",
                                                           "sendbroadcast", "sendlnbroadcast", "sendmulticast",
                                                           "sendlnmulticast"};
    return std::find(kSend.begin(), kSend.end(), word) != kSend.end();
}

bool isWaitCommand(const std::string &word)
{
    static constexpr std::array<std::string_view, 6> kWait{"wait", "waitln", "waitregex", "waitrecv", "waitn",
                                                           "wait4all"};
    return std::find(kWait.begin(), kWait.end(), word) != kWait.end();
}

// String commands that store their result in the variable named by their
// first argument ("strconcat pwd 'x'"), and strcopy, which names it last.
bool isAssigningStringCommand(const std::string &word)
{
    static constexpr std::array<std::string_view, 15> kAssignFirst{
        "strconcat", "strinsert", "strreplace", "strtrim",  "strspecial", "sprintf2", "int2str", "code2str",
        "tolower",   "toupper",   "expandenv",  "basename", "dirname",    "strjoin",  "strremove"};
    return std::find(kAssignFirst.begin(), kAssignFirst.end(), word) != kAssignFirst.end();
}

bool namesPassword(std::string_view loweredName) { return containsAny(loweredName, {"pass", "pwd", "secret"}); }

// "assword" catches prompts matched without their first letter, as in wait 'assword:', which
// "pass" would miss.
bool mentionsPassword(std::string_view lowered) { return containsAny(lowered, {"pass", "assword", "pwd", "secret"}); }

// Masks the value of every "/passwd=" and "/password=" option.
bool maskPasswordOptions(std::string &line)
{
    bool masked = false;
    for (std::string_view option : {std::string_view("/passwd="), std::string_view("/password=")}) {
        std::size_t from = 0;
        for (;;) {
            // Lowered anew on each round, because the replacement below can change the line's
            // length and shift later positions.
            const std::size_t at = asciiLower(line).find(option, from);
            if (at == std::string::npos)
                break;
            const std::size_t start = at + option.size();
            std::size_t end = start;
            // A quoted value is masked together with its quotes; without a closing quote the rest
            // of the line is masked.
            if (end < line.size() && line[end] == '"') {
                const std::size_t close = line.find('"', end + 1);
                end = close == std::string::npos ? line.size() : close + 1;
            } else {
                // An unquoted value ends at a blank or at either quote, so the quote closing the
                // surrounding string survives: 'host /passwd=abc' becomes 'host /passwd=********'.
                while (end < line.size() && !isSpace(line[end]) && line[end] != '\'' && line[end] != '"')
                    ++end;
            }
            line.replace(start, end - start, kPasswordMask);
            masked = true;
            // Continues behind the mask, so each round moves forward and the loop ends, even when
            // the value was empty.
            from = start + std::string_view(kPasswordMask).size();
        }
    }
    return masked;
}

} // namespace

void maskPasswords(std::vector<AnnotatedLine> &lines)
{
    bool afterPasswordWait = false;
    for (AnnotatedLine &line : lines) {
        const Statement s = parseStatement(line.text);
        if (!s.isStatement)
            continue;
        const std::string lowered = asciiLower(line.text);
        const bool answersPrompt = afterPasswordWait && isSendCommand(s.word);
        afterPasswordWait = isWaitCommand(s.word) && mentionsPassword(lowered);

        if (answersPrompt) {
            std::size_t rest = s.wordEnd;
            while (rest < line.text.size() && isSpace(line.text[rest]))
                ++rest;
            if (rest < line.text.size()) {
                line.text = line.text.substr(0, s.wordEnd) + ' ' + kPasswordMask;
                line.masked = true;
            }
            continue;
        }
        if (s.assignment && namesPassword(s.word)) {
            line.text = line.text.substr(0, s.equals + 1) + ' ' + kPasswordMask;
            line.masked = true;
            continue;
        }
        // "strconcat password 'x'": the variable shows, what it is given does not.
        if (!s.assignment && isAssigningStringCommand(s.word)) {
            std::size_t start = s.wordEnd;
            while (start < line.text.size() && isSpace(line.text[start]))
                ++start;
            std::size_t end = start;
            while (end < line.text.size() && isWordChar(line.text[end]))
                ++end;
            std::size_t rest = end;
            while (rest < line.text.size() && isSpace(line.text[rest]))
                ++rest;
            if (end > start && rest < line.text.size() && namesPassword(asciiLower(line.text.substr(start, end - start)))) {
                line.text = line.text.substr(0, end) + ' ' + kPasswordMask;
                line.masked = true;
                continue;
            }
        }
        // "strcopy 'secret' 1 6 password": the variable comes last.
        if (!s.assignment && s.word == "strcopy") {
            std::size_t end = line.text.size();
            while (end > s.wordEnd && isSpace(line.text[end - 1]))
                --end;
            std::size_t start = end;
            while (start > s.wordEnd && isWordChar(line.text[start - 1]))
                --start;
            if (start < end && start > s.wordEnd && namesPassword(asciiLower(line.text.substr(start, end - start)))) {
                line.text = line.text.substr(0, s.wordEnd) + ' ' + kPasswordMask + ' ' + line.text.substr(start, end - start);
                line.masked = true;
                continue;
            }
        }
        if (maskPasswordOptions(line.text))
            line.masked = true;
    }
}

// Assembles the whole text first, then cuts it back into one part per node by partSizes,
// substitutes variables in each part and tags the resulting lines with their node. A node with a
// count of 0 gives an empty result that is not marked tooLarge.
AnnotatedMacro annotateMacro(const MacroLineage &node, bool withAncestors, const OwnTextSource &source,
                             const MacroEnvironment &env, RunnerProgram program)
{
    AnnotatedMacro result;
    if (node.count() == 0)
        return result;
    const AssembledMacro assembled = assembleMacro(node, withAncestors, program, source.text);
    if (assembled.tooLarge) {
        result.tooLarge = true;
        return result;
    }
    // A logSession value in source takes precedence over the node's own flag. The parts can later
    // only switch the request on, never off.
    result.logRequest = source.logSession.value_or((node.flags(0) & NodeFlag::LogSession) != 0);

    // Every variable is a token without a line break, so replacing in each
    // node's part alone gives the same text as replacing in the whole, and
    // each line keeps the node it came from.
    const std::size_t parts = assembled.partSizes.size();
    std::size_t offset = 0;
    std::size_t total = 0;
    for (std::size_t i = 0; i < parts; ++i) {
        // The parts run from the farthest ancestor down to the run node: with three parts, up is
        // 2, 1 and 0.
        const int up = static_cast<int>(parts - 1 - i);
        AssembledMacro part;
        // substr throws when the start lies past the end, so the start is clamped and such a part
        // becomes empty.
        part.text = assembled.text.substr(std::min(offset, assembled.text.size()), assembled.partSizes[i]);
        part.rawStem = assembled.rawStem;
        // Skips the two bytes between parts: sizes 10 and 5 start at 0 and 12.
        offset += assembled.partSizes[i] + 2;
        const MacroRun run = substituteVariables(part, false, env, program);
        total += run.text.size() + 2;
        // total adds two bytes for every part, although the last part has no separator after it,
        // so the limit is raised by the same two: parts of 10 and 5 give 19 for a text of 17.
        if (run.tooLarge || total > kMaxMacroSize + 2) {
            // Starts over from an empty result, so lines collected from earlier parts do not
            // remain beside tooLarge.
            result = AnnotatedMacro();
            result.tooLarge = true;
            return result;
        }
        result.logRequest = result.logRequest || run.logRequest;
        const std::string path = node.path(up);
        for (std::string_view line : splitLines(run.text))
            result.lines.push_back({std::string(line), up, path, false});
    }
    // A final line break ends the last line rather than starting an empty one.
    if (!result.lines.empty() && result.lines.back().text.empty())
        result.lines.pop_back();
    // Runs over the complete list rather than per part, so a password wait that ends one node's
    // text still covers a send that opens the next. It also comes after substitution, so it sees
    // the lines with their variables filled in.
    maskPasswords(result.lines);
    return result;
}

std::string annotatedText(const AnnotatedMacro &macro)
{
    std::string out;
    // The last line gets its break too, which is why annotateMacro drops an empty final line; no
    // lines give an empty text.
    for (const AnnotatedLine &line : macro.lines) {
        out += line.text;
        out += "\r\n";
    }
    return out;
}

} // namespace vantor
