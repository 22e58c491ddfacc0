// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QPalette>

#include <cstdint>

namespace vantor {

// Colours are stored (registry, settings) as 32-bit integers in the Windows
// form: 0x00BBGGRR for a plain colour, 0xFF000000 plus a system colour index
// for a colour of the desktop theme, 536870911 for no colour.
inline constexpr std::uint32_t kNoColorValue = 536870911u; // 0x1FFFFFFF
inline constexpr std::uint32_t kDefaultColorValue = 0x20000000u;
inline constexpr std::uint32_t kSystemColorFlag = 0xFF000000u;
// System colour indexes the suite uses.
inline constexpr std::uint32_t kWindowColorValue = kSystemColorFlag | 5u;        // text area background
inline constexpr std::uint32_t kWindowTextColorValue = kSystemColorFlag | 8u;    // text
inline constexpr std::uint32_t kHighlightColorValue = kSystemColorFlag | 13u;    // selection background
inline constexpr std::uint32_t kHighlightTextColorValue = kSystemColorFlag | 14u; // selection text

// The QColor of a stored value; system colours come from palette. No colour,
// the default colour and unknown system colours give an invalid QColor.
QColor colorFromValue(std::uint32_t value, const QPalette &palette);
// The stored value of a plain colour (alpha dropped); kNoColorValue for an
// invalid colour.
std::uint32_t valueFromColor(const QColor &color);

} // namespace vantor
