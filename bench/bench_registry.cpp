// SPDX-License-Identifier: GPL-3.0-or-later
// The settings file in four shapes that once made reading or writing
// quadratic, at the sizes where that was found (docs/performance.md).
#include "core/Settings.h"
#include "platform/registry/FileRegistryStore.h"
#include "platform/registry/RegistrySettingsKey.h"
#include "tests/support/LargeRegistryFiles.h"

#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

using namespace vantor;

namespace {

// The key that the write and the read benchmarks share; "TreeWidth" is the value they use in it.
const std::string kVantor = "Software\\Vantor";

// Returns the path, or an empty string when the file cannot be opened or is written short. The
// file lies in dir, so dir must live as long as the path is used.
QString writeFile(const QTemporaryDir &dir, const QByteArray &bytes)
{
    const QString path = dir.filePath(QStringLiteral("HKCU.reg"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
        return QString();
    return path;
}

// What `vxf settings list` does: every setting read from one store.
void BM_ListSettings(benchmark::State &state)
{
    QTemporaryDir dir;
    const QByteArray bytes = largeregistry::manyKeys(static_cast<int>(state.range(0)));
    const QString path = writeFile(dir, bytes);
    for (auto _ : state) {
        // A new store in each iteration, so none profits from what an earlier one has already
        // read.
        FileRegistryStore store(path);
        RegistrySettingsKey key(store);
        int stored = 0;
        for (const SettingDef &def : settingsTable())
            stored += readSettingValue(key, def).status == SettingsStore::ReadStatus::Ok;
        // Keeps the compiler from dropping the reads as unused.
        benchmark::DoNotOptimize(stored);
    }
    state.counters["MB"] = bytes.size() / 1e6;
    state.counters["settings"] = static_cast<double>(settingsTable().size());
}

// The file is created once, so each iteration works on what the one before left behind. The value
// counts up 1, 2, 3, so no write repeats the stored number.
void BM_WriteIndented(benchmark::State &state)
{
    QTemporaryDir dir;
    const QByteArray bytes = largeregistry::indentedKeys(static_cast<int>(state.range(0)));
    const QString path = writeFile(dir, bytes);
    std::uint32_t value = 0;
    for (auto _ : state) {
        FileRegistryStore store(path);
        if (store.writeDword(kVantor, "TreeWidth", ++value) != RegStatus::Ok)
            state.SkipWithError("write failed");
    }
    state.counters["MB"] = bytes.size() / 1e6;
}

// Times opening a store and reading one value. width starts at 0 and must come back as 41, the
// value expected in the generated files, so a read that finds nothing cannot pass as a fast one.
void readOne(benchmark::State &state, const QByteArray &bytes)
{
    QTemporaryDir dir;
    const QString path = writeFile(dir, bytes);
    for (auto _ : state) {
        FileRegistryStore store(path);
        std::uint32_t width = 0;
        if (store.readDword(kVantor, "TreeWidth", width) != RegStatus::Ok || width != 41)
            state.SkipWithError("read failed");
    }
    state.counters["MB"] = bytes.size() / 1e6;
}

void BM_ReadAfterDeletions(benchmark::State &state)
{
    readOne(state, largeregistry::deletionLines(static_cast<int>(state.range(0))));
}

void BM_ReadAstralNames(benchmark::State &state)
{
    readOne(state, largeregistry::astralNames(static_cast<int>(state.range(0))));
}

} // namespace

// Real time is measured because waiting for the file belongs to the cost, and CPU time would leave
// it out.
BENCHMARK(BM_ListSettings)->Arg(10000)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_WriteIndented)->Arg(50000)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ReadAfterDeletions)->Arg(20000)->Unit(benchmark::kMillisecond)->UseRealTime();
// Two sizes a factor of 4 apart show the growth: linear reading takes about 4 times as long for
// the larger, quadratic about 16 times.
BENCHMARK(BM_ReadAstralNames)->Arg(8000)->Arg(32000)->Unit(benchmark::kMillisecond)->UseRealTime();

BENCHMARK_MAIN();
