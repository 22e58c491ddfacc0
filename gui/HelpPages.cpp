// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/HelpPages.h"

#include "gui/DialogService.h"
#include "platform/ProgramLauncher.h"
#include "platform/Windows1252.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QKeySequence>
#include <QShortcut>
#include <QStringList>
#include <QWidget>

namespace vantor {

namespace {

// Turns a help context number into a local file URL and binds F1 to open it. The key handler
// checks that the index page exists, then helpPageFor lists the folder and pageWithAnchor reads
// page after page until one holds the anchor. Nothing is cached, so each key press searches the
// files again.
constexpr const char *kIndexPage = "index.html";
// Help pages larger than this are not the small pages we ship.
constexpr qint64 kMaxPageSize = 4 * 1024 * 1024;

QString fragmentOf(int context) { return QStringLiteral("context-%1").arg(context); }

// The page of dir that holds the anchor of context, empty when none does.
QString pageWithAnchor(const QDir &dir, const QStringList &pages, int context)
{
    // Plain byte search: the closing quote keeps context 1 from matching id="context-12".
    const QByteArray anchor = QStringLiteral("id=\"%1\"").arg(fragmentOf(context)).toLatin1();
    for (const QString &page : pages) {
        QFile file(dir.filePath(page));
        if (!file.open(QIODevice::ReadOnly) || file.size() > kMaxPageSize)
            continue;
        if (file.readAll().contains(anchor))
            return page;
    }
    return {};
}

} // namespace

QUrl helpPageFor(const QString &helpFolder, int context, int fallbackContext)
{
    const QDir dir(helpFolder);
    QStringList pages = dir.entryList({QStringLiteral("*.html")}, QDir::Files, QDir::Name);
    const QString index = QString::fromLatin1(kIndexPage);
    // Taken out and put in front, the index is searched first and only once; if the folder lacks
    // it, opening it fails and the search goes on.
    pages.removeAll(index);
    pages.prepend(index);
    int target = context;
    QString page = pageWithAnchor(dir, pages, context);
    if (page.isEmpty() && fallbackContext != context) {
        target = fallbackContext;
        page = pageWithAnchor(dir, pages, fallbackContext);
    }
    // With context 40 on no page and fallback 3 on setup.html, the result is setup.html#context-3.
    QUrl url = QUrl::fromLocalFile(dir.filePath(page.isEmpty() ? index : page));
    url.setFragment(fragmentOf(target));
    return url;
}

void addHelpKey(QWidget &window, int context, const QString &programFolder, ProgramLauncher &launcher,
                DialogService &dialogs)
{
    auto *key = new QShortcut(QKeySequence(Qt::Key_F1), &window);
    // launcher and dialogs are held by reference and must outlive window, whose destruction ends
    // the connection.
    QObject::connect(key, &QShortcut::activated, &window, [context, programFolder, &launcher, &dialogs] {
        const QString helpFolder = programFolder + QStringLiteral("help/");
        const QString index = helpFolder + QLatin1String(kIndexPage);
        if (!QFileInfo(index).isFile()) {
            dialogs.error(QCoreApplication::translate("HelpPages", "Help file '%1' not found.").arg(index));
            return;
        }
        launcher.open(helpPageFor(helpFolder, context).toString());
    });
}

} // namespace vantor
