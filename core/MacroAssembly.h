// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/NodeRecord.h"
#include "core/NodeTree.h"
#include "core/TeraTermConfig.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vantor {

// Read-only view of a run node and its ancestors, so that the assembly exists
// once for the configuration utility's tree and the tray launcher's flat
// array. Position 0 is the node, 1 its parent and so on up to the first-level
// ancestor; the top node never takes part.
class MacroLineage
{
public:
    virtual ~MacroLineage() = default;
    // Nodes from the run node up to its first-level ancestor; 0 when there is
    // no runnable node (the top node, an index out of range).
    virtual int count() const = 0;
    virtual const std::string &name(int up) const = 0;
    // The node's own macro as plain text.
    virtual std::string macro(int up) const = 0;
    virtual std::uint8_t flags(int up) const = 0;
    virtual std::string path(int up) const = 0;
};

// The tree form: Macro is held field-encoded and decoded on use.
class TreeLineage final : public MacroLineage
{
public:
    explicit TreeLineage(const TreeNode *node);
    int count() const override { return static_cast<int>(m_nodes.size()); }
    const std::string &name(int up) const override;
    std::string macro(int up) const override;
    std::uint8_t flags(int up) const override;
    std::string path(int up) const override;

private:
    std::vector<const TreeNode *> m_nodes;
};

// The flat form: Macro was decoded while loading. The array must outlive the
// lineage.
class FlatLineage final : public MacroLineage
{
public:
    FlatLineage(const NodeList &data, int index);
    int count() const override { return static_cast<int>(m_indices.size()); }
    const std::string &name(int up) const override;
    std::string macro(int up) const override;
    std::uint8_t flags(int up) const override;
    std::string path(int up) const override;

private:
    const NodeRecord &at(int up) const;
    const NodeList &m_data;
    std::vector<int> m_indices;
};

// Everything an assembly reads from outside, gathered by the caller once per
// run. Folders end with `separator` (it is added where missing); the tree
// file path uses it too. Node paths keep their "\" whatever the separator.
struct MacroEnvironment {
    char separator = '\\';
    std::string userName;      // as the system gives it
    std::string computerName;
    std::string windowsFolder;
    std::string programFolder; // folder of the running program
    std::string logsFolder;    // the data folder's Logs folder
    std::string teraTermPath;  // "Path2TeraTerm"
    std::string treeFile;      // the open tree file; may be empty
    std::string varName;       // "VarName"
    std::string varEmail;      // "VarEmail"
    std::string varPhone;      // "VarPhone"
    std::string varMobile;     // "VarMobile"
    std::string varPager;      // "VarPager"
    LaunchTime now;            // read once, so that every log name of a run agrees
};

// Replaces every occurrence of token in text by value, left to right; the
// inserted values are not searched again. anyCase: every letter-case
// spelling of token, else only the exact one.
void replaceVariable(std::string &text, std::string_view token, std::string_view value, bool anyCase);
// The same, unless the result would be longer than maxSize: then text stays as
// it is and the answer is false.
bool replaceVariableWithin(std::string &text, std::string_view token, std::string_view value, bool anyCase,
                           std::size_t maxSize);

// A name without a space replaces every spelling of lowerToken; otherwise
// lowerToken (exact) gets the first word and upperToken (exact) the whole
// name.
void replaceNameVariable(std::string &text, std::string_view name, std::string_view lowerToken,
                         std::string_view upperToken);

// The largest macro a run produces. Names that bring in the variables they
// replace (a node named "$connection$$connection$") would otherwise double
// the text at every ancestor; such a run is refused.
inline constexpr std::size_t kMaxMacroSize = 16 * 1024 * 1024;

struct AssembledMacro {
    std::string text;    // CR LF line breaks
    std::string rawStem; // node names, topmost first, each followed by "_"
    // Byte size of each node's part of text, topmost first (the parts are
    // joined by CR LF); the last part is the run node's own text.
    std::vector<std::size_t> partSizes;
    // The text would grow past kMaxMacroSize (or its replacements would take
    // unbounded work): text and stem are empty and nothing may run.
    bool tooLarge = false;
};

// The node's own text (ownText when the caller has one: editor text, lines to
// the caret) with its node-level tokens replaced and, when asked and no orphan
// stops it, its ancestors' macros in front.
AssembledMacro assembleMacro(const MacroLineage &node, bool withAncestors, RunnerProgram program,
                             const std::optional<std::string> &ownText = std::nullopt);

// Log-name stem: every byte other than space, "(", ")", "-", digits, letters
// and "_" becomes "%" and two upper-case hexadecimal digits.
std::string encodeStem(std::string_view rawStem);

// A phone-like setting reduced to "#", "*", "+", ",", digits, "P" and "p".
std::string reducePhoneNumber(std::string_view text);

// Asks the user for the value of a prompted variable; Cancel answers "".
using VariablePrompt = std::function<std::string(const std::string &caption, const std::string &prompt)>;

struct MacroRun {
    std::string text;        // CR LF line breaks, ready for the macro file
    std::string stem;        // encoded log-name stem
    std::string logFile;     // Logs folder + stem + time stamp + ".log"
    bool logRequest = false; // start Tera Term with /L=logFile
    bool tooLarge = false;   // refused, as AssembledMacro::tooLarge
};

// The variables, the prompted variables (configuration utility only, when a
// prompt is given) and the log request. nodeLogSession is the run node's own
// log choice.
MacroRun substituteVariables(const AssembledMacro &assembled, bool nodeLogSession,
                             const MacroEnvironment &env, RunnerProgram program,
                             const VariablePrompt &prompt = {});

// What the configuration utility's editor holds for the run node; empty
// members mean "as stored" (always so in the tray launcher).
struct OwnTextSource {
    std::optional<std::string> text;      // editor text or lines to the caret
    std::optional<bool> logSession;       // "Log session" check box with unapplied edits
};

// AssembleMacro followed by SubstituteVariables: the whole macro of one run.
MacroRun buildRunMacro(const MacroLineage &node, bool withAncestors, const OwnTextSource &source,
                       const MacroEnvironment &env, RunnerProgram program,
                       const VariablePrompt &prompt = {});

// Editor lines from the first down to caretLine (counted from 0), each
// followed by CR LF. Lines break at CR LF, LF or CR.
std::string editorTextToCursor(std::string_view editorText, int caretLine);

// The macro file's bytes: every line of text followed by CR LF (a final line
// break does not start another line).
std::string macroFileContent(std::string_view text);

inline constexpr const char *kNotSet = "[Not set]";

// Value shown for one token on Ctrl+click in the configuration utility's
// editor; focused may be null (or empty) when no node is focused.
std::string variablePreview(std::string_view token, const MacroLineage *focused,
                            const MacroEnvironment &env);

// Lines as an editor shows them and the macro file gets them: breaks at
// CR LF, LF or CR; n breaks make n + 1 lines.
std::vector<std::string_view> editorLines(std::string_view text);

} // namespace vantor
