// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "configurator/CommandStates.h"
#include "core/AnnotatedMacro.h"
#include "core/Ascii.h"
#include "core/LocalTime.h"
#include "core/NodeTree.h"
#include "core/Settings.h"
#include "run/NodeRunner.h"

#include <QCoreApplication>
#include <QObject>
#include <QString>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace vantor {

class DialogService;
class SystemInfo;
class WindowArranger;

// What the configuration utility's window shows when a run command is
// chosen or its enabled state is computed. Texts are Windows-1252 bytes.
struct RunActionContext {
    const TreeNode *focused = nullptr;      // the focused node; may be the top node
    std::vector<const TreeNode *> selected; // the selected nodes, in any order
    bool pagesVisible = false;              // the node pages are shown
    bool macroPageActive = false;           // the Macro page is the active page
    std::string macroEditorText;
    int caretLine = 0;                      // the macro editor's caret line, from 0
    std::string popupEditorText;
    bool unappliedEdits = false;            // the focused node's pages hold edits not applied yet
    bool snippetTicked = false;             // "Snippet"
    bool orphanTicked = false;              // "Orphan"
    bool logSessionTicked = false;          // "Log session"
    EditorFont editorFont;
    // Left out of the texts, as the command-state refresh does: whether the
    // editors hold only blanks (control characters count as blanks).
    std::optional<bool> macroEditorBlank;
    std::optional<bool> popupEditorBlank;

    bool macroBlank() const { return macroEditorBlank ? *macroEditorBlank : isBlankText(macroEditorText); }
    bool popupBlank() const { return popupEditorBlank ? *popupEditorBlank : isBlankText(popupEditorText); }
};

// Which run commands are enabled.
struct RunActionStates {
    bool run = false;
    bool runToCursor = false;
    bool runBranch = false;
    bool runBranchToCursor = false;
    bool runAllSelected = false;
    bool showPopup = false;
    bool exportMacro = false;

    bool operator==(const RunActionStates &) const = default;
};

enum class BatchResult {
    NotEnabled, // the command is not enabled (or a batch is already running)
    TooMany,    // more than kMaxBatchRuns nodes selected: told, nothing ran
    Started,    // the batch is under way; its end goes to the batch-ended callback
    Finished,   // every selected node was run (runs may have failed on their own)
    Stopped,    // Tera Term's configuration could not be read: the batch ended early
};

// The configuration utility's run commands: "Run", "Run to cursor", "Run
// branch", "Run branch to cursor", "Run all selected", "Export macro ..."
// and "Show popup", plus the assembled macro of the focused node for the
// read-only view. The window gives the state it shows; every run goes
// through the NodeRunner. A command whose enabled state is false does
// nothing (its shortcut may still reach it).
class RunActions
{
    Q_DECLARE_TR_FUNCTIONS(RunActions)
public:
    // Calls then after ms milliseconds; the window keeps working meanwhile.
    using Pause = std::function<void(int ms, std::function<void()> then)>;
    // Told Finished or Stopped when a batch has ended.
    using BatchEnded = std::function<void(BatchResult)>;
    // Milliseconds from a fixed start, never going back.
    using Elapsed = std::function<std::int64_t()>;
    using Clock = std::function<LocalTime()>;

    static constexpr int kMaxBatchRuns = 128;
    static constexpr int kSmartTileLimitMs = 60000;
    static constexpr int kTilePollMs = 2000;

    RunActions(NodeTree &tree, NodeRunner &runner, DialogService &dialogs, WindowArranger &arranger,
               const SystemInfo &system);
    ~RunActions();
    RunActions(const RunActions &) = delete;
    RunActions &operator=(const RunActions &) = delete;

    // Default: a single-shot timer that ends with this object.
    void setPause(Pause pause) { m_pause = std::move(pause); }
    void setBatchEnded(BatchEnded ended) { m_batchEnded = std::move(ended); }
    // Default: a monotonic timer started with this object.
    void setElapsed(Elapsed elapsed) { m_elapsed = std::move(elapsed); }
    // The local time of the assembled-macro view; default: the system's.
    void setClock(Clock clock) { m_clock = std::move(clock); }

    // The run commands' states, by computeCommandStates' rules: the facts
    // are taken from the context, the settings and the running batch.
    RunActionStates states(const RunActionContext &context, const Settings &settings) const;
    RefreshFacts facts(const RunActionContext &context, const Settings &settings) const;

    // treeFile: the open tree file (may be empty). nullopt: not enabled.
    std::optional<RunResult> run(const RunActionContext &context, const Settings &settings, const QString &treeFile);
    std::optional<RunResult> runToCursor(const RunActionContext &context, const Settings &settings,
                                         const QString &treeFile);
    std::optional<RunResult> runBranch(const RunActionContext &context, const Settings &settings,
                                       const QString &treeFile);
    std::optional<RunResult> runBranchToCursor(const RunActionContext &context, const Settings &settings,
                                               const QString &treeFile);
    // Runs the selected nodes one after the other, MultiStartInterval apart,
    // then tiles the windows: Started, and the end goes to the batch-ended
    // callback.
    BatchResult runAllSelected(const RunActionContext &context, const Settings &settings, const QString &treeFile);
    // Asks for the file; nullopt when not enabled or the dialog was cancelled.
    std::optional<RunResult> exportMacro(const RunActionContext &context, const Settings &settings,
                                         const QString &treeFile);
    // Shows the popup text as the tray launcher asks before a run; the
    // answer does not matter. False when not enabled.
    bool showPopup(const RunActionContext &context);

    // What "Run branch" would send for the focused node, each line with its
    // node, passwords masked and prompted variables left for the run to ask.
    // Empty for no node or the top node.
    AnnotatedMacro assembledMacro(const RunActionContext &context, const Settings &settings,
                                  const QString &treeFile) const;

    // A "Run all selected" batch is running.
    bool busy() const { return m_batch != nullptr; }

    // "Exactly one node selected" etc. aside: the Tera Term path names an
    // existing file called ttermpro.exe (any letter case).
    static bool teraTermPathUsable(const FilePath &path);

private:
    class TreeWatch;
    struct Batch;
    void runNextInBatch();
    void afterBatchRun(RunResult result);
    void endBatchRuns(BatchResult result);
    void waitForBatchWindows();
    void finishBatch(BatchResult result);
    std::optional<RunResult> runFocused(const RunActionContext &context, const Settings &settings,
                                        const QString &treeFile, bool toCursor, bool withAncestors);
    static OwnTextSource ownText(const RunActionContext &context, bool toCursor);

    NodeTree &m_tree;
    NodeRunner &m_runner;
    DialogService &m_dialogs;
    WindowArranger &m_arranger;
    const SystemInfo &m_system;
    // Owns the default pause's timers: none fires after this object is gone.
    std::unique_ptr<QObject> m_timers;
    Pause m_pause;
    Elapsed m_elapsed;
    Clock m_clock;
    BatchEnded m_batchEnded;
    std::unique_ptr<Batch> m_batch;
    // Runs that wait for their files hold it weakly: they tell nobody once
    // this object is gone.
    std::shared_ptr<char> m_alive;
};

} // namespace vantor
