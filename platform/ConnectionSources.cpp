// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ConnectionSources.h"

#include "platform/registry/RegistryStore.h"
#include "platform/Windows1252.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace vantor {

namespace {

// The file's bytes, or an error text; never more than limit bytes are read.
bool readLimited(const QString &path, std::size_t limit, std::string &bytes, std::string &error)
{
    QFile file(path);
    const QFileInfo info(path);
    if (!info.exists()) {
        error = "Cannot find " + QDir::toNativeSeparators(path).toStdString() + ".";
        return false;
    }
    if (!info.isFile()) {
        error = QDir::toNativeSeparators(path).toStdString() + " is not a file.";
        return false;
    }
    if (static_cast<std::size_t>(info.size()) > limit) {
        error = QDir::toNativeSeparators(path).toStdString() + " is larger than " + std::to_string(limit >> 20) +
                " MiB.";
        return false;
    }
    if (!file.open(QIODevice::ReadOnly)) {
        error = "Cannot read " + QDir::toNativeSeparators(path).toStdString() + ": " + file.errorString().toStdString() +
                ".";
        return false;
    }
    const QByteArray data = file.read(static_cast<qint64>(limit) + 1);
    if (static_cast<std::size_t>(data.size()) > limit) {
        error = QDir::toNativeSeparators(path).toStdString() + " is larger than " + std::to_string(limit >> 20) +
                " MiB.";
        return false;
    }
    bytes = data.toStdString();
    return true;
}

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
    QString path = expandHome(QString::fromStdString(pattern));
    if (QDir::isRelativePath(path))
        path = QDir::homePath() + QLatin1String("/.ssh/") + path;
    std::vector<IncludedFile> files;
    QStringList matches;
    const QFileInfo info(path);
    if (path.contains(QLatin1Char('*')) || path.contains(QLatin1Char('?')) || path.contains(QLatin1Char('['))) {
        // Globs in the last part only, as almost every configuration uses them.
        const QDir folder = info.dir();
        if (folder.path().contains(QLatin1Char('*')) || folder.path().contains(QLatin1Char('?'))) {
            error = "Include " + pattern + ": only the last part of a path may hold wildcards.";
            return {};
        }
        QStringList names = folder.entryList({info.fileName()}, QDir::Files | QDir::NoDotAndDotDot, QDir::Name);
        if (static_cast<std::size_t>(names.size()) > kMaxIncludedFiles) {
            error = "Include " + pattern + " names more than " + std::to_string(kMaxIncludedFiles) + " files.";
            return {};
        }
        for (const QString &name : names)
            matches << folder.filePath(name);
    } else if (info.exists()) {
        matches << path;
    }
    // ssh ignores an Include that names nothing.
    for (const QString &match : matches) {
        IncludedFile file;
        file.path = match.toStdString();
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
    std::string error, bytes;
    if (source == ImportSource::Putty) {
        const QFileInfo info(path);
        if (!info.isDir())
            return failed("Cannot find the folder of saved sessions " + QDir::toNativeSeparators(path).toStdString() +
                          ".");
        ImportResult result;
        QStringList names = QDir(path).entryList(QDir::Files | QDir::NoDotAndDotDot, QDir::Name);
        if (static_cast<std::size_t>(names.size()) > kMaxImportEntries)
            return failed("The folder " + QDir::toNativeSeparators(path).toStdString() + " holds more than " +
                          std::to_string(kMaxImportEntries) + " files.");
        for (const QString &name : names) {
            // A session file is a few kilobytes; anything huge is not one.
            if (!readLimited(QDir(path).filePath(name), 1u << 20, bytes, error)) {
                result.skipped.push_back({"session " + unescapeSessionName(name.toStdString()), error});
                error.clear();
                continue;
            }
            importPuttySession(QFile::encodeName(name).toStdString(), parseSessionFile(bytes), result);
            if (!result.ok())
                return result;
        }
        return result;
    }
    if (!readLimited(path, kMaxImportSourceBytes, bytes, error))
        return failed(error);
    switch (source) {
    case ImportSource::SshConfig: return importSshConfig(bytes, path.toStdString(), resolveInclude);
    case ImportSource::Mremoteng: return importMremoteng(bytes);
    case ImportSource::Csv: return importCsv(bytes);
    case ImportSource::Putty: break;
    }
    return {};
}

ImportResult readPuttyRegistrySessions(const RegistryStore &registry)
{
    ImportResult result;
    std::vector<std::string> sessions;
    const RegStatus listed = registry.listSubkeys(kPuttySessionsKey, sessions);
    if (listed == RegStatus::NotFound)
        return failed("PuTTY has no saved sessions for this user (HKEY_CURRENT_USER\\" +
                      std::string(kPuttySessionsKey) + ").");
    if (listed != RegStatus::Ok)
        return failed("Cannot read PuTTY's saved sessions in HKEY_CURRENT_USER\\" + std::string(kPuttySessionsKey) +
                      ".");
    if (sessions.size() > kMaxImportEntries)
        return failed("PuTTY's saved sessions are more than " + std::to_string(kMaxImportEntries) + ".");
    for (const std::string &session : sessions) {
        const std::string key = std::string(kPuttySessionsKey) + "\\" + session;
        std::vector<std::string> names;
        if (registry.listValues(key, names) != RegStatus::Ok)
            continue;
        std::map<std::string, std::string> values;
        for (const std::string &name : names) {
            std::string text;
            std::uint32_t number = 0;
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
