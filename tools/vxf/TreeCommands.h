// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/NodeRecord.h"
#include "core/TreeFile.h"

#include <QByteArray>

#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vantor::vxf {

// vxf dump [--json] FILE
int runDump(const std::vector<std::string> &args, std::ostream &out, std::ostream &err);
// vxf check FILE
int runCheck(const std::vector<std::string> &args, std::ostream &out, std::ostream &err);
// vxf build JSON OUT
int runBuild(const std::vector<std::string> &args, std::ostream &out, std::ostream &err);

// The JSON form of a tree's records, every field as stored (what dump --json
// writes).
QByteArray treeToJson(const NodeList &data);
// The records of a tree file with every field as stored (the raw reader
// that dump uses), appended to records.
TreeReadResult readStoredRecords(std::string_view bytes, NodeList &records);
// The records of a JSON form (what build reads); std::nullopt and the reason
// in `error` when the text is not one.
std::optional<NodeList> treeFromJson(const QByteArray &json, std::string &error);

} // namespace vantor::vxf
