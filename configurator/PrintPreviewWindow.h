// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "configurator/MacroPrinter.h"

#include <QDialog>
#include <QStringList>

#include <functional>

class QAction;
class QComboBox;
class QLabel;
class QPrintPreviewWidget;
class QToolButton;

namespace vantor {

// The states of the preview's page buttons and its zoom list, apart from
// the widgets.
struct PreviewPager {
    static constexpr int kZoomEntries = 9;
    static constexpr int kWholePage = 0;
    static constexpr int kPageWidth = 1;
    static constexpr int kDefaultZoom = 4; // "100%"

    // "Whole Page", "Page Width", "25%" ... "400%".
    static QStringList zoomEntries();
    // The percentage of a zoom entry; 0 for the two page modes.
    static int zoomPercent(int index);
    // A stored index out of the list's range: the default.
    static int validZoom(int index);

    // The zoom index after a click into the page: the left button selects
    // the next entry (none past the last), the right one the previous
    // (none before the first); other buttons change nothing.
    static int zoomAfterClick(int index, Qt::MouseButton button);

    // "First page" and "Previous page": a printer is there, the job has other
    // than exactly one page and the shown page is above the first.
    static bool backEnabled(bool printer, int page, int pageCount)
    {
        return printer && pageCount != 1 && page > 1;
    }
    // "Next page" and "Last page": the same, the shown page below the last.
    static bool forwardEnabled(bool printer, int page, int pageCount)
    {
        return printer && pageCount != 1 && page < pageCount;
    }
    // " Page " + page + " of " + count.
    static QString pageText(int page, int pageCount);
};

// The print preview of a macro printout: the job's pages, page buttons, the
// zoom list (its index kept in a setting) and printing of the job.
class PrintPreviewWindow : public QDialog
{
    Q_OBJECT
public:
    // storedZoom: the stored index of the zoom list, selected whenever the
    // window is shown. printerState tells whether a printer is there and
    // its name.
    PrintPreviewWindow(MacroPrinter &job, std::function<int()> storedZoom, std::function<PrinterState()> printerState,
                       QWidget *parent = nullptr);

    // Selects the stored zoom, lays the pages out anew for the job, shows
    // the first page and sets the print button's hint; what showing does.
    void prepare();
    // prepare(), then shown modally.
    int exec() override;

    // F1: the window's help topic.
    void setHelpHandler(std::function<void(int context)> handler) { m_help = std::move(handler); }

    int page() const { return m_page; }
    int pageCount() const { return m_pageCount; }
    int zoomIndex() const;
    void setZoomIndex(int index);
    // A click of button into the page.
    void pageClicked(Qt::MouseButton button);

    void firstPage();
    void previousPage();
    void nextPage();
    void lastPage();
    // Prints the job as it is (all pages) and lays the preview out again.
    void printJob();

    QAction *firstAction() const { return m_first; }
    QAction *previousAction() const { return m_previous; }
    QAction *nextAction() const { return m_next; }
    QAction *lastAction() const { return m_last; }
    QAction *printAction() const { return m_print; }
    QComboBox *zoomList() const { return m_zoom; }
    QLabel *pagePanel() const { return m_pagePanel; }
    QPrintPreviewWidget *previewWidget() const { return m_preview; }

signals:
    // The user chose another zoom entry: the index to store.
    void zoomChosen(int index);
    // The job went to the printer from the preview.
    void printed();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void applyZoom();
    void showPage(int page);
    void updateButtons();

    MacroPrinter &m_job;
    std::function<int()> m_storedZoom;
    std::function<PrinterState()> m_printerState;
    std::function<void(int)> m_help;
    QPrintPreviewWidget *m_preview = nullptr;
    QAction *m_first = nullptr;
    QAction *m_previous = nullptr;
    QAction *m_next = nullptr;
    QAction *m_last = nullptr;
    QAction *m_print = nullptr;
    QComboBox *m_zoom = nullptr;
    QToolButton *m_close = nullptr;
    QLabel *m_pagePanel = nullptr;
    bool m_printer = false;
    int m_page = 1;
    int m_pageCount = 0;
};

} // namespace vantor
