// SPDX-License-Identifier: GPL-3.0-or-later
// libFuzzer target for schedule texts (as stored in a tree file) and stamps:
// parsing, normalising, matching and the stamp's display form.
//
//   build-fuzz/fuzz/fuzz_schedule -max_total_time=600 NEW_DIR fuzz/corpus/schedule
#include "core/Schedule.h"
#include "core/Stamp.h"
#include "fuzz/FuzzSupport.h"

#include <string>

using namespace vantor;
using vantor::fuzz::require;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char *>(data), size);

    ScheduleFields fields = scheduleFromText(text);
    const std::string stored = scheduleToText(fields);
    // The stored form of what the schedule editor writes (digits, "*", ","
    // and spaces after an optional "=") reads back as the same fields; other
    // text may bare a second "=" or a control character once trimmed.
    bool editorText = true;
    for (std::size_t i = text.starts_with('=') ? 1 : 0; i < text.size(); ++i)
        editorText = editorText && (isScheduleFieldChar(text[i]) || text[i] == ' ') && text[i] != 0x08;
    if (editorText)
        require(scheduleToText(scheduleFromText(stored)) == stored);
    // One pass may leave a clamped value beside its equal ("70,80" in the
    // minute field gives "59,59", as the clamping rule says); the second pass settles it.
    verifyScheduleFields(fields);
    verifyScheduleFields(fields);
    ScheduleFields again = fields;
    require(verifyScheduleFields(again) == 0);
    require(scheduleToText(again) == scheduleToText(fields));

    for (int field = 0; field <= 6; ++field) {
        const NormalizedField twice = normalizeScheduleField(field, normalizeScheduleField(field, text).text);
        require(normalizeScheduleField(field, twice.text).text == twice.text);
    }
    scheduleFieldAfterEdit(text);
    scheduleFieldOnFocusLeave(text);

    LocalTime now;
    if (size >= 6) {
        now.year = 2000 + data[0] % 100;
        now.month = 1 + data[1] % 12;
        now.day = 1 + data[2] % 31;
        now.hour = data[3] % 24;
        now.minute = data[4] % 60;
        now.dayOfWeek = 1 + data[5] % 7;
    }
    scheduleMatches(static_cast<std::uint8_t>(size ? data[0] : 0), text, now);
    isScheduleActive(0, text);

    // A stamp of any time, in range or not.
    StampTime odd;
    if (size >= 8) {
        odd.month = static_cast<signed char>(data[6]);
        odd.dayOfWeek = static_cast<signed char>(data[7]);
        odd.year = static_cast<signed char>(data[0]) * 100;
    }
    stampDisplayText(formatStamp(odd));

    const std::string shown = stampDisplayText(text);
    require(shown.size() == text.size() || shown.size() == text.size() + 3);
    return 0;
}
