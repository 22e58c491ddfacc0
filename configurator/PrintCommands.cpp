// SPDX-License-Identifier: GPL-3.0-or-later
#include "configurator/PrintCommands.h"

#include "configurator/ConfiguratorTexts.h"
#include "configurator/PrintPreviewWindow.h"
#include "gui/DialogService.h"
#include "configurator/TtlLexer.h"
#include "platform/Windows1252.h"

#include <Qsci/qsciscintilla.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace vantor {

// Turns the macro editor's text, or the focused node's branch, into a print job and sends it to a
// printer, a file or the preview. Printing and previewing both go through prepareJob, which takes
// a fresh PrinterState and PrintSubject and loads them into the one m_job. The preview window
// works on that same m_job, and the scratch editor can be its source, so both are created before
// the window. Between commands m_job keeps its printer and output file, so a choice made in one
// dialog carries over to the next command.
PrintCommands::PrintCommands(DialogService &dialogs, std::function<PrinterState()> printers,
                             std::function<PrintSubject()> subject, std::function<int()> storedZoom,
                             QString keywordFile, QObject *parent)
    : QObject(parent)
    , m_dialogs(dialogs)
    , m_printers(std::move(printers))
    , m_subject(std::move(subject))
    , m_keywordFile(std::move(keywordFile))
    , m_job(std::make_unique<MacroPrinter>())
    , m_scratch(std::make_unique<QsciScintilla>())
{
    m_scratch->setObjectName(QStringLiteral("PrintScratchEditor"));
    m_preview = std::make_unique<PrintPreviewWindow>(*m_job, std::move(storedZoom), m_printers);
    connect(m_preview.get(), &PrintPreviewWindow::zoomChosen, this, &PrintCommands::zoomChosen);
}

// Defined here because the header only forward-declares PrintPreviewWindow and QsciScintilla, and
// the unique_ptr members need the complete types to delete them.
PrintCommands::~PrintCommands() = default;

void PrintCommands::fillScratch(const PrintSubject &subject)
{
    QsciScintilla *editor = subject.editor;
    QsciScintilla *scratch = m_scratch.get();
    // The highlighter of the printout: a copy of the macro editor's, with
    // the same keywords and attributes.
    if (auto *source = qobject_cast<TtlLexer *>(editor->lexer())) {
        // The scratch editor's lexer is reused from job to job, so the keyword file is read only
        // when a new one has to be made. The attributes are copied every time, which lets the
        // printout follow style changes in the macro editor.
        auto *lexer = qobject_cast<TtlLexer *>(scratch->lexer());
        if (!lexer) {
            // setLexer takes no ownership; the scratch editor deletes the lexer as its QObject
            // parent.
            lexer = new TtlLexer(scratch);
            QFile keywords(m_keywordFile);
            if (!m_keywordFile.isEmpty() && keywords.open(QIODevice::ReadOnly))
                lexer->loadKeywordText(keywords.readAll().toStdString());
            lexer->setHighlightingEnabled(source->isHighlightingEnabled());
            scratch->setLexer(lexer);
        }
        lexer->copyAttributesFrom(*source);
    } else if (scratch->lexer()) {
        // Without a TtlLexer on the macro editor the branch prints plain, so a lexer from an
        // earlier job has to go.
        scratch->setLexer(nullptr);
    }
    scratch->setUtf8(editor->isUtf8());
    scratch->setFont(editor->font());
    scratch->setCaretLineBackgroundColor(Qt::yellow);
    scratch->setPaper(editor->paper());
    // The editor's current text goes in beside the node, so the branch is built with what the
    // editor shows now. branchText works on Windows-1252, hence the conversion there and back.
    const std::string text = branchText(subject.focused, toWindows1252(editor->text()));
    scratch->setText(fromWindows1252(text));
}

// Returns false before the first setter runs, so a failed call leaves m_job as it was. A true
// result also means that m_subject is set: without the callback the default PrintSubject has a
// null editor and stops here. The callers rely on this when they call m_subject again.
bool PrintCommands::prepareJob()
{
    const PrinterState state = printerState();
    if (!state.available)
        return false;
    const PrintSubject subject = m_subject ? m_subject() : PrintSubject{};
    if (!subject.editor)
        return false;
    m_job->setHeader(QString(), QString());
    if (subject.printBranch) {
        fillScratch(subject);
        m_job->setSource(m_scratch.get());
    } else {
        m_job->setSource(subject.editor);
    }
    m_job->setHeader(subject.file, fromWindows1252(subject.nodePath));
    m_job->setColourPrinting(state.colour);
    // Without any printer a job can only go to a file.
    if (state.printers.isEmpty() && m_job->outputFileName().isEmpty())
        m_job->setOutputFileName(defaultOutputFile());
    return true;
}

// Keeps inner dots: "lab.core.VXF" becomes "lab.core.pdf" in the home directory, and an empty name
// becomes "Noname.pdf".
QString PrintCommands::defaultOutputFile() const
{
    const PrintSubject subject = m_subject ? m_subject() : PrintSubject{};
    QString base = QFileInfo(subject.documentName).completeBaseName();
    if (base.isEmpty())
        base = QStringLiteral("Noname");
    return QDir::home().filePath(base + QStringLiteral(".pdf"));
}

bool PrintCommands::printWithDialog()
{
    if (!printerState().available)
        return false;
    if (!m_dialogUsed) {
        // Printing to a file is ticked the first time; the printer keeps
        // what the user chooses after that.
        m_job->setOutputFormat(QPrinter::PdfFormat);
        m_job->setOutputFileName(defaultOutputFile());
        m_dialogUsed = true;
    }
    PrintRequest request;
    request.caption = dialogBytes(tr(kDialogCaption));
    if (!m_dialogs.print(*m_job, request))
        return false;
    if (!prepareJob())
        return false;
    m_documentName = m_subject().documentName;
    m_job->setDocName(m_documentName);
    return m_job->printAll() > 0;
}

bool PrintCommands::printNow()
{
    if (!prepareJob())
        return false;
    m_documentName = m_subject().documentName;
    m_job->setDocName(m_documentName);
    return m_job->printAll() > 0;
}

void PrintCommands::preview()
{
    if (!prepareJob())
        return;
    if (m_runPreview) {
        // exec() prepares the window itself; a replacement runner gets it already prepared.
        m_preview->prepare();
        m_runPreview(*m_preview);
    } else {
        m_preview->exec();
    }
}

void PrintCommands::printerSetup()
{
    const PrinterState state = printerState();
    PrintRequest request;
    request.caption = dialogBytes(tr(kSetupCaption));
    if (!state.available) {
        if (state.printers.isEmpty()) {
            m_dialogs.error(tr(kSetupFailed));
            return;
        }
        m_job->setPrinterName(state.printers.front());
    }
    m_dialogs.printerSetup(*m_job, request);
    emit printersChanged();
}

} // namespace vantor
