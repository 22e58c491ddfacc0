// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/TtlKeywords.h"
#include "configurator/TtlLexer.h"
#include "gui/HelpPages.h"

#include <QObject>
#include <QFont>
#include <QPoint>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <QUrl>

#include <string>

class QLabel;
class QsciScintilla;

namespace vantor {

class ConfigurationShell;
class MainWindow;
class RegistryStore;
struct Settings;

// The nine attributes of the TTL lexer under the settings key: one subkey per
// attribute, named by its internal name, with the integers "Background",
// "Foreground" and "Style". Values that are missing (or of another type)
// keep what the lexer has. Saving writes only values that differ from the
// stored ones; false when a write failed.
bool saveTtlAttributes(const TtlLexer &lexer, RegistryStore &registry);
void loadTtlAttributes(TtlLexer &lexer, const RegistryStore &registry);
// "Software\Vantor\" + the attribute's internal name.
std::string ttlAttributeKey(int attribute);

// The column a smart tab moves the caret to: the start of the next word of
// previousLine after column (columns from 0, tabs already expanded), or -1
// when that line has no word there.
int smartTabColumn(const QString &previousLine, int column);

// The run of TTL identifier characters ($, digits, letters, _) around index
// in line (the character at index or the one before it); empty when there is
// none. start receives the run's first index.
QString ttlWordAt(const QString &line, int index, int *start = nullptr);

// Whether the text of line before index is a login marker being typed:
// "$user:" or "$password:" (any letter case) and the start of a login name.
// start receives the index where the name begins.
bool loginMarkerNameAt(const QString &line, int index, int *start = nullptr);


// The macro and popup editors of the configuration utility's main window
// made into TTL editors: the settings' tab, gutter, font and colour choices,
// the TTL lexer over the keyword file, completion from the completion file
// (Ctrl+Space, and after "." by itself), context help on Ctrl+F1 and the
// value tip of the Vantor key words on Ctrl+click. It attaches to editors
// that exist and follows the shell's settings loads and saves; the lexer's
// attributes are stored beside the settings.
class MacroEditorSupport : public QObject
{
    Q_OBJECT
public:
    static constexpr int kKeywordTipMs = 3000;

    explicit MacroEditorSupport(MainWindow &window);
    MacroEditorSupport(QsciScintilla &macroEditor, QsciScintilla &popupEditor, ConfigurationShell &shell,
                       QObject *parent = nullptr);
    ~MacroEditorSupport() override;

    // Reads "KeyFile.ini" and "SynComp.pro" from the program's folder. Call
    // once at start-up; a keyword file that cannot be used turns the
    // highlighting off (with the warning box). True when the keyword file
    // was loaded.
    bool loadDataFiles();
    // The same from texts (a missing keyword file is an empty text).
    bool loadKeywordText(const std::string &text);
    void loadCompletionText(const std::string &text);

    TtlLexer &lexer() { return m_lexer; }
    const TtlKeywords &keywords() const { return m_lexer.keywords(); }
    const TtlCompletionList &completionList() const { return m_completion; }
    // The keyword file's text as loaded (empty when it was unusable), for
    // the settings window's preview lexer.
    const std::string &keywordFileText() const { return m_keywordText; }

    // The settings now held by the shell, applied to both editors.
    void applySettings();
    // The lexer in highlighting mode, or the node's Normal colours in
    // connection-colour mode ("UseColorsInEditor"), plus the editor colours.
    void applyColors();

    // The proposals shown for the text typed so far (the identifier run
    // before the caret): display texts of the entries whose insert text
    // starts with it, without regard to letter case.
    QStringList proposalsFor(const QString &prefix) const;
    // The stored login names that complete a marker's name typed so far
    // (letter case aside).
    QStringList loginProposalsFor(const QString &typed) const;
    // Ctrl+Space: the list, or the warning when there are no proposals.
    void showCompletion();
    // The selection, else the TTL word at the caret (may be empty).
    QString contextWord() const;
    // The keyword table's help id of word (any letter case); 0 for an empty
    // or unknown word.
    int contextHelpId(const QString &word) const;
    // Where Ctrl+F1 on word leads; empty for an empty word.
    QUrl contextHelpTarget(const QString &word) const;
    // Ctrl+F1: opens the target (error box when the help pages are missing).
    void showContextHelp();
    // Plain F1 in the macro editor: the macro editor's topic.
    void showEditorHelp();

    // The tip for word on Ctrl+click: " " + value + " " for a Vantor key
    // word of the keyword table with a non-empty value, else empty.
    QString keywordTip(const QString &word) const;
    // A press at pos (viewport coordinates) with or without Ctrl.
    void pressAt(const QPoint &pos, bool control);
    QLabel *keywordTipLabel() const { return m_tip; }

public slots:
    // The focused node's effective colour string, used for the text in
    // connection-colour mode; empty: the scheme every node falls back to.
    void setConnectionColors(const QString &colorString);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void attach();
    // Sizes the open completion list to its widest entry and four rows.
    void fitCompletionList();
    void configureMacroEditor();
    void configurePopupEditor();
    void updateGutterWidth();
    void onCharacterAdded(int character);
    // The entries whose insert text starts with prefix (inserts may be null).
    void matchProposals(const QString &prefix, QStringList *inserts, QStringList *displays) const;
    void onListSelection(const QByteArray &selection, int position);
    // The list of displays for the prefix typed before the caret.
    void showList(const QString &prefix);
    // Ctrl+Space or ":" in a login marker: the stored names; false when the
    // caret is not in one.
    bool showLoginCompletion();
    bool insertSmartTab();
    void moveFocus(bool forward);
    void openHelp(const QUrl &target);
    QFont editorFont() const;
    QString helpFolder() const;
    QString dataFile(std::string_view name) const;

    QsciScintilla &m_macro;
    QsciScintilla &m_popup;
    QPointer<QsciScintilla> m_macroGuard;
    ConfigurationShell &m_shell;
    TtlLexer m_lexer;
    TtlCompletionList m_completion;
    std::string m_keywordText;
    QStringList m_shownDisplays; // the list now shown
    QStringList m_shownInserts;
    QString m_connectionColors;
    QLabel *m_tip = nullptr;
    QTimer m_triggerTimer; // the list after "."
    int m_gutterDigits = -1; // digits the gutter is sized for
};

} // namespace vantor
