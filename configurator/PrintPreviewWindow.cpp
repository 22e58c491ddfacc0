// SPDX-License-Identifier: GPL-3.0-or-later
#include "configurator/PrintPreviewWindow.h"
#include "platform/IconTitleFont.h"

#include "core/HelpContexts.h"

#include <QAction>
#include <QComboBox>
#include <QFontDatabase>
#include <QGraphicsView>
#include <QGuiApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QPrintPreviewWidget>
#include <QScreen>
#include <QShortcut>
#include <QStatusBar>
#include <QStyle>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace vantor {

QStringList PreviewPager::zoomEntries()
{
    return {PrintPreviewWindow::tr("Whole Page"), PrintPreviewWindow::tr("Page Width"), QStringLiteral("25%"),
            QStringLiteral("50%"),        QStringLiteral("100%"),       QStringLiteral("150%"),
            QStringLiteral("200%"),       QStringLiteral("300%"),       QStringLiteral("400%")};
}

// Indexes follow zoomEntries. The two fit entries have no percentage and give 0, as does an index
// out of range; applyZoom handles the fit entries before it divides.
int PreviewPager::zoomPercent(int index)
{
    static constexpr int kPercent[kZoomEntries] = {0, 0, 25, 50, 100, 150, 200, 300, 400};
    return index >= 0 && index < kZoomEntries ? kPercent[index] : 0;
}

// Guards against a stored index that no longer fits the list, such as -1 or one past the end.
int PreviewPager::validZoom(int index) { return index >= 0 && index < kZoomEntries ? index : kDefaultZoom; }

// The left button goes one entry up and the right one down, stopping at the ends: from 100% (index
// 4) to 150% or 50%. Going down from 25% leads to Page Width. Other buttons leave the index alone.
int PreviewPager::zoomAfterClick(int index, Qt::MouseButton button)
{
    if (button == Qt::LeftButton && index < kZoomEntries - 1)
        return index + 1;
    if (button == Qt::RightButton && index > 0)
        return index - 1;
    return index;
}

QString PreviewPager::pageText(int page, int pageCount)
{
    return PrintPreviewWindow::tr(" Page %1 of %2").arg(page).arg(pageCount);
}

PrintPreviewWindow::PrintPreviewWindow(MacroPrinter &job, std::function<int()> storedZoom,
                                       std::function<PrinterState()> printerState, QWidget *parent)
    : QDialog(parent)
    , m_job(job)
    , m_storedZoom(std::move(storedZoom))
    , m_printerState(std::move(printerState))
{
    setObjectName(QStringLiteral("PrintPreviewForm"));
    setWindowTitle(tr("Vantor Macro Print Preview"));
    setFont(iconTitleFont());
    setMinimumSize(620, 400);
    connect(new QShortcut(QKeySequence(Qt::Key_F1), this), &QShortcut::activated, this, [this] {
        if (m_help)
            m_help(help::kPrintPreview);
    });
    setWindowFlag(Qt::WindowMaximizeButtonHint, true);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    auto *bar = new QToolBar(tr("Print Preview"), this);
    bar->setObjectName(QStringLiteral("PreviewToolBar"));
    QStyle *st = style();
    const auto pageButton = [&](const QString &hint, QStyle::StandardPixmap pixmap, void (PrintPreviewWindow::*slot)()) {
        QAction *action = bar->addAction(st->standardIcon(pixmap), hint);
        action->setToolTip(hint);
        connect(action, &QAction::triggered, this, slot);
        return action;
    };
    m_first = pageButton(tr("First page"), QStyle::SP_MediaSkipBackward, &PrintPreviewWindow::firstPage);
    m_previous = pageButton(tr("Previous page"), QStyle::SP_MediaSeekBackward,
                            &PrintPreviewWindow::previousPage);
    m_next = pageButton(tr("Next page"), QStyle::SP_MediaSeekForward, &PrintPreviewWindow::nextPage);
    m_last = pageButton(tr("Last page"), QStyle::SP_MediaSkipForward, &PrintPreviewWindow::lastPage);
    bar->addSeparator();
    m_zoom = new QComboBox(bar);
    m_zoom->setObjectName(QStringLiteral("ZoomList"));
    m_zoom->addItems(PreviewPager::zoomEntries());
    m_zoom->setMaxVisibleItems(10);
    bar->addWidget(m_zoom);
    bar->addSeparator();
    m_print = bar->addAction(st->standardIcon(QStyle::SP_FileDialogDetailedView), tr("Print"));
    connect(m_print, &QAction::triggered, this, &PrintPreviewWindow::printJob);
    m_close = new QToolButton(bar);
    m_close->setText(tr(" Close "));
    m_close->setToolTip(tr("Close print preview"));
    m_close->setToolButtonStyle(Qt::ToolButtonTextOnly);
    connect(m_close, &QToolButton::clicked, this, &QDialog::accept);
    bar->addWidget(m_close);
    layout->addWidget(bar);

    m_preview = new QPrintPreviewWidget(&m_job, this);
    connect(m_preview, &QPrintPreviewWidget::paintRequested, this, [this](QPrinter *) { m_job.printAll(); });
    layout->addWidget(m_preview, 1);
    if (auto *view = m_preview->findChild<QGraphicsView *>())
        view->viewport()->installEventFilter(this);

    auto *status = new QStatusBar(this);
    status->setSizeGripEnabled(false);
    status->addWidget(new QLabel(status), 1);
    m_pagePanel = new QLabel(status);
    m_pagePanel->setMinimumWidth(120);
    status->addWidget(m_pagePanel);
    layout->addWidget(status);

    m_zoom->setCurrentIndex(PreviewPager::validZoom(m_storedZoom ? m_storedZoom() : PreviewPager::kDefaultZoom));
    applyZoom();
    connect(m_zoom, &QComboBox::activated, this, [this](int index) {
        applyZoom();
        emit zoomChosen(index);
    });
    if (const QScreen *screen = QGuiApplication::primaryScreen()) {
        resize(std::max(620, screen->availableGeometry().width() * 3 / 4),
               std::max(400, screen->availableGeometry().height() * 3 / 4));
        move(screen->availableGeometry().center() - rect().center());
    }
    updateButtons();
}

int PrintPreviewWindow::zoomIndex() const { return m_zoom->currentIndex(); }

void PrintPreviewWindow::setZoomIndex(int index)
{
    m_zoom->setCurrentIndex(PreviewPager::validZoom(index));
    applyZoom();
    emit zoomChosen(m_zoom->currentIndex());
}

void PrintPreviewWindow::applyZoom()
{
    const int index = m_zoom->currentIndex();
    if (index == PreviewPager::kWholePage) {
        m_preview->setZoomMode(QPrintPreviewWidget::FitInView);
    } else if (index == PreviewPager::kPageWidth) {
        m_preview->setZoomMode(QPrintPreviewWidget::FitToWidth);
    } else {
        m_preview->setZoomMode(QPrintPreviewWidget::CustomZoom);
        m_preview->setZoomFactor(PreviewPager::zoomPercent(index) / 100.0);
    }
}

void PrintPreviewWindow::pageClicked(Qt::MouseButton button)
{
    const int index = PreviewPager::zoomAfterClick(m_zoom->currentIndex(), button);
    m_zoom->setCurrentIndex(index);
    applyZoom();
    emit zoomChosen(index);
}

// Presses are consumed, so the view does not act on them as well; other events pass through.
bool PrintPreviewWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::MouseButtonPress) {
        pageClicked(static_cast<QMouseEvent *>(event)->button());
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

void PrintPreviewWindow::prepare()
{
    if (m_storedZoom)
        m_zoom->setCurrentIndex(PreviewPager::validZoom(m_storedZoom()));
    applyZoom();
    const PrinterState state = m_printerState ? m_printerState() : PrinterState{};
    m_printer = state.available;
    if (m_printer) {
        m_print->setToolTip(tr("Print [%1]").arg(state.name));
        m_preview->updatePreview();
        applyZoom();
        m_pageCount = m_preview->pageCount();
        showPage(1);
    } else {
        m_print->setToolTip(tr("No default printer"));
    }
    m_print->setEnabled(m_printer);
    updateButtons();
}

// Callers that show the window in another way have to call prepare() themselves.
int PrintPreviewWindow::exec()
{
    prepare();
    setWindowState(windowState() | Qt::WindowMaximized);
    return QDialog::exec();
}

void PrintPreviewWindow::showPage(int page)
{
    // The inner max keeps the upper bound at 1 or more, as std::clamp requires, even with no
    // pages. With 3 pages, 0 becomes 1 and 4 becomes 3, so the paging slots can pass a
    // neighbouring number unchecked.
    m_page = std::clamp(page, 1, std::max(1, m_pageCount));
    m_preview->setCurrentPage(m_page);
    m_pagePanel->setText(PreviewPager::pageText(m_page, m_pageCount));
}

// showPage does not refresh the buttons, so this must follow whenever the page, the count or the
// printer state changes.
void PrintPreviewWindow::updateButtons()
{
    const bool back = PreviewPager::backEnabled(m_printer, m_page, m_pageCount);
    const bool forward = PreviewPager::forwardEnabled(m_printer, m_page, m_pageCount);
    m_first->setEnabled(back);
    m_previous->setEnabled(back);
    m_next->setEnabled(forward);
    m_last->setEnabled(forward);
}

void PrintPreviewWindow::firstPage()
{
    showPage(1);
    updateButtons();
}

void PrintPreviewWindow::previousPage()
{
    showPage(m_page - 1);
    updateButtons();
}

void PrintPreviewWindow::nextPage()
{
    showPage(m_page + 1);
    updateButtons();
}

void PrintPreviewWindow::lastPage()
{
    showPage(m_pageCount);
    updateButtons();
}

// Prints m_job as it was last prepared, then rebuilds the preview and counts again. showPage keeps
// the current page, or moves to the last one if there are now fewer.
void PrintPreviewWindow::printJob()
{
    m_job.printAll();
    emit printed();
    m_preview->updatePreview();
    m_pageCount = m_preview->pageCount();
    showPage(m_page);
    updateButtons();
}

} // namespace vantor
