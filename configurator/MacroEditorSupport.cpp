// SPDX-License-Identifier: GPL-3.0-or-later
#include "configurator/MacroEditorSupport.h"
#include "core/Translate.h"

#include "configurator/ConfigurationShell.h"
#include "configurator/ConfiguratorTexts.h"
#include "configurator/MainWindow.h"
#include "core/ColorSet.h"
#include "core/LoginMarkers.h"
#include "core/MacroAssembly.h"
#include "core/Settings.h"
#include "gui/ColorValue.h"
#include "gui/HelpPages.h"
#include "platform/LoginStore.h"
#include "platform/ProgramLauncher.h"
#include "platform/SuiteEnvironment.h"
#include "platform/SystemInfo.h"
#include "platform/Windows1252.h"
#include "platform/registry/RegistrySettingsKey.h"
#include "platform/registry/RegistryStore.h"

#include <Qsci/qsciscintilla.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QPalette>
#include <QToolTip>

#include <algorithm>
#include <array>
#include <optional>

namespace vantor {

namespace {

constexpr const char *kBackgroundValue = "Background";
constexpr const char *kForegroundValue = "Foreground";
constexpr const char *kStyleValue = "Style";
// Data files larger than this are not the small text files we ship.
constexpr qint64 kMaxDataFileSize = 4 * 1024 * 1024;
// Scintilla's list separators: characters no completion entry holds.
constexpr char kListSeparator = '\x1f';
// Replaces Scintilla's default '?', behind which it expects an image number; a display text with a
// question mark would otherwise be cut there.
constexpr char kListTypeSeparator = '\x1e';
// Keeps the gutter at one width from 1 to 99 lines.
constexpr int kLineNumberMinDigits = 2;

// Accepts ASCII letters and digits, '$' and '_' only, so an accented letter ends a word.
bool isIdentifierCharacter(QChar c)
{
    const char16_t u = c.unicode();
    return u == u'$' || u == u'_' || (u >= u'0' && u <= u'9') || (u >= u'a' && u <= u'z') || (u >= u'A' && u <= u'Z');
}

// The whole file, or nothing when it is missing, unreadable or too large.
std::optional<std::string> readDataFile(const QString &path)
{
    QFile file(path);
    if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly) || file.size() > kMaxDataFileSize)
        return std::nullopt;
    // Asks for one byte more than allowed, so that a file longer than size() reported is refused
    // rather than cut off.
    const QByteArray bytes = file.read(kMaxDataFileSize + 1);
    if (bytes.size() > kMaxDataFileSize)
        return std::nullopt;
    return bytes.toStdString();
}

// The palette is passed along for values that stand for a system colour; a value without a valid
// colour gives the fallback.
QColor settingColor(std::int32_t value, const QColor &fallback)
{
    const QColor c = colorFromValue(static_cast<std::uint32_t>(value), QGuiApplication::palette());
    return c.isValid() ? c : fallback;
}

// The editor's line text around a byte position: the text and the caret's
// character index in it.
QString lineAt(QsciScintilla &editor, long position, int *characterIndex)
{
    // All positions here are byte offsets into the document. The line end lies before the line
    // break, so the text comes without it.
    const long line = editor.SendScintilla(QsciScintillaBase::SCI_LINEFROMPOSITION, static_cast<unsigned long>(position));
    const long start = editor.SendScintilla(QsciScintillaBase::SCI_POSITIONFROMLINE, static_cast<unsigned long>(line));
    const long end = editor.SendScintilla(QsciScintillaBase::SCI_GETLINEENDPOSITION, static_cast<unsigned long>(line));
    // Scintilla closes the copied range with a NUL, which needs one byte of room and is chopped
    // off again.
    QByteArray bytes(static_cast<int>(end - start) + 1, '\0');
    editor.SendScintilla(QsciScintillaBase::SCI_GETTEXTRANGE, start, end, bytes.data());
    bytes.chop(1);
    // A position within the line break is held at the end of the text.
    const int offset = static_cast<int>(std::clamp(position - start, 0L, end - start));
    // In UTF-8 the bytes before the caret are decoded and counted: in "äb" byte offset 3 is index
    // 2. In Windows-1252 each character is one byte, so offset and index agree.
    if (editor.isUtf8()) {
        *characterIndex = static_cast<int>(QString::fromUtf8(bytes.left(offset)).size());
        return QString::fromUtf8(bytes);
    }
    *characterIndex = offset;
    return fromWindows1252(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
}

// The way back from lineAt(): text in the encoding the document has now, for messages that take
// bytes and byte lengths.
QByteArray editorBytes(const QsciScintilla &editor, const QString &text)
{
    if (editor.isUtf8())
        return text.toUtf8();
    const std::string bytes = toWindows1252(text);
    return QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size()));
}

} // namespace

// --- Attribute store ------------------------------------------------------------

std::string ttlAttributeKey(int attribute)
{
    // Gives each attribute a subkey of its own below the settings key. Saving and loading both use
    // it, so they agree on the place.
    return std::string(RegistrySettingsKey::kSettingsKey) + "\\" + TtlLexer::attributeName(attribute).toStdString();
}

// Goes on after a failed write, so one bad value does not stop the others; the result is false
// when at least one write failed.
bool saveTtlAttributes(const TtlLexer &lexer, RegistryStore &registry)
{
    bool ok = true;
    for (int i = 0; i < TtlLexer::AttributeCount; ++i) {
        const std::string key = ttlAttributeKey(i);
        const std::array<std::pair<const char *, std::uint32_t>, 3> values{{
            {kBackgroundValue, lexer.backgroundValue(i)},
            {kForegroundValue, lexer.foregroundValue(i)},
            {kStyleValue, static_cast<std::uint32_t>(lexer.styleBits(i))},
        }};
        for (const auto &[name, value] : values) {
            std::uint32_t stored = 0;
            // A value that is already stored is not written again, so saving unchanged attributes
            // leaves the registry alone.
            if (registry.readDword(key, name, stored) == RegStatus::Ok && stored == value)
                continue;
            if (registry.writeDword(key, name, value) != RegStatus::Ok)
                ok = false;
        }
    }
    return ok;
}

// Each value is read on its own. One that cannot be read leaves the lexer's present value in
// force, so a partly filled key is fine.
void loadTtlAttributes(TtlLexer &lexer, const RegistryStore &registry)
{
    for (int i = 0; i < TtlLexer::AttributeCount; ++i) {
        const std::string key = ttlAttributeKey(i);
        std::uint32_t value = 0;
        if (registry.readDword(key, kBackgroundValue, value) == RegStatus::Ok)
            lexer.setBackgroundValue(i, value);
        if (registry.readDword(key, kForegroundValue, value) == RegStatus::Ok)
            lexer.setForegroundValue(i, value);
        if (registry.readDword(key, kStyleValue, value) == RegStatus::Ok)
            lexer.setStyleBits(i, static_cast<int>(value));
    }
}

// --- Small text helpers ------------------------------------------------------------

int smartTabColumn(const QString &previousLine, int column)
{
    // Finds the start of the next word in the line above. In "if a = 1", column 0 passes "if" and
    // the blank and gives 3; column 7 runs off the end and gives -1. A negative column counts as
    // 0.
    int i = std::max(column, 0);
    const int n = static_cast<int>(previousLine.size());
    // Past the word the caret stands under, then past the blanks after it.
    while (i < n && !previousLine.at(i).isSpace())
        ++i;
    while (i < n && previousLine.at(i).isSpace())
        ++i;
    return i < n ? i : -1;
}

// Finds the word that contains index or ends right before it, and reports its first character
// through start, which may be null.
QString ttlWordAt(const QString &line, int index, int *start)
{
    const int n = static_cast<int>(line.size());
    index = std::clamp(index, 0, n);
    // A caret right behind a word still belongs to it: in "wait x" index 4 is the blank, so the
    // search starts from index 3 and finds "wait".
    if ((index >= n || !isIdentifierCharacter(line.at(index))) && index > 0 && isIdentifierCharacter(line.at(index - 1)))
        --index;
    // With no word here, start receives the clamped index, the place where a new word would begin.
    if (index >= n || !isIdentifierCharacter(line.at(index))) {
        if (start)
            *start = index;
        return {};
    }
    int first = index;
    while (first > 0 && isIdentifierCharacter(line.at(first - 1)))
        --first;
    int last = index;
    while (last + 1 < n && isIdentifierCharacter(line.at(last + 1)))
        ++last;
    if (start)
        *start = first;
    return line.mid(first, last - first + 1);
}

// --- The editors -------------------------------------------------------------------

MacroEditorSupport::MacroEditorSupport(MainWindow &window)
    : MacroEditorSupport(*window.macroEditor(), *window.popupEditor(), window.shell(), &window)
{
}

// Keeps references to the editors and the shell, so they have to stay alive while this object is
// in use. The guard tells the destructor whether the macro editor still exists.
MacroEditorSupport::MacroEditorSupport(QsciScintilla &macroEditor, QsciScintilla &popupEditor,
                                       ConfigurationShell &shell, QObject *parent)
    : QObject(parent)
    , m_macro(macroEditor)
    , m_popup(popupEditor)
    , m_macroGuard(&macroEditor)
    , m_shell(shell)
{
    m_lexer.setParent(this);
    attach();
}

// A lexer that someone else has set on the editor meanwhile is left in place.
MacroEditorSupport::~MacroEditorSupport()
{
    // The editor must not keep a lexer that goes with this object.
    if (QsciScintilla *editor = m_macroGuard.data(); editor && editor->lexer() == &m_lexer)
        editor->setLexer(nullptr);
}

void MacroEditorSupport::attach()
{
    m_tip = new QLabel(&m_macro);
    m_tip->setObjectName(QStringLiteral("stLabel"));
    m_tip->setTextFormat(Qt::PlainText); // the keyword file's hints, shown as written
    m_tip->setAutoFillBackground(true);
    m_tip->setPalette(QToolTip::palette());
    m_tip->setFrameShape(QFrame::Box);
    m_tip->hide();
    QTimer &tipTimer = m_shell.keywordTipTimer();
    tipTimer.setSingleShot(true);
    tipTimer.setInterval(kKeywordTipMs);
    connect(&tipTimer, &QTimer::timeout, m_tip, &QWidget::hide);

    m_triggerTimer.setSingleShot(true);
    m_triggerTimer.setInterval(TtlCompletionList::kTriggerDelayMs);
    connect(&m_triggerTimer, &QTimer::timeout, this, [this] {
        // Still right behind the trigger character, with the focus.
        const long pos = m_macro.SendScintilla(QsciScintillaBase::SCI_GETCURRENTPOS);
        if (m_macro.hasFocus() && pos > 0
            && m_macro.SendScintilla(QsciScintillaBase::SCI_GETCHARAT, static_cast<unsigned long>(pos - 1)) == '.')
            showCompletion();
    });
    connect(&m_macro, &QsciScintillaBase::SCN_CHARADDED, this, &MacroEditorSupport::onCharacterAdded);
    connect(&m_macro, qOverload<const char *, int, int, int>(&QsciScintillaBase::SCN_AUTOCSELECTION), this,
            [this](const char *selection, int position, int, int) {
                onListSelection(QByteArray(selection), position);
            });
    connect(&m_macro, &QsciScintilla::linesChanged, this, &MacroEditorSupport::updateGutterWidth);

    m_macro.installEventFilter(this);
    m_macro.viewport()->installEventFilter(this);

    connect(&m_shell, &ConfigurationShell::settingsLoaded, this, [this] {
        loadTtlAttributes(m_lexer, m_shell.services().registry);
        applySettings();
    });
    connect(&m_shell, &ConfigurationShell::settingsSaved, this,
            [this] { saveTtlAttributes(m_lexer, m_shell.services().registry); });
    applySettings();
}

QString MacroEditorSupport::dataFile(std::string_view name) const
{
    // Folder and name are joined as they are, so programFolder() has to end with a separator.
    return m_shell.services().system.programFolder() + QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size()));
}

// A missing completion file is passed over here and only reported by showCompletion(). A missing
// key word file is handed on as empty text, so that loadKeywordText() decides about it. The result
// speaks of the key words alone.
bool MacroEditorSupport::loadDataFiles()
{
    if (const std::optional<std::string> completion = readDataFile(dataFile(kCompletionFileName)))
        loadCompletionText(*completion);
    return loadKeywordText(readDataFile(dataFile(kKeywordFileName)).value_or(std::string()));
}

bool MacroEditorSupport::loadKeywordText(const std::string &text)
{
    const bool ok = m_lexer.loadKeywordText(text);
    m_keywordText = ok ? text : std::string();
    m_lexer.setHighlightingEnabled(ok);
    if (!ok)
        m_shell.services().dialogs.warning(translate("TtlKeywords", kKeywordFileLoadWarning.data()));
    return ok;
}

void MacroEditorSupport::loadCompletionText(const std::string &text) { m_completion.load(text); }

// --- Settings and colours ----------------------------------------------------------

QFont MacroEditorSupport::editorFont() const
{
    const Settings &s = m_shell.settings();
    // Starts from the system's fixed font. An empty name or a size of 0 in the settings leaves
    // that part of it unchanged.
    QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    if (!s.Font1Name.empty())
        font.setFamily(fromWindows1252(s.Font1Name));
    if (s.Font1Size > 0)
        font.setPointSize(s.Font1Size);
    // A font that is not installed falls back to another fixed-pitch one.
    font.setStyleHint(QFont::TypeWriter);
    font.setFixedPitch(true);
    return font;
}

// Runs again whenever settings are loaded, so each step sets complete values and does not build on
// an earlier run.
void MacroEditorSupport::applySettings()
{
    configureMacroEditor();
    configurePopupEditor();
    applyColors();
}

void MacroEditorSupport::configureMacroEditor()
{
    const Settings &s = m_shell.settings();
    QsciScintilla &e = m_macro;
    e.setAutoIndent(true);
    e.setTabIndents(true);
    e.setIndentationsUseTabs(!s.TAB2Space);
    // Keeps a stored width within a usable range: 0 becomes 2 and 100 becomes 32.
    e.setTabWidth(std::clamp<int>(s.SpacePerTAB, 2, 32));
    e.setBackspaceUnindents(s.SmartTabs);
    // Alt + drag selects a column (Scintilla's own modifier), also when Alt
    // comes during the drag; dragging a selection moves it.
    e.SendScintilla(QsciScintillaBase::SCI_SETMOUSESELECTIONRECTANGULARSWITCH, 1L);
    // Margins 1 and 2 are closed, which leaves margin 0 for the line numbers.
    e.setMarginWidth(1, 0);
    e.setMarginWidth(2, 0);
    e.setMarginLineNumbers(0, s.ShowLineNumbers);
    // Matches no digit count, so the next call sets the width afresh. Without it, numbers switched
    // off and on again would keep a width of 0, because the remembered digits had not changed.
    m_gutterDigits = -1;
    updateGutterWidth();
    e.setCaretLineVisible(true);
}

void MacroEditorSupport::configurePopupEditor()
{
    const Settings &s = m_shell.settings();
    QsciScintilla &e = m_popup;
    // The popup text is plain. With no lexer attached, the font set below holds for the whole
    // text.
    e.setLexer(nullptr);
    for (int margin = 0; margin < 3; ++margin) {
        e.setMarginLineNumbers(margin, false);
        e.setMarginWidth(margin, 0);
    }
    e.setIndentationsUseTabs(false);
    e.setTabWidth(std::clamp<int>(s.SpacePerTAB, 2, 32));
    e.setAutoIndent(true);
    e.setFont(editorFont());
}

// Runs with each change of the line count, so it returns early unless the number of digits has
// changed.
void MacroEditorSupport::updateGutterWidth()
{
    if (!m_shell.settings().ShowLineNumbers) {
        m_macro.setMarginWidth(0, 0);
        return;
    }
    // 99 lines need 2 digits, 100 lines need 3; fewer than 10 lines still get 2.
    const int digits = std::max(kLineNumberMinDigits, static_cast<int>(QString::number(m_macro.lines()).size()));
    if (digits == m_gutterDigits)
        return;
    m_gutterDigits = digits;
    // The margin is measured from a sample text with one digit to spare: 3 digits give "9999".
    m_macro.setMarginWidth(0, QString(digits + 1, QLatin1Char('9')));
}

// The string is stored even while the setting is off, so applyColors() finds it when the setting
// is switched on.
void MacroEditorSupport::setConnectionColors(const QString &colorString)
{
    m_connectionColors = colorString;
    if (m_shell.settings().UseColorsInEditor)
        applyColors();
}

// Works in one of two ways: with the lexer and its attribute colours, or without it in the two
// normal colours of the connection. Caret line, selection and margin font are then set for both.
void MacroEditorSupport::applyColors()
{
    const Settings &s = m_shell.settings();
    const QPalette palette = QGuiApplication::palette();
    const QFont font = editorFont();
    const QColor background = settingColor(s.EditorBgColor, palette.color(QPalette::Base));
    if (!s.UseColorsInEditor) {
        // A real white-space background colours the whole text area.
        const QColor space = colorFromValue(m_lexer.backgroundValue(TtlLexer::SpaceAttribute), palette);
        // The lexer's defaults have to be in place before it is attached again below, since the
        // editor takes its styles at that moment.
        m_lexer.setDefaultPaper(space.isValid() ? space : background);
        m_lexer.setDefaultColor(palette.color(QPalette::Text));
        m_lexer.setDefaultFont(font);
        // Attaching again makes the editor take every style afresh.
        m_macro.setLexer(nullptr);
        m_macro.setLexer(&m_lexer);
    } else {
        // The lexer goes first, as it would otherwise colour the text over the connection's two
        // colours.
        m_macro.setLexer(nullptr);
        // The resolved set is a flat row of numbers in which red, green and blue follow each other
        // from the given offset.
        const ColorSet set = resolveColorSet(toWindows1252(m_connectionColors), kFallbackColorString);
        const std::size_t text = textColorOffset(NormalAttribute);
        const std::size_t back = backgroundColorOffset(NormalAttribute);
        const QColor fore(set[text], set[text + 1], set[text + 2]);
        const QColor paper(set[back], set[back + 1], set[back + 2]);
        m_macro.setFont(font);
        m_macro.setColor(fore);
        m_macro.setPaper(paper);
        // Every style, and the text the lexer styled before, in these colours.
        m_macro.SendScintilla(QsciScintillaBase::SCI_STYLESETFORE, QsciScintillaBase::STYLE_DEFAULT, fore);
        m_macro.SendScintilla(QsciScintillaBase::SCI_STYLESETBACK, QsciScintillaBase::STYLE_DEFAULT, paper);
        // Copies the default style to every other style, so both colours have to be set on the
        // default before this call.
        m_macro.SendScintilla(QsciScintillaBase::SCI_STYLECLEARALL);
        m_macro.SendScintilla(QsciScintillaBase::SCI_CLEARDOCUMENTSTYLE);
    }
    // A setting without a valid colour falls back to yellow for the caret line and to the
    // palette's highlight colours for the selection.
    m_macro.setCaretLineBackgroundColor(settingColor(s.EditorActLineColor, QColor(Qt::yellow)));
    m_macro.setSelectionForegroundColor(
        settingColor(s.EditorSelectionForeground, palette.color(QPalette::HighlightedText)));
    m_macro.setSelectionBackgroundColor(
        settingColor(s.EditorSelectionBackground, palette.color(QPalette::Highlight)));
    m_macro.setMarginsFont(font);
}

// --- Completion ---------------------------------------------------------------------

bool loginMarkerNameAt(const QString &line, int index, int *start)
{
    if (index < 0 || index > line.size())
        return false;
    const qsizetype dollar = line.lastIndexOf(u'$', index - 1);
    if (dollar < 0)
        return false;
    const QStringView marker = QStringView(line).mid(dollar, index - dollar);
    for (const std::string_view prefix : {kUserMarkerPrefix, kPasswordMarkerPrefix}) {
        const QString p = QString::fromLatin1(prefix.data(), static_cast<qsizetype>(prefix.size()));
        if (!marker.startsWith(p, Qt::CaseInsensitive))
            continue;
        const QStringView name = marker.mid(p.size());
        // Characters a login name can hold: a marker's name is being typed.
        if (!name.isEmpty() && !isValidLoginName(name.toString().toStdString()))
            return false;
        if (start)
            *start = static_cast<int>(dollar + p.size());
        return true;
    }
    return false;
}

void MacroEditorSupport::matchProposals(const QString &prefix, QStringList *inserts, QStringList *displays) const
{
    const std::vector<std::string> &insertTexts = m_completion.insertTexts();
    const std::vector<std::string> &displayTexts = m_completion.displayTexts();
    // Both lists belong together by index; should one be shorter, its end stops the loop.
    for (std::size_t i = 0; i < insertTexts.size() && i < displayTexts.size(); ++i) {
        const QString insert = fromWindows1252(insertTexts[i]);
        // An empty prefix matches every entry. Case is ignored, so "SEND" also finds "sendln".
        if (!insert.startsWith(prefix, Qt::CaseInsensitive))
            continue;
        // inserts may be null when only the display texts are wanted. When given, both results
        // grow together, so row i of one belongs to row i of the other.
        if (inserts)
            *inserts << insert;
        *displays << fromWindows1252(displayTexts[i]);
    }
}

QStringList MacroEditorSupport::proposalsFor(const QString &prefix) const
{
    QStringList shown;
    matchProposals(prefix, nullptr, &shown);
    return shown;
}

QStringList MacroEditorSupport::loginProposalsFor(const QString &typed) const
{
    QStringList names;
    for (const QString &name : KeychainLoginStore(m_shell.services().settings).loginNames())
        if (name.startsWith(typed, Qt::CaseInsensitive))
            names << name;
    return names;
}

bool MacroEditorSupport::showLoginCompletion()
{
    int index = 0;
    const long caret = m_macro.SendScintilla(QsciScintillaBase::SCI_GETCURRENTPOS);
    const QString line = lineAt(m_macro, caret, &index);
    int start = index;
    if (!loginMarkerNameAt(line, index, &start))
        return false;
    const QString typed = line.mid(start, index - start);
    m_shownInserts.clear();
    m_shownDisplays.clear();
    for (const QString &name : loginProposalsFor(typed)) {
        m_shownDisplays << name;
        m_shownInserts << name + u'$';
    }
    if (!m_shownDisplays.isEmpty())
        showList(typed);
    return true;
}

void MacroEditorSupport::showCompletion()
{
    if (showLoginCompletion())
        return;
    if (m_completion.isEmpty()) {
        m_shell.services().dialogs.warning(translate("TtlKeywords", kCompletionFileMissingWarning.data()));
        return;
    }
    int index = 0;
    const long caret = m_macro.SendScintilla(QsciScintillaBase::SCI_GETCURRENTPOS);
    const QString line = lineAt(m_macro, caret, &index);
    int start = index;
    QString prefix = ttlWordAt(line, index, &start);
    // Only what stands before the caret counts as typed.
    prefix = start < index ? prefix.left(index - start) : QString();
    m_shownInserts.clear();
    m_shownDisplays.clear();
    matchProposals(prefix, &m_shownInserts, &m_shownDisplays);
    if (m_shownDisplays.isEmpty())
        return;
    showList(prefix);
}

void MacroEditorSupport::showList(const QString &prefix)
{
    QsciScintilla &e = m_macro;
    e.SendScintilla(QsciScintillaBase::SCI_AUTOCSETSEPARATOR, static_cast<long>(kListSeparator));
    e.SendScintilla(QsciScintillaBase::SCI_AUTOCSETTYPESEPARATOR, static_cast<long>(kListTypeSeparator));
    e.SendScintilla(QsciScintillaBase::SCI_AUTOCSETIGNORECASE, 1L);
    e.SendScintilla(QsciScintillaBase::SCI_AUTOCSETORDER, static_cast<long>(QsciScintillaBase::SC_ORDER_CUSTOM));
    e.SendScintilla(QsciScintillaBase::SCI_AUTOCSETAUTOHIDE, 1L);
    e.SendScintilla(QsciScintillaBase::SCI_AUTOCSETCHOOSESINGLE, 0L);
    e.SendScintilla(QsciScintillaBase::SCI_AUTOCSETMAXHEIGHT, static_cast<long>(TtlCompletionList::kVisibleLines));
    // No limit: the list takes the width of its widest entry.
    e.SendScintilla(QsciScintillaBase::SCI_AUTOCSETMAXWIDTH, 0L);
    const QByteArray fillUps(TtlCompletionList::kEndOfTokenCharacters.data(),
                             static_cast<qsizetype>(TtlCompletionList::kEndOfTokenCharacters.size()));
    e.SendScintilla(QsciScintillaBase::SCI_AUTOCSETFILLUPS, uintptr_t(0), fillUps.constData());
    QByteArray list;
    for (const QString &display : std::as_const(m_shownDisplays)) {
        if (!list.isEmpty())
            list += kListSeparator;
        list += editorBytes(e, display);
    }
    e.SendScintilla(QsciScintillaBase::SCI_AUTOCSHOW, static_cast<uintptr_t>(editorBytes(e, prefix).size()),
                    list.constData());
    fitCompletionList();
}

void MacroEditorSupport::fitCompletionList()
{
    // The list is as wide as its widest entry (at least the stored width), so
    // it needs no horizontal scroll bar, which would hide one of the four rows.
    for (QListWidget *list : m_macro.findChildren<QListWidget *>()) {
        if (!list->isVisible())
            continue;
        list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        const int frame = list->width() - list->viewport()->width();
        const int widest = list->sizeHintForColumn(0) + frame;
        const int rows = std::min<int>(list->count(), TtlCompletionList::kVisibleLines);
        const int height = list->sizeHintForRow(0) * rows + list->height() - list->viewport()->height();
        list->resize(std::max({list->width(), widest, m_shell.settings().SCPWidth}), std::max(list->height(), height));
    }
}

void MacroEditorSupport::onCharacterAdded(int character)
{
    if (character == TtlCompletionList::kTriggerCharacters.front())
        m_triggerTimer.start();
    // "$user:" and "$password:" offer the stored logins at once.
    if (character == ':')
        showLoginCompletion();
}

// The list shows the display texts; the insert text of the chosen entry
// replaces what was typed.
void MacroEditorSupport::onListSelection(const QByteArray &selection, int position)
{
    const QString display = m_macro.isUtf8() ? QString::fromUtf8(selection)
                                             : fromWindows1252(std::string_view(selection.constData(),
                                                                                static_cast<std::size_t>(selection.size())));
    const qsizetype row = m_shownDisplays.indexOf(display);
    if (row < 0)
        return;
    m_macro.SendScintilla(QsciScintillaBase::SCI_AUTOCCANCEL);
    QString insert = m_shownInserts.at(row);
    QString eol;
    switch (m_macro.eolMode()) {
    case QsciScintilla::EolWindows: eol = QStringLiteral("\r\n"); break;
    case QsciScintilla::EolMac: eol = QStringLiteral("\r"); break;
    default: eol = QStringLiteral("\n"); break;
    }
    insert.replace(QStringLiteral("\r\n"), eol);
    const long caret = m_macro.SendScintilla(QsciScintillaBase::SCI_GETCURRENTPOS);
    const QByteArray bytes = editorBytes(m_macro, insert);
    m_macro.SendScintilla(QsciScintillaBase::SCI_SETTARGETRANGE, static_cast<unsigned long>(position), caret);
    m_macro.SendScintilla(QsciScintillaBase::SCI_REPLACETARGET, static_cast<uintptr_t>(bytes.size()),
                          bytes.constData());
    m_macro.SendScintilla(QsciScintillaBase::SCI_GOTOPOS, static_cast<unsigned long>(position + bytes.size()));
}

// --- Context help ---------------------------------------------------------------------

QString MacroEditorSupport::helpFolder() const { return QFileInfo(m_shell.helpFile()).absolutePath() + QLatin1Char('/'); }

// A selection is taken as it stands and wins over the word at the caret.
QString MacroEditorSupport::contextWord() const
{
    if (m_macro.hasSelectedText())
        return m_macro.selectedText();
    int index = 0;
    const QString line =
        lineAt(m_macro, m_macro.SendScintilla(QsciScintillaBase::SCI_GETCURRENTPOS), &index);
    return ttlWordAt(line, index);
}

int MacroEditorSupport::contextHelpId(const QString &word) const
{
    // Key words are looked up in lower case, so the spelling in the macro does not matter. An
    // empty word gives 0, which callers treat as no help entry.
    if (word.isEmpty())
        return 0;
    return m_lexer.keywords().helpIdOf(toWindows1252(word.toLower()));
}

QUrl MacroEditorSupport::contextHelpTarget(const QString &word) const
{
    if (word.isEmpty())
        return {};
    const int id = contextHelpId(word);
    return helpPageFor(helpFolder(), id > 0 ? id : kMacroEditorHelpId, kMacroEditorHelpId);
}

void MacroEditorSupport::showContextHelp()
{
    const QString word = contextWord();
    if (word.isEmpty())
        return;
    // The search may read every help page, hence the wait cursor. Overrides are stacked, so each
    // one needs its restore.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const QUrl target = contextHelpTarget(word);
    QApplication::restoreOverrideCursor();
    openHelp(target);
}

void MacroEditorSupport::showEditorHelp() { openHelp(helpPageFor(helpFolder(), kMacroEditorHelpId)); }

void MacroEditorSupport::openHelp(const QUrl &target)
{
    const QString page = target.toLocalFile();
    if (!QFileInfo(page).isFile()) {
        m_shell.services().dialogs.error(helpFileNotFound(page));
        return;
    }
    m_shell.services().launcher.open(target.toString());
}

// --- Key word tip -------------------------------------------------------------------

QString MacroEditorSupport::keywordTip(const QString &word) const
{
    // Only words the key word list marks with isVantorKeyword() get a tip. The lookup uses lower
    // case, the preview below the word as written.
    if (word.isEmpty() || !m_lexer.keywords().isVantorKeyword(toWindows1252(word.toLower())))
        return {};
    const Settings &s = m_shell.settings();
    const SystemInfo &system = m_shell.services().system;
    // Where a run would put its logs; nothing is created for a tip.
    QString logs;
    // A data folder "/data" gives "/data/Vantor/Logs/"; without one, the logs are placed beside
    // the program.
    const QString dataHome = system.localDataFolder();
    if (!dataHome.isEmpty())
        logs = dataHome + (dataHome.endsWith(u'/') ? QString() : QStringLiteral("/")) + QStringLiteral("Vantor/Logs/");
    else
        logs = system.programFolder() + QStringLiteral("Logs/");
    const MacroEnvironment env = makeMacroEnvironment(system, s, logs, m_shell.currentFile(), currentLocalTime());
    const TreeNode *focused = m_shell.editor().focusedNode();
    std::string value;
    // With no focused node, or with the top node, there is no lineage and the preview gets a null
    // pointer instead.
    if (focused && !focused->isTop()) {
        const TreeLineage lineage(focused);
        value = variablePreview(toWindows1252(word), &lineage, env);
    } else {
        value = variablePreview(toWindows1252(word), nullptr, env);
    }
    if (value.empty())
        return {};
    // The blanks keep the text off the frame of the label.
    return QLatin1Char(' ') + fromWindows1252(value) + QLatin1Char(' ');
}

// Each press takes the old tip away; only one with Ctrl on a known word brings a new one.
void MacroEditorSupport::pressAt(const QPoint &pos, bool control)
{
    m_tip->hide();
    if (!control)
        return;
    // This message gives -1 when no character is near the point, so a click into empty space shows
    // no tip.
    const long position = m_macro.SendScintilla(QsciScintillaBase::SCI_POSITIONFROMPOINTCLOSE,
                                                static_cast<unsigned long>(pos.x()), static_cast<long>(pos.y()));
    if (position < 0)
        return;
    int index = 0;
    const QString line = lineAt(m_macro, position, &index);
    const QString tip = keywordTip(ttlWordAt(line, index));
    if (tip.isEmpty())
        return;
    m_tip->setText(tip);
    m_tip->adjustSize();
    // The point counts from the viewport while the label lies in the editor, whose margins and
    // frame shift it.
    const QPoint at = m_macro.viewport()->mapTo(&m_macro, pos);
    // Keeps the tip inside the editor and above the mouse. At x 280 in an editor 300 wide, a tip
    // of 60 moves left to 240; the lower limit of 0 holds for a tip wider than the editor.
    const int x = std::max(0, std::min(at.x(), m_macro.width() - m_tip->width()));
    const int y = std::max(0, at.y() - m_tip->height());
    m_tip->move(x, y);
    m_tip->show();
    m_tip->raise();
    // Starting a running timer begins its interval anew, so a new tip gets its full time.
    m_shell.keywordTipTimer().start();
}

// --- Keys and mouse -----------------------------------------------------------------------

void MacroEditorSupport::moveFocus(bool forward)
{
    QWidget *w = &m_macro;
    // The chain is a ring and normally leads back to the editor, which ends the walk; the limit
    // stops it if it does not.
    for (int guard = 0; guard < 1000; ++guard) {
        w = forward ? w->nextInFocusChain() : w->previousInFocusChain();
        if (!w || w == &m_macro)
            return;
        // The editor's own children are passed over, as the focus would otherwise stay inside it.
        if (w->isVisible() && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus) && !m_macro.isAncestorOf(w)) {
            w->setFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
            return;
        }
    }
}

// Fills with blanks up to the next word of the line above. False means nothing was inserted, and
// the caller lets the editor handle Tab as usual.
bool MacroEditorSupport::insertSmartTab()
{
    if (m_macro.hasSelectedText())
        return false;
    int line = 0;
    int index = 0;
    m_macro.getCursorPosition(&line, &index);
    // The nearest line above with text decides.
    for (int above = line - 1; above >= 0; --above) {
        QString text = m_macro.text(above);
        // text() returns the line with its line break, which must not count as part of the last
        // word.
        while (text.endsWith(QLatin1Char('\n')) || text.endsWith(QLatin1Char('\r')))
            text.chop(1);
        if (text.trimmed().isEmpty())
            continue;
        const long caret = m_macro.SendScintilla(QsciScintillaBase::SCI_GETCURRENTPOS);
        const int column = static_cast<int>(m_macro.SendScintilla(QsciScintillaBase::SCI_GETCOLUMN,
                                                                   static_cast<unsigned long>(caret)));
        const QString expanded = text.replace(QLatin1Char('\t'), QString(m_macro.tabWidth(), QLatin1Char(' ')));
        const int target = smartTabColumn(expanded, column);
        // Also covers the -1 of smartTabColumn(), when no further word stands above.
        if (target <= column)
            return false;
        // From column 0 to target 3 this inserts 3 blanks. A blank is one byte in either encoding,
        // so the same number can be added to the byte position of the caret.
        m_macro.insert(QString(target - column, QLatin1Char(' ')));
        m_macro.SendScintilla(QsciScintillaBase::SCI_GOTOPOS,
                              static_cast<unsigned long>(caret + (target - column)));
        return true;
    }
    return false;
}

// Returning true swallows the event, false lets the editor handle it.
bool MacroEditorSupport::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_macro.viewport()) {
        // The press is passed on after the tip has been dealt with, so the editor still sets its
        // caret or begins a selection.
        if (event->type() == QEvent::MouseButtonPress) {
            auto *mouse = static_cast<QMouseEvent *>(event);
            m_macro.setFocus(Qt::MouseFocusReason);
            pressAt(mouse->position().toPoint(), mouse->modifiers() & Qt::ControlModifier);
        }
        return false;
    }
    if (watched != &m_macro)
        return false;
    if (event->type() != QEvent::ShortcutOverride && event->type() != QEvent::KeyPress)
        return false;
    auto *key = static_cast<QKeyEvent *>(event);
    // Keys of the number pad carry an extra modifier, which is taken out so that the comparisons
    // below hold.
    const Qt::KeyboardModifiers mods = key->modifiers() & ~Qt::KeypadModifier;
    const bool help = key->key() == Qt::Key_F1 && (mods == Qt::NoModifier || mods == Qt::ControlModifier);
    const bool complete = key->key() == Qt::Key_Space && mods == Qt::ControlModifier;
    // Shift+Tab usually arrives as Key_Backtab, so both keys are accepted.
    const bool tab = (key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab)
                  && (mods == Qt::NoModifier || mods == Qt::ShiftModifier);
    // Qt sends this event before it looks for a shortcut. Accepting it makes the key come back as
    // an ordinary KeyPress, which the code below handles.
    if (event->type() == QEvent::ShortcutOverride) {
        // These keys belong to the editor, not to the window's shortcuts.
        if (help || complete)
            event->accept();
        return false;
    }
    if (help) {
        if (mods == Qt::ControlModifier)
            showContextHelp();
        else
            showEditorHelp();
        return true;
    }
    if (complete) {
        showCompletion();
        return true;
    }
    // While the completion list is open, Tab belongs to the list.
    if (tab && !m_macro.isListActive()) {
        const Settings &s = m_shell.settings();
        // When the setting denies tabs in the text, plain Tab moves the focus forward and the
        // other combinations move it back.
        if (!s.AllowTAB) {
            moveFocus(key->key() == Qt::Key_Tab && mods == Qt::NoModifier);
            return true;
        }
        // insertSmartTab() changes the text, so it stands last and runs only when all the other
        // conditions hold.
        if (s.SmartTabs && key->key() == Qt::Key_Tab && mods == Qt::NoModifier && insertSmartTab())
            return true;
    }
    return false;
}

} // namespace vantor
