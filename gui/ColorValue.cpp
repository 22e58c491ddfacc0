// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/ColorValue.h"

namespace vantor {

namespace {

// Windows system colour index -> the palette role a Qt desktop uses for it.
bool roleOf(std::uint32_t index, QPalette::ColorGroup *group, QPalette::ColorRole *role)
{
    *group = QPalette::Active;
    switch (index) {
    case 1: // desktop
    case 4: // menu
    case 15: // button face
        *role = index == 15 ? QPalette::Button : QPalette::Window;
        return true;
    case 5: *role = QPalette::Base; return true;
    case 6: *role = QPalette::Shadow; return true; // window frame
    case 7: *role = QPalette::WindowText; return true; // menu text
    case 8: *role = QPalette::Text; return true;
    case 13: *role = QPalette::Highlight; return true;
    case 14: *role = QPalette::HighlightedText; return true;
    case 16: *role = QPalette::Dark; return true; // button shadow
    case 17: *group = QPalette::Disabled; *role = QPalette::Text; return true; // grey text
    case 18: *role = QPalette::ButtonText; return true;
    case 20: *role = QPalette::Light; return true; // button highlight
    case 22: *role = QPalette::Midlight; return true; // 3D light
    case 21: *role = QPalette::Shadow; return true; // 3D dark shadow
    case 23: *role = QPalette::ToolTipText; return true;
    case 24: *role = QPalette::ToolTipBase; return true;
    case 26: *role = QPalette::Link; return true; // hot light
    default: return false;
    }
}

} // namespace

QColor colorFromValue(std::uint32_t value, const QPalette &palette)
{
    if (value == kNoColorValue || value == kDefaultColorValue)
        return {};
    if ((value & kSystemColorFlag) == kSystemColorFlag) {
        QPalette::ColorGroup group;
        QPalette::ColorRole role;
        if (!roleOf(value & 0xFFFFFFu, &group, &role))
            return {};
        return palette.color(group, role);
    }
    // Other flag bytes (palette-relative forms) carry the colour in the low
    // three bytes.
    return QColor(int(value & 0xFF), int((value >> 8) & 0xFF), int((value >> 16) & 0xFF));
}

std::uint32_t valueFromColor(const QColor &color)
{
    if (!color.isValid())
        return kNoColorValue;
    return std::uint32_t(color.red()) | (std::uint32_t(color.green()) << 8) | (std::uint32_t(color.blue()) << 16);
}

} // namespace vantor
