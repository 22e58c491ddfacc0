// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/CaptionedMessageDialog.h"

#include "gui/QtDialogService.h"
#include "platform/Windows1252.h"

#include <QApplication>
#include <QCheckBox>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QStyle>

#include <algorithm>

namespace vantor {

namespace {

// Builds a message box by hand, without a Qt layout. The constructor measures the text and
// captions, arranges icon, text and buttons as if there were no check box, and passes the button
// rectangles to captionedMessageLayout, which widens them and makes room for the check box. A
// click records the button's position in m_pressed and closes the dialog. answer() and
// resultCode() combine that position with the check box's state, so they are meant to be read
// after exec() returns.
constexpr int kGap = 16;
constexpr int kCheckBoxLeft = 60;
constexpr int kCheckBoxAbove = 10;
constexpr int kButtonsBelowCheckBox = 30;
constexpr int kGrowth = 20;

} // namespace

// Works on numbers alone, no widgets. Example: a dialog 198 wide has two buttons 75 wide at x 16
// and 107, with captions 90 and 40 wide. The first button grows to 106, the second moves to 138
// and ends at 213, so the dialog becomes 229 wide and the check box 229 - 16 - 60 = 153.
CaptionedLayout captionedMessageLayout(const CaptionedLayoutInput &input)
{
    CaptionedLayout out;
    out.dialog = input.dialog;
    // Without buttons there is no former top to measure from: the size comes back unchanged and
    // the check box rectangle stays null.
    if (input.buttons.isEmpty())
        return out;
    const QRect first = input.buttons.first();
    const int formerTop = first.top();
    const int checkTop = formerTop - kCheckBoxAbove;
    const int buttonTop = checkTop + kButtonsBelowCheckBox;
    int x = first.left();
    for (int i = 0; i < input.buttons.size(); ++i) {
        const QRect b = input.buttons[i];
        int width = b.width();
        if (i < input.captionWidths.size() && input.captionWidths[i] + kGap > width)
            width = input.captionWidths[i] + kGap;
        out.buttons.append(QRect(x, buttonTop, width, first.height()));
        x += width + kGap;
    }
    // Left plus width, because QRect::right() is one pixel less for historical reasons.
    const int lastRight = out.buttons.last().left() + out.buttons.last().width();
    if (lastRight + kGap > out.dialog.width())
        out.dialog.setWidth(lastRight + kGap);
    // The buttons moved down by 30 - 10 = 20, so growing by the same amount keeps the margin below
    // them.
    out.dialog.setHeight(out.dialog.height() + kGrowth);
    out.checkBox = QRect(kCheckBoxLeft, checkTop, out.dialog.width() - kGap - kCheckBoxLeft, input.checkBoxHeight);
    return out;
}

// A closed dialog gives 0 whether checked or not, since 0 has no negative; button 2 gives 2 or -2.
int captionedResultCode(int pressedButton, bool checked)
{
    return checked ? -pressedButton : pressedButton;
}

CaptionedMessageDialog::CaptionedMessageDialog(const CheckedMessageRequest &request, QWidget *parent)
    : QDialog(parent)
    , m_request(request)
{
    const MessageRequest &m = request.message;
    setWindowTitle(dialogText(m.caption.empty() ? standardCaption(m.icon) : m.caption));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);

    // A message box's standard arrangement: icon, text, buttons centred below.
    const int iconSize = style()->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, this);
    QStyle::StandardPixmap pixmap = QStyle::SP_MessageBoxInformation;
    switch (m.icon) {
    case MessageIcon::Error: pixmap = QStyle::SP_MessageBoxCritical; break;
    case MessageIcon::Warning: pixmap = QStyle::SP_MessageBoxWarning; break;
    case MessageIcon::Information: pixmap = QStyle::SP_MessageBoxInformation; break;
    case MessageIcon::Confirmation: pixmap = QStyle::SP_MessageBoxQuestion; break;
    }
    auto *icon = new QLabel(this);
    icon->setPixmap(style()->standardIcon(pixmap, nullptr, this).pixmap(iconSize, iconSize));
    icon->setGeometry(kGap, kGap, iconSize, iconSize);

    auto *text = new QLabel(this);
    text->setTextFormat(Qt::PlainText);
    text->setText(displayText(m.text));
    const QFontMetrics fm(font());
    const QRect textRect = fm.boundingRect(QRect(0, 0, 600, 2000), Qt::TextWordWrap, text->text());
    text->setWordWrap(true);
    text->setGeometry(kCheckBoxLeft, kGap, textRect.width() + 4, textRect.height());

    const int buttonHeight = std::max(25, fm.height() + 10);
    const int buttonWidth = 75;
    const int count = static_cast<int>(m.buttons.size());
    int width = std::max(kCheckBoxLeft + textRect.width() + kGap, count * (buttonWidth + kGap) + kGap);
    // The buttons' top before the check box is added, one gap below the taller of icon and text.
    // The check box later lands 10 above it, which leaves 6 pixels under the text or icon.
    const int top = std::max(kGap + iconSize, kGap + textRect.height()) + kGap;
    CaptionedLayoutInput input;
    int x = (width - (count * buttonWidth + (count - 1) * kGap)) / 2;
    for (int i = 0; i < count; ++i) {
        QString caption = i < static_cast<int>(m.buttonCaptions.size())
            ? dialogText(m.buttonCaptions[static_cast<std::size_t>(i)])
            : QString::fromStdString(standardCaption(MessageIcon::Information)); // replaced below
        if (i >= static_cast<int>(m.buttonCaptions.size())) {
            switch (m.buttons[static_cast<std::size_t>(i)]) {
            case DialogButton::Cancel: caption = tr("Cancel"); break;
            case DialogButton::Yes: caption = tr("&Yes"); break;
            case DialogButton::No: caption = tr("&No"); break;
            case DialogButton::Close: caption = tr("Close"); break;
            default: caption = tr("OK"); break;
            }
        }
        auto *button = new QPushButton(caption, this);
        // An auto-default button would become the default on getting the focus; without this,
        // Enter would no longer stay with the first button.
        button->setAutoDefault(false);
        // Counted from 1 so that 0 in m_pressed can mean that no button was pressed. Captured by
        // value, as the loop variable is gone when the click comes.
        const int index = i + 1;
        connect(button, &QPushButton::clicked, this, [this, index] {
            m_pressed = index;
            accept();
        });
        m_buttons.append(button);
        input.buttons.append(QRect(x, top, buttonWidth, buttonHeight));
        input.captionWidths.append(fm.horizontalAdvance(caption));
        x += buttonWidth + kGap;
    }
    input.dialog = QSize(width, top + buttonHeight + kGap);
    m_checkBox = new QCheckBox(dialogText(request.checkText), this);
    m_checkBox->setChecked(request.checked);
    input.checkBoxHeight = std::max(17, m_checkBox->sizeHint().height());
    const CaptionedLayout layout = captionedMessageLayout(input);
    for (int i = 0; i < m_buttons.size(); ++i)
        m_buttons[i]->setGeometry(layout.buttons[i]);
    m_checkBox->setGeometry(layout.checkBox);
    setFixedSize(layout.dialog);
    if (!m_buttons.isEmpty()) {
        m_buttons.first()->setDefault(true);
        m_buttons.first()->setFocus();
    }
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - QPoint(layout.dialog.width() / 2, layout.dialog.height() / 2));
}

void CaptionedMessageDialog::keyPressEvent(QKeyEvent *event)
{
    // Escape presses the last button rather than closing the dialog.
    if (event->key() == Qt::Key_Escape && !m_buttons.isEmpty()) {
        // Goes through the clicked handler, so with three buttons Escape records 3 and accepts.
        // QDialog's own handling would reject and leave m_pressed at 0.
        m_buttons.last()->click();
        return;
    }
    QDialog::keyPressEvent(event);
}

CheckedAnswer CaptionedMessageDialog::answer() const
{
    CheckedAnswer out;
    if (m_pressed > 0 && m_pressed <= static_cast<int>(m_request.message.buttons.size()))
        out.button = m_request.message.buttons[static_cast<std::size_t>(m_pressed - 1)];
    out.checked = m_checkBox->isChecked();
    return out;
}

int CaptionedMessageDialog::resultCode() const
{
    return captionedResultCode(m_pressed, m_checkBox->isChecked());
}

} // namespace vantor
