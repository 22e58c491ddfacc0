// SPDX-License-Identifier: GPL-3.0-or-later
// Generated tree files that the benchmarks read and write.
#pragma once

#include "core/NodeRecord.h"
#include "core/NodeText.h"
#include "core/TreeFile.h"

#include <iterator>
#include <random>
#include <string>

namespace vantor::bench {

enum class TreeShape { Realistic, Small };

inline std::string randomName(std::mt19937 &rng)
{
    static constexpr char kChars[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789 -_.()\\'";
    std::uniform_int_distribution<int> len(10, 40);
    std::uniform_int_distribution<int> pick(0, sizeof kChars - 2);
    std::string s;
    const int n = len(rng);
    s.reserve(static_cast<std::size_t>(n));
    s += 'N'; // never a separator, never empty
    while (static_cast<int>(s.size()) < n)
        s += kChars[pick(rng)];
    return s;
}

inline std::string randomMacro(std::mt19937 &rng, int shortest, int longest)
{
    static const char *kLines[] = {
        "connect 'host.example.com:22 /ssh /2 /auth=password /user=admin /ask4passwd'",
        "wait 'login:' 'Username:'",
        "sendln 'show running-config'",
        "if result = 2 then",
        "  sendln 'terminal length 0'",
        "endif",
        "timeout = 10",
        "wait '$ ' '# '",
        "logopen '$logfilename$' 0 1",
        "sendln 'df -h; uptime; free -m'",
        "pause 1",
        "; check the interfaces of $connection$ in $branch$",
    };
    std::uniform_int_distribution<int> len(shortest, longest);
    std::uniform_int_distribution<int> pick(0, static_cast<int>(std::size(kLines)) - 1);
    const auto n = static_cast<std::size_t>(len(rng));
    std::string s;
    while (s.size() < n) {
        s += kLines[pick(rng)];
        s += "\r\n";
    }
    s.resize(n);
    return s;
}

// The bytes of a generated tree file of `nodes` records. Realistic: macros
// of 100-4,000 bytes of TTL text before field encoding (about 3 kB a record).
// Small: macros of 10-60 bytes. Both: names of 10-40 bytes, 20 % with a
// popup, 10 % scheduled, 2 % hidden, depth up to 8; the same seed always
// gives the same file.
inline std::string generatedTreeFile(int nodes, TreeShape shape)
{
    const bool realistic = shape == TreeShape::Realistic;
    std::mt19937 rng(20261214);
    std::uniform_int_distribution<int> step(0, 9);
    std::uniform_int_distribution<int> percent(0, 99);
    NodeList data;
    data.reserve(static_cast<std::size_t>(nodes));
    int level = 1;
    for (int i = 0; i < nodes; ++i) {
        NodeRecord d;
        d.level = level;
        d.imageIndex = 6;
        d.name = escapeName(randomName(rng));
        d.macro = encodeField(realistic ? randomMacro(rng, 100, 4000) : randomMacro(rng, 10, 60));
        if (percent(rng) < 20)
            d.popup = encodeField("Run " + randomName(rng) + " now?");
        if (percent(rng) < 10) {
            d.schedule = "0 8 * * 1-5";
            d.flags |= flagBit(NodeFlag::Schedule);
        }
        if (percent(rng) < 2)
            d.flags |= flagBit(NodeFlag::Hide);
        d.updated = "Monday, 14-Dec-2026 10:41:33";
        d.colors = "0:0:0:255:255:216:0:0:255:255:255:216:0:255:255:255:255:216:255:255:216:0:0:0:255:0:255:255:255:216";
        data.push_back(std::move(d));
        // Next level: deeper, the same or back up, never beyond 8.
        const int s = step(rng);
        if (s < 3 && level < 8)
            ++level;
        else if (s >= 7 && level > 1)
            level = std::uniform_int_distribution<int>(1, level - 1)(rng);
    }
    std::string out;
    writeNodeArray(data, out);
    return out;
}

} // namespace vantor::bench
