// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "configurator/NodePages.h"
#include "core/LocalTime.h"
#include "core/NodeApply.h"

#include <QCoreApplication>
#include <QWidget>

#include <array>
#include <functional>

class QAction;
class QCheckBox;
class QLabel;
class QLineEdit;
class QsciScintilla;
class QTabWidget;

namespace vantor {

class ColorsPage;
class ConfigurationShell;
class ConnectionTreeView;
class SchedulePage;

// The right half of the configuration utility: the pages Macro, Popup,
// Colors and Schedule of the focused node above the option check boxes, or,
// when the selection does not designate one editable node, a centred text
// saying why. Edits set the shell's node-modified state; Apply writes every
// page into the node. The editors are plain QsciScintilla widgets: the
// macro editor's own features are attached from outside. It is what the
// shell sees of the window (NodePages): the focus, the tree's name editor
// included, comes from here too.
class NodeEditorPanel : public QWidget, public NodePages
{
    Q_OBJECT
public:
    enum Page { MacroPage = 0, PopupPage = 1, ColorsPageIndex = 2, SchedulePageIndex = 3 };

    // English; shown translated.
    static constexpr const char *kNodeNotSelected = QT_TRANSLATE_NOOP("vantor::NodeEditorPanel", "Node not selected");
    static constexpr const char *kRootNode = QT_TRANSLATE_NOOP("vantor::NodeEditorPanel", "Root node has no data");
    static constexpr const char *kSeparatorLine =
        QT_TRANSLATE_NOOP("vantor::NodeEditorPanel", "Separator line has no data");
    static constexpr const char *kMultipleNodes =
        QT_TRANSLATE_NOOP("vantor::NodeEditorPanel", "Multiple nodes selected");
    static constexpr const char *kColorsDisabled =
        QT_TRANSLATE_NOOP("vantor::NodeEditorPanel", "Color support is disabled");
    static constexpr const char *kPopupsDisabled = QT_TRANSLATE_NOOP("vantor::NodeEditorPanel", "Popups are disabled");

    // The parts of the window the panel reads: the tree (for the focus) and
    // the two toggles of the Editor Commands toolbar.
    struct WindowParts {
        const ConnectionTreeView *tree = nullptr;
        const QAction *wordWrap = nullptr;
        const QAction *specialChars = nullptr;
    };

    // Empty until attach(): the shell is made over the panel, the panel's
    // pages over the shell.
    explicit NodeEditorPanel(QWidget *parent = nullptr);
    ~NodeEditorPanel() override;
    // Builds the pages over shell.
    void attach(ConfigurationShell &shell, const WindowParts &parts);

    QTabWidget *pages() const { return m_pages; }
    QsciScintilla *macroEditor() const { return m_macroEditor; }
    QsciScintilla *popupEditor() const { return m_popupEditor; }
    ColorsPage *colorsPage() const { return m_colors; }
    SchedulePage *schedulePage() const { return m_schedule; }
    QWidget *optionsPanel() const { return m_optionsPanel; }
    // The option box of flag.
    QCheckBox *optionBox(NodeFlag flag) const;
    QLabel *panelTextLabel() const { return m_panelText; }
    QLabel *popupsDisabledLabel() const { return m_popupsDisabled; }
    // The text the right half shows instead of the pages; empty while the
    // pages show.
    QString panelText() const;
    bool pagesShown() const;

    // The time Apply stamps; the local clock unless set.
    void setClock(std::function<LocalTime()> clock) { m_clock = std::move(clock); }
    // Tera Term's colours (DefaultColorString), read from its configuration.
    std::string defaultColors() const;

    // Insert or overwrite mode, shared by both editors, the schedule fields
    // and the tree's name editor.
    bool insertMode() const { return m_insertMode; }
    void toggleInsertMode();
    // Which page widget (editor, schedule field, option box) w belongs to.
    FocusTarget focusTargetOf(const QWidget *w) const;
    // Undo, Cut, Copy, Paste and Select All on an editor or schedule field.
    enum class EditCommand { Undo, Cut, Copy, Paste, SelectAll };
    void editCommand(EditCommand command, FocusTarget target);
    // The enabled states the refresh decided for the two colour buttons.
    void setColorButtonsEnabled(bool currentBackground, bool parentColors);
    // The option boxes recomputed from the macro editor's text and the flags
    // they show (after a template went into the macro, for instance).
    void updateOptionBoxes();

    // NodePages.
    FocusTarget focusTarget() const override;
    EditorFacts editorFacts() const override;
    std::string macroText() const override;
    bool macroBlank() const override;
    bool popupBlank() const override;
    bool snippetChecked() const override;
    bool orphanChecked() const override;
    std::string shownColors() const override;
    bool backgroundRadioChecked() const override;
    bool backgroundsAllEqual() const override;
    bool specialCharsChecked() const override;
    bool wordWrapChecked() const override;
    void setMacroWordWrap(bool on) override;
    void showFocusedNode(const TreeNode *node) override;
    void showSelectionState(int selectedCount) override;
    void applyChanges() override;
    void clearEditors() override;
    void selectFirstColorScheme() override;
    void showMacroPage() override;

signals:
    // The colours of the shown node (its effective colour string) after a
    // node was shown and after Apply: whoever styles the macro editor takes
    // its colours from here.
    void nodeColorsShown(const QString &colorString);
    // Status bar panel 1 after Apply.
    void statusTextChanged(const QString &text);
    void insertModeChanged(bool insert);
    // Around every Apply, the shell's included (the Apply command is off
    // while it runs; the assembled macro follows the result).
    void applyStarting();
    void applyFinished();

private:
    void applyPageEdits();
    void buildPages();
    void buildOptions();
    // The node the selection designates, after showing its state; nullptr
    // when the pages are hidden.
    const TreeNode *selectionNode(int selectedCount);
    void setPanelText(const QString &text);
    void applyOptionStates(const OptionBoxStates &states);
    std::uint8_t shownFlags() const;
    void pageEdited();
    void editorEdited();
    void optionClicked(int index);
    void pageChanged(int index);
    void updateColorsPage();
    void emitNodeColors(const TreeNode *node);
    void setEditorText(QsciScintilla *editor, const QString &text);

    ConfigurationShell *m_shell = nullptr;
    WindowParts m_parts;
    QLabel *m_panelText = nullptr;
    QTabWidget *m_pages = nullptr;
    QsciScintilla *m_macroEditor = nullptr;
    QsciScintilla *m_popupEditor = nullptr;
    QLabel *m_popupsDisabled = nullptr;
    ColorsPage *m_colors = nullptr;
    SchedulePage *m_schedule = nullptr;
    QWidget *m_optionsPanel = nullptr;
    std::array<QCheckBox *, kOptionBoxCount> m_options{}; // kOptionBoxFlags order
    std::function<LocalTime()> m_clock;
    bool m_insertMode = true;
    bool m_filling = false;
};

} // namespace vantor
