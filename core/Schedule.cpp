// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/Schedule.h"

#include "core/NodeRecord.h"
#include "core/Translate.h"

#include <algorithm>
#include <vector>

namespace vantor {

namespace {

constexpr ScheduleFieldInfo kFields[kScheduleFieldCount] = {
    {QT_TRANSLATE_NOOP("Schedule", "Minute (0..59)"), 0, 59},
    {QT_TRANSLATE_NOOP("Schedule", "Hour (0..23)"), 0, 23},
    {QT_TRANSLATE_NOOP("Schedule", "Day of the month (1..31)"), 1, 31},
    {QT_TRANSLATE_NOOP("Schedule", "Month (1..12)"), 1, 12},
    {QT_TRANSLATE_NOOP("Schedule", "Day of the week (1..7)"), 1, 7},
};

// Value given to a piece that is not a number: above every maximum, so it is
// clamped (and counted) once more.
constexpr int kInvalidPiece = 100;

// The cast keeps bytes from 0x80 up, as in UTF-8 text, from being negative and so counting as
// blank. Tabs and other control characters do count.
bool IsBlank(char c) { return static_cast<unsigned char>(c) <= ' '; }

std::string_view Trim(std::string_view s)
{
    while (!s.empty() && IsBlank(s.front()))
        s.remove_prefix(1);
    while (!s.empty() && IsBlank(s.back()))
        s.remove_suffix(1);
    return s;
}

// A decimal number with an optional sign. Values beyond the int range
// saturate: they lie outside every field's range anyway.
bool ParseNumber(std::string_view piece, int &value)
{
    bool negative = false;
    if (!piece.empty() && (piece.front() == '-' || piece.front() == '+')) {
        negative = piece.front() == '-';
        piece.remove_prefix(1);
    }
    if (piece.empty())
        return false;
    long long v = 0;
    for (char c : piece) {
        if (c < '0' || c > '9')
            return false;
        // Stops adding digits once v has ten of them, so a long input cannot overflow. The loop
        // still runs on, because a later character that is not a digit must refuse the whole
        // piece.
        if (v < 1000000000LL)
            v = v * 10 + (c - '0');
    }
    if (v > 1000000000LL)
        v = 1000000000LL;
    value = static_cast<int>(negative ? -v : v);
    return true;
}

} // namespace

ScheduleFieldInfo scheduleFieldLimits(int field)
{
    if (field < 1 || field > kScheduleFieldCount)
        return {"", 0, 0};
    return kFields[field - 1];
}

std::string scheduleFieldLabel(int field)
{
    return translate("Schedule", scheduleFieldLimits(field).label);
}

ScheduleFields defaultScheduleFields() { return {"0", "0", "1", "*", "*"}; }

NormalizedField normalizeScheduleField(int field, std::string_view text)
{
    if (field < 1 || field > kScheduleFieldCount)
        return {std::string(text), 0};
    // One "*" outweighs everything else in the field, so "5,x,*" becomes "*" with no corrections
    // counted.
    if (text.find('*') != std::string_view::npos)
        return {"*", 0};

    const ScheduleFieldInfo &info = kFields[field - 1];
    NormalizedField result;

    // Every comma-terminated piece is an entry (the text gets a closing comma
    // first), so "5,,6" has an empty middle entry and "" one empty entry.
    std::vector<int> entries;
    std::size_t start = 0;
    // The "<=" lets the loop run once more when start equals the text's length, which gives the
    // empty last entry of "5," and the single entry of an empty text.
    while (start <= text.size()) {
        std::size_t comma = text.find(',', start);
        if (comma == std::string_view::npos)
            comma = text.size();
        int value = 0;
        // Pieces are not trimmed: "5, 6" in the minute field gives 5 and 100, ends as "5,59" and
        // counts two corrections.
        if (!ParseNumber(text.substr(start, comma - start), value)) {
            value = kInvalidPiece;
            ++result.corrections;
        }
        entries.push_back(value);
        start = comma + 1;
    }
    // Sorting puts equal numbers side by side, so comparing with one neighbour finds every
    // duplicate that was typed.
    std::sort(entries.begin(), entries.end());

    // Walk from the last entry down. A clamped entry is not compared with its
    // neighbour in the same walk, so 70,80 in the minute field gives 59,59.
    for (std::size_t i = entries.size(); i-- > 0;) {
        int &entry = entries[i];
        if (entry < info.minimum) {
            entry = info.minimum;
            ++result.corrections;
        } else if (entry > info.maximum) {
            entry = info.maximum;
            ++result.corrections;
        } else if (i > 0 && entry == entries[i - 1]) {
            // Erasing at i shifts only entries the downward walk has already passed. "5,5,7"
            // becomes "5,7" with one correction.
            entries.erase(entries.begin() + static_cast<std::ptrdiff_t>(i));
            ++result.corrections;
        }
    }

    for (std::size_t i = 0; i < entries.size(); ++i) {
        if (i > 0)
            result.text += ',';
        // Writing the number afresh drops a plus sign and leading zeros, so "+05" is stored as
        // "5", the form scheduleMatches can find. This is not counted as a correction.
        result.text += std::to_string(entries[i]);
    }
    if (result.text.empty())
        result.text = "*";
    return result;
}

int verifyScheduleFields(ScheduleFields &fields)
{
    int corrections = 0;
    for (int field = 1; field <= kScheduleFieldCount; ++field) {
        NormalizedField n = normalizeScheduleField(field, fields[static_cast<std::size_t>(field - 1)]);
        // A second run can still change a field: minutes "70,80" first give "59,59" with two
        // corrections, then "59" with one more.
        fields[static_cast<std::size_t>(field - 1)] = std::move(n.text);
        corrections += n.corrections;
    }
    return corrections;
}

std::string verifyReportText(int corrections)
{
    if (corrections <= 0)
        return translate("Schedule", "All fields are entered correctly.");
    if (corrections == 1)
        return translate("Schedule", "1 invalid entry corrected.");
    return formatText(translate("Schedule", "%1 invalid entries corrected."), {std::to_string(corrections)});
}

ScheduleFields scheduleFromText(std::string_view schedule)
{
    if (!schedule.empty() && schedule.front() == '=')
        schedule.remove_prefix(1);
    std::string_view rest = Trim(schedule);
    if (rest.empty())
        return defaultScheduleFields();

    ScheduleFields fields;
    for (int i = 0; i < kScheduleFieldCount - 1; ++i) {
        const std::size_t space = rest.find(' ');
        // Only a space separates fields, and four of them are needed before the last field. With
        // fewer, the partly filled result is dropped for the defaults.
        if (space == std::string_view::npos)
            return defaultScheduleFields();
        fields[static_cast<std::size_t>(i)] = std::string(Trim(rest.substr(0, space)));
        rest = rest.substr(space + 1);
    }
    fields[kScheduleFieldCount - 1] = std::string(Trim(rest));
    for (const std::string &f : fields) {
        if (f.empty())
            return defaultScheduleFields();
    }
    return fields;
}

// Writes no leading "=", so text made here is active only through the node's flag. An empty field
// leaves two spaces in a row or one at an end, which scheduleFromText answers with the defaults.
std::string scheduleToText(const ScheduleFields &fields)
{
    std::string text;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (i > 0)
            text += ' ';
        text += Trim(fields[i]);
    }
    return text;
}

bool isScheduleFieldChar(char c) { return c == '\b' || c == '*' || c == ',' || (c >= '0' && c <= '9'); }

std::string scheduleFieldAfterEdit(std::string_view text)
{
    if (text.find('*') != std::string_view::npos)
        return "*";
    return std::string(text);
}

std::string scheduleFieldOnFocusLeave(std::string_view text)
{
    if (text.empty())
        return "*";
    return std::string(text);
}

bool isScheduleActive(std::uint8_t flags, std::string_view schedule)
{
    return (flags & NodeFlag::Schedule) != 0 || (!schedule.empty() && schedule.front() == '=');
}

bool scheduleMatches(std::uint8_t flags, std::string_view schedule, const ScheduleTime &now)
{
    if (!isScheduleActive(flags, schedule))
        return false;
    if (!schedule.empty() && schedule.front() == '=')
        schedule.remove_prefix(1);

    // The order must be that of the fields in the text, since each value is paired with the next
    // field cut off.
    const int values[kScheduleFieldCount] = {now.minute, now.hour, now.day, now.month, now.dayOfWeek};
    for (int value : values) {
        // Each field runs up to the next space; past the end the fields are
        // empty and never match.
        const std::size_t space = schedule.find(' ');
        const std::string_view field = schedule.substr(0, space);
        schedule = space == std::string_view::npos ? std::string_view() : schedule.substr(space + 1);

        if (field.find('*') != std::string_view::npos)
            continue;
        // The commas around both texts make whole numbers match: ",5," is not found in ",15,",
        // while a bare "5" would be found in "15".
        const std::string list = "," + std::string(field) + ",";
        const std::string wanted = "," + std::to_string(value) + ",";
        if (list.find(wanted) == std::string::npos)
            return false;
    }
    return true;
}

} // namespace vantor
