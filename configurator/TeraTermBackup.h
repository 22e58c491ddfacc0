// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "configurator/ConfiguratorTexts.h"
#include "core/LocalTime.h"

#include <QObject>
#include <QString>

#include <functional>
#include <string>

namespace vantor {

class DialogService;
class SettingsStore;

// File > "Tera Term configuration" > "Backup" and "Restore": a snapshot of
// the key lines of Tera Term's teraterm.ini (and of cygterm.cfg beside the
// configuration utility) in the settings key ("IniBackup", "CygTermBackup"),
// and writing it back over the current files after copying them aside under
// dated names.
class TeraTermBackup : public QObject
{
    Q_OBJECT
public:
    struct Services {
        SettingsStore &settings;
        DialogService &dialogs;
        // The configured ttermpro.exe ("Path2TeraTerm"), as read now.
        std::function<std::string()> teraTermPath;
        // The configuration utility's folder (where cygterm.cfg lives).
        QString programFolder;
        std::function<LocalTime()> clock;
    };

    explicit TeraTermBackup(Services services, QObject *parent = nullptr);

    // "IniBackup" is present and not empty.
    bool backupExists() const;
    // teraterm.ini beside the configured ttermpro.exe (found without regard
    // to letter case); empty when the path names no ttermpro.exe.
    QString teraTermIniPath() const;
    QString cygTermConfigPath() const;

public slots:
    // Each returns whether it completed.
    bool backup();
    bool restore();

signals:
    // A backup was stored: "Restore" may be enabled.
    void backupStored();

private:
    // Copies bytes to a free dated name beside path; the name, or empty after
    // the error box.
    QString writeDatedCopy(const QString &path, const std::string &bytes, const char *extension, const LocalTime &now);
    bool replaceFile(const QString &path, const std::string &bytes);
    void fileError(FileAction action, const QString &path, int error);

    Services m_services;
};

} // namespace vantor
