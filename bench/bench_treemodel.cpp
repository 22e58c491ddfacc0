// SPDX-License-Identifier: GPL-3.0-or-later
// Pasting a large subtree into a large tree through the item model, and
// undoing it.
//
//   QT_QPA_PLATFORM=offscreen build/bench/bench_treemodel --benchmark_repetitions=5
//   (add --benchmark_report_aggregates_only=true for the medians alone)
//
// A generated tree of 100,000 nodes (depth up to 8, the shape of
// bench_treefile's tree; macros of 100-400 bytes, since only copying them
// counts here) and a subtree of 10,000 nodes of the same kind on the
// "clipboard". A paste copies the clipboard and pushes one InsertNodesCommand
// on a QUndoStack; the NodeTreeModel hears the insert and tells its views.
// Measured with the model alone and with a QTreeView showing the tree with
// the top node and all first-level nodes expanded (offscreen platform).
// Each benchmark runs a fixed 20 pastes: the untimed half of an iteration
// (the undo when the paste is timed, and the other way round) would
// otherwise stretch the run to many minutes.
#include "configurator/ConnectionTreeView.h"
#include "configurator/ImportExportCommands.h"
#include "configurator/TreeEditor.h"
#include "core/NodeTree.h"
#include "core/TreeFile.h"
#include "gui/NodeTreeModel.h"
#include "gui/QtDialogService.h"
#include "gui/TreeUndoCommands.h"

#include "bench/QtBenchmarkMain.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTreeView>
#include <QUndoStack>

#include <random>

using namespace vantor;

namespace {

NodeRecord randomRecord(std::mt19937 &rng)
{
    static constexpr char kChars[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789 -_.()";
    NodeRecord r;
    const int nameLength = std::uniform_int_distribution<int>(10, 40)(rng);
    r.name = "N";
    while (static_cast<int>(r.name.size()) < nameLength)
        r.name += kChars[std::uniform_int_distribution<int>(0, sizeof kChars - 2)(rng)];
    r.macro.assign(static_cast<std::size_t>(std::uniform_int_distribution<int>(100, 400)(rng)), 'm');
    r.colors = "0:0:0:255:255:216:0:0:255:255:255:216:0:255:255:255:255:216:255:255:216:0:0:0:255:0:255:255:255:216";
    r.updated = "Monday, 14-Dec-2026 10:41:33";
    return r;
}

// Nodes in pre-order under root, levels wandering as in a real file.
void fill(NodeTree &tree, TreeNode *root, int nodes, std::uint32_t seed)
{
    std::mt19937 rng(seed);
    std::uniform_int_distribution<int> step(0, 9);
    TreeNode *previous = nullptr;
    TreeNode *parent = root;
    for (int i = 0; i < nodes; ++i) {
        previous = tree.addChild(parent, randomRecord(rng));
        const int s = step(rng);
        const int depth = previous->record().level - root->record().level;
        if (s < 3 && depth < 8) {
            parent = previous;
        } else if (s >= 7 && depth > 1) {
            for (int up = std::uniform_int_distribution<int>(1, depth - 1)(rng); up > 0; --up)
                parent = parent->parent();
        }
    }
}

struct Fixture {
    NodeTree tree;
    NodeTree clipboardTree;
    TreeNode *clipboard = nullptr;
    RowPath target;

    Fixture()
    {
        fill(tree, tree.top(), 100000, 20261214);
        std::mt19937 rng(1);
        clipboard = clipboardTree.addChild(clipboardTree.top(), randomRecord(rng));
        fill(clipboardTree, clipboard, 9999, 7);
        // Paste as the first children of a first-level node in the middle.
        target = {static_cast<int>(tree.top()->childCount() / 2)};
    }
};

Fixture &fixture()
{
    static Fixture f;
    return f;
}

void paste(benchmark::State &state, bool withView, bool timePaste)
{
    Fixture &f = fixture();
    NodeTreeModel model(&f.tree, QStringLiteral("PC"));
    std::unique_ptr<QTreeView> view;
    if (withView) {
        view = std::make_unique<QTreeView>();
        view->setUniformRowHeights(true);
        view->setModel(&model);
        const QModelIndex top = model.index(0, 0);
        view->expand(top);
        for (int r = 0; r < model.rowCount(top); ++r)
            view->expand(model.index(r, 0, top));
        view->resize(400, 800);
        view->show();
        QApplication::processEvents();
    }
    const std::size_t before = f.tree.size();
    QUndoStack stack;
    for (auto _ : state) {
        if (!timePaste)
            state.PauseTiming();
        stack.push(new InsertNodesCommand(f.tree, f.target, 0, NodeTree::cloneSubtree(f.clipboard)));
        if (withView)
            QApplication::processEvents(); // the view lays out again
        if (timePaste)
            state.PauseTiming();
        else
            state.ResumeTiming();
        stack.undo();
        if (withView)
            QApplication::processEvents();
        if (timePaste)
            state.ResumeTiming();
        else
            state.PauseTiming();
        stack.clear(); // drops the undone command and the nodes it holds
        state.ResumeTiming();
    }
    if (f.tree.size() != before)
        state.SkipWithError("the tree did not come back");
    state.counters["nodes"] = static_cast<double>(f.tree.size());
}

// The same through the configuration utility's TreeEditor, as Ctrl+C and
// Ctrl+V do it: a tree of 100,000 nodes of which one first-level node holds
// a subtree of 10,000; that node is focused and copied (the subtree goes to
// the clipboard as mime data), a first-level node in the middle is focused
// and the clipboard pasted into it; then Undo. With the ConnectionTreeView
// showing the tree (top node and first level expanded) or without a view.
struct EditorFixture {
    NodeTree tree;
    TreeNode *source = nullptr;
    TreeNode *target = nullptr;

    EditorFixture()
    {
        fill(tree, tree.top(), 90000, 20261214);
        std::mt19937 rng(1);
        source = tree.addChild(tree.top(), randomRecord(rng));
        fill(tree, source, 9999, 7);
        target = tree.top()->children()[tree.top()->childCount() / 2].get();
    }
};

EditorFixture &editorFixture()
{
    static EditorFixture f;
    return f;
}

void editorPaste(benchmark::State &state, bool withView, bool timePaste)
{
    EditorFixture &f = editorFixture();
    NodeTreeModel model(&f.tree, QStringLiteral("PC"));
    QUndoStack stack;
    QtDialogService dialogs;
    TreeEditor editor(model, stack, dialogs);
    editor.treeLoaded();
    std::unique_ptr<ConnectionTreeView> view;
    if (withView) {
        view = std::make_unique<ConnectionTreeView>(editor);
        editor.setExpanded(f.tree.top(), true);
        for (const auto &child : f.tree.top()->children())
            editor.setExpanded(child.get(), true);
        view->resize(400, 800);
        view->show();
        QApplication::processEvents();
    }
    const std::size_t before = f.tree.size();
    for (auto _ : state) {
        if (!timePaste)
            state.PauseTiming();
        editor.focusNode(f.source);
        editor.copy();
        editor.focusNode(f.target);
        editor.paste();
        QApplication::processEvents(); // the view lays out again
        if (f.tree.size() != before + 10000)
            state.SkipWithError("the paste did not arrive");
        if (timePaste)
            state.PauseTiming();
        else
            state.ResumeTiming();
        stack.undo();
        QApplication::processEvents();
        if (timePaste)
            state.ResumeTiming();
        else
            state.PauseTiming();
        stack.clear();
        QApplication::processEvents();
        state.ResumeTiming();
    }
    if (f.tree.size() != before)
        state.SkipWithError("the tree did not come back");
    state.counters["nodes"] = static_cast<double>(f.tree.size());
}

void BM_EditorCopyPaste10k(benchmark::State &state) { editorPaste(state, false, true); }
void BM_EditorUndoPaste10k(benchmark::State &state) { editorPaste(state, false, false); }
void BM_EditorCopyPaste10k_View(benchmark::State &state) { editorPaste(state, true, true); }
void BM_EditorUndoPaste10k_View(benchmark::State &state) { editorPaste(state, true, false); }
BENCHMARK(BM_EditorCopyPaste10k)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(10);
BENCHMARK(BM_EditorUndoPaste10k)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(10);
BENCHMARK(BM_EditorCopyPaste10k_View)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(10);
BENCHMARK(BM_EditorUndoPaste10k_View)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(10);

// Many siblings at once: a tree of N first-level nodes and an empty one. All
// N are selected and copied, and pasted into the empty node (N siblings under
// one parent), or a tree file of the same N is imported: read as "Import
// connection ..." reads it, its N connections become first-level nodes beside
// them (every name clashes, so every one is renamed), or the N are cut and
// pasted into the empty node (they move). Only the paste or import is timed;
// undo, clearing and the view's layout after the undo are not.
// With a ConnectionTreeView showing the tree (top node expanded), as the
// window has it. The time per node must not grow with N.
struct SiblingsFixture {
    NodeTree tree;
    TreeNode *target = nullptr;

    explicit SiblingsFixture(int count)
    {
        std::mt19937 rng(3);
        for (int i = 0; i < count; ++i) {
            NodeRecord r = randomRecord(rng);
            r.name = "host" + std::to_string(i);
            tree.addChild(tree.top(), std::move(r));
        }
        NodeRecord r = randomRecord(rng);
        r.name = "target";
        target = tree.addChild(tree.top(), std::move(r));
    }
};

enum class Siblings { Paste, Import, CutPaste };

void siblings(benchmark::State &state, Siblings how)
{
    const int count = static_cast<int>(state.range(0));
    SiblingsFixture f(count);
    NodeTreeModel model(&f.tree, QStringLiteral("PC"));
    QUndoStack stack;
    QtDialogService dialogs;
    TreeEditor editor(model, stack, dialogs);
    editor.treeLoaded();
    ConnectionTreeView view(editor);
    editor.setExpanded(f.tree.top(), true);
    view.resize(400, 800);
    view.show();
    QApplication::processEvents();
    const QModelIndex top = model.index(f.tree.top());
    auto selectTheSiblings = [&] {
        editor.focusNode(f.tree.top()->child(0));
        editor.selectionModel()->select(QItemSelection(model.index(0, 0, top), model.index(count - 1, 0, top)),
                                        QItemSelectionModel::ClearAndSelect);
    };
    selectTheSiblings();
    editor.copy();
    // The file an import reads: the same N connections.
    std::string file;
    {
        NodeTree copy;
        for (int i = 0; i < count; ++i)
            copy.insert(copy.top(), NodeTree::cloneSubtree(f.tree.top()->child(static_cast<std::size_t>(i))));
        writeTreeFile(copy, file);
    }
    const std::size_t before = f.tree.size();
    const std::size_t added = how == Siblings::CutPaste ? 0 : static_cast<std::size_t>(count);
    const std::size_t underTarget = how == Siblings::Import ? 0 : static_cast<std::size_t>(count);
    for (auto _ : state) {
        state.PauseTiming();
        if (how == Siblings::CutPaste) {
            selectTheSiblings();
            editor.cut();
        }
        editor.focusNode(f.target);
        state.ResumeTiming();
        if (how == Siblings::Import) {
            TreeLoadResult read;
            editor.addImported(ImportExportCommands::readConnections(file, read));
        } else {
            editor.paste();
        }
        QApplication::processEvents();
        state.PauseTiming();
        if (f.tree.size() != before + added || f.target->childCount() != underTarget)
            state.SkipWithError("the nodes did not arrive");
        stack.undo();
        stack.clear();
        QApplication::processEvents();
        // The view lays the tree out again after the undo on a zero timer,
        // which one pass of events does not always reach: without this the
        // next paste would pay for the undo's layout.
        view.doItemsLayout();
        state.ResumeTiming();
    }
    state.counters["s_per_node"] =
        benchmark::Counter(static_cast<double>(count) * static_cast<double>(state.iterations()),
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void BM_PasteSiblings(benchmark::State &state) { siblings(state, Siblings::Paste); }
void BM_ImportSiblings(benchmark::State &state) { siblings(state, Siblings::Import); }
void BM_CutPasteSiblings(benchmark::State &state) { siblings(state, Siblings::CutPaste); }
BENCHMARK(BM_PasteSiblings)
    ->Arg(20000)->Arg(100000)->Arg(200000)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
BENCHMARK(BM_ImportSiblings)
    ->Arg(20000)->Arg(100000)->Arg(200000)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
BENCHMARK(BM_CutPasteSiblings)
    ->Arg(20000)->Arg(100000)->Arg(200000)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

void BM_Paste10kInto100k_Model(benchmark::State &state) { paste(state, false, true); }
void BM_Undo10kPaste_Model(benchmark::State &state) { paste(state, false, false); }
void BM_Paste10kInto100k_ModelAndView(benchmark::State &state) { paste(state, true, true); }
void BM_Undo10kPaste_ModelAndView(benchmark::State &state) { paste(state, true, false); }
BENCHMARK(BM_Paste10kInto100k_Model)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(20);
BENCHMARK(BM_Undo10kPaste_Model)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(20);
BENCHMARK(BM_Paste10kInto100k_ModelAndView)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(20);
BENCHMARK(BM_Undo10kPaste_ModelAndView)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(20);

} // namespace

int main(int argc, char **argv) { return runWidgetBenchmarks(argc, argv); }
