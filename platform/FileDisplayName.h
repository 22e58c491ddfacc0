// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace vantor {

// The name under which the desktop shows a file, for messages about it: its
// base name (file managers here show extensions). When the file does not
// exist, or the path has no name part, the path itself.
QString fileDisplayName(const QString &path);

} // namespace vantor
