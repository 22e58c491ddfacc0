// SPDX-License-Identifier: GPL-3.0-or-later
#include "configurator/NodeEditorPanel.h"
#include "core/Translate.h"

#include "configurator/EditorText.h"

#include "configurator/ColorsPage.h"
#include "configurator/ConfigurationShell.h"
#include "configurator/ConfiguratorTexts.h"
#include "configurator/ConnectionTreeView.h"
#include "configurator/SchedulePage.h"
#include "core/Ascii.h"
#include "core/ColorSet.h"
#include "core/NodeText.h"
#include "core/Stamp.h"
#include "core/TeraTermConfig.h"
#include "platform/CaseInsensitivePath.h"
#include "platform/LocalPath.h"
#include "platform/Windows1252.h"

#include <Qsci/qsciscintilla.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QDateTime>
#include <QFile>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QVBoxLayout>

namespace vantor {

namespace {

// Turns the single-byte Windows-1252 text that node records hold into Qt text. toWindows1252 goes
// the other way when the editors are read, so text bound for a widget passes through here once and
// must not already be a QString.
QString latin(const std::string &bytes) { return fromWindows1252(bytes); }

// The clock is read once and every field is taken from that one value, so a tick at midnight
// cannot pair the old date with the new hour. Qt counts the day of the week from 1 for Monday to 7
// for Sunday.
LocalTime localNow()
{
    const QDateTime now = QDateTime::currentDateTime();
    LocalTime t;
    t.year = now.date().year();
    t.month = now.date().month();
    t.day = now.date().day();
    t.hour = now.time().hour();
    t.minute = now.time().minute();
    t.second = now.time().second();
    t.dayOfWeek = now.date().dayOfWeek();
    return t;
}

// The order of the boxes on the screen (their flags' order differs).
constexpr std::array<int, kOptionBoxCount> kOptionLayoutOrder = {1, 2, 0, 3, 4};
// Object names by box index, the same index that kOptionBoxFlags, kOptionBoxCaptions and m_options
// use. Index 0 is therefore cbLogSession, although the layout order above puts that box third on
// the screen.
const char *const kOptionNames[kOptionBoxCount] = {"cbLogSession", "cbSnippet", "cbOrphan", "cbHide",
                                                   "cbSchedule"};

// The option boxes' captions (core/NodeApply.h) as the panel shows them:
// translated with the English caption as the key.
[[maybe_unused]] constexpr const char *kShownOptionCaptions[] = {
    QT_TRANSLATE_NOOP("vantor::NodeEditorPanel", "Log session"),
    QT_TRANSLATE_NOOP("vantor::NodeEditorPanel", "Snippet"),
    QT_TRANSLATE_NOOP("vantor::NodeEditorPanel", "Orphan"),
    QT_TRANSLATE_NOOP("vantor::NodeEditorPanel", "Hide from Popup menu"),
    QT_TRANSLATE_NOOP("vantor::NodeEditorPanel", "Scheduled execution"),
};

// Both constants index m_options, not screen positions. They must follow the flag table if its
// order changes, because optionClicked and pageChanged address the boxes by these numbers.
constexpr int kScheduleBox = 4;
constexpr int kHideBox = 3;

} // namespace

// Only the clock is set here. The widget pointers stay null until attach() runs, and most methods
// dereference them unchecked, so attach() has to come before any other use apart from setClock().
NodeEditorPanel::NodeEditorPanel(QWidget *parent)
    : QWidget(parent)
    , m_clock(localNow)
{
}

void NodeEditorPanel::attach(ConfigurationShell &shell, const WindowParts &parts)
{
    // The shell must be stored before the pages are built, since buildPages() already asks it for
    // the dialogs service. The shell is kept as a plain pointer and has to outlive the panel's use
    // of it.
    m_shell = &shell;
    m_parts = parts;
    setObjectName(QStringLiteral("RightPanel"));
    auto *layout = new QVBoxLayout(this);
    // The message label and the tab widget both get stretch 1 but are shown in turn, so whichever
    // is visible fills the space above the option boxes. attach() is meant to run once: it
    // installs the panel's layout and creates new widgets.
    layout->setContentsMargins(0, 0, 0, 0);
    m_panelText = new QLabel(this);
    m_panelText->setObjectName(QStringLiteral("lbPanelText"));
    m_panelText->setAlignment(Qt::AlignCenter);
    m_panelText->hide();
    layout->addWidget(m_panelText, 1);
    buildPages();
    layout->addWidget(m_pages, 1);
    buildOptions();
    layout->addWidget(m_optionsPanel);
    // New first-level nodes and separators take Tera Term's colours.
    m_shell->editor().setDefaultColorsProvider([this] { return defaultColors(); });
}

NodeEditorPanel::~NodeEditorPanel() = default;

void NodeEditorPanel::buildPages()
{
    m_pages = new QTabWidget(this);
    m_pages->setObjectName(QStringLiteral("PG"));

    m_macroEditor = new QsciScintilla;
    m_macroEditor->setObjectName(QStringLiteral("MacroEditor"));
    m_pages->addTab(m_macroEditor, tr("Macro"));

    auto *popup = new QWidget;
    auto *popupLayout = new QVBoxLayout(popup);
    popupLayout->setContentsMargins(0, 0, 0, 0);
    m_popupEditor = new QsciScintilla(popup);
    m_popupEditor->setObjectName(QStringLiteral("PopupEditor"));
    m_popupEditor->setMarginWidth(0, 0);
    m_popupEditor->setMarginWidth(1, 0);
    m_popupEditor->setIndentationsUseTabs(false);
    m_popupsDisabled = new QLabel(tr(kPopupsDisabled), popup);
    m_popupsDisabled->setObjectName(QStringLiteral("lbPopupsDisabled"));
    m_popupsDisabled->setAlignment(Qt::AlignCenter);
    m_popupsDisabled->hide();
    popupLayout->addWidget(m_popupEditor, 1);
    popupLayout->addWidget(m_popupsDisabled, 1);
    m_pages->addTab(popup, tr("Popup"));

    m_colors = new ColorsPage;
    m_colors->setObjectName(QStringLiteral("ColorsPage"));
    m_colors->setDefaultColorsSource([this] { return defaultColors(); });
    m_colors->setSameBackgroundSource([this] { return m_shell->settings().UseSameBackground; });
    // Evaluated when the Colors page asks, so it follows the current focus. A first-level node has
    // the invisible top as its parent, and the top carries no colours, so such a node gets the
    // defaults. Deeper nodes get the parent's effective colours, which again rest on the defaults.
    m_colors->setParentColorsSource([this]() -> std::string {
        const TreeNode *node = m_shell->editor().focusedNode();
        const TreeNode *parent = node ? node->parent() : nullptr;
        const std::string defaults = defaultColors();
        if (!parent || parent->isTop())
            return defaults;
        return effectiveColorString(&parent->record(), defaults);
    });
    connect(m_colors, &ColorsPage::edited, this, &NodeEditorPanel::pageEdited);
    m_pages->addTab(m_colors, tr("Colors"));

    m_schedule = new SchedulePage(m_shell->services().dialogs);
    m_schedule->setObjectName(QStringLiteral("SchedulePage"));
    connect(m_schedule, &SchedulePage::edited, this, &NodeEditorPanel::pageEdited);
    m_pages->addTab(m_schedule, tr("Schedule"));

    // Tabs in the popup text become spaces: it is shown in a message box.
    m_popupEditor->setTabIndents(false);
    // Both editors share these connections, so typing in either one counts as an edit of the node.
    // Caret and selection moves ask for a refresh without marking the node as modified. Moves
    // caused by filling an editor are ignored through m_filling.
    for (QsciScintilla *editor : {m_macroEditor, m_popupEditor}) {
        // Typed and pasted line breaks are CR LF, as the tree file holds them.
        editor->setEolMode(QsciScintilla::EolWindows);
        editor->SendScintilla(QsciScintillaBase::SCI_SETPASTECONVERTENDINGS, 1);
        connect(editor, &QsciScintilla::textChanged, this, &NodeEditorPanel::editorEdited);
        connect(editor, &QsciScintilla::cursorPositionChanged, this, [this] {
            if (!m_filling)
                m_shell->requestRefresh();
        });
        connect(editor, &QsciScintilla::selectionChanged, this, [this] {
            if (!m_filling)
                m_shell->requestRefresh();
        });
    }
    // Connected last on purpose of order: adding the first tab to an empty QTabWidget already
    // emits currentChanged. At that moment the option boxes do not exist, and pageChanged() would
    // move the focus and request a refresh during construction.
    connect(m_pages, &QTabWidget::currentChanged, this, &NodeEditorPanel::pageChanged);
}

void NodeEditorPanel::buildOptions()
{
    m_optionsPanel = new QWidget(this);
    m_optionsPanel->setObjectName(QStringLiteral("OptionsPanel"));
    auto *options = new QHBoxLayout(m_optionsPanel);
    // The boxes are created in flag order, so that index i means the same box everywhere, and are
    // put into the layout in a second pass. Creation order and screen order can thus differ: the
    // row reads Snippet, Orphan, Log session, Hide, Schedule.
    for (int i = 0; i < kOptionBoxCount; ++i) {
        auto *box = new QCheckBox(QString::fromStdString(translate("NodeApply", kOptionBoxCaptions[static_cast<std::size_t>(i)])),
                                  m_optionsPanel);
        box->setObjectName(QString::fromLatin1(kOptionNames[i]));
        m_options[static_cast<std::size_t>(i)] = box;
        // clicked: made by the user (a state set by the pages does not emit it).
        connect(box, &QCheckBox::clicked, this, [this, i] { optionClicked(i); });
    }
    for (int i : kOptionLayoutOrder)
        options->addWidget(m_options[static_cast<std::size_t>(i)]);
    options->addStretch(1);
}

// Searches the flag table and returns the box at the same index, or nullptr for a flag without a
// box. snippetChecked() and orphanChecked() use the result unchecked, so those two flags must stay
// in kOptionBoxFlags.
QCheckBox *NodeEditorPanel::optionBox(NodeFlag flag) const
{
    for (int i = 0; i < kOptionBoxCount; ++i) {
        if (kOptionBoxFlags[static_cast<std::size_t>(i)] == flag)
            return m_options[static_cast<std::size_t>(i)];
    }
    return nullptr;
}

// Tests isHidden() rather than isVisible(): a widget inside a window not yet shown is not visible,
// though it has not been hidden itself. The answer is therefore right before the window first
// appears.
QString NodeEditorPanel::panelText() const { return m_panelText->isHidden() ? QString() : m_panelText->text(); }

bool NodeEditorPanel::pagesShown() const { return !m_pages->isHidden(); }

// Reads the configuration file afresh on every call, so a changed Tera Term path or file takes
// effect without a restart. With no configuration path, or a file that cannot be opened, the
// built-in default string is returned. The path is resolved without regard to case, which matters
// on case-sensitive file systems.
std::string NodeEditorPanel::defaultColors() const
{
    const std::string config = teraTermConfigFile(m_shell->settings().Path2TeraTerm.bytes());
    if (config.empty())
        return defaultColorString();
    QFile file(resolvePathNoCase(pathFromLocalBytes(config)));
    if (!file.open(QIODevice::ReadOnly))
        return defaultColorString();
    const QByteArray bytes = file.readAll();
    return defaultColorString(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
}

// --- Focus, insert mode, edit commands ------------------------------------------

void NodeEditorPanel::toggleInsertMode()
{
    // The flag means insert while the widgets want overwrite, hence the negation. The two editors
    // and the schedule page are switched here; anything else that follows the mode, such as the
    // tree's name editor, has to listen to insertModeChanged.
    m_insertMode = !m_insertMode;
    m_macroEditor->setOverwriteMode(!m_insertMode);
    m_popupEditor->setOverwriteMode(!m_insertMode);
    m_schedule->setOverwriteMode(!m_insertMode);
    emit insertModeChanged(m_insertMode);
}

// An editor counts as focused when one of its child widgets is, hence the ancestor tests. A
// schedule field's index is added to ScheduleMinute: index 2 gives ScheduleMinute + 2. The
// schedule values in FocusTarget must therefore be consecutive and in the order of the page's
// fields; editorFacts() and editCommand() subtract the same base.
FocusTarget NodeEditorPanel::focusTargetOf(const QWidget *w) const
{
    if (!w)
        return FocusTarget::None;
    if (w == m_macroEditor || m_macroEditor->isAncestorOf(w))
        return FocusTarget::MacroEditor;
    if (w == m_popupEditor || m_popupEditor->isAncestorOf(w))
        return FocusTarget::PopupEditor;
    const int field = m_schedule->fieldIndexOf(w);
    if (field >= 0)
        return static_cast<FocusTarget>(static_cast<int>(FocusTarget::ScheduleMinute) + field);
    for (const QCheckBox *box : m_options) {
        if (w == box)
            return FocusTarget::OptionBox;
    }
    return FocusTarget::None;
}

FocusTarget NodeEditorPanel::focusTarget() const
{
    QWidget *w = QApplication::focusWidget();
    QWidget *top = window();
    // While no window of the program is active (the desktop did not activate
    // it at start, say), the window's own focus child is what gets the keys
    // once it is: the tree after every show.
    if (!w && !QApplication::activeWindow())
        w = top->focusWidget();
    // Focus in another window, a dialog for instance, is not the panel's business and reports
    // None, so commands do not act on this window's fields meanwhile.
    if (!w || w->window() != top)
        return FocusTarget::None;
    if (const ConnectionTreeView *tree = m_parts.tree) {
        // The name editor is tested before the tree itself, because it may be a child of the tree
        // and would otherwise be reported as Tree. Any other line edit inside the tree is also
        // taken for a name editor.
        if (tree->isEditingName() && w == tree->nameEditor())
            return FocusTarget::NameEditor;
        if (w == tree || tree->isAncestorOf(w)) {
            if (qobject_cast<QLineEdit *>(w))
                return FocusTarget::NameEditor;
            return FocusTarget::Tree;
        }
    }
    return focusTargetOf(w);
}

bool NodeEditorPanel::specialCharsChecked() const
{
    return m_parts.specialChars && m_parts.specialChars->isChecked();
}

bool NodeEditorPanel::wordWrapChecked() const { return m_parts.wordWrap && m_parts.wordWrap->isChecked(); }

EditorFacts NodeEditorPanel::editorFacts() const
{
    EditorFacts facts;
    const FocusTarget target = focusTarget();
    if (target == FocusTarget::NameEditor) {
        // focusTarget() can name the window's own focus child while no window is active, but
        // QApplication::focusWidget() is null then. The cast yields null in that case, and
        // queryFailed tells the caller that the facts were not obtained, as opposed to a field
        // without selection or undo.
        if (auto *field = qobject_cast<QLineEdit *>(QApplication::focusWidget())) {
            facts.undoAvailable = field->isUndoAvailable();
            facts.hasSelection = field->hasSelectedText();
        } else {
            facts.queryFailed = true;
        }
        return facts;
    }
    if (target == FocusTarget::MacroEditor || target == FocusTarget::PopupEditor) {
        QsciScintilla *e = target == FocusTarget::MacroEditor ? m_macroEditor : m_popupEditor;
        facts.undoAvailable = e->isUndoAvailable();
        facts.hasSelection = e->hasSelectedText();
        int line = 0;
        int index = 0;
        e->getCursorPosition(&line, &index);
        facts.caretLine = line + 1;
        facts.caretColumn = index + 1;
    } else if (isScheduleField(target)) {
        const QLineEdit *field =
            m_schedule->field(static_cast<int>(target) - static_cast<int>(FocusTarget::ScheduleMinute));
        facts.undoAvailable = field->isUndoAvailable();
        facts.hasSelection = field->hasSelectedText();
    }
    return facts;
}

void NodeEditorPanel::editCommand(EditCommand command, FocusTarget target)
{
    // Copy and Select All leave the text alone, so they must not mark the node as modified. The
    // other three do so at the end, for an editor or a schedule field; any other target returns
    // before that point.
    const bool changes = command != EditCommand::Copy && command != EditCommand::SelectAll;
    if (target == FocusTarget::MacroEditor || target == FocusTarget::PopupEditor) {
        QsciScintilla *e = target == FocusTarget::MacroEditor ? m_macroEditor : m_popupEditor;
        switch (command) {
        case EditCommand::Undo: e->undo(); break;
        case EditCommand::Cut: e->cut(); break;
        case EditCommand::Copy: e->copy(); break;
        case EditCommand::Paste: e->paste(); break;
        case EditCommand::SelectAll: e->selectAll(); break;
        }
    } else if (isScheduleField(target)) {
        const int index = static_cast<int>(target) - static_cast<int>(FocusTarget::ScheduleMinute);
        QLineEdit *field = m_schedule->field(index);
        switch (command) {
        case EditCommand::Undo: field->undo(); break;
        case EditCommand::Cut: field->cut(); break;
        case EditCommand::Copy: field->copy(); break;
        // Paste goes through the page instead of straight to the line edit, unlike the other
        // commands, so that the page handles what enters one of its fields.
        case EditCommand::Paste: m_schedule->pasteInto(index); break;
        case EditCommand::SelectAll: field->selectAll(); break;
        }
    } else {
        return;
    }
    if (changes && !m_shell->isClosing())
        m_shell->setNodeModified(true);
}

void NodeEditorPanel::setColorButtonsEnabled(bool currentBackground, bool parentColors)
{
    // The state is compared first because this is called from the refresh; setting a button
    // happens only when its state really changes.
    if (m_colors->currentBackgroundButton()->isEnabled() != currentBackground)
        m_colors->currentBackgroundButton()->setEnabled(currentBackground);
    if (m_colors->parentColorsButton()->isEnabled() != parentColors)
        m_colors->parentColorsButton()->setEnabled(parentColors);
}

// --- What the shell reads ---------------------------------------------------------

std::string NodeEditorPanel::macroText() const { return toWindows1252(m_macroEditor->text()); }

// Control characters count as blank here, so an editor holding nothing but line breaks is blank.
// updateOptionBoxes() is stricter and asks for a length of 0.
bool NodeEditorPanel::macroBlank() const { return editorBlank(*m_macroEditor, BlankChars::Controls); }
bool NodeEditorPanel::popupBlank() const { return editorBlank(*m_popupEditor, BlankChars::Controls); }

bool NodeEditorPanel::snippetChecked() const { return optionBox(NodeFlag::Snippet)->isChecked(); }

bool NodeEditorPanel::orphanChecked() const { return optionBox(NodeFlag::Orphan)->isChecked(); }

std::string NodeEditorPanel::shownColors() const { return m_colors->colorString(); }

bool NodeEditorPanel::backgroundRadioChecked() const { return m_colors->backgroundSelected(); }

bool NodeEditorPanel::backgroundsAllEqual() const { return m_colors->backgroundsAllEqual(); }

void NodeEditorPanel::setMacroWordWrap(bool on)
{
    const QsciScintilla::WrapMode mode = on ? QsciScintilla::WrapWord : QsciScintilla::WrapNone;
    if (m_macroEditor->wrapMode() != mode)
        m_macroEditor->setWrapMode(mode);
}

// --- Showing a node ------------------------------------------------------------------

void NodeEditorPanel::setPanelText(const QString &text)
{
    // An empty text means that the pages show. The comparisons below are true exactly when a
    // change is due: pages wanted and hidden, or pages unwanted and not hidden. Calling this again
    // with the same state does not toggle the widgets.
    m_panelText->setText(text);
    m_panelText->setVisible(!text.isEmpty());
    const bool pages = text.isEmpty();
    if (m_optionsPanel->isHidden() == pages)
        m_optionsPanel->setVisible(pages);
    if (m_pages->isHidden() == pages)
        m_pages->setVisible(pages);
}

// Equal text is left in place, because QsciScintilla::setText would clear the undo history and
// move the caret. The former value of m_filling is put back instead of false, so a call from
// inside showFocusedNode() does not end that method's own filling phase early.
void NodeEditorPanel::setEditorText(QsciScintilla *editor, const QString &text)
{
    if (editor->text() == text)
        return;
    const bool filling = m_filling;
    m_filling = true;
    editor->setText(text);
    m_filling = filling;
}

// Chooses the message or the node from the selection. The top node is checked before the focused
// one, so a selected root gives its own text. For example, a count of 0 gives "Node not selected",
// 1 on a separator gives the separator text, and 3 gives "Multiple nodes selected". Only a single
// ordinary node is returned.
const TreeNode *NodeEditorPanel::selectionNode(int selectedCount)
{
    TreeEditor &editor = m_shell->editor();
    const TreeNode *node = nullptr;
    QString text;
    if (selectedCount <= 0) {
        text = tr(kNodeNotSelected);
    } else if (selectedCount == 1) {
        const TreeNode *focused = editor.focusedNode();
        if (editor.isSelected(m_shell->tree().top()))
            text = tr(kRootNode);
        else if (!focused)
            text = tr(kNodeNotSelected);
        else if (isSeparatorName(focused->name()))
            text = tr(kSeparatorLine);
        else
            node = focused;
    } else {
        text = tr(kMultipleNodes);
    }
    setPanelText(text);
    // With edits pending the editors are not touched, since their text exists nowhere else until
    // Apply. setEditorText() sets m_filling, so emptying an editor here does not mark the node as
    // modified.
    if (node && !m_shell->isNodeModified()) {
        // An editor that shows another text is emptied, so that showing the
        // node fills it fresh.
        const NodeRecord &r = node->record();
        const QString macro = latin(std::string(trimBlanks(decodeField(r.macro))));
        const QString popup = latin(std::string(trimBlanks(decodeField(r.popup))));
        if (m_macroEditor->text() != macro)
            setEditorText(m_macroEditor, QString());
        if (m_popupEditor->text() != popup)
            setEditorText(m_popupEditor, QString());
    }
    return node;
}

void NodeEditorPanel::showSelectionState(int selectedCount) { selectionNode(selectedCount); }

// The argument is ignored: the node comes from the tree editor's own focus and selection, so the
// pages agree with the selection even if a caller passes something else. With unapplied edits or
// during closing nothing is reloaded, which keeps those edits on the pages.
void NodeEditorPanel::showFocusedNode(const TreeNode *)
{
    if (m_shell->isClosing() || m_shell->isNodeModified())
        return;
    const TreeNode *node = selectionNode(m_shell->editor().selectedCount());
    if (node) {
        // Held over the whole fill, since each page may emit its edited signal while being set.
        // Without it, merely showing a node would mark it as modified.
        m_filling = true;
        const NodeRecord &r = node->record();
        setEditorText(m_macroEditor, latin(std::string(trimBlanks(decodeField(r.macro)))));
        // Must follow the filling of the macro editor, because macroText() reads the text back
        // from the widget. Done earlier, the boxes would be worked out from the previously shown
        // node's macro.
        applyOptionStates(optionBoxStates(macroText(), r.flags));
        m_schedule->setFields(scheduleFromText(r.schedule));
        setEditorText(m_popupEditor, latin(decodeField(r.popup)));
        m_colors->showColorString(r.colors);
        m_filling = false;
        emitNodeColors(node);
    }
    // Runs even when no node is shown, so that the Colors page takes over the message which
    // selectionNode() has just set.
    updateColorsPage();
}

void NodeEditorPanel::emitNodeColors(const TreeNode *node)
{
    if (!node || node->isTop())
        return;
    emit nodeColorsShown(latin(effectiveColorString(&node->record(), defaultColors())));
}

void NodeEditorPanel::updateColorsPage()
{
    const bool noColors = m_shell->settings().NoColors;
    // Disabled colour support takes precedence over the selection's message. While a node is shown
    // the panel text is empty, so the page then gets an empty text unless colours are off.
    const QString text = noColors ? tr(kColorsDisabled) : m_panelText->text();
    m_colors->setColorsDisabledText(text, noColors);
}

void NodeEditorPanel::applyOptionStates(const OptionBoxStates &states)
{
    // setChecked() emits toggled but not clicked, so applying states does not come back through
    // optionClicked(). The schedule group is set last from the same states, keeping it in step
    // with the boxes.
    for (int i = 0; i < kOptionBoxCount; ++i) {
        QCheckBox *box = m_options[static_cast<std::size_t>(i)];
        const OptionBoxState &s = states.boxes[static_cast<std::size_t>(i)];
        if (box->isEnabled() != s.enabled)
            box->setEnabled(s.enabled);
        if (box->isChecked() != s.checked)
            box->setChecked(s.checked);
    }
    m_schedule->setGroupVisible(states.scheduleGroupVisible);
}

// Builds the flag byte from the check marks alone, whether or not a box is enabled. Bits without a
// box stay 0, so this is what the panel shows and not a copy of the record's flags.
std::uint8_t NodeEditorPanel::shownFlags() const
{
    std::uint8_t flags = 0;
    for (int i = 0; i < kOptionBoxCount; ++i)
        setFlag(flags, kOptionBoxFlags[static_cast<std::size_t>(i)], m_options[static_cast<std::size_t>(i)]->isChecked());
    return flags;
}

void NodeEditorPanel::updateOptionBoxes()
{
    // After every keystroke: only whether the editor is empty counts.
    applyOptionStates(optionBoxStatesFor(m_macroEditor->length() == 0, shownFlags()));
}

// --- Edits -----------------------------------------------------------------------------

void NodeEditorPanel::pageEdited()
{
    // Both conditions stop a false modification: pages being filled by the program, and widgets
    // still emitting signals while the shell closes.
    if (m_filling || m_shell->isClosing())
        return;
    m_shell->setNodeModified(true);
    m_shell->requestRefresh();
}

void NodeEditorPanel::editorEdited()
{
    // Texts the pages put in themselves are no edit; everything else is,
    // typed or inserted by a command.
    if (m_filling || m_shell->isClosing())
        return;
    m_shell->setNodeModified(true);
    updateOptionBoxes();
    m_shell->requestRefresh();
}

void NodeEditorPanel::optionClicked(int index)
{
    if (m_filling || m_shell->isClosing())
        return;
    m_shell->setNodeModified(true);
    // The schedule box affects just its own group's visibility. The other boxes can change which
    // boxes are enabled or checked, so they send the whole row through the rules again.
    if (index == kScheduleBox)
        m_schedule->setGroupVisible(m_options[kScheduleBox]->isChecked());
    else
        updateOptionBoxes();
    m_shell->requestRefresh();
}

void NodeEditorPanel::pageChanged(int index)
{
    switch (index) {
    case MacroPage:
        m_macroEditor->setFocus();
        break;
    case PopupPage: {
        // The setting is read each time the tab is opened, so a changed option is picked up on the
        // next visit. Editor and message swap places, and the focus stays where it was when popups
        // are disabled.
        const bool noPopups = m_shell->settings().NoPopups;
        m_popupEditor->setVisible(!noPopups);
        m_popupsDisabled->setVisible(noPopups);
        if (!noPopups)
            m_popupEditor->setFocus();
        break;
    }
    case ColorsPageIndex:
        updateColorsPage();
        // The focus needs a usable control. When the colour group is not shown, its scheme list
        // cannot take the keys, so the focus goes to the Hide box below the pages. The Schedule
        // tab falls back to the same box if its own check box is disabled.
        if (m_colors->groupShown())
            m_colors->schemeList()->setFocus();
        else
            m_options[kHideBox]->setFocus();
        break;
    case SchedulePageIndex:
        if (m_options[kScheduleBox]->isEnabled())
            m_options[kScheduleBox]->setFocus();
        else
            m_options[kHideBox]->setFocus();
        m_schedule->setGroupVisible(m_options[kScheduleBox]->isChecked());
        break;
    default:
        break;
    }
    m_shell->requestRefresh();
}

// --- Apply ------------------------------------------------------------------------------

void NodeEditorPanel::applyChanges()
{
    // The two signals frame the attempt, not its success: applyFinished also follows when there
    // was nothing to apply or the text was refused. A listener that switches something off at the
    // start can rely on the second signal to switch it on again.
    emit applyStarting();
    applyPageEdits();
    emit applyFinished();
}

void NodeEditorPanel::applyPageEdits()
{
    TreeNode *node = m_shell->editor().focusedNode();
    // Nothing to do without an editable node or pending edits. Leaving here keeps the record's
    // update stamp and the file's modified state as they were.
    if (!node || node->isTop() || !m_shell->isNodeModified())
        return;
    m_shell->editor().cancelClipboardMarkOn(node);
    // Not as question marks: the user is told which characters do not fit,
    // and the texts stay in the editors, still to be applied.
    if (const MessageText refusal = unstorableTextMessage(m_macroEditor->text() + m_popupEditor->text());
        !refusal.empty()) {
        m_shell->services().dialogs.warning(refusal);
        return;
    }

    // Collects the content of all four pages, not just the visible one, so edits made on a tab the
    // user has since left are applied too. The stamp comes from m_clock, which makes the time
    // replaceable through setClock().
    PagesContent pages;
    pages.macroText = macroText();
    pages.popupText = toWindows1252(m_popupEditor->text());
    pages.schedule = m_schedule->fields();
    pages.checkedFlags = shownFlags();
    pages.colors = m_colors->colorString();
    const ApplyOutcome outcome = applyPagesToRecord(node->record(), pages, formatStamp(m_clock()));

    // The outcome can differ from what was typed, so the pages are brought in line with what is
    // stored. The macro editor is rewritten only if its text changed, which otherwise spares the
    // caret and the undo history. m_filling keeps this from counting as a new edit.
    m_filling = true;
    if (outcome.macroText != pages.macroText)
        setEditorText(m_macroEditor, latin(outcome.macroText));
    m_schedule->setFields(outcome.schedule);
    applyOptionStates(optionBoxStates(outcome.macroText, outcome.checkedFlags));
    m_filling = false;

    // The record is stored before the modified states change and before emitNodeColors(), which
    // reads the colours from node->record(). Sent earlier, the signal would carry the old colours.
    // Clearing the node state last among these also lets the next showFocusedNode() reload the
    // pages.
    m_shell->tree().setRecord(node, outcome.record);
    emit statusTextChanged(nodeUpdatedText(stampDisplayText(outcome.record.updated)));
    m_shell->setFileModified(true);
    m_shell->setNodeModified(false);
    emitNodeColors(node);
    m_shell->requestRefresh();
}

void NodeEditorPanel::clearEditors()
{
    // Emptying by the program is not an edit, so the node's modified state stays as it is. The
    // record is untouched as well; showing the node again brings its texts back.
    m_filling = true;
    m_macroEditor->clear();
    m_popupEditor->clear();
    m_filling = false;
}

void NodeEditorPanel::selectFirstColorScheme()
{
    // The current tab index stays at Colors even while the tab widget is hidden behind a message,
    // hence the second condition. The choice is made under m_filling, so it does not mark the node
    // as modified.
    if (m_pages->currentIndex() == ColorsPageIndex && !m_pages->isHidden()) {
        m_filling = true;
        m_colors->chooseScheme(0);
        m_filling = false;
    }
}

// Switching tabs also runs pageChanged(), which puts the focus into the macro editor. If the Macro
// tab is already current, QTabWidget emits nothing and the focus stays where it is.
void NodeEditorPanel::showMacroPage() { m_pages->setCurrentIndex(MacroPage); }

} // namespace vantor
