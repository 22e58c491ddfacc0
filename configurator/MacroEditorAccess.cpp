// SPDX-License-Identifier: GPL-3.0-or-later
#include "configurator/MacroEditorAccess.h"

#include "core/Ascii.h"
#include "core/MacroTemplateFile.h"
#include "platform/Windows1252.h"

#include <Qsci/qsciscintilla.h>

namespace vantor {

std::string MacroEditorAccess::text() const { return toWindows1252(m_editor->text()); }

bool MacroEditorAccess::isBlank() const { return isBlankText(text()); }

void MacroEditorAccess::focus() { m_editor->setFocus(Qt::OtherFocusReason); }

void MacroEditorAccess::replaceText(const std::string &text)
{
    // Select all and replace, rather than setText, so that the change is one
    // step of the editor's undo.
    m_editor->selectAll(true);
    m_editor->replaceSelectedText(fromWindows1252(text));
}

void MacroEditorAccess::insertTemplate(const std::string &body)
{
    // Scintilla counts in bytes of its UTF-8 text; the new text is built in
    // those bytes, so that characters outside ASCII keep their places.
    const QByteArray utf8 = m_editor->text().toUtf8();
    const auto start = static_cast<std::size_t>(m_editor->SendScintilla(QsciScintillaBase::SCI_GETSELECTIONSTART));
    const auto end = static_cast<std::size_t>(m_editor->SendScintilla(QsciScintillaBase::SCI_GETSELECTIONEND));
    const long caret = m_editor->SendScintilla(QsciScintillaBase::SCI_GETCURRENTPOS);
    const bool firstColumn = m_editor->SendScintilla(QsciScintillaBase::SCI_GETCOLUMN, caret) == 0;
    const QByteArray bodyUtf8 = fromWindows1252(body).toUtf8();
    const std::string result =
        insertMacroTemplate(std::string_view(utf8.constData(), static_cast<std::size_t>(utf8.size())), start,
                            end > start ? end - start : 0, firstColumn,
                            std::string_view(bodyUtf8.constData(), static_cast<std::size_t>(bodyUtf8.size())));
    m_editor->selectAll(true);
    m_editor->replaceSelectedText(QString::fromUtf8(result.data(), static_cast<qsizetype>(result.size())));
}

} // namespace vantor
