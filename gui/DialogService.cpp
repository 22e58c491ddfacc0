// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/DialogService.h"

#include "platform/MessageBytes.h"
#include "platform/Windows1252.h"

#include <QCoreApplication>

#include <algorithm>

namespace vantor {

namespace {
// Holds the parts of the dialog service that need no window: message texts, standard captions, the
// choice of default and escape buttons, and the placement of a box beside text. Core messages
// arrive as bytes and are decoded to Unicode before a file name is put in. message() fills a
// request and hands it to the virtual showMessage, which does the showing.
bool has(const std::vector<DialogButton> &buttons, DialogButton button)
{
    return std::find(buttons.begin(), buttons.end(), button) != buttons.end();
}
} // namespace

MessageText::MessageText(const std::string &windows1252)
    : m_text(fromMessageBytes(windows1252))
{
}

// A null pointer gives an empty text; building a string_view from null directly would be
// undefined.
MessageText::MessageText(const char *windows1252)
    : m_text(fromMessageBytes(windows1252 ? std::string_view(windows1252) : std::string_view()))
{
}

std::string MessageText::windows1252() const { return toWindows1252(m_text); }

QString withFileName(const std::function<std::string(const std::string &)> &build, const QString &name)
{
    // A control character no message holds stands for the name.
    static const std::string kStandIn = "\x1a";
    QString text = fromMessageBytes(build(kStandIn));
    // The name goes in after decoding, so it never passes through Windows-1252 and keeps
    // characters that code page lacks.
    text.replace(QChar(0x1a), name);
    return text;
}

FileMessage withFileName(const std::function<TreeFileMessage(const std::string &)> &build, const QString &name)
{
    FileMessage out;
    // The builder runs once, before this call returns, so the kind is set from the same message as
    // the text.
    out.text = withFileName(
        [&](const std::string &standIn) {
            const TreeFileMessage m = build(standIn);
            out.kind = m.kind;
            return m.text;
        },
        name);
    return out;
}

MessageText unstorableTextMessage(const QString &text)
{
    const QString characters = unstorableCharacters(text);
    if (characters.isEmpty())
        return {};
    QStringList each;
    for (qsizetype i = 0; i < characters.size(); ++i) {
        // A character beyond U+FFFF takes two UTF-16 units; both are kept together and the index
        // skips the second, so it is listed once.
        const bool pair = characters[i].isHighSurrogate() && i + 1 < characters.size();
        each << characters.mid(i, pair ? 2 : 1);
        i += pair ? 1 : 0;
    }
    return QCoreApplication::translate("DialogText", "A Vantor file cannot store these characters: %1\rReplace them and try again.")
        .arg(each.join(QLatin1Char(' ')));
}

std::string standardCaption(MessageIcon icon)
{
    switch (icon) {
    case MessageIcon::Error:
        return QT_TRANSLATE_NOOP("DialogText", "Error");
    case MessageIcon::Warning:
        return QT_TRANSLATE_NOOP("DialogText", "Warning");
    case MessageIcon::Information:
        return QT_TRANSLATE_NOOP("DialogText", "Information");
    case MessageIcon::Confirmation:
        return QT_TRANSLATE_NOOP("DialogText", "Confirm");
    }
    return {};
}

DialogButton defaultButtonOf(const std::vector<DialogButton> &buttons)
{
    for (DialogButton b : {DialogButton::OK, DialogButton::Yes, DialogButton::Retry}) {
        if (has(buttons, b))
            return b;
    }
    return buttons.empty() ? DialogButton::None : buttons.front();
}

// Yes and No give No; a lone Close gives Close; Abort and Ignore give None.
DialogButton escapeButtonOf(const std::vector<DialogButton> &buttons)
{
    for (DialogButton b : {DialogButton::Cancel, DialogButton::No, DialogButton::OK}) {
        if (has(buttons, b))
            return b;
    }
    return buttons.size() == 1 ? buttons.front() : DialogButton::None;
}

// Example: an editor at left 100, top 0, 800 by 600, and a box 300 by 150. Text at x 700 is held
// to 100 + 800 - 300 = 600. A line from 400 to 420 ends below 400, two thirds of the height, so
// the box goes above it at 400 - 150 - 4 = 246.
QPoint placeNearText(const TextAnchor &anchor, QSize windowSize)
{
    const QRect &editor = anchor.editor;
    int left = 0;
    if (windowSize.width() >= editor.width())
        left = editor.left() + (editor.width() - windowSize.width()) / 2;
    else
        left = std::min(anchor.x, editor.left() + editor.width() - windowSize.width());
    const int top = anchor.lineBottom > editor.top() + editor.height() * 2 / 3
        ? anchor.lineTop - windowSize.height() - 4
        : anchor.lineBottom + 4;
    return {left, top};
}

DialogButton DialogService::message(MessageIcon icon, const MessageText &text,
                                    const std::vector<DialogButton> &buttons)
{
    MessageRequest request;
    request.icon = icon;
    request.caption = standardCaption(icon);
    request.text = text;
    request.buttons = buttons;
    return showMessage(request);
}

// Pure virtual in the header, so a derived class must still override it; this body runs only when
// called by its qualified name.
bool DialogService::print(QPrinter &, const PrintRequest &) { return false; }

bool DialogService::printPreview(QPrinter &, const PrintRequest &, const std::function<void(QPrinter &)> &)
{
    return false;
}

bool DialogService::printerSetup(QPrinter &, const PrintRequest &) { return false; }

} // namespace vantor
