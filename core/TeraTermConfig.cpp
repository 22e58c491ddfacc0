// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/TeraTermConfig.h"

#include "core/Translate.h"

#include "core/TtlText.h"

#include "core/Ascii.h"

#include <cstdint>
#include <cstdio>
#include <limits>

namespace vantor {
namespace {

// A file-system wildcard match with "*" only, letters compared without case.
bool wildcardMatch(std::string_view pattern, std::string_view name)
{
    // Single pass with one point of return: star is the last "*" seen, mark the name position its
    // run has reached. "~macro*.ttl" against "~macro12.ttl": "." fails on "1" and on "2", each
    // time the "*" swallows one more character, then ".ttl" matches to the end.
    std::size_t p = 0, n = 0, star = std::string_view::npos, mark = 0;
    while (n < name.size()) {
        if (p < pattern.size() && pattern[p] == '*') {
            star = p++;
            mark = n;
        } else if (p < pattern.size() && asciiUpper(pattern[p]) == asciiUpper(name[n])) {
            ++p;
            ++n;
        } else if (star != std::string_view::npos) {
            // Only the latest "*" is retried; an earlier one need not take more, since the later
            // "*" can absorb the same characters.
            p = star + 1;
            n = ++mark;
        } else {
            return false;
        }
    }
    // The name is used up; what is left of the pattern matches only if it is all "*", which may
    // stand for nothing.
    while (p < pattern.size() && pattern[p] == '*')
        ++p;
    return p == pattern.size();
}

std::string twoDigits(int v)
{
    char buf[16];
    std::snprintf(buf, sizeof buf, "%02d", v);
    return buf;
}

} // namespace

std::string teraTermFolder(std::string_view teraTermPath)
{
    const std::size_t pos = findNoCase(teraTermPath, "ttermpro.exe");
    if (pos == std::string_view::npos)
        return {};
    // The separator before the program name stays in the result, so callers append a file name
    // directly. A path that begins with the program name gives an empty folder too.
    return std::string(teraTermPath.substr(0, pos));
}

std::string teraTermConfigFile(std::string_view teraTermPath)
{
    std::string folder = teraTermFolder(teraTermPath);
    if (folder.empty())
        return {};
    return folder + "teraterm.ini";
}

void setIniValue(std::vector<std::string> &lines, std::string_view key, std::string_view value)
{
    for (std::string &line : lines) {
        std::string_view trimmed(line);
        while (!trimmed.empty() && isBlank(trimmed.front()))
            trimmed.remove_prefix(1);
        // Leading blanks are skipped for the comparison only; the rewritten line starts with the
        // key, in the caller's spelling.
        if (startsWithNoCase(trimmed, key)) {
            // trimmed points into line and is stale from here on, so nothing may read it after
            // this assignment.
            line.assign(key);
            line += '=';
            line += value;
            // Later lines with the same key stay as they are.
            return;
        }
    }
}

void writeColorsToIni(std::vector<std::string> &lines, const ColorSet &colors, RunnerProgram program)
{
    struct Attribute {
        const char *colorKey;
        const char *enableKey;
    };
    // The row number is the attribute index passed to textColorOffset, so the order of the rows
    // must follow the layout of ColorSet. A null enableKey means that only the colour line is
    // written.
    static constexpr Attribute kAttributes[kColorAttributeCount] = {
        {"VTColor", nullptr},
        {"VTBoldColor", "EnableBoldAttrColor"},
        {"VTBlinkColor", "EnableBlinkAttrColor"},
        {"VTReverseColor", "EnableReverseAttrColor"},
        {"URLColor", "EnableURLColor"},
    };
    const char *on = program == RunnerProgram::Configurator ? "on" : "On";
    for (int a = 0; a < kColorAttributeCount; ++a) {
        std::string value;
        // Six consecutive entries of the set become one comma-separated value, without blanks.
        for (std::size_t k = 0; k < 6; ++k) {
            if (k)
                value += ',';
            value += std::to_string(colors[textColorOffset(a) + k]);
        }
        setIniValue(lines, kAttributes[a].colorKey, value);
        // Enable keys are only ever switched on here, whatever the colours are.
        if (kAttributes[a].enableKey)
            setIniValue(lines, kAttributes[a].enableKey, on);
    }
}

int mulDiv(int a, int b, int c)
{
    if (c == 0)
        return -1;
    // The product of two ints fits in 64 bits, so it cannot overflow. Sign and magnitude are then
    // handled apart, because integer division truncates toward zero: -5 * 1 / 2 gives (5 + 1) / 2
    // = 3, returned as -3.
    const std::int64_t product = static_cast<std::int64_t>(a) * b;
    const bool negative = (product < 0) != (c < 0);
    const std::uint64_t num = product < 0 ? static_cast<std::uint64_t>(-product) : static_cast<std::uint64_t>(product);
    // Widened before the negation, as INT_MIN has no positive counterpart in int.
    const std::uint64_t den = c < 0 ? static_cast<std::uint64_t>(-static_cast<std::int64_t>(c))
                                    : static_cast<std::uint64_t>(c);
    // Half away from zero: add half the divisor to the magnitude.
    const std::uint64_t magnitude = (num + den / 2) / den;
    // The test is on the magnitude, so a result of exactly INT_MIN also counts as overflow. A
    // returned -1 can be a true quotient as well as a failure.
    if (magnitude > static_cast<std::uint64_t>(std::numeric_limits<int>::max()))
        return -1;
    return negative ? static_cast<int>(-static_cast<std::int64_t>(magnitude)) : static_cast<int>(magnitude);
}

std::string teraTermFontValue(std::string_view fontName, int sizePoints, int logPixelsY, int charSet)
{
    std::string value(fontName);
    value += ",0,";
    // Points become pixels at 72 points to the inch: 12 points at 96 pixels per inch give 1152 /
    // 72 = 16, written as "-16".
    value += std::to_string(-static_cast<std::int64_t>(mulDiv(sizePoints, logPixelsY, 72)));
    value += ',';
    value += std::to_string(charSet);
    return value;
}

std::string quoteIfSpace(std::string_view text)
{
    // Only a space counts here; text with a tab but no space comes back bare, which is why
    // teraTermParameters deals with tabs itself.
    if (text.find(' ') == std::string_view::npos)
        return std::string(text);
    std::string quoted;
    quoted.reserve(text.size() + 2);
    quoted += '"';
    quoted += text;
    quoted += '"';
    return quoted;
}

std::string logTimeStamp(const LaunchTime &t)
{
    char year[16];
    std::snprintf(year, sizeof year, "%04d", t.year);
    // Zero padding keeps each field at its width, so month 3, day 5 reads "0305" and stamps of
    // four-digit years sort by time.
    return year + twoDigits(t.month) + twoDigits(t.day) + twoDigits(t.hour) + twoDigits(t.minute)
        + twoDigits(t.second);
}

std::string logFileName(std::string_view stem, const LaunchTime &time)
{
    std::string name(stem);
    name += logTimeStamp(time);
    name += ".log";
    return name;
}

std::string logFilePath(std::string_view logsFolder, std::string_view stem, const LaunchTime &time)
{
    std::string path(logsFolder);
    path += logFileName(stem, time);
    return path;
}

std::string teraTermParameters(std::string_view configFile, std::string_view macroFile,
                               const std::optional<std::string> &logFile)
{
    // The leading blank and the two blanks before /M= belong to the exact text.
    std::string params = " /F=\"";
    params += configFile;
    params += "\"  /M=\"";
    params += macroFile;
    params += '"';
    if (logFile) {
        // Tera Term expands the name with strftime: "%%" keeps the "%" of an
        // encoded stem ("Box%2E1_"), so the log is the file $logfilename$
        // names. Its command line separates arguments at tabs as well.
        const std::string name = teraTermLogName(*logFile);
        params += " /L=";
        // A name with a tab is quoted directly instead of through quoteIfSpace, so one holding
        // both a tab and a space still gets a single pair of quotes.
        params += name.find('\t') == std::string::npos ? quoteIfSpace(name) : '"' + name + '"';
    }
    return params;
}

TempFileNames tempFileNamesFor(RunnerProgram program, int n)
{
    // These names must keep matching tempFilePatterns, or isTempFileName no longer recognises the
    // files for clean-up.
    const std::string number = std::to_string(n);
    if (program == RunnerProgram::Configurator)
        return {"~macroC" + number + ".ttl", "~TTiniC" + number + ".ini"};
    return {"~macro" + number + ".ttl", "~TTini" + number + ".ini"};
}

std::array<std::string, 2> tempFilePatterns(RunnerProgram program)
{
    if (program == RunnerProgram::Configurator)
        return {"~macroC*.ttl", "~TTiniC*.ini"};
    return {"~macro*.ttl", "~TTini*.ini"};
}

bool isTempFileName(RunnerProgram program, std::string_view fileName)
{
    const auto matches = [fileName](RunnerProgram owner) {
        for (const std::string &pattern : tempFilePatterns(owner)) {
            if (wildcardMatch(pattern, fileName))
                return true;
        }
        return false;
    };
    // Each program cleans only its own files: a running configuration
    // utility may still be handing its files to Tera Term.
    if (program == RunnerProgram::TrayLauncher && matches(RunnerProgram::Configurator))
        return false;
    // For the tray launcher "~macroC5.ttl" was turned down above although "~macro*.ttl" covers it,
    // while "~macro5.ttl" gets here and matches. The configuration utility needs no such
    // exception: its patterns demand the "C".
    return matches(program);
}

RunCounter::RunCounter(RunnerProgram program)
    : m_next(program == RunnerProgram::Configurator ? 1 : 0)
{
}

int RunCounter::take()
{
    // Tested before the number is handed out, so 128 is still used; next() then shows 129 until
    // the following call returns 1. The tray launcher's 0 therefore occurs only as a starting
    // value.
    if (m_next > kLimit)
        m_next = 1;
    return m_next++;
}

namespace {
std::string cannotRunText(std::string_view nodePath)
{
    // Ends without a full stop; callers add what follows.
    return formatText(translate("TeraTermConfig", "Cannot run macro \"%1\""), {nodePath});
}
} // namespace

std::string teraTermMissingMessage(RunnerProgram program)
{
    // Each sentence is translated on its own and the "\r" breaks are joined outside, so
    // translations need not carry them.
    if (program == RunnerProgram::Configurator)
        return translate("TeraTermConfig", "Updates page of Settings window contains invalid path to ttermpro.exe.")
               + "\r\r"
               + translate("TeraTermConfig", "Enter the correct path for Macro execution functions to work and to have "
                                             "access to TeraTerm Help from Vantor.");
    return translate("TeraTermConfig", "TTERMPRO.EXE not found.") + "\r"
           + translate("TeraTermConfig",
                       "Path to TeraTerm is not set in Configuration utility under Updates page of \"Settings\" window.");
}

std::string cannotCreateDirectoryMessage(std::string_view path)
{
    // No blank before the folder: the message has always read so.
    return formatText(translate("TeraTermConfig", "Cannot create directory%1"), {path});
}

std::string fileNotCreatedMessage(std::string_view file, std::string_view nodePath)
{
    return formatText(translate("TeraTermConfig", "ERROR: Vantor failed to create the file \"%1\"."), {file}) + "\r\r"
         + cannotRunText(nodePath);
}

std::string macroTooLargeMessage(std::string_view nodePath)
{
    // The size is part of the translated sentence, not computed; a different limit means changing
    // this text and its translations.
    return cannotRunText(nodePath) + ".\r\r"
         + translate("TeraTermConfig", "The assembled macro would be larger than 16 MB. The names of this node or of "
                                       "its ancestors probably contain variables such as $connection$ that are "
                                       "replaced again at every level.");
}

std::string macroOutOfMemoryMessage(std::string_view nodePath)
{
    return cannotRunText(nodePath) + ".\r\r" + translate("TeraTermConfig", "There is not enough memory to assemble it.");
}

std::string popupQuestion(std::string_view popup)
{
    // The popup text is copied as it is and never used as a template, so a "%1" in it survives.
    std::string text(popup);
    text += '\r';
    text += translate("TeraTermConfig", "Press Ok to continue.");
    return text;
}

} // namespace vantor
