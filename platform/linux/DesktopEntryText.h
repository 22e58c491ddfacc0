// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QLatin1String>
#include <QString>

namespace vantor::desktopentry {

// Texts of freedesktop desktop entries and of the files written in their
// style (mimeapps.list).

// One argument of an Exec line: "%" doubled so that it is not taken for a
// field code, and enclosed in double quotes (with \ before " ` $ and \) when
// it holds a blank or another character the Exec rules reserve.
QString execArgument(QString argument);
// The string escapes of a value (\\ \n \r \t), and their reading (also \s).
QString escapeValue(const QString &text);
QString unescapeValue(const QString &text);
// The value of `key` in `group` of a desktop entry style file, unescaped;
// null when absent. The first such line counts.
QString entryValue(const QByteArray &file, const QString &key,
                   QLatin1String group = QLatin1String("[Desktop Entry]"));

} // namespace vantor::desktopentry
