// SPDX-License-Identifier: GPL-3.0-or-later
// The yardstick for the tray launcher's start-up: the least a Qt program
// does to show an icon in the tray. Prints "minimal: tray icon shown" to
// standard error at its first event-loop pass, as vantor does with
// its diagnostics on (QT_LOGGING_RULES=vantor.*.debug=true;
// bench/tray_startup.py compares the two).
#include <QApplication>
#include <QPixmap>
#include <QSystemTrayIcon>
#include <QTimer>

#include <cstdio>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    QPixmap picture(32, 32);
    picture.fill(Qt::darkBlue);
    QSystemTrayIcon icon{QIcon(picture)};
    icon.setToolTip(QStringLiteral("minimal"));
    icon.show();
    QTimer::singleShot(0, [] {
        std::fputs("minimal: tray icon shown\n", stderr);
        std::fflush(stderr);
    });
    return QApplication::exec();
}
