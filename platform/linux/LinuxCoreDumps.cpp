// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/CoreDumps.h"

#include <sys/prctl.h>
#include <sys/resource.h>

namespace vantor {

bool disableCoreDumps()
{
    // No core file. Only the soft limit: the programs started from here
    // (Tera Term, a browser) inherit it, and may raise it again as they may
    // on a desktop whose default it is.
    rlimit limit{};
    bool noCore = getrlimit(RLIMIT_CORE, &limit) == 0;
    if (noCore) {
        limit.rlim_cur = 0;
        noCore = setrlimit(RLIMIT_CORE, &limit) == 0;
    }
    // A core handler that ignores the limit (a pipe in core_pattern) gets
    // nothing either, and debuggers of the same user cannot attach. The
    // files in /proc/<pid>/ then belong to root, the folder itself keeps its
    // owner (what the process finder reads); /proc/<pid>/exe can no longer
    // be read by the same user, whose finder then goes by argv[0].
    const bool notDumpable = prctl(PR_SET_DUMPABLE, 0, 0, 0, 0) == 0;
    return noCore && notDumpable;
}

} // namespace vantor
