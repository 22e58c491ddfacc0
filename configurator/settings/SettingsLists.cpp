// SPDX-License-Identifier: GPL-3.0-or-later
#include "configurator/settings/SettingsLists.h"

#include "core/Settings.h"
#include "platform/LocalPath.h"
#include "platform/Windows1252.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <algorithm>
#include <iterator>

namespace vantor {

namespace {

// Supplies the fixed choices of the settings window and the rules for turning a control's text or
// position into a stored value and back. Several lists are stored by position, so their order is
// part of the settings format, while hotkeys and character sets carry their own numbers and are
// searched by them. Lookups that find nothing fall back to a usable entry or text instead of
// failing. The port functions judge, report and step the text of one field.
constexpr std::uint32_t kShift = 0x2000;
constexpr std::uint32_t kCtrl = 0x4000;
constexpr std::uint32_t kAlt = 0x8000;
// Windows virtual-key codes.
constexpr std::uint32_t kVkF1 = 0x70;
constexpr std::uint32_t kVkPageUp = 0x21;
constexpr std::uint32_t kVkPageDown = 0x22;
constexpr std::uint32_t kVkEnd = 0x23;
constexpr std::uint32_t kVkHome = 0x24;
constexpr std::uint32_t kVkInsert = 0x2D;
constexpr std::uint32_t kVkDelete = 0x2E;

std::vector<HotkeyEntry> makeHotkeys()
{
    std::vector<HotkeyEntry> list;
    list.push_back({QStringLiteral(QT_TRANSLATE_NOOP("SettingsLists", "None")), 0});
    for (char c = 'A'; c <= 'Z'; ++c)
        list.push_back({QStringLiteral("Ctrl+") + QLatin1Char(c), kCtrl | std::uint32_t(c)});
    for (char c = 'A'; c <= 'Z'; ++c)
        list.push_back({QStringLiteral("Ctrl+Alt+") + QLatin1Char(c), kCtrl | kAlt | std::uint32_t(c)});
    auto functionKeys = [&list](const QString &prefix, std::uint32_t modifiers, int last) {
        for (int n = 1; n <= last; ++n)
            list.push_back({prefix + QStringLiteral("F%1").arg(n), modifiers | (kVkF1 + std::uint32_t(n - 1))});
    };
    functionKeys({}, 0, 11);
    functionKeys(QStringLiteral("Ctrl+"), kCtrl, 12);
    list.push_back({QStringLiteral("Ctrl+Insert"), kCtrl | kVkInsert});
    list.push_back({QStringLiteral("Ctrl+Delete"), kCtrl | kVkDelete});
    list.push_back({QStringLiteral("Ctrl+Page Up"), kCtrl | kVkPageUp});
    list.push_back({QStringLiteral("Ctrl+Page Down"), kCtrl | kVkPageDown});
    functionKeys(QStringLiteral("Shift+"), kShift, 11);
    functionKeys(QStringLiteral("Ctrl+Shift+"), kCtrl | kShift, 12);
    list.push_back({QStringLiteral("Alt+Insert"), kAlt | kVkInsert});
    list.push_back({QStringLiteral("Alt+Delete"), kAlt | kVkDelete});
    list.push_back({QStringLiteral("Alt+Home"), kAlt | kVkHome});
    list.push_back({QStringLiteral("Alt+End"), kAlt | kVkEnd});
    list.push_back({QStringLiteral("Alt+Page Up"), kAlt | kVkPageUp});
    list.push_back({QStringLiteral("Alt+Page Down"), kAlt | kVkPageDown});
    return list;
}

QStringList numbered(int from, int to)
{
    QStringList list;
    for (int i = from; i <= to; ++i)
        list << QString::number(i);
    return list;
}

} // namespace

const std::vector<HotkeyEntry> &hotkeyEntries()
{
    // Built on the first call and kept until the program ends, so references to the list and
    // positions in it stay valid.
    static const std::vector<HotkeyEntry> entries = makeHotkeys();
    return entries;
}

int hotkeyIndexOf(std::int32_t value)
{
    const auto &list = hotkeyEntries();
    // The stored number is signed and is compared as unsigned. A value that matches no entry, such
    // as a combination the list does not offer, is shown as "None".
    for (std::size_t i = 0; i < list.size(); ++i)
        if (list[i].value == static_cast<std::uint32_t>(value))
            return static_cast<int>(i);
    return 0;
}

QStringList multiStartDelayEntries()
{
    QStringList list;
    for (int i = 0; i <= 30; ++i)
        list << QCoreApplication::translate("SettingsLists", "%1 sec").arg(i);
    return list;
}

QStringList startupDelayEntries()
{
    static constexpr const char *kEntries[] = {
        QT_TRANSLATE_NOOP("SettingsLists", "0 sec"),   QT_TRANSLATE_NOOP("SettingsLists", "5 sec"),
        QT_TRANSLATE_NOOP("SettingsLists", "10 sec"),  QT_TRANSLATE_NOOP("SettingsLists", "15 sec"),
        QT_TRANSLATE_NOOP("SettingsLists", "20 sec"),  QT_TRANSLATE_NOOP("SettingsLists", "30 sec"),
        QT_TRANSLATE_NOOP("SettingsLists", "45 sec"),  QT_TRANSLATE_NOOP("SettingsLists", "1 min"),
        QT_TRANSLATE_NOOP("SettingsLists", "1.5 min"), QT_TRANSLATE_NOOP("SettingsLists", "2 min"),
        QT_TRANSLATE_NOOP("SettingsLists", "2.5 min"), QT_TRANSLATE_NOOP("SettingsLists", "3 min"),
        QT_TRANSLATE_NOOP("SettingsLists", "4 min"),   QT_TRANSLATE_NOOP("SettingsLists", "5 min")};
    QStringList list;
    for (const char *entry : kEntries)
        list << QCoreApplication::translate("SettingsLists", entry);
    return list;
}

QStringList proxyTypeEntries()
{
    return {QCoreApplication::translate("SettingsLists", "No Proxy (direct Internet connection)"),
            QCoreApplication::translate("SettingsLists", "Default Proxy (use web browser settings) "),
            QCoreApplication::translate("SettingsLists", "Named Proxy (use values provided below)")};
}

// The list starts at 2, so position and width differ by two: a width of 8 is at position 6.
QStringList tabWidthEntries() { return numbered(2, 32); }

QStringList menuFontSizeEntries()
{
    QStringList list;
    for (int size : kMenuFontPointSizes)
        list << QString::number(size);
    return list;
}

QStringList scalableFontSizeEntries()
{
    return {QStringLiteral("8"),  QStringLiteral("9"),  QStringLiteral("10"), QStringLiteral("11"),
            QStringLiteral("12"), QStringLiteral("14"), QStringLiteral("16"), QStringLiteral("18"),
            QStringLiteral("20"), QStringLiteral("22"), QStringLiteral("24"), QStringLiteral("26"),
            QStringLiteral("28"), QStringLiteral("36"), QStringLiteral("48"), QStringLiteral("72")};
}

QStringList doubleClickActionEntries(bool cygwinAvailable)
{
    QStringList list;
    for (const char *text : kDoubleClickActions)
        list << QString::fromLatin1(text);
    if (!cygwinAvailable)
        list.removeAll(QStringLiteral("start CygWin"));
    return list;
}

QString doubleClickActionCaption(const QString &action)
{
    static constexpr const char *kCaptions[] = {
        QT_TRANSLATE_NOOP("SettingsLists", "open Configuration window"),
        QT_TRANSLATE_NOOP("SettingsLists", "start Tera Term"),
        QT_TRANSLATE_NOOP("SettingsLists", "start last executed macro"),
        QT_TRANSLATE_NOOP("SettingsLists", "show desktop"),
        QT_TRANSLATE_NOOP("SettingsLists", "start screensaver"),
        QT_TRANSLATE_NOOP("SettingsLists", "lock the screen"),
        QT_TRANSLATE_NOOP("SettingsLists", "start CygWin"),
    };
    static_assert(std::size(kCaptions) == kDoubleClickActions.size());
    return QCoreApplication::translate("SettingsLists", action.toLatin1().constData());
}

// Leaving out actions shifts the positions of those behind them, so an action has to be found by
// its text in the list actually shown. An action that is not offered here selects the first entry.
int doubleClickActionIndexOf(const QStringList &entries, const QString &text)
{
    const int index = static_cast<int>(entries.indexOf(text));
    return index < 0 ? 0 : index;
}

QStringList highlighterElementEntries()
{
    return {QCoreApplication::translate("SettingsLists", "Reserved word"),
            QCoreApplication::translate("SettingsLists", "Identifier"),
            QCoreApplication::translate("SettingsLists", "String"),
            QCoreApplication::translate("SettingsLists", "WhiteSpace"),
            QCoreApplication::translate("SettingsLists", "Label"),
            QCoreApplication::translate("SettingsLists", "System variable"),
            QCoreApplication::translate("SettingsLists", "Comment"),
            QCoreApplication::translate("SettingsLists", "Operation"),
            QCoreApplication::translate("SettingsLists", "Vantor key word"),
            QCoreApplication::translate("SettingsLists", "Selected color foreground"),
            QCoreApplication::translate("SettingsLists", "Selected color background"),
            QCoreApplication::translate("SettingsLists", "Active line color"),
            QCoreApplication::translate("SettingsLists", "Background color")};
}

// The character sets' names as the lists show them, translated with the
// English name as the key ("DEFAULT_CHARSET" and "OEM/DOS" are Windows' own).
[[maybe_unused]] constexpr const char *kShownCharSetNames[] = {
    QT_TRANSLATE_NOOP("SettingsLists", "Western"),    QT_TRANSLATE_NOOP("SettingsLists", "Symbol"),
    QT_TRANSLATE_NOOP("SettingsLists", "Japanese"),   QT_TRANSLATE_NOOP("SettingsLists", "Hangeul"),
    QT_TRANSLATE_NOOP("SettingsLists", "Chinese_GB2312"), QT_TRANSLATE_NOOP("SettingsLists", "Chinese_BIG5"),
    QT_TRANSLATE_NOOP("SettingsLists", "Korean"),     QT_TRANSLATE_NOOP("SettingsLists", "Hebrew"),
    QT_TRANSLATE_NOOP("SettingsLists", "Arabic"),     QT_TRANSLATE_NOOP("SettingsLists", "Greek"),
    QT_TRANSLATE_NOOP("SettingsLists", "Turkish"),    QT_TRANSLATE_NOOP("SettingsLists", "Vietnamese"),
    QT_TRANSLATE_NOOP("SettingsLists", "Thai"),       QT_TRANSLATE_NOOP("SettingsLists", "Central European"),
    QT_TRANSLATE_NOOP("SettingsLists", "Cyrillic"),   QT_TRANSLATE_NOOP("SettingsLists", "Macintosh"),
    QT_TRANSLATE_NOOP("SettingsLists", "Baltic"),
};

const std::vector<CharSetEntry> &charSetEntries()
{
    // The order is the display order and not numeric, so entries are found by searching for their
    // number. Each number occurs once, though Hangeul (129) and Korean (130) share a sample text.
    // Western has to stay first, because charSetSample uses the front entry as its fallback.
    static const std::vector<CharSetEntry> entries = {
        {0, QStringLiteral("Western"), QStringLiteral("AaBbYyZz")},
        {1, QStringLiteral("DEFAULT_CHARSET"), QStringLiteral("AaBbYyZz")},
        {2, QStringLiteral("Symbol"), QStringLiteral("Symbol")},
        {128, QStringLiteral("Japanese"), QString::fromUtf8("Aa\u3042\u30a2\u4e9c\u5b87")},
        {129, QStringLiteral("Hangeul"), QString::fromUtf8("Aa\uac00\ub098\ub2e4")},
        {134, QStringLiteral("Chinese_GB2312"), QString::fromUtf8("Aa\u5fae\u8f6f\u4e2d\u6587")},
        {136, QStringLiteral("Chinese_BIG5"), QString::fromUtf8("Aa\u5fae\u8edf\u4e2d\u6587")},
        {255, QStringLiteral("OEM/DOS"), QStringLiteral("AaBbYyZz")},
        {130, QStringLiteral("Korean"), QString::fromUtf8("Aa\uac00\ub098\ub2e4")},
        {177, QStringLiteral("Hebrew"), QString::fromUtf8("Aa\u05d0\u05d1\u05d2")},
        {178, QStringLiteral("Arabic"), QString::fromUtf8("Aa\u0627\u0628\u062a")},
        {161, QStringLiteral("Greek"), QString::fromUtf8("Aa\u0391\u03b1\u0392\u03b2")},
        {162, QStringLiteral("Turkish"), QString::fromUtf8("Aa\u011e\u011f\u015e\u015f")},
        {163, QStringLiteral("Vietnamese"), QString::fromUtf8("Aa\u0102\u0103\u00c2\u00e2")},
        {222, QStringLiteral("Thai"), QString::fromUtf8("Aa\u0e01\u0e02\u0e04")},
        {238, QStringLiteral("Central European"), QString::fromUtf8("Aa\u00c1\u00e1\u00d4\u00f4")},
        {204, QStringLiteral("Cyrillic"), QString::fromUtf8("Aa\u0411\u0431\u0424\u0444")},
        {77, QStringLiteral("Macintosh"), QStringLiteral("AaBbYyZz")},
        {186, QStringLiteral("Baltic"), QString::fromUtf8("Aa\u0100\u0101\u0118\u0119")},
    };
    return entries;
}

QString charSetName(int charSet)
{
    for (const CharSetEntry &e : charSetEntries())
        if (e.charSet == charSet)
            return QCoreApplication::translate("SettingsLists", e.name.toLatin1().constData());
    return QCoreApplication::translate("SettingsLists", "Unknown charset %1").arg(charSet);
}

QString charSetSample(int charSet)
{
    for (const CharSetEntry &e : charSetEntries())
        if (e.charSet == charSet)
            return e.sample;
    return charSetEntries().front().sample;
}

std::optional<int> parsePort(const QString &text)
{
    // Ten digits always fit into the 64-bit conversion below, so that conversion cannot overflow.
    if (text.isEmpty() || text.size() > 10)
        return std::nullopt;
    // Only ASCII digits pass, which rules out signs, blanks and the digits of other scripts.
    // Leading zeros are accepted: "0080" gives 80, while "+80" and " 80" give nothing.
    for (QChar c : text)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return std::nullopt;
    const qlonglong port = text.toLongLong();
    if (port < 1 || port > 65535)
        return std::nullopt;
    return static_cast<int>(port);
}

QString invalidPortMessage(const QString &text)
{
    // The text as a Windows-1252 field holds it.
    return QCoreApplication::translate("SettingsLists",
                                       "Port number '%1' is invalid.\r\rEnter the number within the range 1-65535")
        .arg(fromWindows1252(toWindows1252(text)));
}

int steppedPort(const QString &text, int step)
{
    bool ok = false;
    // More lenient than parsePort: blanks around the number are ignored and a sign is accepted, so
    // the arrows can also start from text that parsePort refuses.
    const qlonglong number = text.trimmed().toLongLong(&ok);
    const qlonglong from = ok ? number : 0;
    // Text without a number counts as 0, so a step up gives 1, and a step down gives -1, which is
    // raised to 1. With 70000 in the field, a step down gives 69999, which is lowered to 65535.
    return static_cast<int>(std::clamp<qlonglong>(from + step, 1, 65535));
}

bool isValidExecutableField(const QString &path, const char *exeName)
{
    // The name rule works on local bytes, the form in which the settings store the path. The
    // callback turns them back into a QString for the file test, so a folder with the right name
    // is not accepted.
    return isValidExecutablePath(localPathBytes(path), exeName,
                                 [](const std::string &p) { return QFileInfo(pathFromLocalBytes(p)).isFile(); });
}

} // namespace vantor
