// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/NodeRecord.h"
#include "core/NodeText.h"
#include "core/TreeFile.h"

#include <QByteArray>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

// Builds nodes, node lists and tree files from compact tables:
//
//     treeFileBytes({{1, "Servers", "connect 'jump'"},
//                    {2, "web01", "sendln 'ls'", flagBit(NodeFlag::Schedule), "* * * * *"}});
//
// Texts are Windows-1252 bytes as the programs hold them.
namespace vantor::testsupport {

struct NodeRow {
    NodeRow(int nodeLevel, std::string nodeName, std::string nodeMacro = {}, int nodeFlags = 0,
            std::string nodeSchedule = {}, std::string nodePopup = {}, std::string nodeColors = {})
        : level(nodeLevel), name(std::move(nodeName)), macro(std::move(nodeMacro)), flags(nodeFlags),
          schedule(std::move(nodeSchedule)), popup(std::move(nodePopup)), colors(std::move(nodeColors))
    {
    }

    int level = 1;
    std::string name;
    std::string macro;
    int flags = 0; // NodeFlag bits (flagBit)
    std::string schedule;
    std::string popup;
    std::string colors;
};

// The record with the fields exactly as given (the tray launcher's decoded
// flat form).
inline NodeRecord nodeRecord(const NodeRow &row)
{
    NodeRecord d;
    d.level = row.level;
    d.name = row.name;
    d.macro = row.macro;
    d.flags = static_cast<std::uint8_t>(row.flags);
    d.schedule = row.schedule;
    d.popup = row.popup;
    d.colors = row.colors;
    return d;
}

// The record as the tree file and the configuration utility's tree keep it:
// name escaped, macro and popup encoded.
inline NodeRecord storedRecord(const NodeRow &row)
{
    NodeRecord d = nodeRecord(row);
    d.name = escapeName(row.name);
    d.macro = encodeField(row.macro);
    d.popup = encodeField(row.popup);
    return d;
}

inline NodeList nodeList(const std::vector<NodeRow> &rows)
{
    NodeList data;
    for (const NodeRow &row : rows)
        data.push_back(nodeRecord(row));
    return data;
}

inline NodeList storedList(const std::vector<NodeRow> &rows)
{
    NodeList data;
    for (const NodeRow &row : rows)
        data.push_back(storedRecord(row));
    return data;
}

// The bytes of a tree file holding the rows (stored form).
inline QByteArray treeFileBytes(const std::vector<NodeRow> &rows)
{
    std::string out;
    writeNodeArray(storedList(rows), out);
    return QByteArray(out.data(), static_cast<qsizetype>(out.size()));
}

} // namespace vantor::testsupport
