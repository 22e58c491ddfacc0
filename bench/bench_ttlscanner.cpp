// SPDX-License-Identifier: GPL-3.0-or-later
// Styling TTL text: our scanner alone, our lexer in a QsciScintilla, and
// QScintilla's built-in Bash lexer styling the same text (a lexer of similar
// weight that runs inside Scintilla without crossing into Qt per token).
//
//   build/bench/bench_ttlscanner --benchmark_repetitions=5 --benchmark_report_aggregates_only=true
//
// (It runs on the offscreen platform unless QT_QPA_PLATFORM says otherwise.)
//
// The text is every file of the TTL corpus (tests/data/ttl-corpus, as bytes),
// repeated up to at least 1 MiB. The editors style the whole document from
// the first byte in each iteration (SCI_COLOURISE over the document, which
// for our lexer first throws the old styling away).
#include "core/TtlKeywords.h"
#include "core/TtlScanner.h"
#include "configurator/TtlLexer.h"

#include <Qsci/qscilexerbash.h>
#include <Qsci/qsciscintilla.h>

#include <QApplication>
#include <QDirIterator>
#include <QFile>

#include "bench/QtBenchmarkMain.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

using namespace vantor;

namespace {

QByteArray readFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("cannot read %s", qPrintable(path));
    return file.readAll();
}

const std::string &corpusText()
{
    static const std::string text = [] {
        QStringList files;
        QDirIterator it(QStringLiteral(VANTOR_SOURCE_DIR "/tests/data/ttl-corpus"), {QStringLiteral("*.ttl")},
                        QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext())
            files << it.next();
        files.sort();
        std::string once;
        for (const QString &f : files) {
            const QByteArray bytes = readFile(f);
            once.append(bytes.constData(), static_cast<std::size_t>(bytes.size()));
            if (!once.empty() && once.back() != '\n')
                once += "\r\n";
        }
        std::string all;
        while (all.size() < (1u << 20))
            all += once;
        return all;
    }();
    return text;
}

const std::string &keywordText()
{
    static const std::string text = readFile(QStringLiteral(VANTOR_SOURCE_DIR "/data/KeyFile.ini")).toStdString();
    return text;
}

void BM_TtlScanner(benchmark::State &state)
{
    const std::string &text = corpusText();
    std::vector<std::string_view> lines;
    for (std::size_t begin = 0; begin < text.size();) {
        const std::size_t lf = text.find('\n', begin);
        const std::size_t end = lf == std::string::npos ? text.size() : lf + 1;
        lines.emplace_back(text.data() + begin, end - begin);
        begin = end;
    }
    TtlKeywords keywords;
    keywords.load(keywordText());
    TtlScanner scanner(keywords);
    std::size_t tokens = 0;
    for (auto _ : state) {
        TtlRange range = TtlRange::None;
        for (std::string_view line : lines) {
            for (scanner.setLine(line, range); !scanner.atEndOfLine(); scanner.next())
                ++tokens;
            range = scanner.carriedRange();
        }
        benchmark::DoNotOptimize(tokens);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(text.size()));
}
BENCHMARK(BM_TtlScanner)->Unit(benchmark::kMillisecond);

void styleWith(benchmark::State &state, QsciLexer *lexer)
{
    const std::string &text = corpusText();
    QsciScintilla editor;
    editor.setUtf8(true);
    editor.setLexer(lexer);
    editor.SendScintilla(QsciScintillaBase::SCI_ADDTEXT, static_cast<unsigned long>(text.size()), text.data());
    for (auto _ : state) {
        editor.SendScintilla(QsciScintillaBase::SCI_COLOURISE, 0UL, -1L);
        state.PauseTiming();
        // The next iteration starts from an unstyled document again.
        editor.SendScintilla(QsciScintillaBase::SCI_CLEARDOCUMENTSTYLE);
        state.ResumeTiming();
    }
    const long styled = editor.SendScintilla(QsciScintillaBase::SCI_GETLENGTH);
    if (styled != static_cast<long>(text.size()))
        state.SkipWithError("document length differs");
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * styled);
    editor.setLexer(nullptr);
}

void BM_TtlLexerInEditor(benchmark::State &state)
{
    TtlLexer lexer;
    lexer.loadKeywordText(keywordText());
    styleWith(state, &lexer);
}
BENCHMARK(BM_TtlLexerInEditor)->Unit(benchmark::kMillisecond);

void BM_BashLexerInEditor(benchmark::State &state)
{
    QsciLexerBash lexer;
    styleWith(state, &lexer);
}
BENCHMARK(BM_BashLexerInEditor)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv) { return runWidgetBenchmarks(argc, argv); }
