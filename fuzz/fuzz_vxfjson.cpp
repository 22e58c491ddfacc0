// SPDX-License-Identifier: GPL-3.0-or-later
// libFuzzer target for vxf's JSON form of tree files: "build" reading it and
// "dump --json" writing it. Input: JSON text, or a tree file.
// JSON that reads gives records whose JSON form reads back the same; the
// records of any tree file survive dump --json and build unchanged, byte
// for byte in the file written.
//
//   build-fuzz/fuzz/fuzz_vxfjson -max_total_time=600 NEW_DIR fuzz/corpus/vxfjson
#include "core/TreeFile.h"
#include "fuzz/FuzzSupport.h"
#include "tools/vxf/TreeCommands.h"

#include <string>

using namespace vantor;
using vantor::fuzz::require;

namespace {

// dump --json, then build: the records, and the file written from them.
void requireRoundTrip(const NodeList &data)
{
    std::string error;
    const std::optional<NodeList> back = vxf::treeFromJson(vxf::treeToJson(data), error);
    require(back && *back == data);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::string_view input(reinterpret_cast<const char *>(data), size);

    std::string error;
    const std::optional<NodeList> built = vxf::treeFromJson(QByteArray(input.data(), static_cast<qsizetype>(size)), error);
    require(built.has_value() == error.empty());
    if (built)
        requireRoundTrip(*built);

    // The input as a tree file: the records dump reads, as stored.
    NodeList records;
    const TreeReadResult read = vxf::readStoredRecords(input, records);
    if (records.empty())
        return 0;
    requireRoundTrip(records);
    if (read.ok()) {
        std::string written;
        require(writeNodeArray(records, written));
        require(written == input.substr(0, read.offset));
    }
    return 0;
}
