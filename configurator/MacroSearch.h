// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "configurator/CommandStates.h"

#include <QCoreApplication>
#include <QDialog>
#include <QString>
#include <QStringList>

#include <functional>

class QCheckBox;
class QComboBox;
class QRadioButton;
class QsciScintilla;

namespace vantor {

class DialogService;

// The search options and texts of one run of the program; nothing of it is
// stored.
struct SearchState {
    static constexpr int kHistory = 10;

    QString searchText;
    QStringList searchHistory; // most recent first, at most kHistory
    QString replaceText;
    QStringList replaceHistory;
    bool backwards = false;
    bool matchCase = false;
    bool fromCaret = false;
    bool selectedOnly = false;
    bool wholeWords = false;
    bool regularExpression = false;
    // Off: the next search covers the whole text. Set from fromCaret when
    // the dialog closes with OK, on after the search that follows it.
    bool continueFromCaret = false;
};

// A history list after text was used: an entry equal to text (letter case
// ignored) is taken out, text goes to the top, at most kHistory entries.
QStringList historyWith(const QStringList &history, const QString &text);

// "Search Text" and "Replace text": the search field (an editable list of
// the history), the replace field (replace window only), the options and
// the direction.
class SearchDialog : public QDialog
{
    Q_OBJECT
public:
    SearchDialog(bool replace, QWidget *parent = nullptr);

    bool isReplace() const { return m_replaceField != nullptr; }
    // Fills the fields from the state; selectedText, when it lies on one
    // line, is offered instead of the last search text.
    void load(const SearchState &state, const QString &selectedText);
    // After OK: the state with the dialog's choices and histories.
    void store(SearchState &state) const;

    QComboBox *searchField() const { return m_searchField; }
    QComboBox *replaceField() const { return m_replaceField; }
    QCheckBox *matchCaseBox() const { return m_matchCase; }
    QCheckBox *wholeWordsBox() const { return m_wholeWords; }
    QCheckBox *fromCaretBox() const { return m_fromCaret; }
    QCheckBox *selectedOnlyBox() const { return m_selectedOnly; }
    QCheckBox *regularExpressionBox() const { return m_regularExpression; }
    QRadioButton *forwardButton() const { return m_forward; }
    QRadioButton *backwardButton() const { return m_backward; }

private:
    QComboBox *m_searchField = nullptr;
    QComboBox *m_replaceField = nullptr;
    QCheckBox *m_matchCase = nullptr;
    QCheckBox *m_wholeWords = nullptr;
    QCheckBox *m_fromCaret = nullptr;
    QCheckBox *m_selectedOnly = nullptr;
    QCheckBox *m_regularExpression = nullptr;
    QRadioButton *m_forward = nullptr;
    QRadioButton *m_backward = nullptr;
};

// Find, Find Next, Find Previous and Replace in the macro editor. Every
// question goes through the dialog service; the search window is shown by
// a runner that tests replace.
class MacroSearch
{
    Q_DECLARE_TR_FUNCTIONS(MacroSearch)
public:
    // English; shown translated.
    static constexpr const char *kNotFound = QT_TRANSLATE_NOOP("MacroSearch", "Search string not found");
    static constexpr const char *kConfirmCaption = QT_TRANSLATE_NOOP("MacroSearch", "Confirm replace");

    MacroSearch(QsciScintilla &editor, DialogService &dialogs);

    // Shows the dialog modally; true for OK. Tests fill the dialog instead.
    void setDialogRunner(std::function<bool(SearchDialog &)> runner) { m_runDialog = std::move(runner); }

    // "Find" and "Replace": the dialog, then the search.
    void find() { runDialog(false); }
    void replace() { runDialog(true); }
    // "Find Next" and "Find Previous" with the stored text and options.
    void findNext() { searchReplace(false, false); }
    void findPrevious() { searchReplace(false, true); }

    // One search (and replace) over the editor with the state's text and
    // options: the number of occurrences found (and not skipped).
    int searchReplace(bool replace, bool backwards);

    SearchState &state() { return m_state; }
    const SearchState &state() const { return m_state; }

    // The search's part of the command-state facts: the editor's text is
    // blank, a search text exists. The rules are computeCommandStates'.
    void addFacts(RefreshFacts &facts) const;

private:
    void runDialog(bool replace);

    QsciScintilla &m_editor;
    DialogService &m_dialogs;
    std::function<bool(SearchDialog &)> m_runDialog;
    SearchState m_state;
};

} // namespace vantor
