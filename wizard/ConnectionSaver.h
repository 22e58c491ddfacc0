// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/NodeRecord.h"

#include <QString>

#include <string>

namespace vantor {

class MessageBus;
class SettingsStore;

// Adds a generated connection to a tree file: loads the file (a missing file
// starts an empty tree), appends the record under a unique first-level name,
// replaces the file atomically and, when asked to, points the tray launcher at
// the file.
class ConnectionSaver
{
public:
    enum class Outcome {
        Saved,
        Unreadable,  // the file exists but could not be read as a tree file; nothing written
        NotWritable, // the file could not be written; the old file is as it was
    };
    struct Result {
        Outcome outcome = Outcome::Saved;
        bool renamed = false;
        std::string storedName; // the name as stored (escaped, made unique)
        std::string allDoneText;
    };

    ConnectionSaver(SettingsStore &settings, MessageBus &bus) : m_settings(settings), m_bus(bus) {}

    // With openInTray the path is stored as "LastVXFFile" when it differs
    // from the tray launcher's current file (the value stored now, which an
    // earlier pass or another program may have changed since the start), and
    // the reread message is broadcast either way.
    Result save(const QString &path, const NodeRecord &record, bool openInTray);

    // The tree as last loaded and written (empty after a failure).
    const NodeList &nodes() const { return m_nodes; }

private:
    SettingsStore &m_settings;
    MessageBus &m_bus;
    NodeList m_nodes;
};

} // namespace vantor
