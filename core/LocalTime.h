// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace vantor {

// Local wall-clock time as the caller read it. Nothing in the core reads a
// clock: stamps, schedules and log names all get their time through this.
struct LocalTime {
    int year = 2000;
    int month = 1;     // 1..12
    int day = 1;       // 1..31
    int hour = 0;      // 0..23
    int minute = 0;    // 0..59
    int second = 0;    // 0..59
    int dayOfWeek = 6; // ISO: 1 = Monday ... 7 = Sunday

    bool operator==(const LocalTime &) const = default;
};

} // namespace vantor
