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
    // The stored form reads back as the same fields.
    require(scheduleToText(scheduleFromText(stored)) == stored);
    verifyScheduleFields(fields);
    // Normalised fields stay normalised.
    ScheduleFields again = fields;
    require(verifyScheduleFields(again) == 0);
    require(scheduleToText(again) == scheduleToText(fields));

    for (int field = 0; field <= 6; ++field) {
        const NormalizedField once = normalizeScheduleField(field, text);
        require(normalizeScheduleField(field, once.text).text == once.text);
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
