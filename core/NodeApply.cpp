// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/NodeApply.h"

#include "core/Ascii.h"
#include "core/NodeNames.h"
#include "core/NodeText.h"

namespace vantor {

// Works out which option boxes may be checked and turns the contents of the node pages into a
// record to store. optionBoxStates goes from flags to boxes, and checkedFlags goes back from boxes
// to flags. applyPagesToRecord works on copies: it strips the markers, settles the flags, then
// fills the record.
std::uint8_t OptionBoxStates::checkedFlags() const
{
    std::uint8_t flags = 0;
    for (int i = 0; i < kOptionBoxCount; ++i)
        setFlag(flags, kOptionBoxFlags[static_cast<std::size_t>(i)], boxes[static_cast<std::size_t>(i)].checked);
    return flags;
}

OptionBoxStates optionBoxStates(std::string_view macroText, std::uint8_t flags)
{
    return optionBoxStatesFor(macroText.empty(), flags);
}

OptionBoxStates optionBoxStatesFor(bool macroEmpty, std::uint8_t flags)
{
    OptionBoxStates s;
    auto &log = s.boxes[0];
    auto &snippet = s.boxes[1];
    auto &orphan = s.boxes[2];
    auto &hide = s.boxes[3];
    auto &schedule = s.boxes[4];
    snippet.enabled = !macroEmpty;
    snippet.checked = snippet.enabled && hasFlag(flags, NodeFlag::Snippet);
    log.enabled = snippet.enabled && !snippet.checked;
    log.checked = log.enabled && hasFlag(flags, NodeFlag::LogSession);
    orphan.enabled = snippet.enabled;
    orphan.checked = orphan.enabled && hasFlag(flags, NodeFlag::Orphan);
    hide.enabled = true;
    hide.checked = hasFlag(flags, NodeFlag::Hide);
    schedule.enabled = snippet.enabled && !snippet.checked;
    schedule.checked = schedule.enabled && hasFlag(flags, NodeFlag::Schedule);
    s.scheduleGroupVisible = schedule.checked;
    return s;
}

// Each removal shortens text, so the loop ends. With marker "$LOGIT$", "$LOG$LOGIT$IT$" loses the
// one at 4, becomes "$LOGIT$", is searched again from 0 and ends empty.
bool removeMarkerNoCase(std::string &text, std::string_view marker)
{
    if (marker.empty())
        return false;
    bool found = false;
    std::size_t at = findNoCase(text, marker);
    while (at != std::string_view::npos) {
        found = true;
        text.erase(at, marker.size());
        // Removing one may join two halves into a new one: look again from
        // where a joined marker could start.
        const std::size_t from = at >= marker.size() ? at - marker.size() + 1 : 0;
        const std::size_t next = findNoCase(std::string_view(text).substr(from), marker);
        // next is relative to from, but npos is passed on unchanged, since adding to it could wrap
        // round to a valid offset.
        at = next == std::string_view::npos ? next : from + next;
    }
    return found;
}

ApplyOutcome applyPagesToRecord(const NodeRecord &node, const PagesContent &pages, std::string_view stamp)
{
    ApplyOutcome out;
    out.record = node;
    out.macroText = pages.macroText;
    out.checkedFlags = pages.checkedFlags;
    out.schedule = pages.schedule;
    NodeRecord &r = out.record;
    std::uint8_t &flags = out.checkedFlags;

    r.colors = pages.colors;
    if (removeMarkerNoCase(out.macroText, kSnippetMarker))
        setFlag(flags, NodeFlag::Snippet);
    // Runs whether or not the node is a snippet, so the marker leaves the text even when it has no
    // effect on the flags.
    const bool logIt = removeMarkerNoCase(out.macroText, kLogItMarker);
    const bool snippet = hasFlag(flags, NodeFlag::Snippet);
    setFlag(flags, NodeFlag::LogSession, (hasFlag(flags, NodeFlag::LogSession) || logIt) && !snippet);
    // A snippet lends its macro and is never run on its own, so never by the
    // scheduler either (the box is disabled for snippets; a marker typed into
    // the macro must not leave it checked).
    if (snippet)
        setFlag(flags, NodeFlag::Schedule, false);

    // Only the stored copy is trimmed; out.macroText keeps its outer blanks for the pages.
    r.macro = encodeField(trimBlanks(out.macroText));
    r.popup = encodeField(trimBlanks(pages.popupText));
    r.updated = std::string(stamp);
    if (hasFlag(flags, NodeFlag::Schedule))
        verifyScheduleFields(out.schedule);
    r.schedule = scheduleToText(out.schedule);
    r.flags = flags;
    // Comes last because the icon is chosen from the macro and flags just stored.
    r.imageIndex = nodeImageIndex(r, false);
    return out;
}

} // namespace vantor
