// SPDX-License-Identifier: GPL-3.0-or-later
#include "configurator/MacroSearch.h"
#include "platform/IconTitleFont.h"

#include "configurator/ConfiguratorTexts.h"
#include "configurator/EditorText.h"

#include "gui/DialogService.h"
#include "platform/Windows1252.h"

#include <Qsci/qsciscintilla.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFontDatabase>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace vantor {

// Runs find and replace over a QsciScintilla editor, driven by one SearchState that lives as long
// as its MacroSearch. The dialog is filled from the state by load, and after OK store writes the
// choices back; runDialog then calls searchReplace, which Find Next and Find Previous call
// directly with the same state. Between searches the editor's selection marks the place reached,
// and continueFromCaret says whether the next search starts there. Positions in searchReplace are
// byte offsets into the document, not character counts.
QStringList historyWith(const QStringList &history, const QString &text)
{
    QStringList result = history;
    // An empty text is not recorded; the list is only cut to its limit.
    if (text.isEmpty())
        return result.mid(0, SearchState::kHistory);
    // One removal is enough for lists built here, which hold no two equal entries. Using "bar" on
    // {"foo", "Bar"} gives {"bar", "foo"}, with the new spelling kept.
    for (qsizetype i = 0; i < result.size(); ++i) {
        if (result.at(i).compare(text, Qt::CaseInsensitive) == 0) {
            result.removeAt(i);
            break;
        }
    }
    result.prepend(text);
    return result.mid(0, SearchState::kHistory);
}

SearchDialog::SearchDialog(bool replace, QWidget *parent)
    : QDialog(parent)
{
    setObjectName(replace ? QStringLiteral("ReplaceForm") : QStringLiteral("SearchForm"));
    setWindowTitle(replace ? tr("Replace text") : tr("Search Text"));
    setFont(iconTitleFont());
    auto *layout = new QVBoxLayout(this);
    auto *fields = new QFormLayout;
    const auto combo = [this] {
        auto *box = new QComboBox(this);
        box->setEditable(true);
        // Keeps Return from adding the typed text to the list; historyWith alone decides what
        // enters the history, and store reads the items back as the old history.
        box->setInsertPolicy(QComboBox::NoInsert);
        box->setMinimumWidth(260);
        return box;
    };
    m_searchField = combo();
    fields->addRow(tr("&Search for"), m_searchField);
    // In the search window m_replaceField stays null, which isReplace, load and store test.
    if (replace) {
        m_replaceField = combo();
        fields->addRow(tr("&Replace with"), m_replaceField);
    }
    layout->addLayout(fields);
    auto *row = new QHBoxLayout;
    auto *options = new QGroupBox(tr(" Options "), this);
    auto *optionLayout = new QVBoxLayout(options);
    const auto check = [&](const QString &text) {
        auto *box = new QCheckBox(text, options);
        optionLayout->addWidget(box);
        return box;
    };
    m_matchCase = check(tr("C&ase sensitivity"));
    m_wholeWords = check(tr("&Whole words only"));
    m_fromCaret = check(tr("Search from &caret"));
    m_selectedOnly = check(tr("Selected &text only"));
    m_regularExpression = check(tr("&Regular expression"));
    row->addWidget(options);
    auto *direction = new QGroupBox(tr(" Direction "), this);
    auto *directionLayout = new QVBoxLayout(direction);
    m_forward = new QRadioButton(tr("&Forward"), direction);
    m_backward = new QRadioButton(tr("&Backward"), direction);
    directionLayout->addWidget(m_forward);
    directionLayout->addWidget(m_backward);
    directionLayout->addStretch(1);
    m_forward->setChecked(true);
    row->addWidget(direction);
    layout->addLayout(row);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setText(tr("OK"));
    buttons->button(QDialogButtonBox::Ok)->setDefault(true);
    buttons->button(QDialogButtonBox::Cancel)->setText(tr("Cancel"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
}

void SearchDialog::load(const SearchState &state, const QString &selectedText)
{
    m_matchCase->setChecked(state.matchCase);
    m_wholeWords->setChecked(state.wholeWords);
    m_fromCaret->setChecked(state.fromCaret);
    m_selectedOnly->setChecked(state.selectedOnly);
    m_regularExpression->setChecked(state.regularExpression);
    (state.backwards ? m_backward : m_forward)->setChecked(true);
    m_searchField->clear();
    m_searchField->addItems(state.searchHistory);
    // Set after addItems, because filling an empty combo box selects its first entry and would
    // overwrite the edit text.
    m_searchField->setEditText(selectedText.isEmpty() ? state.searchText : selectedText);
    if (m_replaceField) {
        m_replaceField->clear();
        m_replaceField->addItems(state.replaceHistory);
        m_replaceField->setEditText(state.replaceText);
    }
}

namespace {
QStringList entries(const QComboBox *box)
{
    QStringList list;
    for (int i = 0; i < box->count(); ++i)
        list << box->itemText(i);
    return list;
}
} // namespace

void SearchDialog::store(SearchState &state) const
{
    state.backwards = m_backward->isChecked();
    state.matchCase = m_matchCase->isChecked();
    state.fromCaret = m_fromCaret->isChecked();
    state.selectedOnly = m_selectedOnly->isChecked();
    state.wholeWords = m_wholeWords->isChecked();
    state.regularExpression = m_regularExpression->isChecked();
    state.searchText = m_searchField->currentText();
    // The old history comes from the list items that load put there, so load has to run before
    // store or the earlier entries are lost.
    state.searchHistory = historyWith(entries(m_searchField), state.searchText);
    // A plain search leaves the replace text and its history in the state untouched for the next
    // Replace.
    if (m_replaceField) {
        state.replaceText = m_replaceField->currentText();
        state.replaceHistory = historyWith(entries(m_replaceField), state.replaceText);
    }
}

// Both references are kept, so the editor and the dialog service must outlive this object.
MacroSearch::MacroSearch(QsciScintilla &editor, DialogService &dialogs)
    : m_editor(editor)
    , m_dialogs(dialogs)
{
}

void MacroSearch::addFacts(RefreshFacts &f) const
{
    f.macroSpacesOnly = editorBlank(m_editor, BlankChars::Unicode);
    f.searchTextEntered = !m_state.searchText.isEmpty();
}

void MacroSearch::runDialog(bool replace)
{
    SearchDialog dialog(replace, m_editor.window());
    QString selected;
    int lineFrom = 0, indexFrom = 0, lineTo = 0, indexTo = 0;
    m_editor.getSelection(&lineFrom, &indexFrom, &lineTo, &indexTo);
    // The search field holds a single line, so a selection across lines is not offered.
    if (m_editor.hasSelectedText() && lineFrom == lineTo)
        selected = m_editor.selectedText();
    dialog.load(m_state, selected);
    const bool accepted = m_runDialog ? m_runDialog(dialog) : dialog.exec() == QDialog::Accepted;
    // Cancel leaves the whole state as it was, histories included.
    if (!accepted)
        return;
    dialog.store(m_state);
    // Applies the dialog's choice to the first search only. Once that has run, the flag is turned
    // on so that Find Next moves past the hit instead of finding the first one again.
    m_state.continueFromCaret = m_state.fromCaret;
    if (!m_state.searchText.isEmpty()) {
        searchReplace(replace, m_state.backwards);
        m_state.continueFromCaret = true;
    }
}

namespace {

// The editor's bytes for text, in the editor's encoding.
QByteArray bytesOf(const QsciScintilla &editor, const QString &text)
{
    // The sizes passed to Scintilla are bytes: "é" is two in UTF-8 and one in Latin-1.
    return editor.isUtf8() ? text.toUtf8() : text.toLatin1();
}

// Where a question about the text at position goes: beside its line.
TextAnchor anchorAt(QsciScintilla &editor, long position)
{
    QWidget *client = editor.viewport();
    // Scintilla gives these points relative to the viewport; the global origin is added below to
    // get screen coordinates.
    const int x = static_cast<int>(editor.SendScintilla(QsciScintillaBase::SCI_POINTXFROMPOSITION, 0UL, position));
    const int y = static_cast<int>(editor.SendScintilla(QsciScintillaBase::SCI_POINTYFROMPOSITION, 0UL, position));
    const long line = editor.SendScintilla(QsciScintillaBase::SCI_LINEFROMPOSITION, position);
    const int height = static_cast<int>(editor.SendScintilla(QsciScintillaBase::SCI_TEXTHEIGHT, line));
    const QPoint origin = client->mapToGlobal(QPoint(0, 0));
    TextAnchor anchor;
    anchor.editor = QRect(origin, client->size());
    anchor.x = origin.x() + x;
    anchor.lineTop = origin.y() + y;
    anchor.lineBottom = anchor.lineTop + height;
    return anchor;
}

} // namespace

// Works on a range from low to high that shrinks after each match. A plain find selects the first
// match and returns 1; a replace goes on through the range, asking about matches until the user
// picks "Yes to all" or cancels.
int MacroSearch::searchReplace(bool replace, bool backwards)
{
    QsciScintilla &e = m_editor;
    const QByteArray needle = bytesOf(e, m_state.searchText);
    const QByteArray replacement = bytesOf(e, m_state.replaceText);
    const long length = e.SendScintilla(QsciScintillaBase::SCI_GETLENGTH);
    // Read before the loop, which moves the selection to show each match it asks about.
    const long selStart = e.SendScintilla(QsciScintillaBase::SCI_GETSELECTIONSTART);
    const long selEnd = e.SendScintilla(QsciScintillaBase::SCI_GETSELECTIONEND);
    long low = 0;
    long high = length;
    // A non-empty selection with this option takes precedence over continuing from the caret; with
    // nothing selected the option has no effect.
    if (m_state.selectedOnly && selStart != selEnd) {
        low = selStart;
        high = selEnd;
    } else if (m_state.continueFromCaret) {
        // Starts beyond the current selection, so a hit still selected is not found again. With 10
        // to 13 selected, a forward search begins at 13 and a backward one at 10.
        if (backwards)
            high = selStart;
        else
            low = selEnd;
    }
    int flags = 0;
    if (m_state.matchCase)
        flags |= QsciScintillaBase::SCFIND_MATCHCASE;
    if (m_state.wholeWords)
        flags |= QsciScintillaBase::SCFIND_WHOLEWORD;
    // SCFIND_CXX11REGEX only selects the expression engine and takes effect together with
    // SCFIND_REGEXP.
    if (m_state.regularExpression)
        flags |= QsciScintillaBase::SCFIND_REGEXP | QsciScintillaBase::SCFIND_CXX11REGEX;
    e.SendScintilla(QsciScintillaBase::SCI_SETSEARCHFLAGS, flags);

    int count = 0;
    bool yesToAll = false;
    bool undoGroup = false;
    long lastStart = -1;
    long lastEnd = -1;
    // An empty search text skips the loop and ends in the "not found" message.
    if (!needle.isEmpty()) {
        // forward: search [low, high), low moving on; backwards: from high
        // down to low, high moving back.
        for (;;) {
            // The range can cross over: going backwards, an empty match at 0 sets high to -1.
            // Without this check the target would be reversed and Scintilla would search the other
            // way.
            if (low > high)
                break;
            // A target whose start lies after its end makes Scintilla search backwards.
            e.SendScintilla(QsciScintillaBase::SCI_SETTARGETSTART, backwards ? high : low);
            e.SendScintilla(QsciScintillaBase::SCI_SETTARGETEND, backwards ? low : high);
            const long found = e.SendScintilla(QsciScintillaBase::SCI_SEARCHINTARGET,
                                               static_cast<uintptr_t>(needle.size()), needle.constData());
            // An invalid regular expression also gives a negative result and so ends the search
            // like a missing match.
            if (found < 0)
                break;
            // A successful search moves the target onto the match, with start before end in either
            // direction.
            const long start = e.SendScintilla(QsciScintillaBase::SCI_GETTARGETSTART);
            const long end = e.SendScintilla(QsciScintillaBase::SCI_GETTARGETEND);
            // Counted at once and taken back below when the match is not replaced.
            ++count;
            if (!replace) {
                // SCI_SETSEL takes the anchor first and the caret second, so going backwards the
                // caret lands at the start of the match.
                if (backwards)
                    e.SendScintilla(QsciScintillaBase::SCI_SETSEL, end, start);
                else
                    e.SendScintilla(QsciScintillaBase::SCI_SETSEL, start, end);
                return count;
            }
            const QString foundText = e.text(static_cast<int>(start), static_cast<int>(end));
            bool doReplace = false;
            if (foundText == m_state.replaceText) {
                // Replacing a text by itself changes nothing: not asked.
                doReplace = false;
            } else if (yesToAll) {
                doReplace = true;
            } else {
                e.SendScintilla(QsciScintillaBase::SCI_SETSEL, start, end);
                // The match has to be in view before anchorAt asks for its coordinates.
                e.SendScintilla(QsciScintillaBase::SCI_SCROLLCARET);
                MessageRequest ask;
                ask.icon = MessageIcon::Confirmation;
                ask.caption = dialogBytes(tr(kConfirmCaption));
                // The text as a tree file holds it (what the macro will keep).
                ask.text = tr("Replace this occurence of \"%1\"?").arg(fromWindows1252(toWindows1252(foundText)));
                ask.buttons = {DialogButton::Yes, DialogButton::No, DialogButton::Cancel, DialogButton::YesToAll};
                ask.buttonCaptions = dialogBytes(QStringList{tr("&Yes"), tr("&No"), tr("Cancel"), tr("Yes to &all")});
                ask.defaultButton = DialogButton::Yes;
                ask.nearText = anchorAt(e, start);
                const DialogButton answer = m_dialogs.showMessage(ask);
                if (answer == DialogButton::YesToAll) {
                    yesToAll = true;
                    doReplace = true;
                } else if (answer == DialogButton::Yes) {
                    doReplace = true;
                } else if (answer != DialogButton::No) {
                    // This match stays counted, so cancelling at the first question brings no "not
                    // found" message.
                    break; // Cancel or closed: the operation stops
                }
            }
            long newEnd = end;
            if (doReplace) {
                // The undo group opens with the first real replacement, so a run that changes
                // nothing leaves no group behind. One undo then takes back all replacements of the
                // run.
                if (!undoGroup) {
                    e.beginUndoAction();
                    undoGroup = true;
                }
                // Sets the target to the match again, since it is shared editor state and a dialog
                // may have been open since the search.
                e.SendScintilla(QsciScintillaBase::SCI_SETTARGETSTART, start);
                e.SendScintilla(QsciScintillaBase::SCI_SETTARGETEND, end);
                // The RE variant fills \1 to \9 from the groups of the last search, so no other
                // search may run in between. The plain one inserts the bytes literally.
                const unsigned long replaceMessage = m_state.regularExpression
                    ? QsciScintillaBase::SCI_REPLACETARGETRE
                    : QsciScintillaBase::SCI_REPLACETARGET;
                e.SendScintilla(replaceMessage, static_cast<uintptr_t>(replacement.size()),
                                replacement.constData());
                // After a replacement the target covers the new text, so its end can differ from
                // the old one.
                newEnd = e.SendScintilla(QsciScintillaBase::SCI_GETTARGETEND);
                lastStart = start;
                lastEnd = newEnd;
            } else {
                --count;
            }
            if (backwards) {
                // Text before the match has not shifted, so low stays valid. An empty match steps
                // back one more, or it would be found again forever.
                high = start == end ? start - 1 : start;
            } else {
                // Keeps high on the same text when the length changes. With high at 100 and bytes
                // 10 to 13 replaced by 5 bytes, newEnd is 15, high becomes 102 and low 15, so the
                // inserted text is not searched again.
                high += newEnd - end;
                low = start == newEnd ? newEnd + 1 : newEnd;
            }
        }
    }
    // Cancel leaves the loop by break and also passes here, so an opened group gets closed.
    if (undoGroup)
        e.endUndoAction();
    // Leaves a bare caret at the last replacement, on the side where a further search in the same
    // direction goes on. Without a replacement lastStart is still -1 and the selection stays.
    if (lastStart >= 0)
        e.SendScintilla(QsciScintillaBase::SCI_SETSEL, backwards ? lastStart : lastEnd, backwards ? lastStart : lastEnd);
    if (count == 0) {
        m_dialogs.warning(tr(kNotFound));
        const long start = e.SendScintilla(QsciScintillaBase::SCI_GETSELECTIONSTART);
        const long end = e.SendScintilla(QsciScintillaBase::SCI_GETSELECTIONEND);
        const long caret = backwards ? start : end;
        e.SendScintilla(QsciScintillaBase::SCI_SETSEL, caret, caret);
    }
    return count;
}

} // namespace vantor
