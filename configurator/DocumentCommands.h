// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "configurator/MacroPrinter.h"
#include "configurator/MacroSearch.h"
#include "configurator/PrintCommands.h"

#include <QElapsedTimer>
#include <QObject>

#include <functional>
#include <memory>

class QAction;
class QDialog;

namespace vantor {

class AboutWindow;
class InfoWindow;
class MainWindow;
struct TreeFigures;

// The main window's commands about the macro and the open file: "Print ...",
// the toolbar's print button, "Print preview", "Printer setup ...", "Find",
// "Find Next", "Find Previous", "Replace", "Info ..." and "About Vantor".
// Made once with the window's commands; it connects itself to them and
// keeps their states in step after every refresh.
class DocumentCommands : public QObject
{
    Q_OBJECT
public:
    // A child of parent, else of the window.
    explicit DocumentCommands(MainWindow &window, QObject *parent = nullptr);
    ~DocumentCommands() override;

    PrintCommands &printing() { return *m_print; }
    MacroSearch &search() { return *m_search; }
    InfoWindow &infoWindow() { return *m_info; }
    AboutWindow &aboutWindow() { return *m_about; }
    // The toolbar's print button (it prints without the dialog).
    QAction *toolbarPrint() const { return m_toolbarPrint; }

    // Replaces the printer query (tests give a printer or none).
    void setPrinterQuery(std::function<PrinterState()> query);
    // Replaces showing the Info and About windows modally (tests look at
    // them instead).
    void setModalRunner(std::function<void(QDialog &)> runner) { m_runModal = std::move(runner); }

    // A printer is there or at least listed ("Printer setup ..." is useful).
    bool printerKnown() const { return m_printerState.available || !m_printerState.printers.isEmpty(); }
    // The preview and print buttons' states and the print button's hint,
    // from fresh facts and the printer list as last read.
    void refreshPrintCommands();
    // Reads the printer list again, then refreshes: at the start, when a
    // print or printer dialog has closed and when the program comes to the
    // front (at most every kPrinterRereadMs then).
    void rereadPrinters();
    static constexpr int kPrinterRereadMs = 5000;
    // The Search menu's states from fresh facts, as it opens.
    void refreshSearchCommands();
    void showInfo();
    void showAbout();
    // The figures of the tree the window edits.
    TreeFigures treeFigures() const;

private:
    PrintSubject subject() const;
    // What the refresh worked out, shown on the actions.
    void showPrintStates(const CommandStates &states);
    void showSearchStates(const CommandStates &states);
    CommandStates freshStates() const;
    void showModal(QDialog &dialog);

    MainWindow &m_window;
    std::function<PrinterState()> m_printers;
    PrinterState m_printerState; // as last read
    QElapsedTimer m_sincePrintersRead;
    std::unique_ptr<PrintCommands> m_print;
    std::unique_ptr<MacroSearch> m_search;
    std::unique_ptr<InfoWindow> m_info;
    std::unique_ptr<AboutWindow> m_about;
    QAction *m_toolbarPrint = nullptr;
    std::function<void(QDialog &)> m_runModal;
};

} // namespace vantor
