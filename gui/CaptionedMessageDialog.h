// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "gui/DialogService.h"

#include <QDialog>
#include <QList>
#include <QRect>
#include <QSize>

class QCheckBox;
class QLabel;
class QPushButton;

namespace vantor {

// Placement of a message dialog whose buttons carry captions of their own
// and which has a check box above them:
// - each button is widened to its caption's width + 16 when that is more
//   than its width; the buttons stand side by side, 16 pixels apart, at the
//   first one's left and height; the dialog is widened to the last button's
//   right + 16 when needed;
// - the check box stands 60 pixels from the left and 10 pixels above the
//   buttons' former top, and spans to 16 pixels before the dialog's right
//   edge; the buttons move 30 pixels below its top (20 lower than before)
//   and the dialog grows by 20 pixels.
struct CaptionedLayoutInput {
    QSize dialog;
    QList<QRect> buttons;
    QList<int> captionWidths; // text width of each button's caption
    int checkBoxHeight = 17;
};
struct CaptionedLayout {
    QSize dialog;
    QList<QRect> buttons;
    QRect checkBox;

    bool operator==(const CaptionedLayout &) const = default;
};
CaptionedLayout captionedMessageLayout(const CaptionedLayoutInput &input);

// The result code such a dialog gives: the position of the pressed button
// (1, 2, ...), negative when the check box is checked, 0 when the dialog was
// closed otherwise.
int captionedResultCode(int pressedButton, bool checked);

// The dialog itself: icon, text, check box and buttons placed as above,
// centred on the screen; the first button has the focus, the last answers
// Escape.
class CaptionedMessageDialog : public QDialog
{
    Q_OBJECT
public:
    explicit CaptionedMessageDialog(const CheckedMessageRequest &request, QWidget *parent = nullptr);

    // The answer after exec(): the button (None when closed otherwise) and
    // the check box.
    CheckedAnswer answer() const;
    QCheckBox *checkBox() const { return m_checkBox; }
    const QList<QPushButton *> &buttons() const { return m_buttons; }
    int resultCode() const;

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    CheckedMessageRequest m_request;
    QCheckBox *m_checkBox = nullptr;
    QList<QPushButton *> m_buttons;
    int m_pressed = 0;
};

} // namespace vantor
