// SPDX-License-Identifier: GPL-3.0-or-later
// Ctrl+S of a large tree in the configuration utility against its floor,
// `cp` of the same file followed by `sync` of the copy (an fsync), the two
// taking turns run by run:
//
//   bench_save_tree FILE FOLDER RUNS
//
// The tree is loaded once as vantorc loads it (loadTreeFile), the file's
// bytes are dropped, and each run then saves it to FOLDER/saved.vxf the way
// vantorc's Save does: writeTreeFile piece by piece into writeFileAtomically
// (temporary file, fsync, rename), hashing the pieces on their way as it
// does. Prints one line per figure: medians of the
// save and of the floor in ms, the median of the run-by-run ratios, the peak
// memory the save adds to what the loaded tree holds, and the peak resident
// set size of cp.
#include "core/NodeTree.h"
#include "core/TreeFile.h"
#include "platform/AtomicFile.h"

#include "platform/FileChangeWatcher.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <vector>

extern char **environ;

using namespace vantor;

namespace {

double nowMs()
{
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

bool runProgram(std::vector<std::string> args)
{
    std::vector<char *> argv;
    for (std::string &a : args)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    pid_t pid = 0;
    if (posix_spawnp(&pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0)
        return false;
    int status = 0;
    return waitpid(pid, &status, 0) == pid && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// VmRSS or VmHWM of this process in KiB.
long statusKiB(const char *field)
{
    std::ifstream status("/proc/self/status");
    std::string line;
    const std::string key = std::string(field) + ":";
    while (std::getline(status, line)) {
        if (line.compare(0, key.size(), key) == 0)
            return std::atol(line.c_str() + key.size());
    }
    return -1;
}

// Starts a new peak: VmHWM becomes VmRSS (Linux 4.0 and later).
void resetPeak()
{
    std::ofstream("/proc/self/clear_refs") << "5";
}

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : (v[(v.size() - 1) / 2] + v[v.size() / 2]) / 2;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc != 4 || std::atoi(argv[3]) <= 0) {
        std::fprintf(stderr, "usage: bench_save_tree FILE FOLDER RUNS\n");
        return 2;
    }
    const std::string source = argv[1];
    const std::string saved = std::string(argv[2]) + "/saved.vxf";
    const std::string copied = std::string(argv[2]) + "/copied.vxf";
    const int runs = std::atoi(argv[3]);

    NodeTree tree;
    {
        FileReadResult read = readFileBytes(source);
        if (!read.ok() || !loadTreeFile(read.bytes, tree).read.ok()) {
            std::fprintf(stderr, "cannot load %s\n", source.c_str());
            return 1;
        }
    }
    const auto save = [&] {
        AtomicWriteOptions options;
        options.newFileMode = 0600;
        // As vantorc's Save: the pieces are hashed on their way (the hash
        // tells later whether another program changed the file).
        FileIdentityHash hash;
        const auto produce = [&](const FilePieceWriter &write) {
            return writeTreeFile(tree, [&](std::string_view piece) {
                hash.add(piece);
                return write(piece);
            });
        };
        return writeFileAtomically(saved, produce, options).ok;
    };
    // cp's own peak through /usr/bin/time: a spawned child's peak would count
    // the memory of this process, which it shares until it runs cp.
    const std::string peakFile = std::string(argv[2]) + "/cp-peak.txt";
    const auto floor = [&] {
        return runProgram({"/usr/bin/time", "-f", "%M", "-o", peakFile, "cp", source, copied})
               && runProgram({"sync", copied});
    };

    // One of each first: the page cache holds the source, the files exist.
    if (!save() || !floor()) {
        std::fprintf(stderr, "the first save or copy failed\n");
        return 1;
    }
    std::vector<double> ours;
    std::vector<double> floors;
    std::vector<double> ratios;
    long addedKiB = 0;
    const auto timeFloor = [&] {
        const double t = nowMs();
        floor();
        return nowMs() - t;
    };
    for (int r = 0; r < runs; ++r) {
        // Which goes first alternates: each one's writing back may slow the other.
        const double early = r % 2 ? timeFloor() : 0;
        resetPeak();
        const long before = statusKiB("VmRSS");
        const double t = nowMs();
        save();
        const double o = nowMs() - t;
        addedKiB = std::max(addedKiB, statusKiB("VmHWM") - before);
        const double f = r % 2 ? early : timeFloor();
        ours.push_back(o);
        floors.push_back(f);
        ratios.push_back(o / f);
    }
    long floorKiB = -1;
    std::ifstream(peakFile) >> floorKiB;
    std::printf("save ms %.1f\nfloor ms %.1f\nratio %.3f\nsave added peak KiB %ld\nfloor peak KiB %ld\n",
                median(ours), median(floors), median(ratios), addedKiB, floorKiB);
    std::remove(saved.c_str());
    std::remove(copied.c_str());
    std::remove(peakFile.c_str());
    return 0;
}
