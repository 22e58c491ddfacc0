// SPDX-License-Identifier: GPL-3.0-or-later
// Typing into a 1 MB macro: the configuration utility's macro editor, with
// everything a keystroke sets off there (the edit handling and the
// command-state refresh that follows a pause in typing), against a bare
// QsciScintilla with the same lexer and text.
//
//   build/bench/bench_typing --benchmark_repetitions=5
//   (add --benchmark_report_aggregates_only=true for the medians alone)
//
// Both editors are shown on the offscreen platform and hold the same text:
// about 1 MB of TTL lines, the caret in the middle. Every iteration types one
// letter and lets the editor paint; in the window the command-state refresh
// then runs, as it does after each key when the user types slower than the
// refresh delay (the usual case). The figure is the process CPU time per key;
// the ratio of the two benchmarks is what docs/performance.md records.
#include "tests/configurator/DocumentRig.h"

#include "configurator/ConfigurationShell.h"
#include "configurator/MainWindow.h"
#include "configurator/TtlLexer.h"

#include "bench/QtBenchmarkMain.h"

#include <benchmark/benchmark.h>

#include <Qsci/qsciscintilla.h>

#include <QApplication>
#include <QtTest>

#include <memory>
#include <string>

using namespace vantor;

namespace {

std::string largeMacro()
{
    std::string text;
    for (int i = 0; text.size() < 1024 * 1024; ++i)
        text += "sendln 'show interface " + std::to_string(i) + "' ; status of the line\r\nwait '#'\r\n";
    return text;
}

void placeCaretInTheMiddle(QsciScintilla &editor)
{
    editor.setCursorPosition(editor.lines() / 2, 0);
    editor.setFocus();
}

// Types one letter (and lets the editor paint).
void typeKey(QsciScintilla &editor, int i)
{
    QTest::keyClick(&editor, static_cast<char>('a' + i % 26));
    QCoreApplication::processEvents();
}

struct Windows {
    test::DocumentRig rig;
    MainWindow *window = nullptr;
    QsciScintilla bare;

    Windows()
    {
        window = &rig.start({{1, "Big", largeMacro()}});
        rig.focus({"Big"});
        window->resize(1000, 700);
        window->show();
        placeCaretInTheMiddle(*window->macroEditor());

        // The same lexer as the window's editor, attributes and all.
        auto *lexer = new TtlLexer(&bare);
        if (const auto *source = qobject_cast<TtlLexer *>(window->macroEditor()->lexer())) {
            lexer->setHighlightingEnabled(source->isHighlightingEnabled());
            lexer->copyAttributesFrom(*source);
        }
        bare.setUtf8(true);
        bare.setLexer(lexer);
        bare.setText(window->macroEditor()->text());
        bare.resize(700, 500);
        bare.show();
        placeCaretInTheMiddle(bare);
        QCoreApplication::processEvents();
    }
};

Windows &windows()
{
    static Windows w;
    return w;
}

void BM_TypeInConfigurationUtility(benchmark::State &state)
{
    Windows &w = windows();
    QsciScintilla &editor = *w.window->macroEditor();
    int i = 0;
    for (auto _ : state) {
        typeKey(editor, i++);
        w.window->shell().refreshCommandStates();
    }
    state.SetItemsProcessed(state.iterations());
}

void BM_TypeInBareEditor(benchmark::State &state)
{
    Windows &w = windows();
    int i = 0;
    for (auto _ : state)
        typeKey(w.bare, i++);
    state.SetItemsProcessed(state.iterations());
}

BENCHMARK(BM_TypeInBareEditor)->MeasureProcessCPUTime()->Iterations(300)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TypeInConfigurationUtility)->MeasureProcessCPUTime()->Iterations(300)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char **argv) { return runWidgetBenchmarks(argc, argv); }
