// SPDX-License-Identifier: GPL-3.0-or-later
#include "configurator/ConfiguratorTexts.h"

#include "platform/Windows1252.h"

#include <QCoreApplication>
#include <QStringList>

#include <algorithm>
#include <cstring>
#include <iterator>

namespace vantor {

// Turns text into the bytes that dialog fields carry and builds the translated messages and file
// filters. The single-text dialogBytes picks one encoding for a whole text; the list form calls it
// once per entry, so entries of one list may differ in encoding. The message builders go the other
// way for node names and stamps: these arrive as Windows-1252 bytes and are decoded before they
// are put into the translated pattern. Nothing here keeps state between calls.
std::string dialogBytes(const QString &text)
{
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        // 'é' (0xE9) passes by the range test; a code unit outside both ranges, those from 0x80 to
        // 0x9F included, passes only when the table lists it.
        const bool fits = u < 0x80 || (u >= 0xA0 && u <= 0xFF)
            || std::find(std::begin(windows1252::kHighControls), std::end(windows1252::kHighControls), u)
                != std::end(windows1252::kHighControls);
        if (!fits) {
            // One character that does not fit switches the whole text, so a result never mixes the
            // two encodings.
            const QByteArray utf8 = text.toUtf8();
            return std::string(utf8.constData(), static_cast<std::size_t>(utf8.size()));
        }
    }
    return toWindows1252(text);
}

std::vector<std::string> dialogBytes(const QStringList &texts)
{
    std::vector<std::string> bytes;
    bytes.reserve(static_cast<std::size_t>(texts.size()));
    for (const QString &text : texts)
        bytes.push_back(dialogBytes(text));
    return bytes;
}

QString applyChangesQuestion(const std::string &nodeName)
{
    return QCoreApplication::translate("NodePages", "Do you want to apply the changes made to  '%1' ?")
        .arg(fromWindows1252(nodeName));
}

QString nodeUpdatedText(const std::string &stamp)
{
    return QCoreApplication::translate("StatusBar", " Node last updated on %1").arg(fromWindows1252(stamp));
}

QString fileErrorMessage(FileAction action, const QString &path, int error)
{
    // The system's text comes in the locale's encoding, not in Windows-1252 as the node names do.
    const QString reason = QString::fromLocal8Bit(std::strerror(error));
    // Path and reason go into one arg call: a path that itself contains "%2" stays as it is, where
    // chained calls would put the reason inside it.
    if (action == FileAction::Create)
        return QCoreApplication::translate("FileMessages", "Cannot create file \"%1\". %2").arg(path, reason);
    return QCoreApplication::translate("FileMessages", "Cannot open file \"%1\". %2").arg(path, reason);
}

QStringList treeFileFilters()
{
    return {QCoreApplication::translate("FileDialogs", "Vantor file (*.VXF)"),
            QCoreApplication::translate("FileDialogs", "All files (*.*)")};
}

QStringList macroFileFilters()
{
    return {QCoreApplication::translate("FileDialogs", "Tera Term Macro files (*.TTL *.ttl)"),
            QCoreApplication::translate("FileDialogs", "All files (*)")};
}

QString helpFileNotFound(const QString &file)
{
    return QCoreApplication::translate("Help", "Help file '%1' not found.").arg(file);
}

} // namespace vantor
