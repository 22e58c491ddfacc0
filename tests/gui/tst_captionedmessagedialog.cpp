// SPDX-License-Identifier: GPL-3.0-or-later
// The message dialog with buttons of its own captions and a check box: its
// placement rules as a table, and the dialog driven by keys and clicks.
#include "gui/CaptionedMessageDialog.h"

#include <QCheckBox>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

using namespace vantor;

namespace {

// Checks the message dialog at three levels: the pure placement function, the pure result code,
// and the real dialog run with exec(). The first two are driven by tables of numbers. The dialog
// tests share the request built here, with two buttons and a ticked check box, and end the dialog
// by Escape, by a click or by reject(). They then read the answer and the result code, which
// combine the button with the state of the check box.
CheckedMessageRequest reminder()
{
    CheckedMessageRequest r;
    r.message.icon = MessageIcon::Warning;
    r.message.caption = "Vantor Upgrade Reminder";
    r.message.text = "You are using OLD version of Vantor that has reached the End of Development and Support.\r\n"
                     "Please consider upgrading to the latest version.";
    // Buttons and captions belong together by position: the first caption answers OK, the second
    // Cancel.
    r.message.buttons = {DialogButton::OK, DialogButton::Cancel};
    r.message.buttonCaptions = {" Tell me about new Vantor Editions and how to get them ", " Close "};
    r.checkText = "Remind me again later";
    r.checked = true;
    return r;
}

} // namespace

class TestCaptionedMessageDialog : public QObject
{
    Q_OBJECT
private slots:
    // A button grows to its caption width plus 16 if that exceeds its 75, and the next one starts
    // 16 after it. The check box runs from 60 to 16 before the dialog's right edge, and the height
    // grows by the 20 the buttons move down.
    void layout_data()
    {
        QTest::addColumn<QSize>("dialog");
        QTest::addColumn<QList<int>>("captionWidths");
        QTest::addColumn<QList<QRect>>("buttons");
        QTest::addColumn<QRect>("checkBox");
        QTest::addColumn<QSize>("grown");
        // Two 75 x 25 buttons at 100 and 191, top 80, in a 400 x 120 dialog:
        // the check box goes to 70, the buttons 30 below it, to 100.
        QTest::addRow("captions fit") << QSize(400, 120) << QList<int>{40, 30}
                                      << QList<QRect>{QRect(100, 100, 75, 25), QRect(191, 100, 75, 25)}
                                      << QRect(60, 70, 324, 17) << QSize(400, 140);
        // 300 + 16 makes the first button 316 wide, so the second starts at 100 + 316 + 16 = 432.
        // It ends at 507, and with the margin of 16 the dialog grows to 523; the check box gets
        // 523 - 16 - 60 = 447.
        QTest::addRow("first widened") << QSize(400, 120) << QList<int>{300, 30}
                                       << QList<QRect>{QRect(100, 100, 316, 25), QRect(432, 100, 75, 25)}
                                       << QRect(60, 70, 447, 17) << QSize(523, 140);
        // The second button ends at 232 + 86 = 318, and 334 with the margin is below 400, so the
        // dialog keeps its width.
        QTest::addRow("both widened") << QSize(400, 120) << QList<int>{100, 70}
                                      << QList<QRect>{QRect(100, 100, 116, 25), QRect(232, 100, 86, 25)}
                                      << QRect(60, 70, 324, 17) << QSize(400, 140);
        // 59 + 16 is exactly 75, the largest caption that leaves the button as it is.
        QTest::addRow("exactly the width") << QSize(400, 120) << QList<int>{59, 59}
                                           << QList<QRect>{QRect(100, 100, 75, 25), QRect(191, 100, 75, 25)}
                                           << QRect(60, 70, 324, 17) << QSize(400, 140);
    }
    void layout()
    {
        QFETCH(QSize, dialog);
        QFETCH(QList<int>, captionWidths);
        QFETCH(QList<QRect>, buttons);
        QFETCH(QRect, checkBox);
        QFETCH(QSize, grown);
        CaptionedLayoutInput in;
        in.dialog = dialog;
        in.buttons = {QRect(100, 80, 75, 25), QRect(191, 80, 75, 25)};
        in.captionWidths = captionWidths;
        const CaptionedLayout out = captionedMessageLayout(in);
        QCOMPARE(out.buttons, buttons);
        QCOMPARE(out.checkBox, checkBox);
        QCOMPARE(out.dialog, grown);
    }

    // The code is the button's position counted from 1, negated when the box is checked. Closing
    // gives 0, which has no sign, so the check mark is lost.
    void resultCode_data()
    {
        QTest::addColumn<int>("pressed");
        QTest::addColumn<bool>("checked");
        QTest::addColumn<int>("code");
        QTest::addRow("first, checked") << 1 << true << -1;
        QTest::addRow("second, cleared") << 2 << false << 2;
        QTest::addRow("closed, checked") << 0 << true << 0;
    }
    void resultCode()
    {
        QFETCH(int, pressed);
        QFETCH(bool, checked);
        QFETCH(int, code);
        QCOMPARE(captionedResultCode(pressed, checked), code);
    }

    void dialogCaptionsAndKeys()
    {
        CaptionedMessageDialog dialog(reminder());
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Vantor Upgrade Reminder"));
        QCOMPARE(dialog.buttons().size(), 2);
        QCOMPARE(dialog.buttons()[0]->text(), QStringLiteral(" Tell me about new Vantor Editions and how to get them "));
        QCOMPARE(dialog.buttons()[1]->text(), QStringLiteral(" Close "));
        QCOMPARE(dialog.checkBox()->text(), QStringLiteral("Remind me again later"));
        QVERIFY(dialog.checkBox()->isChecked());
        // The placement rules hold for the real widgets.
        const QRect first = dialog.buttons()[0]->geometry();
        const QRect second = dialog.buttons()[1]->geometry();
        QCOMPARE(second.left(), first.left() + first.width() + 16);
        QCOMPARE(second.top(), first.top());
        // The caption's width depends on the font, so the real button is checked against a lower
        // bound and not a fixed number.
        QVERIFY(first.width() >= dialog.buttons()[0]->fontMetrics().horizontalAdvance(dialog.buttons()[0]->text()) + 16);
        QCOMPARE(dialog.checkBox()->geometry().left(), 60);
        QCOMPARE(first.top(), dialog.checkBox()->geometry().top() + 30);
        // QRect::right() is left + width - 1, hence the 1 added to get the true edge.
        QCOMPARE(dialog.checkBox()->geometry().right() + 1, dialog.width() - 16);
        QVERIFY(dialog.width() >= second.left() + second.width() + 16);

        // Escape presses the second button; the check box is read as it is.
        QTimer::singleShot(0, &dialog, [&dialog] {
            // exec() blocks until the dialog ends, so the input is queued beforehand and runs
            // inside its event loop. Clearing the box makes the code 2 and not -2.
            dialog.checkBox()->setChecked(false);
            QTest::keyClick(&dialog, Qt::Key_Escape);
        });
        dialog.exec();
        QCOMPARE(dialog.answer().button, DialogButton::Cancel);
        QVERIFY(!dialog.answer().checked);
        QCOMPARE(dialog.resultCode(), 2);
    }

    void firstButtonHasFocus()
    {
        CaptionedMessageDialog dialog(reminder());
        QTimer::singleShot(0, &dialog, [&dialog] {
            // hasFocus() also needs an active window, which the window system may not grant;
            // focusWidget() names the chosen button even then.
            QVERIFY(dialog.buttons()[0]->hasFocus() || dialog.focusWidget() == dialog.buttons()[0]);
            QVERIFY(dialog.buttons()[0]->isDefault());
            dialog.buttons()[0]->click();
        });
        dialog.exec();
        QCOMPARE(dialog.answer().button, DialogButton::OK);
        QVERIFY(dialog.answer().checked);
        QCOMPARE(dialog.resultCode(), -1);
    }

    void closedOtherwise()
    {
        CaptionedMessageDialog dialog(reminder());
        // Unlike Escape, reject() presses no button, so the answer is None and the code 0 although
        // the box is still checked.
        QTimer::singleShot(0, &dialog, &QDialog::reject);
        dialog.exec();
        QCOMPARE(dialog.answer().button, DialogButton::None);
        QCOMPARE(dialog.resultCode(), -0);
    }
};

// Widgets need a QApplication, which this macro sets up, so the variant without an application
// would not do here.
QTEST_MAIN(TestCaptionedMessageDialog)
#include "tst_captionedmessagedialog.moc"
