// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/Diagnostics.h"

#include <cstdio>

namespace vantor {

// Checks the category before converting the text, then flushes so that a reader sees the line at
// once.
void trace(const QLoggingCategory &category, const char *program, const QString &text)
{
    if (!category.isDebugEnabled())
        return;
    std::fprintf(stderr, "%s: %s\n", program, text.toLocal8Bit().constData());
    std::fflush(stderr);
}

} // namespace vantor
