// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/FontFamilies.h"
#include "platform/IconTitleFont.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QGuiApplication>

#include <algorithm>

namespace vantor {

namespace {

bool haveGui() { return qobject_cast<QGuiApplication *>(QCoreApplication::instance()) != nullptr; }

} // namespace

QString plainFontFamily(const QString &family)
{
    // Qt writes "Family [Foundry]"; a family name itself never ends in "]"
    // after a " [".
    if (family.endsWith(QLatin1Char(']'))) {
        const qsizetype open = family.lastIndexOf(QLatin1String(" ["));
        if (open > 0)
            return family.left(open);
    }
    return family;
}

QStringList installedFontFamilies()
{
    if (!haveGui())
        return {};
    QStringList families;
    for (const QString &family : QFontDatabase::families())
        families << plainFontFamily(family);
    std::sort(families.begin(), families.end(), [](const QString &a, const QString &b) {
        const int folded = a.compare(b, Qt::CaseInsensitive);
        return folded != 0 ? folded < 0 : a < b;
    });
    families.erase(std::unique(families.begin(), families.end()), families.end());
    return families;
}

bool isInstalledFontFamily(const QString &name)
{
    if (name.isEmpty() || !haveGui())
        return false;
    if (installedFontFamilies().contains(name))
        return true;
    // Another name of an installed family: Qt knows it as an alias and
    // resolves it to the family's own name.
    if (!QFontDatabase::hasFamily(name))
        return false;
    QFont font(name);
    font.setStyleStrategy(QFont::NoFontMerging);
    return !QFontInfo(font).family().isEmpty();
}

QString desktopFontFamily()
{
    if (!haveGui())
        return {};
    const QFont title = iconTitleFont();
    const QStringList installed = installedFontFamilies();
    if (installed.contains(title.family()))
        return title.family();
    return plainFontFamily(QFontInfo(title).family());
}

} // namespace vantor
