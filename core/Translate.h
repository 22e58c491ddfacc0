// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

// The core's texts in the user's language. The core has no Qt: the programs
// install a function at start that asks Qt's translators; without one every
// text is the English source text, unchanged. lupdate finds the calls by the
// name translate("Context", "text"); arguments are put into the translated
// template afterwards, so that each translated sentence stays whole.
namespace vantor {

using TranslateFunction = std::string (*)(const char *context, const char *sourceText);

// nullptr goes back to the English texts. The function returns UTF-8.
void setTranslateFunction(TranslateFunction f);
std::string translate(const char *context, const char *sourceText);
// Whether a function is set: a message of the core's Windows-1252 texts may
// then hold translated UTF-8 pieces (see platform/MessageBytes.h).
bool translateFunctionSet();

// The template with %1 ... %9 replaced by the arguments, in one pass (an
// argument holding "%2" stays as it is). A placeholder without an argument
// and every other "%" stay unchanged.
std::string formatText(std::string_view textTemplate, std::initializer_list<std::string_view> args);

} // namespace vantor

// Marks a text in a table for lupdate; the table keeps the English text and
// the place that shows it translates it. The same name as Qt's macro, which
// is the one lupdate knows, spelt exactly as Qt spells it so that either may
// come first.
#ifndef QT_TRANSLATE_NOOP
#define QT_TRANSLATE_NOOP(scope, x) x
#endif
