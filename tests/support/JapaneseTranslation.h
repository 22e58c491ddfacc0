// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "gui/Translations.h"

#include <QLocale>

namespace vantor::testsupport {

// The suite's Japanese translation (from the build tree) for the lifetime of
// the object, then English again: the other tests of the process stay English.
class JapaneseTranslation
{
public:
    JapaneseTranslation() : m_loaded(installTranslations(QLocale(QLocale::Japanese, QLocale::Japan))) {}
    ~JapaneseTranslation() { installTranslations(QLocale::c()); }
    JapaneseTranslation(const JapaneseTranslation &) = delete;
    JapaneseTranslation &operator=(const JapaneseTranslation &) = delete;

    bool loaded() const { return m_loaded; }

private:
    bool m_loaded;
};

} // namespace vantor::testsupport
