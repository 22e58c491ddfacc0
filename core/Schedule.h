// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/LocalTime.h"
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace vantor {

// A node's Schedule text holds five cron-like fields joined by single spaces:
// minute, hour, day of the month, month, day of the week (1 = Monday ...
// 7 = Sunday). A field is "*" or a comma list of decimal numbers; there are no
// ranges and no steps. A text beginning with "=" is the older form of an
// active schedule (files written before the NodeFlag::Schedule flag existed).

inline constexpr int kScheduleFieldCount = 5;
using ScheduleFields = std::array<std::string, kScheduleFieldCount>;

using ScheduleTime = LocalTime;

struct ScheduleFieldInfo {
    const char *label; // caption of the field's edit box
    int minimum;
    int maximum;
};
// Field number 1..5; anything else gives a field with an empty label and the
// range 0..0.
ScheduleFieldInfo scheduleFieldLimits(int field);
// The field's label in the user's language (UTF-8).
std::string scheduleFieldLabel(int field);

// What a node without a schedule shows: monthly on the 1st at 00:00.
ScheduleFields defaultScheduleFields();

struct NormalizedField {
    std::string text;
    int corrections = 0;

    bool operator==(const NormalizedField &) const = default;
};
// "Verify values" for one field (number 1..5): any "*" makes it "*"; other
// pieces are sorted, clamped into the field's range and de-duplicated. A
// piece that is not a number counts as 100 (one correction), and is then
// lowered to the maximum (another). A field number outside 1..5 returns the
// text unchanged without corrections.
NormalizedField normalizeScheduleField(int field, std::string_view text);

// Normalises the five fields in place; returns the number of corrections.
int verifyScheduleFields(ScheduleFields &fields);
// The report after "Verify values" was clicked.
std::string verifyReportText(int corrections);

// The five fields for showing a node: a leading "=" dropped, the defaults for
// an empty text or when any field comes out empty (too few fields, double
// spaces). The fifth field takes the trimmed rest.
ScheduleFields scheduleFromText(std::string_view schedule);
// Stored form: every field trimmed, joined by single spaces.
std::string scheduleToText(const ScheduleFields &fields);

// Editing rules of a field's box. Only Backspace (0x08), "*", "," and digits
// may be typed.
bool isScheduleFieldChar(char c);
// After a user change: a box holding "*" anywhere holds just "*".
std::string scheduleFieldAfterEdit(std::string_view text);
// A box left empty gets "*".
std::string scheduleFieldOnFocusLeave(std::string_view text);

// Active when Flags has NodeFlag::Schedule or the text begins with "=".
bool isScheduleActive(std::uint8_t flags, std::string_view schedule);
// True when the schedule is active and all five fields match the time.
// Values are compared as written without leading zeros, so a stored "05"
// never matches; missing or empty fields never match.
bool scheduleMatches(std::uint8_t flags, std::string_view schedule, const ScheduleTime &now);

} // namespace vantor
