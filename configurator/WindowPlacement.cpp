// SPDX-License-Identifier: GPL-3.0-or-later
#include "configurator/WindowPlacement.h"

#include "platform/registry/RegistryStore.h"

#include <QRegularExpression>
#include <QString>
#include <QStringList>

#include <array>

namespace vantor {

namespace {

// Four fields split at commas and blanks; a missing or non-numeric field
// takes its fallback.
std::array<int, 4> splitFields(const std::string &text, const std::array<int, 4> &fallback)
{
    // Skipping empty parts makes a run of commas and blanks count as one separator, so "10, 20,30
    // 40" gives the four fields 10, 20, 30 and 40.
    static const QRegularExpression separators(QStringLiteral("[, ]"));
    const QStringList parts = QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()))
                                  .split(separators, Qt::SkipEmptyParts);
    std::array<int, 4> fields = fallback;
    // Parts after the fourth are ignored, and an empty text leaves all four fallbacks in place.
    for (int i = 0; i < 4 && i < parts.size(); ++i) {
        bool ok = false;
        const int value = parts.at(i).toInt(&ok);
        if (ok)
            fields[static_cast<std::size_t>(i)] = value;
    }
    return fields;
}

std::string number(int value) { return std::to_string(value); }

} // namespace

WindowShow windowShowOf(int showCmd)
{
    switch (showCmd) {
    case 2:
    case 6:
    case 7:
        return WindowShow::Minimized;
    case 3:
        return WindowShow::Maximized;
    default:
        return WindowShow::Normal;
    }
}

// Not an exact inverse of windowShowOf: a stored 7 reads as Minimized and goes back as 2, and a 9
// goes back as 1.
int showCmdOf(WindowShow show)
{
    switch (show) {
    case WindowShow::Minimized:
        return 2;
    case WindowShow::Maximized:
        return 3;
    case WindowShow::Normal:
        break;
    }
    return 1;
}

bool writeWindowPlacement(RegistryStore &store, const WindowPlacement &p)
{
    const std::string key = kPlacementKey;
    const auto put = [&](const char *name, const std::string &value) {
        return store.writeString(key, name, value) == RegStatus::Ok;
    };
    const std::string minMax = number(p.minX) + "," + number(p.minY) + "," + number(p.maxX) + "," + number(p.maxY);
    const std::string norm = number(p.left) + "," + number(p.top) + "," + number(p.right) + "," + number(p.bottom);
    // Each put stands left of the &&, so it runs even after an earlier one failed. One failed
    // write thus never keeps the later values from being stored, while the false result sticks.
    bool ok = put("Flags", number(p.flags));
    ok = put("ShowCmd", number(p.showCmd)) && ok;
    ok = put("PixelsPerInch", number(p.pixelsPerInch)) && ok;
    ok = put("Visible", p.visible ? "1" : "0") && ok;
    ok = put("MinMaxPos", minMax) && ok;
    ok = put("NormPos", norm) && ok;
    return ok;
}

std::optional<RestoredPlacement> readWindowPlacement(const RegistryStore &store, int currentDpi,
                                                     const QRect &current)
{
    const std::string key = kPlacementKey;
    if (store.keyExists(key) != RegStatus::Ok)
        return std::nullopt;
    std::string minMax;
    std::string norm;
    const bool hasMinMax = store.readString(key, "MinMaxPos", minMax) == RegStatus::Ok;
    const bool hasNorm = store.readString(key, "NormPos", norm) == RegStatus::Ok;
    // One of the two values is enough. With only "MinMaxPos" stored, norm stays empty and the
    // current geometry becomes the normal position.
    if (!hasMinMax && !hasNorm)
        return std::nullopt;
    std::string dpiText;
    if (store.readString(key, "PixelsPerInch", dpiText) != RegStatus::Ok)
        return std::nullopt;
    bool dpiOk = false;
    const int dpi = QString::fromLatin1(dpiText.c_str()).trimmed().toInt(&dpiOk);
    // The stored positions are pixels of the screen they were saved on, so they are used only at
    // the same DPI.
    if (!dpiOk || dpi != currentDpi)
        return std::nullopt;
    // The fallback right and bottom are exclusive like the stored ones. QRect::right() is one less
    // than left plus width: for left 100 and width 800 it gives 899, where 900 is needed.
    const std::array<int, 4> n = splitFields(
        norm, {current.left(), current.top(), current.left() + current.width(), current.top() + current.height()});
    // This tests the fields after the fallbacks are filled in: a stored "900" alone, with a
    // current geometry from 100 to 900, gives left 900 and right 900 and is refused.
    if (n[0] >= n[2])
        return std::nullopt;
    RestoredPlacement restored;
    // "100,50,900,650" becomes a rectangle at 100, 50 that is 800 wide and 600 high.
    restored.normal = QRect(n[0], n[1], n[2] - n[0], n[3] - n[1]);
    std::string showText;
    // A missing or non-numeric "ShowCmd" does not reject the placement; the window then opens as
    // Normal.
    int showCmd = 1;
    if (store.readString(key, "ShowCmd", showText) == RegStatus::Ok) {
        bool ok = false;
        const int value = QString::fromLatin1(showText.c_str()).trimmed().toInt(&ok);
        if (ok)
            showCmd = value;
    }
    restored.show = windowShowOf(showCmd);
    return restored;
}

} // namespace vantor
