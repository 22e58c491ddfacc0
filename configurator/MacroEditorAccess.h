// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

class QsciScintilla;

namespace vantor {

// What importing a macro and inserting a template do to the macro editor.
// The editor holds the text as UTF-8; the suite's texts are Windows-1252
// bytes and are converted here, at the widget's edge.
class MacroEditorAccess
{
public:
    explicit MacroEditorAccess(QsciScintilla *editor) : m_editor(editor) {}

    QsciScintilla *editor() const { return m_editor; }
    // The text, Windows-1252.
    std::string text() const;
    bool isBlank() const;
    void focus();
    // Replaces the whole text; undo can bring the old text back.
    void replaceText(const std::string &text);
    // Puts body (Windows-1252) in place of the selection (at the caret when
    // nothing is selected): after a line break unless the caret is in the
    // first column, and followed by a line break.
    void insertTemplate(const std::string &body);

private:
    QsciScintilla *m_editor;
};

} // namespace vantor
