// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/Translate.h"

#include <atomic>

namespace vantor {

namespace {
// Shared by all callers; atomic, so it may be replaced while another thread translates. Null means
// English.
std::atomic<TranslateFunction> g_translate{nullptr};
} // namespace

void setTranslateFunction(TranslateFunction f)
{
    g_translate.store(f);
}

std::string translate(const char *context, const char *sourceText)
{
    // Loaded once into a local: a reset to null between test and call cannot make this call a null
    // pointer.
    if (const TranslateFunction f = g_translate.load())
        return f(context, sourceText);
    return sourceText;
}

bool translateFunctionSet()
{
    return g_translate.load() != nullptr;
}

std::string formatText(std::string_view textTemplate, std::initializer_list<std::string_view> args)
{
    std::string out;
    out.reserve(textTemplate.size());
    for (std::size_t i = 0; i < textTemplate.size(); ++i) {
        const char c = textTemplate[i];
        // One digit only: "%10" is argument 1 followed by "0".
        if (c == '%' && i + 1 < textTemplate.size() && textTemplate[i + 1] >= '1' && textTemplate[i + 1] <= '9') {
            const auto n = static_cast<std::size_t>(textTemplate[i + 1] - '1');
            if (n < args.size()) {
                // Appended to the output, which is not scanned again.
                out += *(args.begin() + n);
                ++i;
                continue;
            }
        }
        out += c;
    }
    return out;
}

} // namespace vantor
