// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Windows1252.h"
#include "wizard/ConnectionSaver.h"

#include "core/Settings.h"
#include "core/SuitePrograms.h"
#include "core/TreeFile.h"
#include "core/WizardScript.h"
#include "platform/AtomicFile.h"
#include "platform/LocalPath.h"
#include "platform/MessageBus.h"
#include "platform/registry/TextRegistryStore.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace vantor {

ConnectionSaver::Result ConnectionSaver::save(const QString &path, const NodeRecord &record, bool openInTray)
{
    Result result;
    m_nodes.clear();
    const std::string file = QFile::encodeName(path).toStdString();
    FileReadResult read = readFileBytes(file);
    if (read.outcome == FileReadOutcome::Ok) {
        if (!readNodeArray(read.bytes, m_nodes).ok()) {
            m_nodes.clear();
            result.outcome = Outcome::Unreadable;
            return result;
        }
    } else if (read.outcome != FileReadOutcome::Missing) {
        result.outcome = Outcome::Unreadable;
        return result;
    }

    result.renamed = appendWithUniqueName(m_nodes, record);
    result.storedName = m_nodes.back().name;
    result.allDoneText = allDoneText(result.renamed, result.storedName);

    std::string bytes;
    // The macro may hold a password in the clear: a new file is the user's
    // alone; an existing one keeps the mode its owner gave it.
    AtomicWriteOptions options;
    options.newFileMode = 0600;
    if (!writeNodeArray(m_nodes, bytes) || !writeFileAtomically(file, bytes, options).ok) {
        m_nodes.clear();
        result.outcome = Outcome::NotWritable;
        return result;
    }

    if (openInTray) {
        // The tray launcher runs in a folder of its own: it gets the full
        // path, spelt as the system spells it (backslashes on Windows).
        const QString stored = QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath());
        if (stored != pathFromLocalBytes(readSettingString(m_settings, "LastVXFFile")))
            writeSettingString(m_settings, "LastVXFFile", localPathBytes(stored));
        m_bus.broadcast(m_bus.userName() + QLatin1String(kRereadConfigMessage), 0, 0);
    }
    return result;
}

} // namespace vantor
