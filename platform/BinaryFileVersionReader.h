// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/FileVersion.h"

namespace vantor {

// Reads the files themselves with readFileVersion (the same on every system).
class BinaryFileVersionReader : public FileVersionReader
{
public:
    FileVersion read(const QString &path) const override { return readFileVersion(path); }
};

} // namespace vantor
