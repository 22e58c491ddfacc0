// SPDX-License-Identifier: GPL-3.0-or-later
// Macro token substitution: the variables of a run ("$connection$",
// "$logfile$", the settings' "$name$" ...) replaced in node names and macros
// of a small tree, and the replacement primitive itself.
//
// Promises checked: an exact-case replacement equals a plain left-to-right
// find-and-replace; the bounded replacement either gives that result or
// refuses and leaves the text alone; a run never grows past kMaxMacroSize
// unless it is refused; log-name stems and reduced phone numbers hold only
// their allowed bytes; the macro file has CR LF after every line and no other
// line break.
#include "core/MacroAssembly.h"
#include "fuzz/FuzzSupport.h"

#include <string>

using namespace vantor;
using vantor::fuzz::Pieces;
using vantor::fuzz::require;

namespace {

std::string plainReplace(std::string text, std::string_view token, std::string_view value)
{
    if (token.empty())
        return text;
    std::string out;
    std::size_t from = 0;
    for (std::size_t at = text.find(token); at != std::string::npos; at = text.find(token, from)) {
        out.append(text, from, at - from);
        out += value;
        from = at + token.size();
    }
    out.append(text, from, std::string::npos);
    return out;
}

bool onlyLineBreaksAsCrLf(const std::string &text)
{
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r' && (i + 1 >= text.size() || text[i + 1] != '\n'))
            return false;
        if (text[i] == '\n' && (i == 0 || text[i - 1] != '\r'))
            return false;
    }
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    Pieces pieces(data, size);
    const std::string token(pieces.next());
    const std::string value(pieces.next());
    std::string text(pieces.next());

    // The primitive, exact case, against the plain reference.
    std::string exact = text;
    replaceVariable(exact, token, value, false);
    require(exact == plainReplace(text, token, value));
    std::string bounded = text;
    const std::size_t limit = text.size() + value.size();
    const bool fitted = replaceVariableWithin(bounded, token, value, false, limit);
    require(fitted ? bounded == exact : bounded == text);
    require(fitted == (exact.size() <= limit));
    // Any case finds at least what exact case finds: never a longer result
    // when the value is no longer than the token.
    std::string anyCase = text;
    replaceVariable(anyCase, token, value, true);
    if (value.size() <= token.size())
        require(anyCase.size() <= exact.size());

    // A small tree: first-level node, child, grandchild, from the next pieces.
    NodeList tree(3);
    for (int i = 0; i < 3; ++i) {
        tree[static_cast<std::size_t>(i)].level = i + 1;
        tree[static_cast<std::size_t>(i)].name = std::string(pieces.next());
        tree[static_cast<std::size_t>(i)].macro = std::string(pieces.next());
    }
    MacroEnvironment env;
    env.separator = '/';
    env.userName = std::string(pieces.next());
    env.computerName = std::string(pieces.next());
    env.logsFolder = std::string(pieces.next());
    env.treeFile = std::string(pieces.next());
    env.teraTermPath = std::string(pieces.next());
    env.varName = std::string(pieces.next());
    env.varPhone = std::string(pieces.next());
    env.varEmail = text;

    for (const RunnerProgram program : {RunnerProgram::TrayLauncher, RunnerProgram::Configurator}) {
        const FlatLineage lineage(tree, 2);
        const AssembledMacro assembled = assembleMacro(lineage, true, program);
        if (!assembled.tooLarge)
            require(assembled.text.size() <= kMaxMacroSize);
        const MacroRun run = substituteVariables(assembled, true, env, program,
                                                 [](const std::string &, const std::string &) { return "x"; });
        require(run.tooLarge || run.text.size() <= kMaxMacroSize);
        if (assembled.tooLarge)
            require(run.tooLarge);
        for (const char c : run.stem) {
            const auto b = static_cast<unsigned char>(c);
            require(b == ' ' || b == '(' || b == ')' || b == '-' || b == '_' || b == '%' || (b >= '0' && b <= '9')
                    || (b >= 'A' && b <= 'Z') || (b >= 'a' && b <= 'z'));
        }
        const std::string file = macroFileContent(run.text);
        require(onlyLineBreaksAsCrLf(file));
        require(file.empty() || file.size() >= 2);
    }
    for (const char c : reducePhoneNumber(env.varPhone))
        require(c == '#' || c == '*' || c == '+' || c == ',' || (c >= '0' && c <= '9') || c == 'P' || c == 'p');
    const std::string toCaret = editorTextToCursor(text, static_cast<int>(value.size() % 8));
    require(onlyLineBreaksAsCrLf(toCaret));
    return 0;
}
