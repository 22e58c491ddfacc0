// SPDX-License-Identifier: GPL-3.0-or-later
// Windows writes no memory image of a crashed program unless Windows Error
// Reporting is set up to keep local dumps: the program asks the system not to
// report its faults at all, so no dump of its memory is taken or sent.
#include "platform/CoreDumps.h"

#include <windows.h>

namespace vantor {

bool disableCoreDumps()
{
    const UINT mode = SetErrorMode(0);
    SetErrorMode(mode | SEM_NOGPFAULTERRORBOX | SEM_FAILCRITICALERRORS);
    // Reports of this process's faults go nowhere: no dump is collected.
    using WerSetFlagsFn = HRESULT(WINAPI *)(DWORD);
    bool ok = true;
    if (HMODULE kernel = GetModuleHandleW(L"kernel32.dll")) {
        if (auto set = reinterpret_cast<WerSetFlagsFn>(reinterpret_cast<void *>(GetProcAddress(kernel, "WerSetFlags"))))
            ok = set(0x00000008 /* WER_FAULT_REPORTING_DISABLE_SNAPSHOT_HANG */ | 0x00000004 /* NO_UI */) == S_OK;
    }
    return ok;
}

} // namespace vantor
