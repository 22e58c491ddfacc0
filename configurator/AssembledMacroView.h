// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/AnnotatedMacro.h"

#include <Qsci/qsciscintilla.h>

#include <QStringList>

namespace vantor {

// Read-only view of the macro "Run branch" would send for the focused node:
// the text in the editor area, the path of the node each line came from in
// the line margin. Passwords arrive masked; masked lines are marked.
class AssembledMacroView : public QsciScintilla
{
    Q_OBJECT
public:
    explicit AssembledMacroView(QWidget *parent = nullptr);

    void setMacro(const AnnotatedMacro &macro);

    // The node path shown in the margin of line (from 0); empty past the end.
    QString nodePathAt(int line) const;
    // Lines whose password was masked.
    QList<int> maskedLines() const { return m_maskedLines; }

    // The margin that holds the node paths, and the marker of masked lines.
    static constexpr int kPathMargin = 0;
    static constexpr int kMaskedMarker = 1;

private:
    QStringList m_paths;
    QList<int> m_maskedLines;
};

} // namespace vantor
