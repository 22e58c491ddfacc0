// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/IniBackup.h"

#include "core/Translate.h"

#include "core/Ascii.h"
#include "core/IniText.h"

#include <cstdio>
#include <map>
#include <utility>

namespace vantor {

// Flattens an INI text into self-contained lines, parses such lines back into entries, and merges
// the entries into a possibly different INI text. The writer puts the section header in front of
// each key line, so the reader needs no state between lines; both rely on the first line being the
// time stamp. Everything works on text passed in and returned, so loading, storing and copying
// files is up to the caller. The remaining functions build the name of the dated copy and the
// messages around a restore.
std::string makeIniBackup(std::string_view iniText, std::string_view stampLine)
{
    std::string out(stampLine);
    out += "\r\n";
    std::string header;
    for (const std::string &raw : splitIniLines(iniText)) {
        const std::string_view line = trimBlanks(raw);
        if (!line.empty() && line.front() == '[' && line.back() == ']') {
            header = line;
            continue;
        }
        if (header.empty() || line.find('=') == std::string_view::npos || line.front() == ';')
            continue;
        out += header;
        out += line;
        out += "\r\n";
    }
    return out;
}

std::vector<IniBackupEntry> iniBackupEntries(const std::vector<std::string> &backupLines)
{
    std::vector<IniBackupEntry> entries;
    // Starts at 1 to pass over the time stamp; an empty list or a lone stamp gives no entries.
    for (std::size_t i = 1; i < backupLines.size(); ++i) {
        const std::string &line = backupLines[i];
        if (isBlankText(line))
            continue;
        const std::size_t close = line.find(']');
        // Requiring close to be at least 1 also keeps close - 1 below from wrapping around.
        if (close == std::string::npos || close < 1)
            continue;
        // Searching after the bracket keeps an "=" inside the section name from splitting the
        // line. In "[Tera Term]VTColor=1", close is 10 and eq is 18, so the key is the 7
        // characters from 11 on.
        const std::size_t eq = line.find('=', close + 1);
        if (eq == std::string::npos)
            continue;
        IniBackupEntry e;
        e.section = line.substr(1, close - 1);
        e.key = std::string(trimBlanks(std::string_view(line).substr(close + 1, eq - close - 1)));
        e.value = line.substr(eq + 1);
        if (e.section.empty() || e.key.empty())
            continue;
        entries.push_back(std::move(e));
    }
    return entries;
}

namespace {

// Text and line end are held apart so that a line's text can be replaced without touching its end;
// joining both for all lines gives the input back unchanged.
struct IniLine {
    std::string text;
    std::string end; // "\r\n", "\n", "\r" or "" for a last line without one
};

std::vector<IniLine> splitKeepingEnds(std::string_view text)
{
    std::vector<IniLine> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t stop = text.find_first_of("\r\n", start);
        if (stop == std::string_view::npos) {
            lines.push_back({std::string(text.substr(start)), {}});
            break;
        }
        // CR LF must count as one break, or the LF would become an extra empty line. Only the last
        // line can have an empty end.
        const bool crlf = text[stop] == '\r' && stop + 1 < text.size() && text[stop + 1] == '\n';
        const std::size_t width = crlf ? 2 : 1;
        lines.push_back({std::string(text.substr(start, stop - start)), std::string(text.substr(stop, width))});
        start = stop + width;
    }
    return lines;
}

// The section name of a line, a byte order mark before the first one
// ignored.
std::optional<std::string_view> sectionOf(const std::vector<IniLine> &lines, std::size_t i)
{
    std::string_view text = lines[i].text;
    if (i == 0 && text.substr(0, 3) == "\xEF\xBB\xBF")
        text.remove_prefix(3);
    return iniSectionOf(text);
}

} // namespace

std::string writeIniEntries(std::string_view iniText, const std::vector<IniBackupEntry> &entries)
{
    std::vector<IniLine> lines = splitKeepingEnds(iniText);
    // A copy, because the inserts below can move the elements of lines.
    const std::string newEnd = !lines.empty() && !lines.front().end.empty() ? lines.front().end : "\r\n";
    // How often each (section, key) was written so far, names upper-cased.
    std::map<std::pair<std::string, std::string>, int> seen;

    for (const IniBackupEntry &e : entries) {
        const std::string line = e.key + "=" + e.value;
        // Counts from 0, so a key's second entry gets 1 and has to pass over one matching line
        // before it takes the next.
        int occurrence = seen[{asciiUpper(e.section), asciiUpper(e.key)}]++;

        // The first section of that name.
        std::size_t header = lines.size();
        // Searched afresh for each entry, since earlier entries may have added lines or the
        // section itself.
        for (std::size_t i = 0; i < lines.size(); ++i) {
            const auto name = sectionOf(lines, i);
            if (name && iniNamesEqual(*name, e.section)) {
                header = i;
                break;
            }
        }
        if (header == lines.size()) {
            // Without this the new header would run on from an unterminated last line.
            if (!lines.empty() && lines.back().end.empty())
                lines.back().end = newEnd;
            lines.push_back({"[" + e.section + "]", newEnd});
            lines.push_back({line, newEnd});
            continue;
        }

        // Starting at the header puts the first key of an empty section right below it.
        std::size_t lastKey = header;
        std::size_t match = lines.size();
        std::size_t i = header + 1;
        for (; i < lines.size() && !sectionOf(lines, i); ++i) {
            const auto key = iniKeyOf(lines[i].text);
            if (!key)
                continue;
            lastKey = i;
            // The order of the tests matters: occurrence drops only on lines with this key, and
            // only until a match is found. With occurrence 1 and two such lines, the first lowers
            // it to 0 and the second matches.
            if (match == lines.size() && iniNamesEqual(*key, e.key) && occurrence-- == 0)
                match = i;
        }
        if (match != lines.size()) {
            lines[match].text = line;
            continue;
        }
        IniLine added{line, newEnd};
        if (lines[lastKey].end.empty())
            lines[lastKey].end = newEnd;
        // Goes right after the last key line, so blank lines and comments that close the section
        // stay behind the new key.
        lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(lastKey) + 1, std::move(added));
    }

    std::string out;
    out.reserve(iniText.size() + entries.size() * 8);
    for (const IniLine &l : lines) {
        out += l.text;
        out += l.end;
    }
    return out;
}

std::string datedCopySuffix(const LocalTime &time, const StampNames &names)
{
    const std::string_view month =
        time.month >= 1 && time.month <= 12 ? names.shortMonthNames[static_cast<std::size_t>(time.month - 1)] : "";
    char day[8];
    char year[8];
    char clock[16];
    // The remainders cap the number of digits so that each field fits its small buffer.
    std::snprintf(day, sizeof day, "%02d", time.day % 100);
    std::snprintf(year, sizeof year, "%04d", time.year % 10000);
    std::snprintf(clock, sizeof clock, "%02d%02d%02d", time.hour % 100, time.minute % 100, time.second % 100);
    return std::string("_") + day + std::string(month) + year + "_" + clock;
}

std::string datedCopyPath(std::string_view path, const LocalTime &time, std::string_view extension,
                          const StampNames &names)
{
    // Drops four characters whatever they are; a path shorter than that leaves an empty stem, and
    // the result is then just suffix and extension.
    const std::string_view stem = path.substr(0, path.size() >= 4 ? path.size() - 4 : 0);
    return std::string(stem) + datedCopySuffix(time, names) + std::string(extension);
}

std::string backupDoneMessage(std::string_view stamp)
{
    return translate("IniBackup", "Tera Term configuration was backed up successfully.") + '\n'
         + formatText(translate("IniBackup", "Backup time - %1"), {stamp});
}

std::string restoreQuestion(std::string_view stamp)
{
    return formatText(translate("IniBackup", "Do you want to restore Tera Term configuration backed up on %1 ?"), {stamp})
         + "\r"
         + translate("IniBackup",
                     "Copy of current configuration file TeraTerm.ini will be created prior applying changes to it.");
}

std::string restoreDoneMessage(std::string_view copyPath, std::string_view stamp)
{
    return formatText(translate("IniBackup", "Current teraterm.ini file was copied into file %1"), {copyPath}) + "\r"
         + formatText(translate("IniBackup", "Tera Term configuration from %1 has been restored."), {stamp});
}

} // namespace vantor
