// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/DialogService.h"

#include <algorithm>

namespace vantor {

namespace {
bool has(const std::vector<DialogButton> &buttons, DialogButton button)
{
    return std::find(buttons.begin(), buttons.end(), button) != buttons.end();
}
} // namespace

std::string standardCaption(MessageIcon icon)
{
    switch (icon) {
    case MessageIcon::Error:
        return "Error";
    case MessageIcon::Warning:
        return "Warning";
    case MessageIcon::Information:
        return "Information";
    case MessageIcon::Confirmation:
        return "Confirm";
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

DialogButton escapeButtonOf(const std::vector<DialogButton> &buttons)
{
    for (DialogButton b : {DialogButton::Cancel, DialogButton::No, DialogButton::OK}) {
        if (has(buttons, b))
            return b;
    }
    return buttons.size() == 1 ? buttons.front() : DialogButton::None;
}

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

DialogButton DialogService::message(MessageIcon icon, const std::string &text,
                                    const std::vector<DialogButton> &buttons)
{
    MessageRequest request;
    request.icon = icon;
    request.caption = standardCaption(icon);
    request.text = text;
    request.buttons = buttons;
    return showMessage(request);
}

bool DialogService::print(QPrinter &, const PrintRequest &) { return false; }

bool DialogService::printPreview(QPrinter &, const PrintRequest &, const std::function<void(QPrinter &)> &)
{
    return false;
}

bool DialogService::printerSetup(QPrinter &, const PrintRequest &) { return false; }

} // namespace vantor
