// SPDX-License-Identifier: GPL-3.0-or-later
// libFuzzer target for the file version reader (Windows executables' version
// resource and our ELF programs' version note).
//
//   build-fuzz/fuzz/fuzz_fileversion -max_total_time=300 NEW_DIR fuzz/corpus/fileversion
//
// Besides crashes and sanitizer reports it traps when a version is found in
// bytes that are neither a Windows executable nor an ELF file.
#include "platform/FileVersion.h"

#include <cstddef>
#include <cstdint>
#include <cstring>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const vantor::FileVersion version = vantor::fileVersionFromBytes(data, size);
    const bool known = (size >= 2 && data[0] == 'M' && data[1] == 'Z')
        || (size >= 4 && std::memcmp(data, "\x7F" "ELF", 4) == 0);
    if (!known && !(version == vantor::FileVersion{}))
        __builtin_trap();
    return 0;
}
