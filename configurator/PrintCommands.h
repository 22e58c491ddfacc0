// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "configurator/MacroPrinter.h"

#include <QCoreApplication>
#include <QObject>
#include <QString>

#include <functional>
#include <memory>

class QsciScintilla;

namespace vantor {

class DialogService;
class PrintPreviewWindow;
class TreeNode;

// What a print job is made of, taken from the main window when the job is
// prepared.
struct PrintSubject {
    QsciScintilla *editor = nullptr; // the macro editor
    const TreeNode *focused = nullptr;
    QString file;                    // the current file's full path; empty for a new tree
    QString documentName;            // the file's display name, "Noname.VXF" for a new tree
    std::string nodePath;            // of the last-touched node (Windows-1252)
    bool printBranch = false;        // the "PrintBranch" setting
};

// Printing the macro editor's text (or the focused node's branch): the print
// dialog, printing on the current printer, the preview and the printer
// set-up. The preview window is made once and kept.
class PrintCommands : public QObject
{
    Q_OBJECT
public:
    // English; shown translated (PrintCommands::tr).
    static constexpr const char *kDialogCaption = QT_TRANSLATE_NOOP("vantor::PrintCommands", "Print Macro");
    static constexpr const char *kSetupCaption = QT_TRANSLATE_NOOP("vantor::PrintCommands", "Printer setup");
    static constexpr const char *kSetupFailed =
        QT_TRANSLATE_NOOP("vantor::PrintCommands",
                          "ERROR: Default printer not set. Failed to open Printer setup window.");
    static constexpr const char *kNoPrinterHint = QT_TRANSLATE_NOOP("vantor::PrintCommands", "No default printer.");

    // printers: asked whenever a command needs to know the printers.
    // keywordFile: the keyword file the branch printout's highlighter reads.
    // storedZoom: the stored preview zoom index; zoomChosen reports changes.
    PrintCommands(DialogService &dialogs, std::function<PrinterState()> printers,
                  std::function<PrintSubject()> subject, std::function<int()> storedZoom, QString keywordFile,
                  QObject *parent = nullptr);
    ~PrintCommands() override;

    // Fills the job for the current macro; false when no printer is there.
    bool prepareJob();
    // "Print ...": the print dialog, then the job on all pages. The dialog
    // starts with printing to a file on its first use and keeps the user's
    // choice after that. True when the job was printed.
    bool printWithDialog();
    // The toolbar's print button: the job on the current printer.
    bool printNow();
    // "Print preview".
    void preview();
    // "Printer setup ...".
    void printerSetup();

    MacroPrinter &job() { return *m_job; }
    PrintPreviewWindow &previewWindow() { return *m_preview; }
    // The editor a branch printout is laid out in.
    QsciScintilla *scratchEditor() const { return m_scratch.get(); }
    // The file a first "Print ..." or a print without any printer writes.
    QString defaultOutputFile() const;
    // Replaces showing the preview modally (tests drive the window).
    void setPreviewRunner(std::function<void(PrintPreviewWindow &)> runner) { m_runPreview = std::move(runner); }
    PrinterState printerState() const { return m_printers ? m_printers() : PrinterState{}; }

signals:
    void zoomChosen(int index);
    // After the printer set-up: the print commands' states may change.
    void printersChanged();

private:
    void fillScratch(const PrintSubject &subject);

    DialogService &m_dialogs;
    std::function<PrinterState()> m_printers;
    std::function<PrintSubject()> m_subject;
    QString m_keywordFile;
    std::unique_ptr<MacroPrinter> m_job;
    std::unique_ptr<QsciScintilla> m_scratch;
    std::unique_ptr<PrintPreviewWindow> m_preview;
    std::function<void(PrintPreviewWindow &)> m_runPreview;
    QString m_documentName;
    bool m_dialogUsed = false;
};

} // namespace vantor
