// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/LocalTime.h"
#include "core/ColorSet.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vantor {

// The two programs that run nodes. They differ in a few names, values and
// texts; everything else about a run is shared.
enum class RunnerProgram { Configurator, TrayLauncher };

// The local time of a run, read once by the caller so that every name built
// for the run shows the same second.
using LaunchTime = LocalTime;

// ---- Tera Term's files ---------------------------------------------------

// The configured ttermpro.exe path up to, not including, the first
// "ttermpro.exe" in any letter case; empty when the path holds no such name.
std::string teraTermFolder(std::string_view teraTermPath);
// TeraTermFolder + "teraterm.ini"; empty when the folder is.
std::string teraTermConfigFile(std::string_view teraTermPath);

// ---- configuration copy --------------------------------------------------

// The first line whose trimmed, upper-cased text begins with the upper-cased
// key becomes key + "=" + value. A key the file lacks is not added, so
// Tera Term keeps its own behaviour for it.
void setIniValue(std::vector<std::string> &lines, std::string_view key, std::string_view value);

// Writes the five colour keys and the four enable keys ("on" for the
// configuration utility, "On" for the tray launcher).
void writeColorsToIni(std::vector<std::string> &lines, const ColorSet &colors, RunnerProgram program);

// Windows' MulDiv: a * b / c computed in 64 bits, rounded half away from
// zero; -1 when c is 0 or the magnitude exceeds INT_MAX.
int mulDiv(int a, int b, int c);

// Value of "VTFont": name + ",0," + the cell height in pixels (negative:
// character height) + "," + character set.
std::string teraTermFontValue(std::string_view fontName, int sizePoints, int logPixelsY, int charSet);

// ---- command line --------------------------------------------------------

// The text surrounded by double quotes when it contains a space.
std::string quoteIfSpace(std::string_view text);

// "yyyymmddhhnnss".
std::string logTimeStamp(const LaunchTime &time);
// stem + stamp + ".log".
std::string logFileName(std::string_view stem, const LaunchTime &time);
// logsFolder (ending with its separator) + LogFileName.
std::string logFilePath(std::string_view logsFolder, std::string_view stem, const LaunchTime &time);

// The parameters for ttermpro.exe, character for character: /F= and /M=
// always quoted, /L= quoted only when the log path holds a space (or a tab),
// its "%" doubled (Tera Term expands the name with strftime).
std::string teraTermParameters(std::string_view configFile, std::string_view macroFile,
                               const std::optional<std::string> &logFile = std::nullopt);

// ---- temporary files -----------------------------------------------------

struct TempFileNames {
    std::string macro;  // "~macroC<n>.ttl" / "~macro<n>.ttl"
    std::string config; // "~TTiniC<n>.ini" / "~TTini<n>.ini"
};
TempFileNames tempFileNamesFor(RunnerProgram program, int n);

// Clean-up patterns of a program (macro pattern, configuration pattern).
// The tray launcher's patterns also cover the configuration utility's files.
std::array<std::string, 2> tempFilePatterns(RunnerProgram program);
// Whether a bare file name matches one of the program's patterns; letter case
// is ignored as the Windows file system does.
bool isTempFileName(RunnerProgram program, std::string_view fileName);

// Per-program run counter: the configuration utility starts at 1, the tray
// launcher at 0; a counter above 128 goes back to 1 before a run. Up to 128
// runs can therefore be alive before a file name is reused.
class RunCounter
{
public:
    static constexpr int kLimit = 128;

    explicit RunCounter(RunnerProgram program);

    // The number for this run; the counter moves on by one.
    int take();
    // The counter as it stands (the tray launcher stores it as "RunVXFfn").
    int next() const { return m_next; }

private:
    int m_next;
};

// ---- messages --------------------------------------------------------------

// Shown when the Tera Term path does not name an existing file.
std::string teraTermMissingMessage(RunnerProgram program);
// "Cannot create directory" immediately followed by the path.
std::string cannotCreateDirectoryMessage(std::string_view path);
// The configuration utility's message when a temporary file did not appear.
std::string fileNotCreatedMessage(std::string_view file, std::string_view nodePath);
// A run refused because its assembled macro would be larger than the limit
// (names that repeat the variables they replace), or because memory ran out.
std::string macroTooLargeMessage(std::string_view nodePath);
std::string macroOutOfMemoryMessage(std::string_view nodePath);
// The question asked before a node with a popup text runs.
std::string popupQuestion(std::string_view popup);

} // namespace vantor
