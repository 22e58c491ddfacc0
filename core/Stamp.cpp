// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/Stamp.h"

namespace vantor {

namespace {

// The sign goes out before the padding, so digits counts the figures alone: -5 with two digits
// becomes "-05". A number wider than digits is kept whole.
void appendNumber(std::string &out, int value, int digits)
{
    std::string text = std::to_string(value < 0 ? -value : value);
    if (value < 0)
        out += '-';
    // The comparison keeps the unsigned subtraction below from wrapping when the text is longer
    // than digits.
    if (static_cast<int>(text.size()) < digits)
        out.append(static_cast<std::size_t>(digits) - text.size(), '0');
    out += text;
}

template <std::size_t N>
std::string_view nameAt(const std::array<std::string_view, N> &names, int oneBased)
{
    // Tested before the cast, because 0 minus one would become a huge index.
    if (oneBased < 1 || oneBased > static_cast<int>(N))
        return {};
    return names[static_cast<std::size_t>(oneBased - 1)];
}

} // namespace

std::string formatStamp(const StampTime &time, const StampNames &names)
{
    std::string out;
    out += nameAt(names.longDayNames, time.dayOfWeek);
    out += ", ";
    appendNumber(out, time.day, 2);
    out += '-';
    out += nameAt(names.shortMonthNames, time.month);
    out += '-';
    appendNumber(out, time.year, 4);
    out += ' ';
    appendNumber(out, time.hour, 2);
    out += ':';
    appendNumber(out, time.minute, 2);
    out += ':';
    appendNumber(out, time.second, 2);
    return out;
}

std::string stampDisplayText(std::string_view stamp)
{
    const std::size_t colon = stamp.find(':');
    // Without two characters of hour before the ":" there is nothing to cut.
    if (colon == std::string_view::npos || colon < 2)
        return std::string(stamp);
    // In "Monday, 14-Dec-2026 10:41:33" the colon is at 22, so the first 20 characters are kept.
    // They end with the space after the year, so "at " brings only its own trailing space.
    std::string out(stamp.substr(0, colon - 2));
    out += "at ";
    out += stamp.substr(colon - 2);
    return out;
}

} // namespace vantor
