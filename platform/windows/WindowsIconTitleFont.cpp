// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/IconTitleFont.h"

#include <QFontDatabase>

#include <windows.h>

#include <cstdlib>

namespace vantor {

QFont iconTitleFont()
{
    LOGFONTW font{};
    if (!SystemParametersInfoW(SPI_GETICONTITLELOGFONT, sizeof font, &font, 0) || font.lfFaceName[0] == 0)
        return QFontDatabase::systemFont(QFontDatabase::TitleFont);
    QFont result(QString::fromWCharArray(font.lfFaceName));
    if (font.lfHeight != 0) {
        HDC screen = GetDC(nullptr);
        const int dpi = screen ? GetDeviceCaps(screen, LOGPIXELSY) : 96;
        if (screen)
            ReleaseDC(nullptr, screen);
        // lfHeight below 0 is the character height in pixels.
        result.setPointSizeF(std::abs(font.lfHeight) * 72.0 / (dpi > 0 ? dpi : 96));
    }
    result.setBold(font.lfWeight >= FW_BOLD);
    result.setItalic(font.lfItalic != 0);
    return result;
}

} // namespace vantor
