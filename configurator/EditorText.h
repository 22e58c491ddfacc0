// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QsciScintilla;

namespace vantor {

// Which characters count as blank.
enum class BlankChars {
    Ascii,    // blank, tab, CR and LF, as in the stored Windows-1252 text
    Controls, // the blank and every control character before it
    Unicode,  // every character Qt calls a space
};

// Whether the editor holds nothing but blank characters. Reads the editor's
// own bytes up to the first character that is not blank: no copy or
// conversion of the whole text, so it can run after every keystroke.
bool editorBlank(const QsciScintilla &editor, BlankChars blanks);

} // namespace vantor
