// SPDX-License-Identifier: GPL-3.0-or-later
#include "adapterinfo/AdapterDetailsWindow.h"
#include "core/Translate.h"

#include "core/AdapterDetails.h"
#include "core/SuitePrograms.h"
#include "gui/BringToFront.h"
#include "platform/MessageBus.h"
#include "platform/NetworkAdapters.h"
#include "platform/MessageBytes.h"
#include "platform/Windows1252.h"

#include <QAction>
#include <QApplication>
#include <QGroupBox>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QStatusBar>
#include <QTextBlock>
#include <QVBoxLayout>

#include <limits>

namespace vantor {

namespace {

// The hourglass for as long as the adapter is read.
class WaitCursor
{
public:
    // Qt keeps override cursors on a stack: the constructor pushes one and the destructor pops
    // one, on whichever path the scope is left.
    WaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { QApplication::restoreOverrideCursor(); }
    // A copy would pop twice for one push and could take away a cursor set elsewhere.
    WaitCursor(const WaitCursor &) = delete;
    WaitCursor &operator=(const WaitCursor &) = delete;
};

} // namespace

// Builds the widgets and wires them up, but reads no adapter: the text stays empty until
// showAdapter or showAdapterArgument runs. The adapters object is kept by reference and must
// outlive the window.
AdapterDetailsWindow::AdapterDetailsWindow(NetworkAdapters &adapters, const QFont &font, QWidget *parent)
    : QWidget(parent), m_adapters(adapters)
{
    setObjectName(QStringLiteral("NICDetailsForm"));
    setWindowTitle(tr(kCaption));
    setToolTip(tr(kCaption));
    setFont(font);
    setMinimumSize(kMinimumWidth, kMinimumHeight);
    resize(kClientWidth, kClientHeight);

    m_group = new QGroupBox(tr(" Network Adapter "), this);
    m_memo = new QPlainTextEdit(m_group);
    m_memo->setObjectName(QStringLiteral("Memo1"));
    m_memo->setReadOnly(true);
    m_memo->setFrameShape(QFrame::NoFrame);
    // Without wrapping, each detail line keeps to one row, and long ones are reached with the
    // horizontal scroll bar.
    m_memo->setLineWrapMode(QPlainTextEdit::NoWrap);
    m_memo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    QFont memoFont(QStringLiteral("Courier New"), 9);
    // The hint steers Qt to a typewriter-style substitute where Courier New is not installed.
    memoFont.setStyleHint(QFont::TypeWriter);
    m_memo->setFont(memoFont);
    m_memo->setContextMenuPolicy(Qt::CustomContextMenu);
    // Both objects need the filter: focus and key events go to the memo itself, mouse events to
    // its viewport.
    m_memo->installEventFilter(this);
    m_memo->viewport()->installEventFilter(this);
    hideCaret();
    auto *groupLayout = new QVBoxLayout(m_group);
    groupLayout->addWidget(m_memo);

    m_statusBar = new QStatusBar(this);
    m_statusBar->setSizeGripEnabled(false);
    // The button is a plain child of the status bar, in no layout, so layoutCloseButton has to
    // place it whenever the filter sees the bar resized or shown.
    m_close = new QPushButton(tr("Close"), m_statusBar);
    m_close->setObjectName(QStringLiteral("btnClose"));
    m_statusBar->setMinimumHeight(m_close->sizeHint().height() + 8);
    m_statusBar->installEventFilter(this);
    connect(m_close, &QPushButton::clicked, this, &QWidget::close);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 0);
    layout->addWidget(m_group, 1);
    layout->addWidget(m_statusBar);

    // "Copy" and "Select All" for the text, by menu and by key.
    m_menu = new QMenu(this);
    m_copy = m_menu->addAction(tr("Copy"));
    m_copy->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_C));
    m_selectAll = m_menu->addAction(tr("Select All"));
    m_selectAll->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_A));
    for (QAction *action : {m_copy, m_selectAll}) {
        // The shortcuts work while the memo or a child of it has the focus; for that the actions
        // must belong to the memo as well as to the menu.
        action->setShortcutContext(Qt::WidgetWithChildrenShortcut);
        m_memo->addAction(action);
    }
    connect(m_copy, &QAction::triggered, this, [this] {
        updateContextActions();
        if (m_copy->isEnabled())
            m_memo->copy();
    });
    connect(m_selectAll, &QAction::triggered, this, [this] {
        updateContextActions();
        if (m_selectAll->isEnabled())
            m_memo->selectAll();
    });
    connect(m_menu, &QMenu::aboutToShow, this, &AdapterDetailsWindow::updateContextActions);
    connect(m_memo, &QPlainTextEdit::selectionChanged, this, &AdapterDetailsWindow::updateContextActions);
    // A scroll area reports this position in viewport coordinates, so the viewport has to do the
    // mapping.
    connect(m_memo, &QWidget::customContextMenuRequested, this,
            [this](const QPoint &pos) { m_menu->popup(m_memo->viewport()->mapToGlobal(pos)); });
    updateContextActions();

    // Centred on the primary monitor.
    if (QScreen *screen = QGuiApplication::primaryScreen()) {
        // For example, with 1920 by 1040 pixels available from (0, 0), the centre is (959, 519)
        // and a window of 443 by 291 goes to (738, 374).
        QRect frame(QPoint(), size());
        frame.moveCenter(screen->availableGeometry().center());
        move(frame.topLeft());
    }
}

void AdapterDetailsWindow::hideCaret()
{
    // Width 0 only stops the caret from being drawn; the text cursor and its selection still work.
    m_memo->setCursorWidth(0);
}

QString AdapterDetailsWindow::text() const
{
    return m_memo->toPlainText();
}

void AdapterDetailsWindow::setLines(const QStringList &lines)
{
    m_memo->setPlainText(lines.join(u'\n'));
    // New text changes the length that "Select All" is judged by, even when no selection changes.
    updateContextActions();
}

// Replaces the text in every outcome and emits adapterShown last, so that a receiver can already
// read the new text through text(). The wait cursor stays until the return, thus also while
// directly connected receivers run.
void AdapterDetailsWindow::showAdapter(std::int32_t index)
{
    WaitCursor wait;
    setLines({QString::fromStdString(translate("AdapterDetails", kRetrievingAdapterText))});
    const auto adapters = m_adapters.adapters(NetworkAdapters::Detail::Full);
    // A false result means the query failed; an empty list of adapters is no error and goes on
    // below.
    if (!adapters) {
        setLines({QString::fromStdString(translate("AdapterDetails", kAdapterErrorText))});
        emit adapterShown(-1);
        return;
    }
    QStringList lines;
    for (const std::string &line : adapterDetailLines(*adapters, index))
        lines << fromMessageBytes(line);
    setLines(lines);
    // Back to the left edge, so that the beginnings of the new lines are in view.
    m_memo->horizontalScrollBar()->setValue(m_memo->horizontalScrollBar()->minimum());
    emit adapterShown(index);
}

void AdapterDetailsWindow::showAdapterArgument(const QString &argument)
{
    // Text that does not parse ends in the error line without the adapters being queried.
    const std::optional<std::int32_t> index = parseAdapterIndex(argument.toStdString());
    if (!index) {
        setLines({QString::fromStdString(translate("AdapterDetails", kAdapterErrorText))});
        emit adapterShown(-1);
        return;
    }
    showAdapter(*index);
}

// Call this once: each call adds another connection, and one message would then show the adapter
// several times. The range test comes before the cast because 4294967296, for one, would be cut
// down to 0 and show the adapter with that index.
void AdapterDetailsWindow::listen(MessageBus &bus)
{
    m_ipMessage = bus.registerUserMessage(QLatin1String(kIPMessage));
    connect(&bus, &MessageBus::received, this, [this](const QString &name, qint64, qint64 argument) {
        if (name != m_ipMessage)
            return;
        // The argument came from another program: beyond 32 bits it names no adapter.
        if (argument < std::numeric_limits<std::int32_t>::min() || argument > std::numeric_limits<std::int32_t>::max())
            setLines({});
        else
            showAdapter(static_cast<std::int32_t>(argument));
        // The window comes forward for an argument out of range too, then with an empty text and
        // no adapterShown.
        bringToFront(this);
        emit broughtToFront();
    });
}

void AdapterDetailsWindow::updateContextActions()
{
    // For "ab", a line break and "cd", characterCount() is 6 and the length 5, which is just what
    // a full selection spans.
    const QTextCursor cursor = m_memo->textCursor();
    const int length = m_memo->document()->characterCount() - 1; // without the closing paragraph mark
    // An empty text counts as wholly selected: there is nothing to add.
    const bool all = cursor.selectionEnd() - cursor.selectionStart() >= length;
    m_copy->setEnabled(cursor.hasSelection());
    m_selectAll->setEnabled(!all);
}

void AdapterDetailsWindow::layoutCloseButton()
{
    const QSize button = m_close->sizeHint();
    m_close->resize(button);
    // In a bar 435 pixels wide, a button of 75 starts at (435 - 75) / 2 = 180.
    m_close->move((m_statusBar->width() - button.width()) / 2, (m_statusBar->height() - button.height()) / 2);
}

bool AdapterDetailsWindow::eventFilter(QObject *watched, QEvent *event)
{
    // The memo is watched before the status bar exists; until then m_statusBar is null and matches
    // no watched object.
    if (watched == m_statusBar && (event->type() == QEvent::Resize || event->type() == QEvent::Show))
        layoutCloseButton();
    if (watched == m_memo || watched == m_memo->viewport()) {
        switch (event->type()) {
        case QEvent::FocusIn:
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
            // The filter runs before the watched object handles the event, so the width is already
            // 0 when the memo reacts.
            hideCaret();
            break;
        default:
            break;
        }
    }
    // The event is passed on, not consumed, so selecting, scrolling and copying go on as usual.
    return QWidget::eventFilter(watched, event);
}

void AdapterDetailsWindow::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape) {
        close();
        // Escape ends here; other keys take the default handling.
        return;
    }
    QWidget::keyPressEvent(event);
}

} // namespace vantor
