// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFile>
#include <QString>

#include "core/FilePath.h"

#include <string>

namespace vantor {

// File names are bytes on this system (UTF-8 by convention). The core holds a
// path as exactly those bytes, so that every name the system allows passes
// unchanged through settings, command lines and runs; texts stay Windows-1252.
inline std::string localPathBytes(const QString &path) { return QFile::encodeName(path).toStdString(); }

inline QString pathFromLocalBytes(const std::string &bytes)
{
    return QFile::decodeName(QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size())));
}

// The one conversion between the core's FilePath and Qt's file names.
inline FilePath toFilePath(const QString &path) { return FilePath::fromBytes(localPathBytes(path)); }
inline QString fromFilePath(const FilePath &path) { return pathFromLocalBytes(path.bytes()); }

} // namespace vantor
