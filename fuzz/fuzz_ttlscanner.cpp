// SPDX-License-Identifier: GPL-3.0-or-later
// libFuzzer target for the TTL scanner and the keyword and completion file
// parsers.
//
//   build-fuzz/fuzz/fuzz_ttlscanner -max_total_time=300 NEW_DIR fuzz/corpus/ttlscanner
//
// The input is read three ways: as a keyword file, as a completion file and as
// macro text, which is scanned with the shipped keyword table and with the
// table parsed from the input, in both encodings. Besides crashes and
// sanitizer reports it traps on broken promises: tokens cover every line
// without gap or overlap, only a block comment carries to the next line,
// keyword tables stay consistent, no "<CR>" survives in completion texts.
#include "core/TtlKeywords.h"
#include "core/TtlScanner.h"

#include <cstddef>
#include <cstdint>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>

using namespace vantor;

namespace {

inline void require(bool condition)
{
    if (!condition)
        __builtin_trap();
}

TtlKeywords g_shipped;

void checkTable(const TtlKeywords &k, bool loaded)
{
    require(k.keys().size() == k.helpIds().size());
    require(loaded || k.isEmpty());
    const int size = static_cast<int>(k.keys().size());
    for (TtlSectionRange r : {k.commands(), k.systemVariables(), k.vantorKeywords(), k.operators()})
        require(r.isEmpty() || (r.first >= 1 && r.last < size));
    auto lowered = [](std::string s) {
        for (char &c : s)
            if (c >= 'A' && c <= 'Z')
                c = static_cast<char>(c - 'A' + 'a');
        return s;
    };
    for (int i = 0; i < size; ++i) {
        const std::string &key = k.keys()[static_cast<std::size_t>(i)];
        // Help ids: the first line with exactly this key.
        int first = 0;
        while (k.keys()[static_cast<std::size_t>(first)] != key)
            ++first;
        if (lowered(key) == key)
            require(k.helpIdOf(key) == k.helpIds()[static_cast<std::size_t>(first)]);
        // Classes: the first line whose key equals the word in lower case
        // (keys with capitals, header-like lines, never match).
        int match = 0;
        while (match < size && k.keys()[static_cast<std::size_t>(match)] != lowered(key))
            ++match;
        TtlWordClass expected = TtlWordClass::Other;
        if (match == size)
            expected = TtlWordClass::Other;
        else if (k.commands().contains(match))
            expected = TtlWordClass::Command;
        else if (k.systemVariables().contains(match))
            expected = TtlWordClass::SystemVariable;
        else if (k.vantorKeywords().contains(match))
            expected = TtlWordClass::VantorKeyword;
        else if (k.operators().contains(match))
            expected = TtlWordClass::Operator;
        require(k.classifyWord(key) == expected);
    }
}

void scanAll(const TtlKeywords &keywords, std::string_view text, TtlEncoding encoding)
{
    TtlScanner scanner(keywords, encoding);
    for (TtlRange start : {TtlRange::None, TtlRange::BlockComment}) {
        TtlRange range = start;
        std::string_view rest = text;
        do {
            const std::size_t lf = rest.find('\n');
            const std::string_view line = rest.substr(0, lf == std::string_view::npos ? rest.size() : lf + 1);
            rest.remove_prefix(line.size());
            std::size_t at = 0;
            std::size_t steps = 0;
            for (scanner.setLine(line, range); !scanner.atEndOfLine(); scanner.next()) {
                require(scanner.tokenStart() == at);
                require(scanner.tokenLength() > 0);
                at += scanner.tokenLength();
                require(++steps <= line.size());
            }
            require(at == line.size());
            require(scanner.tokenLength() == 0);
            range = scanner.carriedRange();
            require(range == TtlRange::None || range == TtlRange::BlockComment);
        } while (!rest.empty());
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    std::ifstream in(VANTOR_SHIPPED_DATA "/KeyFile.ini", std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    require(g_shipped.load(text.str()));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char *>(data), size);

    TtlKeywords own;
    checkTable(own, own.load(text));

    TtlCompletionList completion;
    completion.load(text);
    require(completion.insertTexts().size() == completion.displayTexts().size());
    for (const std::string &s : completion.insertTexts())
        require(!s.empty() && s.find("<CR>") == std::string::npos);
    for (const std::string &s : completion.displayTexts())
        require(s.find("<CR>") == std::string::npos);

    for (TtlEncoding e : {TtlEncoding::Utf8, TtlEncoding::SingleByte}) {
        scanAll(g_shipped, text, e);
        scanAll(own, text, e);
    }
    return 0;
}
