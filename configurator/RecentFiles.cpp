// SPDX-License-Identifier: GPL-3.0-or-later
#include "configurator/RecentFiles.h"

#include "platform/LocalPath.h"

#include <QFileInfo>

namespace vantor {

RecentFiles RecentFiles::fromStored(const std::string &text)
{
    RecentFiles list;
    std::size_t start = 0;
    while (start <= text.size() && list.count() < kMaximum) {
        std::size_t end = text.find_first_of("\r\n", start);
        if (end == std::string::npos)
            end = text.size();
        const std::string line = text.substr(start, end - start);
        if (!line.empty()) {
            const QString path = pathFromLocalBytes(line);
            if (!list.m_files.contains(path))
                list.m_files.append(path);
        }
        start = end + 1;
    }
    return list;
}

std::string RecentFiles::toStored() const
{
    std::string text;
    for (const QString &path : m_files) {
        if (!text.empty())
            text += "\r\n";
        text += localPathBytes(path);
    }
    return text;
}

void RecentFiles::add(const QString &path)
{
    if (path.isEmpty())
        return;
    // Removing first keeps a reopened file from pushing out the oldest: A B C D plus C gives C A B
    // D. Paths differing in letter case count as different.
    m_files.removeAll(path);
    m_files.prepend(path);
    while (m_files.size() > kMaximum)
        m_files.removeLast();
}

void RecentFiles::removeAt(int index)
{
    if (index >= 0 && index < m_files.size())
        m_files.removeAt(index);
}

QString RecentFiles::caption(const QString &path, bool fullPath)
{
    return fullPath ? path : QFileInfo(path).fileName();
}

QString RecentFiles::hint(const QString &path, bool fullPath)
{
    return fullPath ? QString() : path;
}

} // namespace vantor
