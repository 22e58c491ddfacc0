// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

namespace vantor {

// The core's texts shown to users go through translate(): the programs
// install a function behind it at start (gui/Translations); without one every
// text comes back unchanged. A translation comes back as UTF-8.
using TranslateFunction = std::string (*)(const char *context, const char *sourceText);
void setTranslateFunction(TranslateFunction f);
std::string translate(const char *context, const char *sourceText);

} // namespace vantor
