// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <Qsci/qsciprinter.h>

#include <QFont>
#include <QString>
#include <QStringList>

#include <string>

class QsciScintilla;
class QsciScintillaBase;

namespace vantor {

class TreeNode;

// What the system offers to print on.
struct PrinterState {
    // A printer is there and one of them is the current one.
    bool available = false;
    // The current printer prints in colour.
    bool colour = false;
    // The current printer's name.
    QString name;
    // Every printer, the current one included.
    QStringList printers;
};

// The printers CUPS knows; when it knows none, printing to a PDF file is the
// printer (Qt's print dialog offers it on every system).
PrinterState systemPrinterState();

// The text a branch printout holds: the macros of the focused node's
// ancestors, from the highest one included down to its parent, each followed
// by CR LF, then editorText. The walk stops at an orphan (the orphan's own
// macro is included, its ancestors are not) and below the top node, which
// contributes nothing. Macros are decoded from their stored form.
std::string branchText(const TreeNode *focused, const std::string &editorText);

// The print component of the macro printouts: a QsciPrinter with the fixed
// margins (millimetres: left 20, right 10, top 20, bottom 20; header and
// footer 15) and two header lines over every page:
//   "File: " + file               "Page n of m"
//   "Macro: " + node path         date and time
// in Arial 13 pixels, black. The footer stays empty.
class MacroPrinter : public QsciPrinter
{
public:
    static constexpr double kLeftMm = 20;
    static constexpr double kRightMm = 10;
    static constexpr double kTopMm = 20;
    static constexpr double kBottomMm = 20;
    static constexpr double kHeaderMm = 15;
    static constexpr double kFooterMm = 15;
    static constexpr double kHeaderIndentMm = 2;
    static constexpr double kHeaderGapMm = 0.5;
    static constexpr int kTabWidth = 8;

    MacroPrinter();

    // The header's texts: the current file's path (empty for a new tree) and
    // the node path. The date and time are those of each printing.
    void setHeader(const QString &file, const QString &nodePath);
    QString headerFile() const { return m_file; }
    QString headerNodePath() const { return m_nodePath; }
    // The editor whose text is printed; it stays owned by the caller.
    void setSource(QsciScintilla *source) { m_source = source; }
    QsciScintilla *source() const { return m_source; }
    // Colour printing; off: black on white, only styles tell the elements apart.
    void setColourPrinting(bool on) { m_colour = on; }
    bool colourPrinting() const { return m_colour; }

    // Prints every page of the source on this printer; the page count.
    // 0 when there is no source or the printer cannot be painted on.
    int printAll();
    // The pages the source needs on this printer's paper.
    int countPages();
    int lastPageCount() const { return m_pageCount; }

    // The header line texts of page pageNumber (for tests and the preview).
    QStringList headerTexts(int pageNumber) const;

    void formatPage(QPainter &painter, bool drawing, QRect &area, int pagenr) override;

private:
    QFont headerFont() const;
    double pixelsPerMm() const;
    // Sets what the source editor needs for printing and restores it after.
    class SourceSetup;

    QsciScintilla *m_source = nullptr;
    QString m_file;
    QString m_nodePath;
    QString m_dateTime;
    bool m_colour = false;
    int m_pageCount = 0;
    int m_highestPage = 0;
};

} // namespace vantor
