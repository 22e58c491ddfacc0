// SPDX-License-Identifier: GPL-3.0-or-later
// The find window's matcher on 100,000 nodes, one search per keystroke.
//
//   build/bench/bench_nodefinder --benchmark_repetitions=5 --benchmark_report_aggregates_only=true
//
// A generated tree: names of one to four words drawn from a list of host and
// place words (some with Windows-1252 accents), numbers appended, depth up to
// 6, every fifth node a folder without macro. Each keystroke of the typed
// texts below is one search for the best 200; the floor is a plain search
// for the same text inside every name, letter case ignored (what a filter
// without word starts, accents and paths would cost). "x_floor" is the
// matcher's time over the floor's in the same iteration.
#include "core/Ascii.h"
#include "core/NodeFinder.h"
#include "core/TrayMenuModel.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <random>
#include <string>
#include <vector>

using namespace vantor;

namespace {

constexpr int kNodes = 100000;

NodeList generateTree()
{
    static const char *kWords[] = {
        "lab", "servers", "web", "db", "proxy", "router", "switch", "core", "edge", "backup",
        "M\xFCnchen", "K\xF6ln", "Z\xFCrich", "Stra\xDF" "e", "prod", "test", "stage", "mail", "dns", "vpn",
        "firewall", "cluster", "node", "storage", "gateway", "office", "north", "south", "east", "west",
    };
    std::mt19937 rng(30);
    std::uniform_int_distribution<int> wordCount(1, 4);
    std::uniform_int_distribution<int> word(0, static_cast<int>(std::size(kWords)) - 1);
    std::uniform_int_distribution<int> number(0, 99);
    std::uniform_int_distribution<int> step(-2, 1);
    NodeList data;
    data.reserve(kNodes);
    std::int32_t level = 1;
    for (int i = 0; i < kNodes; ++i) {
        NodeRecord r;
        const int words = wordCount(rng);
        for (int w = 0; w < words; ++w) {
            if (w)
                r.name += ' ';
            r.name += kWords[word(rng)];
        }
        r.name += std::to_string(number(rng));
        r.macro = i % 5 == 0 ? "" : "connect '$connection$:22 /ssh'";
        if (i > 0)
            level = std::clamp(level + step(rng), 1, std::min(6, data.back().level + 1));
        r.level = level;
        data.push_back(std::move(r));
    }
    return data;
}

const NodeList &tree()
{
    static const NodeList data = generateTree();
    return data;
}

// What a user types, keystroke by keystroke.
const std::vector<std::string> &keystrokes()
{
    static const std::vector<std::string> typed = [] {
        std::vector<std::string> out;
        for (const char *text : {"lab ser web", "kol proxy", "\\Lab servers\\web01", "zzz"}) {
            const std::string t = text;
            for (std::size_t n = 1; n <= t.size(); ++n)
                out.push_back(t.substr(0, n));
        }
        return out;
    }();
    return typed;
}

std::size_t floorSearch(const NodeList &data, const std::string &text)
{
    std::size_t found = 0;
    for (const NodeRecord &r : data)
        found += findNoCase(r.name, text) != std::string_view::npos;
    return found;
}

void BM_BuildFinder(benchmark::State &state)
{
    const NodeList &data = tree();
    const TrayMenuModel menu = TrayMenuModel::Build(data, false, true);
    for (auto _ : state) {
        NodeFinder finder(data, runnableNodes(menu));
        benchmark::DoNotOptimize(finder);
    }
}
BENCHMARK(BM_BuildFinder)->Unit(benchmark::kMillisecond);

void BM_Keystroke(benchmark::State &state)
{
    const NodeList &data = tree();
    const NodeFinder finder(data, runnableNodes(TrayMenuModel::Build(data, false, true)));
    const auto &typed = keystrokes();
    double matcher = 0;
    double floor = 0;
    for (auto _ : state) {
        for (const std::string &text : typed) {
            const auto t0 = std::chrono::steady_clock::now();
            const NodeFinder::Result r = finder.find(text, 200);
            const auto t1 = std::chrono::steady_clock::now();
            benchmark::DoNotOptimize(r);
            const std::size_t f = floorSearch(data, text);
            const auto t2 = std::chrono::steady_clock::now();
            benchmark::DoNotOptimize(f);
            matcher += std::chrono::duration<double>(t1 - t0).count();
            floor += std::chrono::duration<double>(t2 - t1).count();
        }
    }
    const double searches = static_cast<double>(state.iterations() * typed.size());
    state.counters["ms_per_keystroke"] = matcher * 1000 / searches;
    state.counters["floor_ms"] = floor * 1000 / searches;
    state.counters["x_floor"] = matcher / floor;
}
BENCHMARK(BM_Keystroke)->Unit(benchmark::kMillisecond);

// The slowest single keystroke: one letter, which nearly every node matches.
void BM_OneLetter(benchmark::State &state)
{
    const NodeList &data = tree();
    const NodeFinder finder(data, runnableNodes(TrayMenuModel::Build(data, false, true)));
    for (auto _ : state)
        benchmark::DoNotOptimize(finder.find("s", 200));
}
BENCHMARK(BM_OneLetter)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
