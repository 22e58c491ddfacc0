// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QUrl>

class QWidget;

namespace vantor {

class DialogService;
class ProgramLauncher;

// The suite's help is a folder of pages ("help/" beside the programs) with
// one anchor "context-N" per help context, each on the page of its topic.
// The page and anchor for a context: the first page of helpFolder
// (index.html first, then the others by name) that holds the anchor; when
// none does, the page holding fallbackContext, and when none holds that
// either, index.html at the anchor of fallbackContext.
QUrl helpPageFor(const QString &helpFolder, int context, int fallbackContext);
// The same with the context itself as fallback: index.html at its anchor.
inline QUrl helpPageFor(const QString &helpFolder, int context) { return helpPageFor(helpFolder, context, context); }

// F1 in window opens the help page of context from the help folder beside
// the programs (programFolder + "help/") through launcher; when that folder
// has no index page, the error "Help file '...index.html' not found.".
void addHelpKey(QWidget &window, int context, const QString &programFolder, ProgramLauncher &launcher,
                DialogService &dialogs);

} // namespace vantor
