// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>

namespace vantor {

class InstanceLock;
class MessageBus;
class ProcessFinder;
class SettingsStore;

// What the start-up code found out before the main window exists.
struct TrayStartupResult {
    // false: the arguments were handed to the running copy; end now.
    bool run = false;
    bool secondStart = false;
    // "-startup" was the only argument of a first start.
    bool startedAtLogon = false;
    // "-edit" with a file: open the configuration utility once the window exists.
    bool openConfigurationAfterStart = false;
    // "-open" with a file: announce the next successful load.
    bool announceNextLoad = false;
    // This start replaced a running copy, which still holds the instance
    // lock until it has ended: the main window takes the lock over then.
    bool lockPending = false;
    // "-run" with a node path: the path as typed. With run true the new
    // launcher runs it once its tree is loaded; with run false it was handed
    // to the running copy through "RunNodePaths".
    QString runPath = {};
};

// The start-up code of the tray launcher (program start, before any window):
// the command line, the single-instance lock and the hand-over of a file to
// a copy that already runs, either by replacing it ("Kill2ndInstance" true,
// the default) or by signalling it and ending. "-run" with a node path is
// always handed to a running copy, whatever "Kill2ndInstance" says: it asks
// for a run, not for another launcher.
//
// Data for the running copy go into the settings key before the message that
// announces them. Every broadcast carries this process's own handle as
// senderId: the receiving copy has another one and acts, while this process,
// which registered the same names and carries on after "VantorKillMessage",
// never acts on its own broadcast.
class TrayStartup
{
public:
    using FileExists = std::function<bool(const QString &path)>;

    TrayStartup(SettingsStore &settings, MessageBus &bus, ProcessFinder &processes, InstanceLock &lock,
                FileExists fileExists);

    // arguments: the command line without the program itself. Registers the
    // start-up messages on the bus, takes (or finds taken) the instance
    // lock, writes "LastVXFFile" / "VXFFile2Edit" and sends what the case
    // asks for.
    TrayStartupResult run(const QStringList &arguments);

private:
    // "-open" or "-edit" with an existing file, else empty.
    static QString fileSwitch(const QStringList &arguments, const FileExists &fileExists);
    bool configurationUtilityRuns() const;
    // A running configuration utility is told to open file; false when none runs.
    bool handToConfigurationUtility(const QString &file);
    void send(const char *message, std::int64_t argument);
    void writePath(const char *name, const QString &path);

    SettingsStore &m_settings;
    MessageBus &m_bus;
    ProcessFinder &m_processes;
    InstanceLock &m_lock;
    FileExists m_fileExists;
};

} // namespace vantor
