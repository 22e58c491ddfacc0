// SPDX-License-Identifier: GPL-3.0-or-later
#include "configurator/EditorText.h"

#include <Qsci/qsciscintilla.h>

#include <QString>

namespace vantor {

namespace {

unsigned char byteAt(const QsciScintilla &editor, long position)
{
    return static_cast<unsigned char>(editor.SendScintilla(QsciScintillaBase::SCI_GETCHARAT, position));
}

} // namespace

bool editorBlank(const QsciScintilla &editor, BlankChars blanks)
{
    const long length = editor.SendScintilla(QsciScintillaBase::SCI_GETLENGTH);
    for (long position = 0; position < length;) {
        const unsigned char c = byteAt(editor, position);
        if (c == ' ' || c == '\t' || c == '\r' || c == '\n' || (blanks == BlankChars::Controls && c < ' ')) {
            ++position;
            continue;
        }
        if (blanks != BlankChars::Unicode)
            return false;
        if (c < 0x80) {
            if (c != '\v' && c != '\f')
                return false;
            ++position;
            continue;
        }
        // One character of the editor's text, decoded on its own.
        const long next = editor.SendScintilla(QsciScintillaBase::SCI_POSITIONAFTER, position);
        QByteArray bytes;
        for (long p = position; p < next && p < length; ++p)
            bytes.append(static_cast<char>(byteAt(editor, p)));
        const QString character = editor.isUtf8() ? QString::fromUtf8(bytes) : QString::fromLatin1(bytes);
        if (!character.trimmed().isEmpty())
            return false;
        position = next > position ? next : position + 1;
    }
    return true;
}

} // namespace vantor
