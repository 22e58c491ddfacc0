// SPDX-License-Identifier: GPL-3.0-or-later
#include "configurator/AssembledMacroView.h"

#include "platform/Windows1252.h"

namespace vantor {

namespace {

// The node paths look like line numbers.
constexpr int kMarginStyle = QsciScintillaBase::STYLE_LINENUMBER;

} // namespace

// Margin 0 carries the node paths as text and margin 1, 12 pixels wide, the mark of masked lines.
// Both ignore line numbers and clicks on margin 1 do not select.
AssembledMacroView::AssembledMacroView(QWidget *parent)
    : QsciScintilla(parent)
{
    setUtf8(true);
    setReadOnly(true);
    setWrapMode(WrapNone);
    setMarginType(kPathMargin, TextMarginRightJustified);
    setMarginLineNumbers(kPathMargin, false);
    setMarginWidth(1, 12);
    setMarginSensitivity(1, false);
    markerDefine(QsciScintilla::Minus, kMaskedMarker);
    // Marker masks have one bit per marker: marker 1 gives 1 << 1 = 2. The path margin gets mask
    // 0, so no marker is drawn over a path.
    setMarginMarkerMask(1, 1 << kMaskedMarker);
    setMarginMarkerMask(kPathMargin, 0);
    setMarginWidth(kPathMargin, 0);
}

// Replaces everything from the previous call. m_paths gains one entry per displayed line, empty
// where there is no path, so its index is the line number from 0.
void AssembledMacroView::setMacro(const AnnotatedMacro &macro)
{
    m_paths.clear();
    m_maskedLines.clear();
    clearMarginText();
    markerDeleteAll(kMaskedMarker);

    QStringList lines;
    if (macro.tooLarge) {
        lines << tr("The assembled macro would be larger than 16 MB; it cannot run.");
        m_paths << QString();
    }
    for (const AnnotatedLine &line : macro.lines) {
        lines << fromWindows1252(line.text);
        m_paths << fromWindows1252(line.nodePath);
    }
    setReadOnly(false);
    setText(lines.join(u'\n'));
    setReadOnly(true);

    // The path with the most characters sets the margin width, plus two blanks of space. With no
    // paths the margin closes.
    QString widest;
    for (int i = 0; i < m_paths.size(); ++i) {
        if (m_paths.at(i).isEmpty())
            continue;
        setMarginText(i, m_paths.at(i), kMarginStyle);
        if (m_paths.at(i).size() > widest.size())
            widest = m_paths.at(i);
    }
    if (widest.isEmpty())
        setMarginWidth(kPathMargin, 0);
    else
        setMarginWidth(kPathMargin, widest + QStringLiteral("  "));
    for (std::size_t i = 0; i < macro.lines.size(); ++i) {
        if (!macro.lines[i].masked)
            continue;
        markerAdd(static_cast<int>(i), kMaskedMarker);
        m_maskedLines << static_cast<int>(i);
    }
}

QString AssembledMacroView::nodePathAt(int line) const
{
    return line >= 0 && line < m_paths.size() ? m_paths.at(line) : QString();
}

} // namespace vantor
