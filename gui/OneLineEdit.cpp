// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/OneLineEdit.h"

#include <QLineEdit>

#include <algorithm>
#include <QString>

namespace vantor {

namespace {

// Removes line breaks from a QLineEdit after each text change and sets its mask character. The
// textChanged handler calls setText, which fires textChanged again; the nested call finds no break
// and returns at once.
bool isLineBreak(QChar c)
{
    return c == u'\r' || c == u'\n' || c == QChar(0x2028) || c == QChar(0x2029) || c == QChar(0x85);
}

} // namespace

QString withoutLineBreaks(const QString &text)
{
    QString out;
    out.reserve(text.size());
    for (const QChar c : text)
        if (!isLineBreak(c))
            out += c;
    return out;
}

void keepOnOneLine(QLineEdit *edit)
{
    QObject::connect(edit, &QLineEdit::textChanged, edit, [edit](const QString &text) {
        if (!std::any_of(text.begin(), text.end(), isLineBreak))
            return;
        const int cursor = edit->cursorPosition();
        // Breaks ahead of the caret vanish, so it moves back by their number: "ab", CR, LF, "cd"
        // with the caret at 6 gives 4.
        const int before = static_cast<int>(std::count_if(text.begin(), text.begin() + std::min<qsizetype>(cursor, text.size()), isLineBreak));
        edit->setText(withoutLineBreaks(text));
        edit->setCursorPosition(cursor - before);
    });
}

void maskWithAsterisks(QLineEdit *edit)
{
    edit->setStyleSheet(QStringLiteral("QLineEdit { lineedit-password-character: 42; }"));
}

} // namespace vantor
