// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLocale>
#include <QString>
#include <QStringList>

namespace vantor {

// The folders the suite's translations (vantor_ja.qm, ...) are looked for
// in, in this order: "translations" beside the program (Windows, and the
// installed Linux program folder, which links it to share/vantor), then,
// for programs run inside the build tree, the build tree's.
QStringList suiteTranslationFolders();

// Loads the suite's translation and Qt's own (standard dialogs and buttons)
// for `locale`, the desktop's language by default (LANG, LC_ALL,
// LC_MESSAGES; Windows: the user's display language), installs them into
// the application when there is one and behind vantor::translate() for the
// core's texts. The C locale and a language without a translation load
// nothing: every text stays English. A second call replaces the first's
// translations. Returns whether the suite's translation was loaded.
// Programs call it right after making their application object.
bool installTranslations(const QLocale &locale = QLocale::system());

// The suite's loaded translation of `sourceText` in `context`, or an empty
// string without one (the core's hook; also for programs without an
// application object).
QString suiteTranslation(const char *context, const char *sourceText);

} // namespace vantor
