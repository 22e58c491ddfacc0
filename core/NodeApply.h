// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/NodeRecord.h"
#include "core/Translate.h"
#include "core/Schedule.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace vantor {

// The option check boxes below the node pages, in the order of their flag
// bits: Log session 1, Snippet 2, Orphan 4, Hide from Popup menu 8,
// Scheduled execution 16.
inline constexpr int kOptionBoxCount = 5;
inline constexpr std::array<NodeFlag, kOptionBoxCount> kOptionBoxFlags = {
    NodeFlag::LogSession, NodeFlag::Snippet, NodeFlag::Orphan, NodeFlag::Hide, NodeFlag::Schedule};
// Marked for translation: shown as translate("NodeApply", caption).
inline constexpr std::array<const char *, kOptionBoxCount> kOptionBoxCaptions = {
    QT_TRANSLATE_NOOP("NodeApply", "Log session"), QT_TRANSLATE_NOOP("NodeApply", "Snippet"),
    QT_TRANSLATE_NOOP("NodeApply", "Orphan"), QT_TRANSLATE_NOOP("NodeApply", "Hide from Popup menu"),
    QT_TRANSLATE_NOOP("NodeApply", "Scheduled execution")};

struct OptionBoxState {
    bool enabled = false;
    bool checked = false;
    bool operator==(const OptionBoxState &) const = default;
};
struct OptionBoxStates {
    std::array<OptionBoxState, kOptionBoxCount> boxes{}; // kOptionBoxFlags order
    // The schedule group shows exactly when Scheduled execution is checked.
    bool scheduleGroupVisible = false;
    // The flags the boxes show.
    std::uint8_t checkedFlags() const;
    bool operator==(const OptionBoxStates &) const = default;
};

// How the boxes depend on the macro editor's text and the flags they show:
// Snippet needs a macro; Log session and Scheduled execution need Snippet
// enabled and unchecked; Orphan needs Snippet enabled; Hide from Popup menu is
// always available. A disabled box is unchecked.
OptionBoxStates optionBoxStates(std::string_view macroText, std::uint8_t flags);
// The same from whether the macro is empty, all the states depend on.
OptionBoxStates optionBoxStatesFor(bool macroEmpty, std::uint8_t flags);

// Removes every occurrence of marker from text without regard to ASCII letter
// case; true when there was one.
bool removeMarkerNoCase(std::string &text, std::string_view marker);

inline constexpr std::string_view kSnippetMarker = "$SNIPPET$";
inline constexpr std::string_view kLogItMarker = "$LOGIT$";

// Everything the pages hold when Apply runs.
struct PagesContent {
    std::string macroText; // Windows-1252, as in the editor
    std::string popupText;
    ScheduleFields schedule;
    std::uint8_t checkedFlags = 0; // the option boxes
    std::string colors;            // the Colors page's colour string
};

struct ApplyOutcome {
    NodeRecord record;
    // What the pages show afterwards: the macro without its markers, the
    // boxes' flags and the (verified) schedule fields.
    std::string macroText;
    std::uint8_t checkedFlags = 0;
    ScheduleFields schedule;
};

// Apply: writes the pages into node's record. "$SNIPPET$" in any letter case
// is removed and checks Snippet; "$LOGIT$" in any letter case is removed and
// checks Log session unless the node is a snippet. A snippet is neither
// logged nor scheduled. The macro and popup are stored trimmed and encoded,
// the stamp as Updated; a checked Scheduled execution verifies the fields
// first; the five fields are stored either way; the icon number follows
// the stored record.
ApplyOutcome applyPagesToRecord(const NodeRecord &node, const PagesContent &pages, std::string_view stamp);

} // namespace vantor
