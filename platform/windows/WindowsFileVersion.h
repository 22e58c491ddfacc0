// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/FileVersion.h"

namespace vantor {

// The fixed file information of a file's version resource, read with
// GetFileVersionInfoW and VerQueryValueW; 0.0.0.0 without one.
FileVersion readWindowsFileVersion(const QString &path);

class WindowsFileVersionReader : public FileVersionReader
{
public:
    FileVersion read(const QString &path) const override { return readWindowsFileVersion(path); }
};

} // namespace vantor
