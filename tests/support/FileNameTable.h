// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QString>

namespace vantor::testsupport {

// Folder and file names that a file system allows and a Windows-1252 text
// cannot hold (or that quoting and "%" expansion would change): the rows of
// the tests that carry a file name through the suite.
struct AwkwardName {
    const char *row;
    QString folder;
    QString file;
};

inline QList<AwkwardName> awkwardNames()
{
    return {
        {"cyrillic", QStringLiteral("Проекты"), QStringLiteral("сеть.vxf")},
        {"cjk", QStringLiteral("プロジェクト"), QStringLiteral("網.vxf")},
        {"emoji", QStringLiteral("\U0001F332 trees"), QStringLiteral("\U0001F600.vxf")},
        {"blank", QStringLiteral("my trees"), QStringLiteral("lab one.vxf")},
        {"quotes", QStringLiteral("it's \"here\""), QStringLiteral("\"q\" 'a'.vxf")},
        {"percent", QStringLiteral("100%"), QStringLiteral("a%2Eb %s.vxf")},
    };
}

} // namespace vantor::testsupport
