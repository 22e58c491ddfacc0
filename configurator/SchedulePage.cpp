// SPDX-License-Identifier: GPL-3.0-or-later
#include "configurator/SchedulePage.h"

#include "gui/DialogService.h"

#include <QEvent>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace vantor {

namespace {

// Object names by zero-based field index, in the same order as m_fields. The calls
// scheduleFieldLimits() and normalizeScheduleField() count fields from 1, so both get the index
// plus one.
const char *const kFieldNames[kScheduleFieldCount] = {"edtMinute", "edtHour", "edtDayOfMonth", "edtMonth",
                                                      "edtDayOfWeek"};

// The fields' labels (core/Schedule.cpp) as the page shows them: translated
// with the English label as the key.
[[maybe_unused]] constexpr const char *kShownLabels[] = {
    QT_TRANSLATE_NOOP("vantor::SchedulePage", "Minute (0..59)"),
    QT_TRANSLATE_NOOP("vantor::SchedulePage", "Hour (0..23)"),
    QT_TRANSLATE_NOOP("vantor::SchedulePage", "Day of the month (1..31)"),
    QT_TRANSLATE_NOOP("vantor::SchedulePage", "Month (1..12)"),
    QT_TRANSLATE_NOOP("vantor::SchedulePage", "Day of the week (1..7)"),
};

} // namespace

SchedulePage::SchedulePage(DialogService &dialogs, QWidget *parent)
    : QWidget(parent)
    , m_dialogs(dialogs)
{
    auto *outer = new QVBoxLayout(this);
    m_disabled = new QLabel(tr(kDisabledText), this);
    m_disabled->setObjectName(QStringLiteral("lbScheduleDisabled"));
    m_disabled->setAlignment(Qt::AlignCenter);
    outer->addWidget(m_disabled);
    m_group = new QWidget(this);
    m_group->setObjectName(QStringLiteral("ScheduleGroup"));
    outer->addWidget(m_group);
    outer->addStretch(1);

    auto *grid = new QGridLayout(m_group);
    for (int i = 0; i < kScheduleFieldCount; ++i) {
        auto *label = new QLabel(QString::fromStdString(scheduleFieldLabel(i + 1)), m_group);
        auto *field = new QLineEdit(m_group);
        field->setObjectName(QString::fromLatin1(kFieldNames[i]));
        label->setBuddy(field);
        grid->addWidget(label, i, 0);
        grid->addWidget(field, i, 1);
        field->installEventFilter(this);
        m_fields[static_cast<std::size_t>(i)] = field;
        connect(field, &QLineEdit::textEdited, this, [this, i] { fieldEdited(i); });
    }
    auto *explanation = new QLabel(tr(kExplanation), m_group);
    explanation->setWordWrap(true);
    grid->addWidget(explanation, kScheduleFieldCount, 0, 1, 2);
    m_verify = new QPushButton(tr("Verify values"), m_group);
    m_verify->setObjectName(QStringLiteral("bValidate"));
    m_verify->setEnabled(false);
    grid->addWidget(m_verify, kScheduleFieldCount + 1, 0, 1, 2, Qt::AlignLeft);
    auto *note = new QLabel(tr(kNote), m_group);
    note->setWordWrap(true);
    grid->addWidget(note, kScheduleFieldCount + 2, 0, 1, 2);
    // A click by the user reports; Apply verifies silently.
    connect(m_verify, &QPushButton::clicked, this, [this] { verifyValues(true); });

    setFields(defaultScheduleFields());
    setGroupVisible(false);
}

void SchedulePage::setFields(const ScheduleFields &fields)
{
    for (int i = 0; i < kScheduleFieldCount; ++i) {
        const QString text = QString::fromLatin1(fields[static_cast<std::size_t>(i)].c_str());
        QLineEdit *field = m_fields[static_cast<std::size_t>(i)];
        // setText() would move the caret to the end and drop the field's own undo history, so an
        // unchanged field is left alone.
        if (field->text() != text)
            field->setText(text);
    }
    m_verify->setEnabled(false);
}

ScheduleFields SchedulePage::fields() const
{
    // toLatin1() replaces a character outside Latin-1 by a question mark, so the result can differ
    // from what a field shows.
    ScheduleFields out;
    for (int i = 0; i < kScheduleFieldCount; ++i)
        out[static_cast<std::size_t>(i)] = m_fields[static_cast<std::size_t>(i)]->text().toLatin1().toStdString();
    return out;
}

int SchedulePage::fieldIndexOf(const QWidget *widget) const
{
    for (int i = 0; i < kScheduleFieldCount; ++i) {
        // Without the null test, a null widget would match an entry of m_fields that is not filled
        // in yet.
        if (widget && widget == m_fields[static_cast<std::size_t>(i)])
            return i;
    }
    return -1;
}

void SchedulePage::setGroupVisible(bool visible)
{
    m_group->setVisible(visible);
    m_disabled->setVisible(!visible);
}

// isHidden() tells whether the group itself was hidden. isVisible() would also be false while the
// page or one of its parents is not on screen.
bool SchedulePage::groupShown() const { return !m_group->isHidden(); }

int SchedulePage::verifyValues(bool report)
{
    // A copy is corrected in place and then compared with the fields, so that just the fields
    // whose text differs are rewritten.
    ScheduleFields values = fields();
    const int corrections = verifyScheduleFields(values);
    for (int i = 0; i < kScheduleFieldCount; ++i) {
        const QString text = QString::fromLatin1(values[static_cast<std::size_t>(i)].c_str());
        if (m_fields[static_cast<std::size_t>(i)]->text() != text)
            m_fields[static_cast<std::size_t>(i)]->setText(text);
    }
    if (report)
        m_dialogs.message(MessageIcon::Information, verifyReportText(corrections));
    m_verify->setEnabled(false);
    return corrections;
}

void SchedulePage::pasteInto(int index)
{
    if (index < 0 || index >= kScheduleFieldCount)
        return;
    QLineEdit *field = m_fields[static_cast<std::size_t>(index)];
    field->paste();
    // The whole field is normalised after the paste, so text that stood around the inserted piece
    // can change too.
    const NormalizedField n =
        normalizeScheduleField(index + 1, field->text().toLatin1().toStdString());
    field->setText(QString::fromLatin1(n.text.c_str()));
    m_verify->setEnabled(true);
    emit edited();
}

void SchedulePage::fieldEdited(int index)
{
    QLineEdit *field = m_fields[static_cast<std::size_t>(index)];
    const std::string after = scheduleFieldAfterEdit(field->text().toLatin1().toStdString());
    const QString text = QString::fromLatin1(after.c_str());
    if (field->text() != text) {
        field->setText(text);
        // Rewriting the text loses the caret position, so it is put at the end, where typing goes
        // on.
        field->setCursorPosition(static_cast<int>(text.size()));
    }
    m_verify->setEnabled(true);
    emit edited();
}

bool SchedulePage::eventFilter(QObject *watched, QEvent *event)
{
    const int index = fieldIndexOf(qobject_cast<QWidget *>(watched));
    if (index < 0)
        return QWidget::eventFilter(watched, event);
    QLineEdit *field = m_fields[static_cast<std::size_t>(index)];
    if (event->type() == QEvent::KeyPress) {
        auto *key = static_cast<QKeyEvent *>(event);
        const QString text = key->text();
        // Keys that type nothing (navigation, Delete) work as usual, and so
        // do shortcuts.
        if (text.isEmpty() || (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier)))
            return false;
        // Backspace carries a control character as its text, so it gets past the empty-text test
        // and has to be exempted from the character filter.
        const bool backspace = key->key() == Qt::Key_Backspace;
        const QChar c = text.at(0);
        // The range test comes before the cast to char, so a character above 0x7F is refused
        // before it could be cut down to some other character.
        if (!backspace && (text.size() != 1 || c.unicode() > 0x7F || !isScheduleFieldChar(static_cast<char>(c.unicode()))))
            return true; // discarded
        // Overwriting works by selecting the next character, which the field then replaces with
        // the typed one. With "15" and the caret at the start, typing 2 gives "25". At the end of
        // the text there is nothing to select and the character is added.
        if (m_overwrite && !field->hasSelectedText() && field->cursorPosition() < field->text().size())
            field->cursorForward(true, 1);
        return false;
    }
    if (event->type() == QEvent::FocusOut) {
        const std::string left = scheduleFieldOnFocusLeave(field->text().toLatin1().toStdString());
        const QString text = QString::fromLatin1(left.c_str());
        if (field->text() != text)
            field->setText(text);
    }
    return false;
}

} // namespace vantor
