// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace vantor {

// The fixed lists of the settings window and the small rules its controls
// follow. Values are kept as stored; captions are the window's exact texts.

// One entry of the hotkey list: its caption (English; the list shows it
// translated in context "SettingsLists") and the stored "HotKeyValue"
// (the virtual-key code plus 0x2000 Shift, 0x4000 Ctrl, 0x8000 Alt).
struct HotkeyEntry {
    QString caption;
    std::uint32_t value;
};
// The 109 entries, "None" (0) first.
const std::vector<HotkeyEntry> &hotkeyEntries();
// Position of the first entry with value; 0 ("None") when there is none.
int hotkeyIndexOf(std::int32_t value);

// "0 sec" to "30 sec": the position is the seconds.
QStringList multiStartDelayEntries();
// "0 sec" ... "5 min", 14 entries: "StartupDelay" is the position.
QStringList startupDelayEntries();
// The three proxy kinds; "ProxyType" is the position.
QStringList proxyTypeEntries();
// "2" to "32".
QStringList tabWidthEntries();
// The menu font sizes "5" ... "36".
QStringList menuFontSizeEntries();
// The editor font sizes offered for a scalable font.
QStringList scalableFontSizeEntries();

// The double-click actions the tray launcher can take here, as stored:
// "start CygWin" only when CygWin can be started.
QStringList doubleClickActionEntries(bool cygwinAvailable);
// An action's caption in the list (translated; the stored text stays English).
QString doubleClickActionCaption(const QString &action);
// Exact comparison; 0 when the text is not in the list.
int doubleClickActionIndexOf(const QStringList &entries, const QString &text);

// The highlighter page's elements: the nine attributes, then the editor colours.
QStringList highlighterElementEntries();
enum HighlighterRow : int {
    WhiteSpaceRow = 3,
    AttributeRows = 9,
    SelectedForegroundRow = 9,
    SelectedBackgroundRow = 10,
    ActiveLineRow = 11,
    BackgroundRow = 12,
    HighlighterRowCount = 13,
};

// Character sets in their list order: the stored number, the name, a sample.
struct CharSetEntry {
    int charSet;
    QString name;
    QString sample;
};
const std::vector<CharSetEntry> &charSetEntries();
// The name of a character set number as the list shows it (translated),
// "Unknown charset %d" for others.
QString charSetName(int charSet);
// The sample text of a character set; the Western one for others.
QString charSetSample(int charSet);

// The port field: an integer from 1 to 65535 (blanks around it are no part
// of a number), else nothing.
std::optional<int> parsePort(const QString &text);
// The message shown when the field is left with anything else.
QString invalidPortMessage(const QString &text);
// The up-down arrows: one step from the field's number, kept within 1 to 65535;
// a field without a number starts from 1.
int steppedPort(const QString &text, int step);

// Whether a path names the executable the "(invalid)" marker wants: the file
// exists and the first occurrence of exeName (lower case) in the lower-cased
// path ends at the path's end.
bool isValidExecutableField(const QString &path, const char *exeName);

} // namespace vantor
