// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ConnectionSources.h"

#include "core/Translate.h"
#include "platform/registry/RegistryStore.h"
#include "platform/Windows1252.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace vantor {

namespace {

// A message in the user's language (UTF-8), its arguments put in afterwards.
std::string text(const char *sourceText, const QString &a, const QString &b = QString())
{
    const QString t = QString::fromStdString(translate("ConnectionSources", sourceText));
    // A null b marks a text with only %1. The two-argument arg fills both markers in one pass, so
    // a path that itself contains "%2" is not filled again, as it would be by chained calls.
    return (b.isNull() ? t.arg(a) : t.arg(a, b)).toStdString();
}

// Serves both size checks of readLimited. The shift gives whole MiB, rounded down: a limit of
// 1048576 bytes is shown as 1.
std::string tooLargeText(const QString &path, std::size_t limit)
{
    return text(QT_TRANSLATE_NOOP("ConnectionSources", "%1 is larger than %2 MiB."), QDir::toNativeSeparators(path),
                QString::number(limit >> 20));
}

QString sessionsKeyText()
{
    return QStringLiteral("HKEY_CURRENT_USER\\") + QString::fromLatin1(kPuttySessionsKey);
}

// The file's bytes, or an error text; never more than limit bytes are read.
bool readLimited(const QString &path, std::size_t limit, std::string &bytes, std::string &error)
{
    QFile file(path);
    const QFileInfo info(path);
    if (!info.exists()) {
        error = text(QT_TRANSLATE_NOOP("ConnectionSources", "Cannot find %1."), QDir::toNativeSeparators(path));
        return false;
    }
    if (!info.isFile()) {
        error = text(QT_TRANSLATE_NOOP("ConnectionSources", "%1 is not a file."), QDir::toNativeSeparators(path));
        return false;
    }
    if (static_cast<std::size_t>(info.size()) > limit) {
        error = tooLargeText(path, limit);
        return false;
    }
    if (!file.open(QIODevice::ReadOnly)) {
        error = text(QT_TRANSLATE_NOOP("ConnectionSources", "Cannot read %1: %2."), QDir::toNativeSeparators(path),
                     file.errorString());
        return false;
    }
    // The size seen above may be out of date by now, so the read asks for one byte more than
    // allowed: with a limit of 1048576, getting 1048577 bytes shows that the file is too large,
    // while one of exactly 1048576 passes.
    const QByteArray data = file.read(static_cast<qint64>(limit) + 1);
    if (static_cast<std::size_t>(data.size()) > limit) {
        error = tooLargeText(path, limit);
        return false;
    }
    bytes = data.toStdString();
    return true;
}

// Handles only "~" and "~/...", where mid(1) keeps the slash. A form such as "~name/a" comes back
// unchanged, and resolveInclude then takes it as relative.
QString expandHome(const QString &path)
{
    if (path == QLatin1String("~"))
        return QDir::homePath();
    if (path.startsWith(QLatin1String("~/")))
        return QDir::homePath() + path.mid(1);
    return path;
}

// ssh's Include: "~" is the home folder, a relative path is relative to
// ~/.ssh, and the glob characters of the last parts are expanded (sorted,
// as glob(3) gives them).
std::vector<IncludedFile> resolveInclude(const std::string &pattern, const std::string &, std::string &error)
{
    // An empty list with error left alone means that nothing matched; an empty list with error set
    // means that the Include failed.
    QString path = expandHome(QString::fromStdString(pattern));
    // The home folder must be put in first, or "~/a" would count as relative here. "conf.d/a"
    // becomes ".ssh/conf.d/a" below the home folder.
    if (QDir::isRelativePath(path))
        path = QDir::homePath() + QLatin1String("/.ssh/") + path;
    std::vector<IncludedFile> files;
    QStringList matches;
    const QFileInfo info(path);
    if (path.contains(QLatin1Char('*')) || path.contains(QLatin1Char('?')) || path.contains(QLatin1Char('['))) {
        // Globs in the last part only, as almost every configuration uses them.
        const QDir folder = info.dir();
        if (folder.path().contains(QLatin1Char('*')) || folder.path().contains(QLatin1Char('?'))) {
            error = text(QT_TRANSLATE_NOOP("ConnectionSources", "Include %1: only the last part of a path may hold wildcards."),
                         QString::fromStdString(pattern));
            return {};
        }
        // Folders that match are left out, and a folder that does not exist gives an empty list,
        // which ends as an Include that names nothing.
        QStringList names = folder.entryList({info.fileName()}, QDir::Files | QDir::NoDotAndDotDot, QDir::Name);
        if (static_cast<std::size_t>(names.size()) > kMaxIncludedFiles) {
            error = text(QT_TRANSLATE_NOOP("ConnectionSources", "Include %1 names more than %2 files."),
                         QString::fromStdString(pattern), QString::number(kMaxIncludedFiles));
            return {};
        }
        for (const QString &name : names)
            matches << folder.filePath(name);
    } else if (info.exists()) {
        // A folder named without wildcards gets here too; readLimited then refuses it as not a
        // file.
        matches << path;
    }
    // ssh ignores an Include that names nothing.
    for (const QString &match : matches) {
        IncludedFile file;
        file.path = match.toStdString();
        // One unreadable match fails the whole Include: the files already read are dropped and
        // error says why.
        if (!readLimited(match, kMaxImportSourceBytes, file.text, error))
            return {};
        files.push_back(std::move(file));
    }
    return files;
}

ImportResult failed(std::string error)
{
    ImportResult result;
    result.error = std::move(error);
    return result;
}

} // namespace

bool parseImportSource(const QString &text, ImportSource &source)
{
    // The comparison is exact, letter case included, and source keeps its old value when no name
    // matches.
    if (text == QLatin1String("ssh-config"))
        source = ImportSource::SshConfig;
    else if (text == QLatin1String("putty"))
        source = ImportSource::Putty;
    else if (text == QLatin1String("mremoteng"))
        source = ImportSource::Mremoteng;
    else if (text == QLatin1String("csv"))
        source = ImportSource::Csv;
    else
        return false;
    return true;
}

QString defaultImportPath(ImportSource source)
{
    switch (source) {
    case ImportSource::SshConfig: return QDir::homePath() + QLatin1String("/.ssh/config");
    case ImportSource::Putty: return QDir::homePath() + QLatin1String("/.putty/sessions");
    case ImportSource::Mremoteng:
    case ImportSource::Csv: break;
    }
    return {};
}

ImportResult readImportSource(ImportSource source, const QString &path)
{
    // PuTTY's folder is read session by session and an unreadable file is only skipped; for the
    // other sources path is a single file, and failing to read it fails the import.
    std::string error, bytes;
    if (source == ImportSource::Putty) {
        const QFileInfo info(path);
        if (!info.isDir())
            return failed(text(QT_TRANSLATE_NOOP("ConnectionSources", "Cannot find the folder of saved sessions %1."),
                               QDir::toNativeSeparators(path)));
        ImportResult result;
        QStringList names = QDir(path).entryList(QDir::Files | QDir::NoDotAndDotDot, QDir::Name);
        // Counted before any file is opened, so a folder chosen by mistake is turned down at once.
        if (static_cast<std::size_t>(names.size()) > kMaxImportEntries)
            return failed(text(QT_TRANSLATE_NOOP("ConnectionSources", "The folder %1 holds more than %2 files."),
                               QDir::toNativeSeparators(path), QString::number(kMaxImportEntries)));
        for (const QString &name : names) {
            // A session file is a few kilobytes; anything huge is not one.
            if (!readLimited(QDir(path).filePath(name), 1u << 20, bytes, error)) {
                // The name is unescaped here for the message only; importPuttySession below gets
                // the file name still escaped.
                result.skipped.push_back({QString::fromStdString(translate("ConnectionImport", "session %1"))
                                              .arg(QString::fromStdString(unescapeSessionName(name.toStdString())))
                                              .toStdString(),
                                          error});
                error.clear();
                continue;
            }
            importPuttySession(QFile::encodeName(name).toStdString(), parseSessionFile(bytes), result);
            // All sessions share one result, so the first error that makes it not ok ends the loop
            // and is returned with whatever was gathered before.
            if (!result.ok())
                return result;
        }
        return result;
    }
    if (!readLimited(path, kMaxImportSourceBytes, bytes, error))
        return failed(error);
    switch (source) {
    // Only this format gets a callback, since its text can name further files; resolveInclude
    // holds each of them to the same size limit as the main file.
    case ImportSource::SshConfig: return importSshConfig(bytes, path.toStdString(), resolveInclude);
    case ImportSource::Mremoteng: return importMremoteng(bytes);
    case ImportSource::Csv: return importCsv(bytes);
    // Handled by the folder branch above; the case only completes the switch.
    case ImportSource::Putty: break;
    }
    return {};
}

ImportResult readPuttyRegistrySessions(const RegistryStore &registry)
{
    ImportResult result;
    std::vector<std::string> sessions;
    // A missing key means that there is nothing to import and has its own message; any other
    // failure is reported as a key that cannot be read.
    const RegStatus listed = registry.listSubkeys(kPuttySessionsKey, sessions);
    if (listed == RegStatus::NotFound)
        return failed(text(QT_TRANSLATE_NOOP("ConnectionSources", "PuTTY has no saved sessions for this user (%1)."),
                           sessionsKeyText()));
    if (listed != RegStatus::Ok)
        return failed(text(QT_TRANSLATE_NOOP("ConnectionSources", "Cannot read PuTTY's saved sessions in %1."),
                           sessionsKeyText()));
    if (sessions.size() > kMaxImportEntries)
        return failed(text(QT_TRANSLATE_NOOP("ConnectionSources", "PuTTY's saved sessions are more than %1."),
                           QString::number(kMaxImportEntries)));
    for (const std::string &session : sessions) {
        const std::string key = std::string(kPuttySessionsKey) + "\\" + session;
        std::vector<std::string> names;
        // A session whose values cannot be listed is passed over, and the others are still
        // imported.
        if (registry.listValues(key, names) != RegStatus::Ok)
            continue;
        std::map<std::string, std::string> values;
        for (const std::string &name : names) {
            std::string text;
            std::uint32_t number = 0;
            // The string read is tried first, then the number, which is stored as decimal text: a
            // DWORD of 22 becomes "22". The map thus holds text only, the form importPuttySession
            // takes for session files too. A value that is neither is left out.
            if (registry.readString(key, name, text) == RegStatus::Ok)
                values[name] = fromWindows1252(text).toStdString();
            else if (registry.readDword(key, name, number) == RegStatus::Ok)
                values[name] = std::to_string(number);
        }
        importPuttySession(session, values, result);
        if (!result.ok())
            return result;
    }
    return result;
}

} // namespace vantor
