// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QLineEdit;
class QString;

namespace vantor {

// A single-line edit holds one line: line breaks that come with pasted or
// dropped text (CR, LF, the Unicode line and paragraph separators) are
// dropped, as a single-line edit of Windows drops them, and the caret stays
// after the inserted text.
void keepOnOneLine(QLineEdit *edit);
// The text without those line breaks.
QString withoutLineBreaks(const QString &text);

// The edit masks its text with "*" (Qt's own styles draw a dot).
void maskWithAsterisks(QLineEdit *edit);

} // namespace vantor
