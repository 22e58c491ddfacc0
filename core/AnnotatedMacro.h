// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/MacroAssembly.h"
#include "core/TeraTermConfig.h"

#include <string>
#include <string_view>
#include <vector>

namespace vantor {

// One line of an assembled macro with the node it came from.
struct AnnotatedLine {
    std::string text;     // as the macro file holds it (no line break), passwords masked
    int up = 0;           // the node's position: 0 the run node, 1 its parent, ...
    std::string nodePath; // that node's path ("\Servers\Web 1")
    bool masked = false;  // a password in text was replaced by kPasswordMask
};

// The macro a run would write, line by line, each line marked with its node:
// for users of inheritance, who want to see what the ancestors add.
struct AnnotatedMacro {
    std::vector<AnnotatedLine> lines;
    bool logRequest = false;
    // The run would be refused (see AssembledMacro::tooLarge); no lines.
    bool tooLarge = false;
};

inline constexpr const char *kPasswordMask = "********";

// The macro of node as buildRunMacro assembles it (same walk, same orphan
// stops, same variables), without prompts: "$[1]$" ... stay in the text,
// since a view must not ask. Passwords are masked (maskPasswords). Joined
// with CR LF after each line, the unmasked lines are macroFileContent of the
// run's text.
AnnotatedMacro annotateMacro(const MacroLineage &node, bool withAncestors, const OwnTextSource &source,
                             const MacroEnvironment &env, RunnerProgram program);

// Replaces what a line gives away of a password by kPasswordMask and marks
// it. A line counts as giving a password away when (letter case ignored):
//  - it holds a "/passwd=" or "/password=" option (connect strings, Tera
//    Term's command line): the option's value is masked;
//  - it assigns to a variable whose name contains "pass", "pwd" or
//    "secret" ("password = 'x'"): everything after "=" is masked;
//  - a string command that stores its result gives it to such a variable
//    (strconcat, strinsert, strreplace, strtrim, strspecial, sprintf2,
//    int2str, code2str, tolower, toupper, expandenv, basename, dirname,
//    strjoin, strremove with the variable first; strcopy with it last):
//    everything but the command and the variable is masked;
//  - it is a send command (send, sendln, sendtext, sendbinary and their
//    broadcast and multicast forms) whose previous statement, blank and
//    comment and label lines skipped, is a wait command (wait, waitln,
//    waitregex, waitrecv, waitn, wait4all) whose line contains "pass",
//    "assword", "pwd" or "secret": everything after the command name is
//    masked, since it answers a password prompt.
void maskPasswords(std::vector<AnnotatedLine> &lines);

// The lines joined as the macro file holds them: each followed by CR LF.
std::string annotatedText(const AnnotatedMacro &macro);

} // namespace vantor
