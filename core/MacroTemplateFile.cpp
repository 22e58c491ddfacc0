// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/MacroTemplateFile.h"

#include "core/Ascii.h"
#include "core/IniText.h"

namespace vantor {

// Splits a macro template file into menu items and template bodies, and places a chosen body into
// editor text. parseMacroTemplates tests each line with isTemplateSectionLine and asks
// templateSectionName for a name only when that test passes. The functions share no state and work
// on their arguments alone.
bool isTemplateSectionLine(std::string_view line)
{
    return startsWithNoCase(trimBlanks(line), kTemplateSectionPrefix);
}

std::string templateSectionName(std::string_view line)
{
    const std::size_t open = line.find('[');
    if (open == std::string_view::npos)
        return {};
    // The prefix is skipped by its length, not compared again: with "[" at 2, the name starts at 2
    // + 16 = 18.
    const std::size_t start = open + kTemplateSectionPrefix.size();
    if (start >= line.size())
        return {};
    std::string_view rest = line.substr(start);
    rest = rest.substr(0, rest.find(']'));
    return std::string(rest);
}

MacroTemplateList parseMacroTemplates(std::string_view text)
{
    MacroTemplateList list;
    // The body being collected; nullptr before the first section line and
    // after a separator.
    std::string *body = nullptr;
    int lineNumber = 0;
    for (const std::string &line : splitIniLines(text)) {
        if (isTemplateSectionLine(line)) {
            std::string name = templateSectionName(line);
            if (equalsNoCase(name, kTemplateSeparatorName)) {
                list.items.push_back({true, {}, lineNumber});
                body = nullptr;
            } else {
                // The count is read before the body is added, so the first template gets 0, the
                // position its body then takes.
                list.items.push_back({false, std::move(name), list.templateCount()});
                // Growing bodies may move its strings, so body is pointed at the new last one each
                // time.
                body = &list.bodies.emplace_back();
            }
        } else if (body) {
            *body += line;
            *body += "\r\n";
        }
        ++lineNumber;
    }
    return list;
}

std::string insertMacroTemplate(std::string_view text, std::size_t selectionStart, std::size_t selectionLength,
                                bool caretInFirstColumn, std::string_view body)
{
    const std::size_t start = std::min(selectionStart, text.size());
    // Limiting the length to what is left avoids an overflowing sum: in 10 bytes, start 8 and
    // length 5 give end 10.
    const std::size_t end = start + std::min(selectionLength, text.size() - start);
    std::string out;
    out.reserve(text.size() + body.size() + 4);
    out += text.substr(0, start);
    if (!caretInFirstColumn)
        out += "\r\n";
    out += body;
    out += "\r\n";
    out += text.substr(end);
    return out;
}

} // namespace vantor
