// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/Translate.h"

#include <atomic>

namespace vantor {

namespace {
std::atomic<TranslateFunction> g_translate {nullptr};
}

void setTranslateFunction(TranslateFunction f)
{
    g_translate.store(f);
}

std::string translate(const char *context, const char *sourceText)
{
    if (const TranslateFunction f = g_translate.load())
        return f(context, sourceText);
    return sourceText;
}

} // namespace vantor
