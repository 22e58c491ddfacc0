// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

#include <string>
#include <vector>

// Texts that several windows of the configuration utility show, and the
// bridge from translated text to the dialog fields that carry bytes.
namespace vantor {

// The bytes of a dialog's caption or button field for text: Windows-1252
// when every character fits (the English and German texts, byte for byte as
// before), else UTF-8, which the dialogs read back whole once the
// translations are loaded.
std::string dialogBytes(const QString &text);
std::vector<std::string> dialogBytes(const QStringList &texts);

// "Do you want to apply the changes made to  '<name>' ?", asked before the
// edits on the node pages are given up; name as the tree file holds it.
QString applyChangesQuestion(const std::string &nodeName);

// " Node last updated on <stamp>" in the status bar; stamp as the tree file
// holds it.
QString nodeUpdatedText(const std::string &stamp);

// "Cannot open file "<path>". <reason>" (or create), the reason the
// system's text for error.
enum class FileAction { Open, Create };
QString fileErrorMessage(FileAction action, const QString &path, int error);

// The file dialogs' filters of tree files and of macro files (both
// spellings of the extension: names on this system keep their case).
QStringList treeFileFilters();
QStringList macroFileFilters();

// "Help file '<file>' not found."
QString helpFileNotFound(const QString &file);

} // namespace vantor
