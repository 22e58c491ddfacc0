// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

#include <string>

namespace vantor {

// The File menu's list of the four tree files opened last, newest first.
// It is stored as the lines of the text value "MRU" (CR LF between them).
class RecentFiles
{
public:
    static constexpr int kMaximum = 4;

    // From the stored text (file names as the file system has them, one a
    // line); empty lines are skipped,
    // repeats and entries past the fourth dropped.
    static RecentFiles fromStored(const std::string &text);
    std::string toStored() const;

    const QStringList &files() const { return m_files; }
    int count() const { return static_cast<int>(m_files.size()); }
    QString at(int index) const { return m_files.value(index); }

    // Puts path at the top, taking it out further down; the oldest entry
    // goes when the list would hold more than four.
    void add(const QString &path);
    void removeAt(int index);

    // The menu item's caption: the file name without its folder, or the
    // whole path when fullPath ("FullPathMRU") is on.
    static QString caption(const QString &path, bool fullPath);
    // Its hint: the whole path, or none when the caption already shows it.
    static QString hint(const QString &path, bool fullPath);

private:
    QStringList m_files;
};

} // namespace vantor
