// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/TreeFile.h"

#include <QFont>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

class QPrinter;

namespace vantor {

// The kinds of message box the suite shows; each has its icon and standard
// caption.
enum class MessageIcon { Error, Warning, Information, Confirmation };

enum class DialogButton {
    None,
    OK,
    Cancel,
    Yes,
    No,
    Abort,
    Retry,
    Ignore,
    All,
    NoToAll,
    YesToAll,
    Close,
};

// "Error", "Warning", "Information", "Confirm".
std::string standardCaption(MessageIcon icon);
// The button that Enter presses: OK, else Yes, else Retry, else the first.
DialogButton defaultButtonOf(const std::vector<DialogButton> &buttons);
// The answer when the box is closed or Escape is pressed: Cancel, else No,
// else OK, else the only button; None when there is no such button.
DialogButton escapeButtonOf(const std::vector<DialogButton> &buttons);

// A box that asks about a piece of text in an editor is placed beside that
// text so that the text stays visible. All in screen coordinates.
struct TextAnchor {
    QRect editor;       // the editor's client area
    int x = 0;          // the left edge of the text
    int lineTop = 0;    // the top of its line
    int lineBottom = 0; // the bottom of its line (top + line height)

    bool operator==(const TextAnchor &) const = default;
};

// Where a box of windowSize goes for anchor: horizontally centred over the
// editor when it is at least as wide, else from the text's left edge, moved
// left so that it does not pass the editor's right edge; vertically 4 pixels
// above the line when the line's bottom lies lower than two thirds of the
// editor's height, else 4 pixels below it.
QPoint placeNearText(const TextAnchor &anchor, QSize windowSize);

// The text of a message box: Windows-1252 bytes as the core builds its
// messages, or Unicode text, which a message naming a file needs (file names
// hold any character). Either way a single CR breaks a line.
class MessageText
{
public:
    MessageText() = default;
    MessageText(const std::string &windows1252);
    MessageText(const char *windows1252);
    MessageText(const QString &text) : m_text(text) {}

    const QString &text() const { return m_text; }
    bool empty() const { return m_text.isEmpty(); }
    // The text as Windows-1252 bytes; characters the code page lacks become "?".
    std::string windows1252() const;

    friend bool operator==(const MessageText &, const MessageText &) = default;

private:
    QString m_text;
};

// A core message (Windows-1252) that names a file: built with a stand-in
// where the name goes, which is then replaced by name as it is (any
// character). Each use is one place where a file's name meets a core text.
QString withFileName(const std::function<std::string(const std::string &)> &build, const QString &name);

// The warning for text that a tree file cannot hold (names, macros and
// popups are stored in Windows-1252): it names the characters, so that the
// user can replace them. Empty when text can be stored whole.
MessageText unstorableTextMessage(const QString &text);

// The same for the core's tree file messages: their kind, and their text
// with name in it as it is.
struct FileMessage {
    TreeFileMessageKind kind = TreeFileMessageKind::Error;
    QString text;
};
FileMessage withFileName(const std::function<TreeFileMessage(const std::string &)> &build, const QString &name);

// Caption empty: the icon's standard caption.
struct MessageRequest {
    MessageIcon icon = MessageIcon::Information;
    std::string caption;
    MessageText text;
    std::vector<DialogButton> buttons{DialogButton::OK};
    DialogButton defaultButton = DialogButton::None; // None: defaultButtonOf(buttons)
    // Captions that replace the standard ones of the first buttons, blanks
    // included; the buttons are widened to fit them.
    std::vector<std::string> buttonCaptions;
    // Set: the box is placed beside this text (placeNearText).
    std::optional<TextAnchor> nearText;

    bool operator==(const MessageRequest &) const = default;
};

struct InputRequest {
    std::string caption;
    std::string prompt;
    std::string defaultText;

    bool operator==(const InputRequest &) const = default;
};

// A file open or save dialog. Texts as above; paths are this system's paths.
struct FileRequest {
    std::string caption;
    // Qt name filters, each a description with its patterns in parentheses:
    // {"Tree files (*.vxf *.VXF)", "All files (*)"}. Empty: every file.
    QStringList nameFilters;
    int filterIndex = 1;          // the filter selected first, from 1
    std::string defaultExtension; // added to a name typed without one ("vxf")
    QString initialFolder;
    QString fileName;
    bool overwritePrompt = false; // save: ask before replacing a file

    bool operator==(const FileRequest &) const = default;
};

// Choosing a folder.
struct FolderRequest {
    std::string caption;
    QString initialFolder;

    bool operator==(const FolderRequest &) const = default;
};

struct FontRequest {
    std::string caption;
    QFont initialFont;

    bool operator==(const FontRequest &) const = default;
};

// Colours travel as the settings store them: 0x00BBGGRR (red in the low
// byte), the Windows COLORREF layout.
using RgbColor = std::uint32_t;
constexpr RgbColor rgbColor(std::uint8_t red, std::uint8_t green, std::uint8_t blue)
{
    return RgbColor(red) | (RgbColor(green) << 8) | (RgbColor(blue) << 16);
}
constexpr std::uint8_t colorRed(RgbColor color) { return std::uint8_t(color & 0xFF); }
constexpr std::uint8_t colorGreen(RgbColor color) { return std::uint8_t((color >> 8) & 0xFF); }
constexpr std::uint8_t colorBlue(RgbColor color) { return std::uint8_t((color >> 16) & 0xFF); }

struct ColorRequest {
    std::string caption;
    RgbColor initialColor = 0; // 0x00BBGGRR

    bool operator==(const ColorRequest &) const = default;
};

// A message box with a check box under the text ("Do not ask again").
struct CheckedMessageRequest {
    MessageRequest message;
    std::string checkText;  // the check box's label
    bool checked = false;   // its state when the box opens

    bool operator==(const CheckedMessageRequest &) const = default;
};

struct CheckedAnswer {
    DialogButton button = DialogButton::None;
    bool checked = false;

    bool operator==(const CheckedAnswer &) const = default;
};

// Printing: the caller owns the printer (a QsciPrinter for editor text) and
// paints the pages itself.
struct PrintRequest {
    std::string caption;

    bool operator==(const PrintRequest &) const = default;
};

// Every modal question the suite asks the user goes through this service, so
// that tests can script the answers and read what was shown.
class DialogService
{
public:
    virtual ~DialogService() = default;

    // Shows a message box and returns the button chosen (the escape button
    // when the box was closed).
    virtual DialogButton showMessage(const MessageRequest &request) = 0;
    // The text entered (Windows-1252), or nothing when cancelled.
    virtual std::optional<std::string> inputBox(const InputRequest &request) = 0;
    // The chosen file, or nothing when cancelled.
    virtual std::optional<QString> openFile(const FileRequest &request) = 0;
    virtual std::optional<QString> saveFile(const FileRequest &request) = 0;
    // The chosen folder, or nothing when cancelled.
    virtual std::optional<QString> chooseFolder(const FolderRequest &request) = 0;
    // The chosen font, or nothing when cancelled.
    virtual std::optional<QFont> chooseFont(const FontRequest &request) = 0;
    // The chosen colour (0x00BBGGRR), or nothing when cancelled.
    virtual std::optional<RgbColor> chooseColor(const ColorRequest &request) = 0;
    // A message box with a check box: the button chosen (the escape button
    // when the box was closed) and the check box's state at that moment.
    virtual CheckedAnswer showCheckedMessage(const CheckedMessageRequest &request) = 0;
    // The print dialog for `printer`: true when the user chose to print, the
    // printer then set up as chosen; the caller prints the pages.
    virtual bool print(QPrinter &printer, const PrintRequest &request) = 0;
    // The print preview of `printer`: `paint` draws the pages whenever the
    // preview needs them (printing from the preview prints through it too).
    // True when the user printed from the preview.
    virtual bool printPreview(QPrinter &printer, const PrintRequest &request,
                              const std::function<void(QPrinter &)> &paint) = 0;
    // The printer set-up (paper, orientation, margins) of `printer`: true
    // when the user accepted it, the printer then set up as chosen.
    virtual bool printerSetup(QPrinter &printer, const PrintRequest &request) = 0;

    // Shorthand for showMessage with the standard caption.
    DialogButton message(MessageIcon icon, const MessageText &text,
                         const std::vector<DialogButton> &buttons = {DialogButton::OK});
    void error(const MessageText &text) { message(MessageIcon::Error, text); }
    void warning(const MessageText &text) { message(MessageIcon::Warning, text); }
    void information(const MessageText &text) { message(MessageIcon::Information, text); }
    // A tree file message: a warning box or an error box. (A balloon kind
    // shows as an error box here; only the tray launcher has balloons.)
    void fileMessage(const FileMessage &m)
    {
        message(m.kind == TreeFileMessageKind::Warning ? MessageIcon::Warning : MessageIcon::Error, m.text);
    }
};

} // namespace vantor
