// SPDX-License-Identifier: GPL-3.0-or-later
// libFuzzer target for teraterm.ini handling and colour strings.
//
//   build-fuzz/fuzz/fuzz_teraterm -max_total_time=600 NEW_DIR fuzz/corpus/teraterm
#include "core/ColorSet.h"
#include "core/IniText.h"
#include "core/TeraTermConfig.h"
#include "fuzz/FuzzSupport.h"

#include <algorithm>
#include <string>

using namespace vantor;
using vantor::fuzz::require;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char *>(data), size);

    // An ini file: lines split and joined again, a value set, colours written.
    std::vector<std::string> lines = splitIniLines(text);
    const std::string joined = joinIniLines(lines);
    require(joinIniLines(splitIniLines(joined)) == joined);
    for (const std::string &line : lines) {
        iniSectionOf(line);
        iniKeyOf(line);
    }
    setIniValue(lines, "VTColor", "255,255,255,0,0,0");
    // Tera Term's colours come as 24 or 30 pieces; only the count is checked
    // there (a piece may be no number), the run's parse falls back to scheme 1.
    const std::string defaults = defaultColorString(text);
    const auto colons = std::count(defaults.begin(), defaults.end(), ':');
    require(colons == 23 || colons == 29);
    ColorSet set;
    if (!parseColorString(defaults, set))
        require(resolveColorSet(defaults, defaults) == resolveColorSet(kFallbackColorString, ""));
    set = resolveColorSet(defaults, defaults);
    writeColorsToIni(lines, set, RunnerProgram::TrayLauncher);
    joinIniLines(lines);

    // A colour string: what parses is written back in the same form.
    ColorSet colors;
    if (parseColorString(text, colors)) {
        const std::string formatted = formatColorString(colors);
        ColorSet again;
        require(parseColorString(formatted, again));
        require(formatColorString(again) == formatted);
    }
    fuzz::Pieces pieces(data, size);
    const std::string_view node = pieces.next();
    const std::string_view fallback = pieces.next();
    resolveColorSet(node, fallback);
    teraTermFolder(node);
    teraTermConfigFile(node);
    quoteIfSpace(node);
    return 0;
}
