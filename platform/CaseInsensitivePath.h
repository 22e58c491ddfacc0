// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace vantor {

// Files that the user or another program made (Tera Term's folder and its
// configuration, the Penwright folder, template and keyword files, tree files)
// are named as their makers chose: Tera Term installs "TERATERM.INI", a Windows
// copy may hold "TTERMPRO.EXE". Windows finds them without regard to letter
// case, so these lookups do too. Files the suite creates keep their own names.

// The path of the entry of `folder` named `name` without regard to letter
// case: the exact name when it exists, else the first entry (in sorted order)
// whose name equals it ignoring case, else folder + name as given. `folder`
// may end with "/" or not.
QString findEntryNoCase(const QString &folder, const QString &name);

// `path` with every part that does not exist as written replaced by an
// existing entry of the same name without regard to letter case, from the
// root down; the parts after the first one that cannot be found stay as
// written. A path that exists as written comes back unchanged.
QString resolvePathNoCase(const QString &path);

} // namespace vantor
