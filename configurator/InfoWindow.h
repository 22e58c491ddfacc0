// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/TreeFigures.h"

#include <QDateTime>
#include <QDialog>
#include <QHash>
#include <QString>

#include <functional>
#include <optional>

class QLabel;

namespace vantor {

// The " File Info " figures of the Info window.
struct FileFacts {
    QString name;     // without folder; "Noname.VXF" for a new tree
    QString location; // the folder with a closing "/"; "Not saved yet" for a new tree
    QString tooltip;  // the folder in full; empty for a new tree
    QString size;     // "1234 bytes", "0 bytes"
    QString updated;  // short date and long time; "Never" for a new tree
};

// The figures of the current file (empty path: a new tree). A file that can
// no longer be read shows its name and folder, "0 bytes" and "Never".
FileFacts fileFacts(const QString &path);
// number + " bytes".
QString bytesText(long long count);

// "Information": figures about the open tree file, filled every time the
// window is activated.
class InfoWindow : public QDialog
{
    Q_OBJECT
public:
    // Labels of the two groups, in order.
    static QStringList fileLabels();
    static QStringList treeLabels();

    // gather: the current file and the tree's figures, asked on activation.
    InfoWindow(std::function<std::pair<QString, TreeFigures>()> gather, QWidget *parent = nullptr);

    void fill();
    void fill(const QString &path, const TreeFigures &figures);
    // The value shown beside a label ("File Size:", ...).
    QString value(const QString &label) const;
    QString locationTooltip() const;

protected:
    bool event(QEvent *event) override;

private:
    std::function<std::pair<QString, TreeFigures>()> m_gather;
    QHash<QString, QLabel *> m_values;
    int m_locationWidth = 300;
};

} // namespace vantor
