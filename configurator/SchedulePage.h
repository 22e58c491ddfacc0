// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/Schedule.h"

#include <QCoreApplication>
#include <QWidget>

#include <array>

class QLabel;
class QLineEdit;
class QPushButton;

namespace vantor {

class DialogService;

// The Schedule page of a node: the five fields minute, hour, day of the
// month, month and day of the week with their labels, the explanation,
// "Verify values" and the note about the tray launcher; the label
// "Scheduled execution is disabled" stands in for the group while the
// node's schedule is off. The fields take only digits, "," and "*"; a user's
// change emits edited() (the node-modified state).
class SchedulePage : public QWidget
{
    Q_OBJECT
public:
    // English; shown translated.
    static constexpr const char *kExplanation = QT_TRANSLATE_NOOP(
        "vantor::SchedulePage",
        "Enter numeric values separated by commas or asterisk (*) to represent all possible values. No spaces are "
        "allowed. \r\nFor week days 1=Monday ... 7=Sunday");
    static constexpr const char *kNote =
        QT_TRANSLATE_NOOP("vantor::SchedulePage",
                          "NOTE: To be able running macros according to the schedule make sure Vantor "
                          "application is executed and appears iconized in Windows system tray.");
    static constexpr const char *kDisabledText =
        QT_TRANSLATE_NOOP("vantor::SchedulePage", "Scheduled execution is disabled");

    explicit SchedulePage(DialogService &dialogs, QWidget *parent = nullptr);

    // Shows a node's fields; "Verify values" is disabled afterwards.
    void setFields(const ScheduleFields &fields);
    ScheduleFields fields() const;
    QLineEdit *field(int index) const { return m_fields.at(static_cast<std::size_t>(index)); }
    // Which field (0..4) widget is, -1 when none.
    int fieldIndexOf(const QWidget *widget) const;
    QPushButton *verifyButton() const { return m_verify; }
    QLabel *disabledLabel() const { return m_disabled; }
    QWidget *group() const { return m_group; }

    // The schedule group or its replacement text.
    void setGroupVisible(bool visible);
    bool groupShown() const;
    // Overwrite mode: a character typed without a selection replaces the
    // character to the right of the caret.
    void setOverwriteMode(bool overwrite) { m_overwrite = overwrite; }

    // "Verify values": normalises the five fields; with report, tells the
    // user how many entries were corrected. Disables the button.
    int verifyValues(bool report);
    // Paste into field index: the field is normalised at once.
    void pasteInto(int index);

signals:
    void edited();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void fieldEdited(int index);

    DialogService &m_dialogs;
    std::array<QLineEdit *, kScheduleFieldCount> m_fields{};
    QPushButton *m_verify = nullptr;
    QWidget *m_group = nullptr;
    QLabel *m_disabled = nullptr;
    bool m_overwrite = false;
};

} // namespace vantor
