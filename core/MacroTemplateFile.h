// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace vantor {

// The macro template file ("ttmacro.tpl"): named pieces of TTL, each under a
// section line "[MACRO_TEMPLATE name]" (letter case and blanks around the
// line do not matter), read line by line. A template named "separator" in any
// letter case stands for a separator in the template menu. Lines before the
// first section line are ignored.

inline constexpr std::string_view kTemplateSectionPrefix = "[MACRO_TEMPLATE ";
inline constexpr std::string_view kTemplateSeparatorName = "SEPARATOR";

// One entry of the template menu, in file order.
struct MacroTemplateItem {
    bool separator = false;
    // The name as written (the menu item's caption); empty for a separator.
    std::string name;
    // Separators: the section line's number in the file, from 0 (it names
    // the menu's separator). Templates: the template's number, from 0.
    int index = 0;

    bool operator==(const MacroTemplateItem &) const = default;
};

struct MacroTemplateList {
    std::vector<MacroTemplateItem> items;
    // The bodies of the templates (not separators), numbered as items'
    // index: every line up to the next section line, each followed by CR LF.
    std::vector<std::string> bodies;

    int templateCount() const { return static_cast<int>(bodies.size()); }
};

// Whether line is a section line of the template file.
bool isTemplateSectionLine(std::string_view line);
// The name of a section line: what follows "[MACRO_TEMPLATE " (counted from
// the line's first "[") up to the first "]" or to the end of the line.
std::string templateSectionName(std::string_view line);

// Reads the whole template file (lines end with CR LF, LF or CR).
MacroTemplateList parseMacroTemplates(std::string_view text);

// Where a template goes into the macro editor's text: selectionStart is the
// offset of the selection (the caret when nothing is selected), which the
// template replaces. In the first column the body goes in as it is; elsewhere
// a line break comes before it. A line break always follows it. Offsets past
// the end are taken as the end.
std::string insertMacroTemplate(std::string_view text, std::size_t selectionStart, std::size_t selectionLength,
                                bool caretInFirstColumn, std::string_view body);

} // namespace vantor
