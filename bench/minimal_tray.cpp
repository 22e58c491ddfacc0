// SPDX-License-Identifier: GPL-3.0-or-later
// The yardstick for the tray launcher's start-up: the least a Qt program
// does to show an icon in the tray. Prints "minimal: tray icon shown" to
// standard error at its first event-loop pass, as vantor does with
// VANTOR_TRACE set (bench/tray_startup.py compares the two).
//
// With a tree file named, it is also the floor of vantor's menu on that tree:
// it reads the file, walks its records by their lengths, takes the names of
// the first level and gives the icon a menu of them the way vantor's menu
// starts out (up to 1,000 items, else pages of 1,000 whose items are made
// when they open), then prints "minimal: menu ready".
//
//   bench_minimal_tray [FILE]
#include <QApplication>
#include <QFile>
#include <QMenu>
#include <QPixmap>
#include <QSystemTrayIcon>
#include <QTimer>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <vector>

namespace {

constexpr qsizetype kPage = 1000;

// Names of the first-level records; stops at the first record that does not fit.
QStringList firstLevelNames(const QByteArray &file)
{
    QStringList names;
    const auto *p = reinterpret_cast<const unsigned char *>(file.constData());
    const auto size = static_cast<std::size_t>(file.size());
    std::size_t pos = 5;
    const auto int32 = [&](std::int32_t &v) {
        if (size - pos < 4)
            return false;
        v = static_cast<std::int32_t>(std::uint32_t(p[pos]) | (std::uint32_t(p[pos + 1]) << 8)
                                      | (std::uint32_t(p[pos + 2]) << 16) | (std::uint32_t(p[pos + 3]) << 24));
        pos += 4;
        return true;
    };
    std::int32_t count = 0;
    if (size < 9 || std::memcmp(p, "VXF21", 5) != 0 || !int32(count))
        return names;
    for (std::int32_t r = 0; r < count; ++r) {
        std::int32_t level = 0;
        std::int32_t image = 0;
        if (!int32(level) || !int32(image) || pos >= size)
            break;
        ++pos; // flags
        for (int t = 0; t < 6; ++t) {
            std::int32_t length = 0;
            if (!int32(length) || length < 0 || static_cast<std::size_t>(length) > size - pos)
                return names;
            if (t == 0 && level == 1)
                names.append(QString::fromLatin1(file.constData() + pos, length));
            pos += static_cast<std::size_t>(length);
        }
    }
    return names;
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    QPixmap picture(32, 32);
    picture.fill(Qt::darkBlue);
    QSystemTrayIcon icon{QIcon(picture)};
    icon.setToolTip(QStringLiteral("minimal"));
    QMenu menu;
    QStringList names;
    if (argc > 1) {
        QFile file(QString::fromLocal8Bit(argv[1]));
        if (!file.open(QIODevice::ReadOnly)) {
            std::fprintf(stderr, "cannot read %s\n", argv[1]);
            return 1;
        }
        names = firstLevelNames(file.readAll());
        if (names.size() <= kPage) {
            for (const QString &name : names)
                menu.addAction(name);
        } else {
            for (qsizetype first = 0; first < names.size(); first += kPage) {
                const qsizetype last = std::min(first + kPage, names.size()) - 1;
                menu.addMenu(names.at(first) + QStringLiteral(" ... ") + names.at(last));
            }
        }
        icon.setContextMenu(&menu);
        std::fputs("minimal: menu ready\n", stderr);
    }
    icon.show();
    QTimer::singleShot(0, [] {
        std::fputs("minimal: tray icon shown\n", stderr);
        std::fflush(stderr);
    });
    return QApplication::exec();
}
