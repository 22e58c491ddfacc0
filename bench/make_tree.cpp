// SPDX-License-Identifier: GPL-3.0-or-later
// Writes a generated tree file for the whole-program benchmarks (scripts/bench):
//
//   bench_make_tree realistic|small NODES FILE
#include "bench/GeneratedTree.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

// Builds the whole tree in memory, then writes it in one go; exits with 2 for bad arguments, 1
// when the file can't be written.
int main(int argc, char **argv)
{
    using namespace vantor::bench;
    // atoi gives 0 for text such as "abc", so this rejects it along with zero and negative counts.
    if (argc != 4 || (std::strcmp(argv[1], "realistic") != 0 && std::strcmp(argv[1], "small") != 0)
        || std::atoi(argv[2]) <= 0) {
        std::fprintf(stderr, "usage: bench_make_tree realistic|small NODES FILE\n");
        return 2;
    }
    const TreeShape shape = std::strcmp(argv[1], "realistic") == 0 ? TreeShape::Realistic : TreeShape::Small;
    const std::string bytes = generatedTreeFile(std::atoi(argv[2]), shape);
    std::FILE *out = std::fopen(argv[3], "wb");
    // fclose flushes buffered bytes, so a full disk may only show up in its result.
    if (!out || std::fwrite(bytes.data(), 1, bytes.size(), out) != bytes.size() || std::fclose(out) != 0) {
        std::perror(argv[3]);
        return 1;
    }
    return 0;
}
