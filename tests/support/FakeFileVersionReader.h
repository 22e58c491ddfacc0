// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/FileVersion.h"

#include <QHash>

namespace vantor {

// Versions a test sets per path; every other path reads 0.0.0.0.
class FakeFileVersionReader : public FileVersionReader
{
public:
    void setVersion(const QString &path, FileVersion version) { m_versions.insert(path, version); }
    FileVersion read(const QString &path) const override { return m_versions.value(path); }

private:
    QHash<QString, FileVersion> m_versions;
};

} // namespace vantor
