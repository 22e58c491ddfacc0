// SPDX-License-Identifier: GPL-3.0-or-later
// Tree file reading and writing against the floor of copying the same bytes.
//
//   build/bench/bench_treefile --benchmark_repetitions=5 --benchmark_report_aggregates_only=true
//
// A generated tree of 100,000 nodes: names of 10-40 bytes, macros of 100-4,000
// bytes of TTL text (before field encoding), depth up to 8. Every policy reads
// the same file; the floors copy the file's bytes into memory that is already
// there (the strict floor) and into memory allocated for the copy. Each
// operation also copies the file once per iteration, untimed, and reports its
// time over that copy's as "x_floor": the ratio that the limits are about.
//
// The first touch of fresh memory is very slow on the virtual machines we
// measure on (the host backs guest pages lazily) and would swamp the code
// under test. So the heap never gives memory back (mallopt below) and every
// operation runs once before timing: all benchmarks, floors included, then
// measure the steady state on memory that has been touched before.
#include "core/NodeText.h"
#include "core/NodeTree.h"
#include "core/TreeFile.h"
#include "bench/GeneratedTree.h"

#include <benchmark/benchmark.h>

#include <chrono>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <malloc.h>
#include <random>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char **environ;

using namespace vantor;
using vantor::bench::generatedTreeFile;
using vantor::bench::TreeShape;

namespace {

constexpr int kNodes = 100000;

// The file, built once for all benchmarks.
const std::string &treeFile()
{
    static const std::string file = generatedTreeFile(kNodes, TreeShape::Realistic);
    return file;
}

void setBytes(benchmark::State &state)
{
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations())
                            * static_cast<std::int64_t>(treeFile().size()));
    state.counters["file_MB"] = static_cast<double>(treeFile().size()) / 1e6;
}

// Where the floors copy to: one buffer for the whole run, touched before
// any timing (a fresh one per benchmark could make the heap grow into
// untouched memory in the middle of a measurement).
std::string &floorBuffer()
{
    static std::string buffer(treeFile().size(), '\0');
    return buffer;
}

// The floor measured beside the operation, iteration by iteration: this
// machine's speed drifts by tens of percent within a minute, so a ratio of
// two benchmarks run one after the other scatters. Each iteration copies the
// file's bytes once (timing paused) and then runs the operation; the
// "x_floor" counter is the operation's time over the copy's.
class FloorBeside
{
public:
    explicit FloorBeside(benchmark::State &state) : m_state(state), m_copy(floorBuffer()) {}

    // Runs at the start of an iteration, with the timing running.
    void copyFloor()
    {
        m_state.PauseTiming();
        const auto start = Clock::now();
        std::memcpy(m_copy.data(), treeFile().data(), treeFile().size());
        benchmark::DoNotOptimize(m_copy.data());
        benchmark::ClobberMemory();
        m_floor += Clock::now() - start;
        m_state.ResumeTiming();
        m_started = Clock::now();
    }
    // Ends the operation's part of the iteration.
    void opDone() { m_op += Clock::now() - m_started; }

    ~FloorBeside()
    {
        if (m_floor.count() > 0)
            m_state.counters["x_floor"] = std::chrono::duration<double>(m_op) / m_floor;
    }

private:
    using Clock = std::chrono::steady_clock;
    benchmark::State &m_state;
    std::string &m_copy;
    Clock::duration m_floor{};
    Clock::duration m_op{};
    Clock::time_point m_started;
};

void BM_Floor_CopyIntoExistingMemory(benchmark::State &state)
{
    const std::string &file = treeFile();
    std::string &copy = floorBuffer();
    for (auto _ : state) {
        std::memcpy(copy.data(), file.data(), file.size());
        benchmark::DoNotOptimize(copy.data());
        benchmark::ClobberMemory();
    }
    setBytes(state);
}
BENCHMARK(BM_Floor_CopyIntoExistingMemory)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_Floor_CopyIntoNewMemory(benchmark::State &state)
{
    const std::string &file = treeFile();
    for (auto _ : state) {
        std::string copy(file);
        benchmark::DoNotOptimize(copy.data());
        benchmark::ClobberMemory();
    }
    setBytes(state);
}
BENCHMARK(BM_Floor_CopyIntoNewMemory)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_Read_Configurator_LoadTreeFile(benchmark::State &state)
{
    const std::string &file = treeFile();
    FloorBeside floor(state);
    for (auto _ : state) {
        floor.copyFloor();
        NodeTree tree;
        const TreeLoadResult r = loadTreeFile(file, tree);
        floor.opDone();
        if (!r.read.ok() || r.added != kNodes)
            state.SkipWithError("load failed");
        state.PauseTiming(); // tearing the tree down is not part of reading
        tree.clear();
        state.ResumeTiming();
    }
    setBytes(state);
}
BENCHMARK(BM_Read_Configurator_LoadTreeFile)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_Read_Tray_LoadNodeArray(benchmark::State &state)
{
    const std::string &file = treeFile();
    FloorBeside floor(state);
    for (auto _ : state) {
        floor.copyFloor();
        NodeList data;
        const bool ok = loadNodeArray(file, data).ok();
        floor.opDone();
        if (!ok)
            state.SkipWithError("load failed");
        benchmark::DoNotOptimize(data.data());
        state.PauseTiming();
        NodeList().swap(data);
        state.ResumeTiming();
    }
    setBytes(state);
}
BENCHMARK(BM_Read_Tray_LoadNodeArray)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_Read_Wizard_ReadNodeArray(benchmark::State &state)
{
    const std::string &file = treeFile();
    FloorBeside floor(state);
    for (auto _ : state) {
        floor.copyFloor();
        NodeList data;
        const bool ok = readNodeArray(file, data).ok();
        floor.opDone();
        if (!ok || data.size() != kNodes)
            state.SkipWithError("read failed");
        benchmark::DoNotOptimize(data.data());
        state.PauseTiming();
        NodeList().swap(data);
        state.ResumeTiming();
    }
    setBytes(state);
}
BENCHMARK(BM_Read_Wizard_ReadNodeArray)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_Write_Configurator_WriteTreeFile(benchmark::State &state)
{
    NodeTree tree;
    loadTreeFile(treeFile(), tree);
    FloorBeside floor(state);
    for (auto _ : state) {
        floor.copyFloor();
        std::string out;
        const bool ok = writeTreeFile(tree, out);
        benchmark::DoNotOptimize(out.data());
        floor.opDone();
        if (!ok)
            state.SkipWithError("write failed");
    }
    setBytes(state);
}
BENCHMARK(BM_Write_Configurator_WriteTreeFile)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_Write_Wizard_WriteNodeArray(benchmark::State &state)
{
    NodeList data;
    readNodeArray(treeFile(), data);
    std::string check;
    if (!writeNodeArray(data, check) || check != treeFile())
        state.SkipWithError("the written file differs");
    FloorBeside floor(state);
    for (auto _ : state) {
        floor.copyFloor();
        std::string out;
        const bool ok = writeNodeArray(data, out);
        benchmark::DoNotOptimize(out.data());
        floor.opDone();
        if (!ok)
            state.SkipWithError("write failed");
    }
    setBytes(state);
}
BENCHMARK(BM_Write_Wizard_WriteNodeArray)->Unit(benchmark::kMillisecond)->UseRealTime();

void warmUp()
{
    const std::string &file = treeFile();
    std::memcpy(floorBuffer().data(), file.data(), file.size());
    std::string copy(file);
    NodeTree tree;
    loadTreeFile(file, tree);
    std::string out;
    writeTreeFile(tree, out);
    tree.clear();
    NodeList data;
    loadNodeArray(file, data);
    NodeList().swap(data);
    readNodeArray(file, data);
    writeNodeArray(data, out);
}

// --- One operation in a process of its own ----------------------------------
//
// The benchmarks above measure the steady state of loading and dropping a
// tree again and again in one process, where the allocator's free lists are
// fragmented. A program that reads the tree at start-up works on a fresh
// heap instead. "--fresh-process[=N]" measures that: for every operation it
// starts N processes of this program, each of which reads the file from a
// temporary file, touches the heap it will need (untimed: first touches are
// what this machine is slow at), copies the file once (the floor) and runs
// the operation once.

constexpr const char *kChildFlag = "--fresh-child=";

const char *const kFreshOps[] = {"LoadTreeFile", "LoadNodeArray", "ReadNodeArray", "WriteTreeFile",
                                 "WriteNodeArray"};

double secondsSince(std::chrono::steady_clock::time_point start)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

int runFreshChild(const std::string &op, const char *path)
{
    std::string file;
    if (FILE *f = std::fopen(path, "rb")) {
        std::fseek(f, 0, SEEK_END);
        file.resize(static_cast<std::size_t>(std::ftell(f)));
        std::fseek(f, 0, SEEK_SET);
        const std::size_t got = std::fread(file.data(), 1, file.size(), f);
        std::fclose(f);
        if (got != file.size())
            return 2;
    } else {
        return 2;
    }
    std::string copy(file.size(), '\0');
    // Touch the heap the operation will use, then hand it back unused.
    {
        const std::size_t size = file.size() * 4;
        char *block = static_cast<char *>(std::malloc(size));
        if (!block)
            return 2;
        std::memset(block, 1, size);
        benchmark::DoNotOptimize(block);
        std::free(block);
    }
    NodeTree tree;
    NodeList data;
    if (op == "WriteTreeFile")
        loadTreeFile(file, tree);
    if (op == "WriteNodeArray")
        readNodeArray(file, data);

    auto start = std::chrono::steady_clock::now();
    std::memcpy(copy.data(), file.data(), file.size());
    benchmark::DoNotOptimize(copy.data());
    benchmark::ClobberMemory();
    const double floor = secondsSince(start);

    std::string out;
    bool ok = false;
    start = std::chrono::steady_clock::now();
    if (op == "LoadTreeFile")
        ok = loadTreeFile(file, tree).read.ok();
    else if (op == "LoadNodeArray")
        ok = loadNodeArray(file, data).ok();
    else if (op == "ReadNodeArray")
        ok = readNodeArray(file, data).ok();
    else if (op == "WriteTreeFile")
        ok = writeTreeFile(tree, out);
    else if (op == "WriteNodeArray")
        ok = writeNodeArray(data, out);
    benchmark::DoNotOptimize(out.data());
    const double time = secondsSince(start);
    if (!ok)
        return 3;
    std::printf("%.6f %.6f\n", floor, time);
    return 0;
}

// Runs this program as a child for op; false when it failed.
bool runChild(const std::string &op, const std::string &path, double &floor, double &time)
{
    int fds[2];
    if (pipe(fds) != 0)
        return false;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, fds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, fds[0]);
    const std::string flag = kChildFlag + op;
    char *const argv[] = {const_cast<char *>("bench_treefile"), const_cast<char *>(flag.c_str()),
                          const_cast<char *>(path.c_str()), nullptr};
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, "/proc/self/exe", &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    close(fds[1]);
    std::string output;
    char buffer[256];
    for (ssize_t n; spawned == 0 && (n = read(fds[0], buffer, sizeof buffer)) > 0;)
        output.append(buffer, static_cast<std::size_t>(n));
    close(fds[0]);
    int status = 0;
    if (spawned != 0 || waitpid(pid, &status, 0) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return false;
    return std::sscanf(output.c_str(), "%lf %lf", &floor, &time) == 2;
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

int runFreshProcesses(int runs)
{
    char path[] = "/tmp/bench_treefile-XXXXXX";
    const int fd = mkstemp(path);
    if (fd < 0)
        return 1;
    const std::string &file = treeFile();
    const bool written = write(fd, file.data(), file.size()) == static_cast<ssize_t>(file.size());
    close(fd);
    int failures = written ? 0 : 1;
    std::printf("Each operation once in %d fresh processes; medians (file %.1f MB)\n", runs,
                static_cast<double>(file.size()) / 1e6);
    std::printf("%-16s %10s %10s %9s %12s\n", "operation", "floor ms", "op ms", "x_floor", "file GB/s");
    for (const char *op : kFreshOps) {
        if (!written)
            break;
        std::vector<double> floors, times, ratios;
        for (int i = 0; i < runs; ++i) {
            double floor = 0;
            double time = 0;
            if (!runChild(op, path, floor, time)) {
                ++failures;
                continue;
            }
            floors.push_back(floor);
            times.push_back(time);
            ratios.push_back(time / floor);
        }
        if (ratios.empty())
            continue;
        std::printf("%-16s %10.1f %10.1f %9.2f %12.2f\n", op, median(floors) * 1e3, median(times) * 1e3,
                    median(ratios), static_cast<double>(file.size()) / median(times) / 1e9);
    }
    unlink(path);
    return failures == 0 ? 0 : 1;
}

} // namespace

int main(int argc, char **argv)
{
    mallopt(M_MMAP_MAX, 0);      // large blocks from the heap too ...
    mallopt(M_TRIM_THRESHOLD, -1); // ... which is never trimmed
    if (argc == 3 && std::strncmp(argv[1], kChildFlag, std::strlen(kChildFlag)) == 0)
        return runFreshChild(argv[1] + std::strlen(kChildFlag), argv[2]);
    if (argc == 2 && std::strncmp(argv[1], "--fresh-process", 15) == 0) {
        const int runs = argv[1][15] == '=' ? std::atoi(argv[1] + 16) : 5;
        return runFreshProcesses(std::max(runs, 1));
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    warmUp();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
