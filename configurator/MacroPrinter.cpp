// SPDX-License-Identifier: GPL-3.0-or-later
#include "configurator/MacroPrinter.h"

#include "core/NodeText.h"
#include "core/NodeTree.h"

#include <Qsci/qsciscintilla.h>

#include <QCoreApplication>
#include <QDateTime>
#include <QFontMetrics>
#include <QImage>
#include <QLocale>
#include <QPageLayout>
#include <QPainter>
#include <QPrinterInfo>

#include <algorithm>
#include <cmath>

namespace vantor {

// Prints an editor's text under two header lines per page and supplies the printer facts and the
// branch text for it. Printing takes two passes over the same layout: countPages runs
// QsciPrinter's page loop without painting, then printAll runs it for real. Both passes reach
// formatPage for each page, which notes the highest page number; that number becomes m_pageCount,
// the total shown in each header. The source editor must be set first, otherwise both passes
// return 0.
PrinterState systemPrinterState()
{
    PrinterState state;
    state.printers = QPrinterInfo::availablePrinterNames();
    const QPrinterInfo current = QPrinterInfo::defaultPrinter();
    if (!state.printers.isEmpty() && !current.isNull()) {
        state.available = true;
        state.name = current.printerName();
        state.colour = current.supportedColorModes().contains(QPrinter::Color);
        return state;
    }
    if (state.printers.isEmpty()) {
        // No printer installed: a PDF file is what the print dialog offers.
        state.available = true;
        state.colour = true;
        state.name = QCoreApplication::translate("MacroPrinter", "Print to File (PDF)");
    }
    // With printers installed but no default one, neither branch applies: the list is filled while
    // available stays false and the name stays empty.
    return state;
}

std::string branchText(const TreeNode *focused, const std::string &editorText)
{
    std::string text = editorText;
    // Each step puts the parent's macro in front, so the highest ancestor ends up first. With top
    // > A > B > C and C focused, the result is A, B, editorText. The focused node's own record is
    // not read for its macro; a null node gives editorText alone.
    for (const TreeNode *node = focused; node; node = node->parent()) {
        if (hasFlag(node->record().flags, NodeFlag::Orphan))
            break;
        const TreeNode *parent = node->parent();
        if (!parent || parent->isTop())
            break;
        text = decodeField(parent->record().macro) + "\r\n" + text;
    }
    return text;
}

// The print settings live in the editor: tab width, colour mode and
// magnification are set for the printing and given back afterwards.
class MacroPrinter::SourceSetup
{
public:
    // The old values are read in the initialiser list, before the body overwrites them. The editor
    // must outlive this object.
    SourceSetup(QsciScintilla *editor, bool colour)
        : m_editor(editor)
        , m_tabWidth(editor->tabWidth())
        , m_colourMode(editor->SendScintilla(QsciScintillaBase::SCI_GETPRINTCOLOURMODE))
    {
        m_editor->setTabWidth(kTabWidth);
        m_editor->SendScintilla(QsciScintillaBase::SCI_SETPRINTCOLOURMODE,
                                colour ? QsciScintillaBase::SC_PRINT_COLOURONWHITE
                                       : QsciScintillaBase::SC_PRINT_BLACKONWHITE);
    }
    ~SourceSetup()
    {
        m_editor->setTabWidth(m_tabWidth);
        m_editor->SendScintilla(QsciScintillaBase::SCI_SETPRINTCOLOURMODE, static_cast<unsigned long>(m_colourMode));
    }
    SourceSetup(const SourceSetup &) = delete;
    SourceSetup &operator=(const SourceSetup &) = delete;

private:
    QsciScintilla *m_editor;
    int m_tabWidth;
    long m_colourMode;
};

MacroPrinter::MacroPrinter()
    : QsciPrinter(QPrinter::HighResolution)
{
    setCopyCount(1);
    // Coordinates start at the margins, not at the paper's edge, so formatPage only adds
    // differences such as kTopMm - kHeaderMm.
    setFullPage(false);
    // The printable area ends where header and footer begin; the text area
    // inside it is worked out per page (formatPage).
    setPageMargins(QMarginsF(kLeftMm, kHeaderMm, kRightMm, kFooterMm), QPageLayout::Millimeter);
    setWrapMode(QsciScintilla::WrapWord);
}

void MacroPrinter::setHeader(const QString &file, const QString &nodePath)
{
    m_file = file;
    m_nodePath = nodePath;
}

double MacroPrinter::pixelsPerMm() const { return resolution() / 25.4; }

QFont MacroPrinter::headerFont() const
{
    QFont font(QStringLiteral("Arial"));
    // 13 pixels of a 96 dpi screen.
    font.setPointSizeF(13.0 * 72.0 / 96.0);
    return font;
}

QStringList MacroPrinter::headerTexts(int pageNumber) const
{
    // The order matters: formatPage takes entries 0 and 2 as the left texts and 1 and 3 as the
    // right ones.
    return {
        QCoreApplication::translate("MacroPrinter", "File: %1").arg(m_file),
        QCoreApplication::translate("MacroPrinter", "Page %1 of %2").arg(pageNumber).arg(m_pageCount),
        QCoreApplication::translate("MacroPrinter", "Macro: %1").arg(m_nodePath),
        m_dateTime,
    };
}

void MacroPrinter::formatPage(QPainter &painter, bool drawing, QRect &area, int pagenr)
{
    // Runs for pages that are not drawn too, which is what countPages relies on.
    m_highestPage = std::max(m_highestPage, pagenr);
    const double mm = pixelsPerMm();
    // Bound to this printer, so the metrics are in printer pixels even while the painter works on
    // the measuring image.
    const QFont font(headerFont(), this);
    const QFontMetrics metrics(font, this);
    const int indent = static_cast<int>(std::lround(kHeaderIndentMm * mm));
    const int lineHeight = metrics.height();
    if (drawing) {
        painter.save();
        painter.setFont(font);
        painter.setPen(Qt::black);
        const QStringList texts = headerTexts(pagenr);
        for (int line = 0; line < 2; ++line) {
            const QRect row(area.left() + indent, area.top() + line * lineHeight, area.width() - 2 * indent,
                            lineHeight);
            // The left text gets two thirds of the row and loses its middle when too long, so a
            // path keeps its start and its end.
            const QString left = metrics.elidedText(texts.at(line * 2), Qt::ElideMiddle, row.width() * 2 / 3);
            painter.drawText(row, Qt::AlignLeft | Qt::AlignVCenter, left);
            painter.drawText(row, Qt::AlignRight | Qt::AlignVCenter, texts.at(line * 2 + 1));
        }
        painter.restore();
    }
    // The text starts at the top margin or below the header, whichever is lower. At 600 dpi the
    // margin difference of 5 mm is 118 pixels; two header lines of 60 pixels plus the 12 pixel gap
    // need 132, so 132 wins.
    const int textTop = std::max(area.top() + static_cast<int>(std::lround((kTopMm - kHeaderMm) * mm)),
                                 area.top() + 2 * lineHeight + static_cast<int>(std::lround(kHeaderGapMm * mm)));
    const int textBottom = area.bottom() - static_cast<int>(std::lround((kBottomMm - kFooterMm) * mm));
    area.setTop(textTop);
    // Leaves room for at least one header line's height on very short paper.
    area.setBottom(std::max(textTop + lineHeight, textBottom));
}

int MacroPrinter::countPages()
{
    if (!m_source)
        return 0;
    SourceSetup setup(m_source, m_colour);
    // Laid out on an image of the printer's resolution: the same line
    // breaks, nothing painted (no page is in the range rendered).
    QImage measure(8, 8, QImage::Format_RGB32);
    const int dotsPerMeter = static_cast<int>(std::lround(resolution() / 0.0254));
    measure.setDotsPerMeterX(dotsPerMeter);
    measure.setDotsPerMeterY(dotsPerMeter);
    QPainter painter(&measure);
    constexpr int kBeyondEveryPage = 1 << 30;
    // A first page this high keeps the loop from drawing while it still walks to the end of the
    // text.
    setFromTo(kBeyondEveryPage, kBeyondEveryPage);
    // formatPage only raises this value, so a longer earlier text would otherwise keep its count.
    m_highestPage = 0;
    printRange(m_source, painter);
    setFromTo(0, 0);
    // An empty text runs through no page at all and still counts as one.
    m_pageCount = std::max(1, m_highestPage);
    return m_pageCount;
}

int MacroPrinter::printAll()
{
    if (!m_source)
        return 0;
    m_dateTime = QLocale::system().toString(QDate::currentDate(), QLocale::ShortFormat) + QLatin1Char(' ')
               + QLocale::system().toString(QTime::currentTime(), QLocale::LongFormat);
    // Must come before the real pass, whose headers already show the total.
    countPages();
    // The same tab width as in countPages, otherwise lines could wrap differently and the total
    // would not fit.
    SourceSetup setup(m_source, m_colour);
    setPrintRange(QPrinter::AllPages);
    setFromTo(0, 0);
    if (!printRange(m_source))
        return 0;
    return m_pageCount;
}

} // namespace vantor
