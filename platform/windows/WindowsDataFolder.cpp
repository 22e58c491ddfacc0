// SPDX-License-Identifier: GPL-3.0-or-later
// The data folder "Vantor\" in the user's local application data (a folder
// only that user may change), with Windows separators, since its paths go
// on Tera Term's command line.
#include "platform/DataFolder.h"

#include "platform/SafeFile.h"

namespace vantor {

DataFolderResult dataFolder(const SystemInfo &system, const QString &subFolder)
{
    return datafolder::resolve(system, subFolder, {safefile::makePrivateFolder, {}});
}

} // namespace vantor
