// SPDX-License-Identifier: GPL-3.0-or-later
#include "configurator/TeraTermBackup.h"
#include "core/Translate.h"

#include "core/IniBackup.h"
#include "core/IniText.h"
#include "core/NodeText.h"
#include "core/SettingsStore.h"
#include "core/Stamp.h"
#include "core/TeraTermConfig.h"
#include "gui/DialogService.h"
#include "platform/AtomicFile.h"
#include "platform/CaseInsensitivePath.h"
#include "platform/LocalPath.h"
#include "platform/Windows1252.h"

#include <QCoreApplication>
#include <QCursor>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLocale>

#include <array>
#include <cerrno>
#include <cstring>

namespace vantor {

namespace {

// Day and month names of the user's locale, as the node stamps take them.
class LocaleStampNames
{
public:
    // names() hands out a reference into this object, so it has to stay alive until the stamp or
    // file name is formatted; backup() and writeDatedCopy() keep it as a local for that reason.
    LocaleStampNames()
    {
        const QLocale locale;
        // QLocale counts days from 1 for Monday to 7 for Sunday, so slot 0 holds Monday and slot 6
        // Sunday. Months likewise run from 1, which puts January in slot 0.
        for (int d = 0; d < 7; ++d) {
            m_days[static_cast<std::size_t>(d)] = toWindows1252(locale.dayName(d + 1, QLocale::LongFormat));
            m_names.longDayNames[static_cast<std::size_t>(d)] = m_days[static_cast<std::size_t>(d)];
        }
        for (int m = 0; m < 12; ++m) {
            m_months[static_cast<std::size_t>(m)] = toWindows1252(locale.monthName(m + 1, QLocale::ShortFormat));
            m_names.shortMonthNames[static_cast<std::size_t>(m)] = m_months[static_cast<std::size_t>(m)];
        }
    }
    LocaleStampNames(const LocaleStampNames &) = delete;
    LocaleStampNames &operator=(const LocaleStampNames &) = delete;

    const StampNames &names() const { return m_names; }

private:
    std::array<std::string, 7> m_days;
    std::array<std::string, 12> m_months;
    // Starts from the English set; the constructor overwrites the long day names and short month
    // names only.
    StampNames m_names = kEnglishStampNames;
};

// The hourglass while the files are written.
class WaitCursor
{
public:
    WaitCursor()
    {
        // Qt keeps override cursors on a stack, so each push needs exactly one pop. The destructor
        // does it on every way out of restore(), and a copy of this object would pop twice.
        QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    }
    ~WaitCursor() { QGuiApplication::restoreOverrideCursor(); }
    WaitCursor(const WaitCursor &) = delete;
    WaitCursor &operator=(const WaitCursor &) = delete;
};

bool exists(const QString &path) { return QFileInfo::exists(path); }

} // namespace

// Services holds references to the settings store and the dialogs, so both must outlive this
// object. The clock is called without a check and must be set, whereas an empty teraTermPath is
// tolerated.
TeraTermBackup::TeraTermBackup(Services services, QObject *parent) : QObject(parent), m_services(std::move(services))
{
}

bool TeraTermBackup::backupExists() const
{
    std::string value;
    // A value that cannot be read counts as no backup, the same as an empty one.
    return m_services.settings.readString(kIniBackupValue, value) == SettingsStore::ReadStatus::Ok && !value.empty();
}

QString TeraTermBackup::teraTermIniPath() const
{
    // The path is asked for on each call, so a changed setting takes effect at the next backup or
    // restore.
    const std::string ini = teraTermConfigFile(m_services.teraTermPath ? m_services.teraTermPath() : std::string());
    return ini.empty() ? QString() : resolvePathNoCase(pathFromLocalBytes(ini));
}

QString TeraTermBackup::cygTermConfigPath() const
{
    // restore() also writes to this path when no such file exists yet.
    return findEntryNoCase(m_services.programFolder, QString::fromLatin1(kCygTermFileName));
}

void TeraTermBackup::fileError(FileAction action, const QString &path, int error)
{
    // An error number of 0 would give the message no reason, so it becomes a general I/O error.
    m_services.dialogs.error(fileErrorMessage(action, path, error != 0 ? error : EIO));
}

bool TeraTermBackup::backup()
{
    const QString iniPath = teraTermIniPath();
    // With no path known, a missing-file result is made up here, so that one check below handles
    // both cases.
    const FileReadResult ini = iniPath.isEmpty() ? FileReadResult{FileReadOutcome::Missing, {}, ENOENT}
                                                 : readFileBytes(localPathBytes(iniPath));
    if (!ini.ok()) {
        fileError(FileAction::Open, iniPath.isEmpty() ? QStringLiteral("teraterm.ini") : iniPath, ini.error);
        return false;
    }
    const LocaleStampNames names;
    // One stamp serves both the stored text and the closing message, so the two show the same
    // time.
    const std::string stamp = formatStamp(m_services.clock(), names.names());
    const std::string text = makeIniBackup(ini.bytes, stamp);

    // The CygTerm file is read before anything is stored, so that a failure
    // leaves the previous backup whole.
    const QString cygPath = cygTermConfigPath();
    // Unset means there is no CygTerm file and its value is not written; an empty file still gives
    // a set, empty text that is stored.
    std::optional<std::string> cygText;
    if (exists(cygPath)) {
        const FileReadResult cyg = readFileBytes(localPathBytes(cygPath));
        if (!cyg.ok()) {
            fileError(FileAction::Open, cygPath, cyg.error);
            return false;
        }
        cygText = cyg.bytes;
    }
    // The || stops at the first failure, so the CygTerm text is not attempted when the
    // teraterm.ini text could not be stored.
    if (!m_services.settings.writeString(kIniBackupValue, encodeField(text))
        || (cygText && !m_services.settings.writeString(kCygTermBackupValue, encodeField(*cygText)))) {
        m_services.dialogs.error(translate("IniBackup", kBackupRegistryErrorMessage));
        return false;
    }
    m_services.dialogs.information(backupDoneMessage(stamp));
    emit backupStored();
    return true;
}

QString TeraTermBackup::writeDatedCopy(const QString &path, const std::string &bytes, const char *extension,
                                       const LocalTime &now)
{
    const LocaleStampNames names;
    const QString base = pathFromLocalBytes(datedCopyPath(localPathBytes(path), now, extension, names.names()));
    // A copy made earlier in the same second holds the file as it was then
    // (before that restore): it is kept, and this copy takes the next free
    // name.
    QString copy = base;
    // Relies on the base name ending in the extension. For ".ini" four characters come off, so
    // NAME.ini is followed by NAME_2.ini, then NAME_3.ini, until a name is free.
    const QString stem = base.left(base.size() - static_cast<qsizetype>(std::strlen(extension)));
    for (int n = 2; exists(copy); ++n)
        copy = stem + QStringLiteral("_%1").arg(n) + QString::fromLatin1(extension);
    AtomicWriteOptions options;
    // The copy starts out private to its owner and gets the original's permissions only once it is
    // written. If those cannot be read, it stays at 0600.
    options.newFileMode = 0600;
    const AtomicWriteResult written = writeFileAtomically(localPathBytes(copy), bytes, options);
    if (!written.ok) {
        fileError(FileAction::Create, copy, written.error);
        return {};
    }
    // The copy is readable by whom the user's file is, no more and no less.
    const QFileDevice::Permissions original = QFile::permissions(path);
    if (original != QFileDevice::Permissions())
        QFile::setPermissions(copy, original);
    return copy;
}

// Shows its own error box, so callers need the result only to decide whether to go on.
bool TeraTermBackup::replaceFile(const QString &path, const std::string &bytes)
{
    AtomicWriteOptions options;
    options.newFileMode = 0600;
    const AtomicWriteResult written = writeFileAtomically(localPathBytes(path), bytes, options);
    if (!written.ok)
        fileError(FileAction::Create, path, written.error);
    return written.ok;
}

bool TeraTermBackup::restore()
{
    SettingsStore &store = m_services.settings;
    std::string encoded;
    std::vector<std::string> lines;
    // A missing key, a failed read and an empty text all leave lines empty and end in the same
    // message.
    if (store.keyExists() && store.readString(kIniBackupValue, encoded) == SettingsStore::ReadStatus::Ok)
        lines = splitIniLines(decodeField(encoded));
    if (lines.empty()) {
        m_services.dialogs.error(translate("IniBackup", kRestoreRegistryErrorMessage));
        return false;
    }
    std::string cygEncoded;
    // A missing CygTerm value does not stop the restore; it counts as empty text.
    if (store.readString(kCygTermBackupValue, cygEncoded) != SettingsStore::ReadStatus::Ok)
        cygEncoded.clear();
    const std::string cygText = decodeField(cygEncoded);
    // Refers into lines, which must stay unchanged until the last message has used the stamp.
    const std::string &stamp = lines.front();

    // Any answer other than Yes ends here, before a file has been touched.
    if (m_services.dialogs.message(MessageIcon::Confirmation, restoreQuestion(stamp),
                                   {DialogButton::Yes, DialogButton::No})
        != DialogButton::Yes)
        return false;

    const WaitCursor wait;
    // Read once, so the copies of both files are dated with the same moment.
    const LocalTime now = m_services.clock();
    const QString iniPath = teraTermIniPath();
    const FileReadResult ini = iniPath.isEmpty() ? FileReadResult{FileReadOutcome::Missing, {}, ENOENT}
                                                 : readFileBytes(localPathBytes(iniPath));
    if (!ini.ok()) {
        fileError(FileAction::Open, iniPath.isEmpty() ? QStringLiteral("teraterm.ini") : iniPath, ini.error);
        return false;
    }
    // The user's file is safe in its copy before it is touched.
    const QString iniCopy = writeDatedCopy(iniPath, ini.bytes, ".ini", now);
    if (iniCopy.isEmpty())
        return false;
    // The stored entries are merged into the bytes just read, the same ones the dated copy holds.
    // If the merge changes nothing, the file is not rewritten, though the copy has been made.
    const std::string merged = writeIniEntries(ini.bytes, iniBackupEntries(lines));
    if (merged != ini.bytes && !replaceFile(iniPath, merged))
        return false;

    // teraterm.ini is restored; a failure with cygterm.cfg is shown on its
    // own, and the user still learns where the copy of teraterm.ini went.
    const QString cygPath = cygTermConfigPath();
    const bool cygExists = exists(cygPath);
    // An installed program folder is read-only: with no CygTerm settings
    // stored and no cygterm.cfg there, there is nothing to write.
    const bool skipCyg = !cygExists && cygText.empty() && !QFileInfo(m_services.programFolder).isWritable();
    if (cygExists) {
        // cygterm.cfg is replaced only after it was read and copied aside; if either step fails,
        // it stays as it is.
        const FileReadResult cyg = readFileBytes(localPathBytes(cygPath));
        if (!cyg.ok())
            fileError(FileAction::Open, cygPath, cyg.error);
        else if (!writeDatedCopy(cygPath, cyg.bytes, ".cfg", now).isEmpty())
            replaceFile(cygPath, cygText);
    } else if (!skipCyg) {
        replaceFile(cygPath, cygText);
    }

    m_services.dialogs.information(
        withFileName([&stamp](const std::string &copy) { return restoreDoneMessage(copy, stamp); }, iniCopy));
    // True means that teraterm.ini was dealt with; a failure with cygterm.cfg has shown its own
    // box and does not change the result.
    return true;
}

} // namespace vantor
