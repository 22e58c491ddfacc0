// SPDX-License-Identifier: GPL-3.0-or-later
#include "configurator/RunActions.h"
#include "configurator/ConfiguratorTexts.h"

#include "platform/LocalPath.h"

#include "core/Ascii.h"
#include "core/NodeText.h"
#include "core/TeraTermConfig.h"
#include "gui/DialogService.h"
#include "platform/DataFolder.h"
#include "platform/SuiteEnvironment.h"
#include "platform/SystemInfo.h"
#include "platform/WindowArranger.h"
#include "platform/Windows1252.h"

#include <QElapsedTimer>
#include <QFileInfo>
#include <QTimer>

#include <algorithm>
#include <memory>
#include <unordered_set>

namespace vantor {

namespace {

bool endsWithNoCase(const std::string &text, std::string_view tail)
{
    if (text.size() < tail.size())
        return false;
    for (std::size_t i = 0; i < tail.size(); ++i) {
        char c = text[text.size() - tail.size() + i];
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c + 0x20);
        if (c != tail[i])
            return false;
    }
    return true;
}

} // namespace

// The nodes a batch has still to run. The window keeps working while the
// batch waits, so the user may delete nodes meanwhile: nodes that
// leave the tree are dropped from the list before they could be used.
class RunActions::TreeWatch final : public NodeTreeListener
{
public:
    TreeWatch(NodeTree &tree, std::vector<const TreeNode *> pending)
        : m_tree(&tree), m_pending(std::move(pending))
    {
        m_tree->addListener(this);
    }
    ~TreeWatch() override
    {
        if (m_tree)
            m_tree->removeListener(this);
    }
    TreeWatch(const TreeWatch &) = delete;
    TreeWatch &operator=(const TreeWatch &) = delete;

    // The next node to run, or nullptr when none is left.
    const TreeNode *takeNext()
    {
        if (m_next >= m_pending.size())
            return nullptr;
        return m_pending[m_next++];
    }

    void aboutToRemove(const TreeNode *parent, int first, int last) override
    {
        for (int row = first; row <= last; ++row) {
            const TreeNode *gone = parent->child(static_cast<std::size_t>(row));
            for (std::size_t i = m_next; i < m_pending.size();) {
                if (gone->contains(m_pending[i]))
                    m_pending.erase(m_pending.begin() + static_cast<std::ptrdiff_t>(i));
                else
                    ++i;
            }
        }
    }
    void aboutToReset() override { m_pending.resize(m_next); }
    void treeDestroyed() override
    {
        m_pending.resize(m_next);
        m_tree = nullptr;
    }

private:
    NodeTree *m_tree;
    std::vector<const TreeNode *> m_pending;
    std::size_t m_next = 0;
};

// A "Run all selected" under way: what it runs with, fixed at its start.
struct RunActions::Batch {
    Batch(NodeTree &tree, std::vector<const TreeNode *> order, const Settings &s, const QString &file,
          const EditorFont &font)
        : watch(tree, std::move(order)), settings(s), treeFile(file), editorFont(font)
    {
    }

    TreeWatch watch;
    Settings settings;
    QString treeFile;
    EditorFont editorFont;
    int interval = 0;
    bool arrange = false;
    std::int64_t tileStart = 0;
    std::size_t tileIndex = 0; // the macro file whose window the tiling waits for
};

RunActions::RunActions(NodeTree &tree, NodeRunner &runner, DialogService &dialogs, WindowArranger &arranger,
                       const SystemInfo &system)
    : m_tree(tree)
    , m_runner(runner)
    , m_dialogs(dialogs)
    , m_arranger(arranger)
    , m_system(system)
    , m_timers(std::make_unique<QObject>())
    , m_clock(currentLocalTime)
    , m_alive(std::make_shared<char>())
{
    m_pause = [timers = m_timers.get()](int ms, std::function<void()> then) {
        QTimer::singleShot(ms, timers, std::move(then));
    };
    auto timer = std::make_shared<QElapsedTimer>();
    timer->start();
    m_elapsed = [timer] { return static_cast<std::int64_t>(timer->elapsed()); };
}

RunActions::~RunActions()
{
    if (m_batch)
        m_runner.endBatch();
}

bool RunActions::teraTermPathUsable(const FilePath &path)
{
    return endsWithNoCase(path.bytes(), "ttermpro.exe") && QFileInfo(fromFilePath(path)).isFile();
}

RefreshFacts RunActions::facts(const RunActionContext &c, const Settings &settings) const
{
    RefreshFacts f;
    const TreeNode *focused = c.focused;
    f.hasFocusedNode = focused != nullptr;
    if (focused) {
        f.focusedIsTop = focused->isTop();
        f.focusedIsSeparator = !focused->isTop() && isSeparatorName(focused->name());
        for (const TreeNode *a = focused; a && !a->isTop(); a = a->parent())
            ++f.focusedLevel;
        f.ancestorHasMacro = !focused->isTop() && ancestorHasMacro(focused);
    }
    f.selectedCount = static_cast<int>(c.selected.size());
    f.topSelected =
        std::any_of(c.selected.begin(), c.selected.end(), [](const TreeNode *n) { return !n || n->isTop(); });
    f.selectedAllRunnable = !c.selected.empty() && std::all_of(c.selected.begin(), c.selected.end(), runnableInBatch);
    f.nodeModified = c.unappliedEdits;
    f.macroBlank = c.macroBlank();
    f.popupBlank = c.popupBlank();
    f.snippetChecked = c.snippetTicked;
    f.orphanChecked = c.orphanTicked;
    f.teraTermUsable = teraTermPathUsable(settings.Path2TeraTerm);
    f.batchRunning = busy();
    f.window.pagesPanelVisible = c.pagesVisible;
    f.window.pagesVisible = c.pagesVisible;
    f.window.currentPage = c.macroPageActive ? 0 : 1;
    return f;
}

RunActionStates RunActions::states(const RunActionContext &c, const Settings &settings) const
{
    const CommandStates s = computeCommandStates(facts(c, settings)).states;
    return {s.run, s.runToCursor, s.runBranch, s.runBranchToCursor, s.runAllSelected, s.showPopup, s.exportMacro};
}

OwnTextSource RunActions::ownText(const RunActionContext &c, bool toCursor)
{
    OwnTextSource source;
    // The editor's lines down to the caret, edited or not; the whole macro
    // from the editor only while it holds edits, else as stored.
    if (toCursor)
        source.text = editorTextToCursor(c.macroEditorText, c.caretLine);
    else if (c.unappliedEdits)
        source.text = c.macroEditorText;
    if (c.unappliedEdits)
        source.logSession = c.logSessionTicked;
    return source;
}

std::optional<RunResult> RunActions::runFocused(const RunActionContext &c, const Settings &settings,
                                                const QString &treeFile, bool toCursor, bool withAncestors)
{
    ConfigRunOptions options;
    options.withAncestors = withAncestors;
    options.source = ownText(c, toCursor);
    options.unappliedEdits = c.unappliedEdits;
    options.editorFont = c.editorFont;
    // The copied editor lines live in options and go with it.
    return m_runner.runNode(c.focused, options, settings, treeFile);
}

std::optional<RunResult> RunActions::run(const RunActionContext &c, const Settings &settings, const QString &treeFile)
{
    if (!states(c, settings).run)
        return std::nullopt;
    return runFocused(c, settings, treeFile, false, false);
}

std::optional<RunResult> RunActions::runToCursor(const RunActionContext &c, const Settings &settings,
                                                 const QString &treeFile)
{
    if (!states(c, settings).runToCursor)
        return std::nullopt;
    return runFocused(c, settings, treeFile, true, false);
}

std::optional<RunResult> RunActions::runBranch(const RunActionContext &c, const Settings &settings,
                                               const QString &treeFile)
{
    if (!states(c, settings).runBranch)
        return std::nullopt;
    return runFocused(c, settings, treeFile, false, true);
}

std::optional<RunResult> RunActions::runBranchToCursor(const RunActionContext &c, const Settings &settings,
                                                       const QString &treeFile)
{
    if (!states(c, settings).runBranchToCursor)
        return std::nullopt;
    return runFocused(c, settings, treeFile, true, true);
}

BatchResult RunActions::runAllSelected(const RunActionContext &c, const Settings &settings, const QString &treeFile)
{
    if (!states(c, settings).runAllSelected)
        return BatchResult::NotEnabled;
    if (c.selected.size() > static_cast<std::size_t>(kMaxBatchRuns)) {
        m_dialogs.information(tr("You can not run more than %1 macros at the same time.").arg(kMaxBatchRuns));
        return BatchResult::TooMany;
    }

    // The selected nodes in tree order, fixed now: the selection may change
    // while the batch waits.
    const std::unordered_set<const TreeNode *> selected(c.selected.begin(), c.selected.end());
    std::vector<const TreeNode *> order;
    const NodeTree &tree = m_tree;
    tree.forEach([&selected, &order](const TreeNode *node) {
        if (selected.count(node) != 0)
            order.push_back(node);
        return true;
    });

    m_runner.beginBatch();
    const bool arrange = !settings.DoNotTile;
    if (arrange)
        m_arranger.minimizeAll();
    m_batch = std::make_unique<Batch>(m_tree, std::move(order), settings, treeFile, c.editorFont);
    m_batch->interval = std::clamp(settings.MultiStartInterval, 0, 30) * 1000 + 1;
    m_batch->arrange = arrange;
    runNextInBatch();
    return BatchResult::Started;
}

void RunActions::runNextInBatch()
{
    const TreeNode *node = m_batch->watch.takeNext();
    if (!node) {
        endBatchRuns(BatchResult::Finished);
        return;
    }
    ConfigRunOptions options;
    options.withAncestors = true;
    options.editorFont = m_batch->editorFont;
    const std::weak_ptr<char> alive = m_alive;
    const RunResult result = m_runner.runNode(node, options, m_batch->settings, m_batch->treeFile,
                                              [this, alive](RunResult later) {
                                                  if (!alive.expired())
                                                      afterBatchRun(later);
                                              });
    if (result != RunResult::Waiting)
        afterBatchRun(result);
}

void RunActions::afterBatchRun(RunResult result)
{
    // A run that fails on its own has told the user; the batch goes on.
    // An unreadable Tera Term configuration would fail every run: the batch
    // ends at once.
    if (result == RunResult::ConfigUnreadable) {
        endBatchRuns(BatchResult::Stopped);
        return;
    }
    m_pause(m_batch->interval, [this] { runNextInBatch(); });
}

void RunActions::endBatchRuns(BatchResult result)
{
    m_runner.endBatch();
    if (result != BatchResult::Finished || !m_batch->arrange) {
        finishBatch(result);
        return;
    }
    if (m_batch->settings.SmartTile) {
        // Tile once every macro of the batch has ended (its name left the
        // window titles), unless that takes more than a minute.
        m_batch->tileStart = m_elapsed();
        waitForBatchWindows();
    } else {
        m_pause(kTilePollMs, [this] {
            m_arranger.tileHorizontally();
            finishBatch(BatchResult::Finished);
        });
    }
}

void RunActions::waitForBatchWindows()
{
    const std::vector<std::string> &names = m_runner.batchMacroFiles();
    while (m_batch->tileIndex < names.size()) {
        const QString title = QString::fromLatin1(names[m_batch->tileIndex].c_str());
        if (m_arranger.anyWindowTitleContains(title)) {
            m_pause(kTilePollMs, [this] {
                if (m_elapsed() - m_batch->tileStart >= kSmartTileLimitMs)
                    finishBatch(BatchResult::Finished);
                else
                    waitForBatchWindows();
            });
            return;
        }
        ++m_batch->tileIndex;
    }
    m_arranger.tileHorizontally();
    finishBatch(BatchResult::Finished);
}

void RunActions::finishBatch(BatchResult result)
{
    m_batch.reset();
    if (m_batchEnded)
        m_batchEnded(result);
}

std::optional<RunResult> RunActions::exportMacro(const RunActionContext &c, const Settings &settings,
                                                 const QString &treeFile)
{
    if (!states(c, settings).exportMacro)
        return std::nullopt;
    FileRequest request;
    request.caption = dialogBytes(tr("Export macro to file"));
    request.nameFilters = macroFileFilters();
    request.defaultExtension = "ttl";
    // An existing file the user picks is replaced only after asking.
    request.overwritePrompt = true;
    const std::optional<QString> file = m_dialogs.saveFile(request);
    if (!file || file->isEmpty())
        return std::nullopt;
    ConfigRunOptions options;
    options.withAncestors = true;
    options.source = ownText(c, false);
    options.unappliedEdits = c.unappliedEdits;
    options.targetFile = *file;
    return m_runner.runNode(c.focused, options, settings, treeFile);
}

bool RunActions::showPopup(const RunActionContext &c)
{
    if (!states(c, Settings{}).showPopup)
        return false;
    MessageRequest question;
    question.icon = MessageIcon::Information;
    question.caption = standardCaption(question.icon);
    question.text = popupQuestion(c.popupEditorText);
    question.buttons = {DialogButton::OK, DialogButton::Cancel};
    m_dialogs.showMessage(question);
    return true;
}

AnnotatedMacro RunActions::assembledMacro(const RunActionContext &c, const Settings &settings,
                                          const QString &treeFile) const
{
    if (!c.focused || c.focused->isTop())
        return {};
    // A view creates no folder: the Logs folder is named where a run would
    // find it, created or not.
    QString logs;
    const QString dataHome = m_system.localDataFolder();
    if (!dataHome.isEmpty())
        logs = dataHome + (dataHome.endsWith(u'/') ? QString() : QStringLiteral("/")) + QStringLiteral("Vantor/Logs/");
    else
        logs = m_system.programFolder() + QStringLiteral("Logs/");
    const MacroEnvironment env = makeMacroEnvironment(m_system, settings, logs, treeFile, m_clock());
    const TreeLineage lineage(c.focused);
    return annotateMacro(lineage, true, ownText(c, false), env, RunnerProgram::Configurator);
}

} // namespace vantor
