// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/linux/XdgShellIntegration.h"

#include "platform/linux/DesktopEntryText.h"

#include "platform/registry/RegistryStore.h"
#include "platform/SafeFile.h"

#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

#include <algorithm>
#include <cerrno>
#include <unistd.h>

namespace vantor {

using desktopentry::entryValue;
using desktopentry::escapeValue;
using desktopentry::execArgument;

namespace {

// Switches autostart and the "*.vxf" association on and off by writing, checking and deleting
// small files under the XDG folders. The functions that build the file contents serve both ways:
// associate() writes their bytes and isAssociated() compares the files with them, so a changed
// template or launcher path makes an old association read as off until associate() runs again.
// Autostart is judged by single values of its entry instead. The desktop's tools run after the
// files have changed, since they build their databases from them.
const QString kDesktopFileName = QStringLiteral("vantor-vxf.desktop");
constexpr int kToolTimeoutMs = 30000;

// A file that is already gone counts as removed, so switching something off twice succeeds.
bool removeFile(const QString &path)
{
    const QByteArray name = QFile::encodeName(path);
    return ::unlink(name.constData()) == 0 || errno == ENOENT;
}

// The folder comes first, since a new user account may not have it yet; if that fails, nothing is
// written.
bool writeFile(const QString &path, const QByteArray &bytes)
{
    return safefile::makePrivateFolder(QFileInfo(path).absolutePath())
        && safefile::writeAtomically(path, bytes, 0644);
}

QByteArray readFile(const QString &path)
{
    return safefile::bytesOf(safefile::readFile(path));
}

} // namespace

// The registry is kept by reference and must outlive this object.
XdgShellIntegration::XdgShellIntegration(QString launcherPath, RegistryStore &registry, QStringList toolFolders)
    : m_launcherPath(std::move(launcherPath))
    , m_registry(registry)
    , m_toolFolders(std::move(toolFolders))
{
}

QString XdgShellIntegration::autostartFilePath()
{
    return safefile::configHome() + QStringLiteral("/autostart/vantor.desktop");
}

QString XdgShellIntegration::mimePackagePath()
{
    return safefile::dataHome() + QStringLiteral("/mime/packages/vantor-vxf.xml");
}

QString XdgShellIntegration::desktopEntryPath()
{
    return safefile::dataHome() + QStringLiteral("/applications/") + kDesktopFileName;
}

QString XdgShellIntegration::mimeType()
{
    return QStringLiteral("application/x-vantor-vxf");
}

// Only the launcher path is treated as an argument to quote; the switches are appended as they
// stand, so that %f stays a field code for the desktop to fill in. escapeValue comes last because
// it applies to the value as a whole.
QString XdgShellIntegration::execCommand(const QString &switches) const
{
    return escapeValue(execArgument(m_launcherPath) + QLatin1Char(' ') + switches);
}

QByteArray XdgShellIntegration::autostartEntry() const
{
    return QStringLiteral("[Desktop Entry]\n"
                          "Type=Application\n"
                          "Name=Vantor\n"
                          "Exec=%1\n"
                          "Terminal=false\n")
        .arg(execCommand(QStringLiteral("-startup")))
        .toUtf8();
}

QByteArray XdgShellIntegration::mimePackage() const
{
    return QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                          "<mime-info xmlns=\"http://www.freedesktop.org/standards/shared-mime-info\">\n"
                          "  <mime-type type=\"%1\">\n"
                          "    <comment>Vantor tree file</comment>\n"
                          "    <glob pattern=\"*.vxf\"/>\n"
                          "  </mime-type>\n"
                          "</mime-info>\n")
        .arg(mimeType())
        .toUtf8();
}

QByteArray XdgShellIntegration::desktopEntry() const
{
    // The three-argument arg() fills all markers in one pass. Chained calls would also replace a
    // "%2" or "%3" that came in with the launcher path. "%f" is no marker for arg(), which needs a
    // digit.
    return QStringLiteral("[Desktop Entry]\n"
                          "Type=Application\n"
                          "Name=Vantor\n"
                          "Exec=%1\n"
                          "MimeType=%3;\n"
                          "NoDisplay=true\n"
                          "Terminal=false\n"
                          "Actions=open;edit;\n"
                          "\n"
                          "[Desktop Action open]\n"
                          "Name=Open\n"
                          "Exec=%1\n"
                          "\n"
                          "[Desktop Action edit]\n"
                          "Name=Edit\n"
                          "Exec=%2\n")
        .arg(execCommand(QStringLiteral("-open %f")), execCommand(QStringLiteral("-edit %f")), mimeType())
        .toUtf8();
}

// Missing is kept apart from Failed so that callers can pass over a tool that is not installed.
// Blocks the caller until the tool ends or kToolTimeoutMs has passed.
XdgShellIntegration::Tool XdgShellIntegration::runTool(const QString &name, const QStringList &arguments) const
{
    const QString program = m_toolFolders.isEmpty() ? QStandardPaths::findExecutable(name)
                                                    : QStandardPaths::findExecutable(name, m_toolFolders);
    if (program.isEmpty())
        return Tool::Missing;
    QProcess process;
    process.setProgram(program);
    process.setArguments(arguments);
    // With the null device as input, a tool that asks a question meets end of file instead of
    // waiting for an answer.
    process.setStandardInputFile(QProcess::nullDevice());
    process.setStandardOutputFile(QProcess::nullDevice());
    process.start();
    // Also false when the program could not be started. After kill(), the second wait collects the
    // ended process before the QProcess is destroyed.
    if (!process.waitForFinished(kToolTimeoutMs)) {
        process.kill();
        process.waitForFinished();
        return Tool::Failed;
    }
    return process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0 ? Tool::Ok : Tool::Failed;
}

// A query that may write: an entry for this launcher without the switch at its end is rewritten.
bool XdgShellIntegration::getAutostart()
{
    const QByteArray file = readFile(autostartFilePath());
    if (file.isEmpty())
        return false;
    if (entryValue(file, QStringLiteral("Hidden")) == QLatin1String("true")
        || entryValue(file, QStringLiteral("X-GNOME-Autostart-enabled")) == QLatin1String("false"))
        return false;
    const QString exec = entryValue(file, QStringLiteral("Exec"));
    // The path may stand in the entry plain or quoted, so both forms are tried. An empty launcher
    // path has to be ruled out first, because every string contains the empty one.
    const bool on = !m_launcherPath.isEmpty()
        && (exec.contains(m_launcherPath) || exec.contains(execArgument(m_launcherPath)));
    // The result of the rewrite is ignored; the old entry is on either way.
    if (on && !exec.endsWith(QLatin1String(" -startup")))
        setAutostart(true);
    return on;
}

// Switching on replaces the whole entry, so a Hidden mark set by the desktop goes with it.
// Switching off deletes the file.
bool XdgShellIntegration::setAutostart(bool on)
{
    if (!on)
        return removeFile(autostartFilePath());
    return writeFile(autostartFilePath(), autostartEntry());
}

bool XdgShellIntegration::isAssociated()
{
    if (readFile(mimePackagePath()) != mimePackage() || readFile(desktopEntryPath()) != desktopEntry())
        return false;
    // The user's choice of default application, where xdg-mime and the
    // desktops keep it: another application there means not associated.
    const QString defaults = entryValue(readFile(safefile::configHome() + QStringLiteral("/mimeapps.list")),
                                        mimeType(), QLatin1String("[Default Applications]"));
    const QStringList chosen = defaults.split(QLatin1Char(';'), Qt::SkipEmptyParts);
    // Only the first name counts: "other.desktop;vantor-vxf.desktop;" means not associated.
    // Without an entry for the type, the two files alone decide.
    return chosen.isEmpty() || chosen.first().trimmed() == kDesktopFileName;
}

bool XdgShellIntegration::associate()
{
    if (!writeFile(mimePackagePath(), mimePackage()) || !writeFile(desktopEntryPath(), desktopEntry()))
        return false;
    const QString data = safefile::dataHome();
    bool ok = runTool(QStringLiteral("update-mime-database"), {data + QStringLiteral("/mime")}) != Tool::Failed;
    // The tool call stands left of "&& ok" so that it runs even when an earlier one failed.
    ok = runTool(QStringLiteral("update-desktop-database"), {data + QStringLiteral("/applications")}) != Tool::Failed
        && ok;
    ok = runTool(QStringLiteral("xdg-mime"), {QStringLiteral("default"), kDesktopFileName, mimeType()}) != Tool::Failed
        && ok;
    return ok;
}

bool XdgShellIntegration::removeAssociation()
{
    bool ok = removeFile(mimePackagePath());
    // The second file is removed even if the first could not be, so as little as possible stays
    // behind.
    ok = removeFile(desktopEntryPath()) && ok;
    const QString data = safefile::dataHome();
    // Tool results are ignored here: the files decide whether the association is gone, and the
    // refresh only brings the databases up to date.
    runTool(QStringLiteral("update-mime-database"), {data + QStringLiteral("/mime")});
    runTool(QStringLiteral("update-desktop-database"), {data + QStringLiteral("/applications")});
    m_registry.deleteKey("Vantorc");
    return ok;
}

} // namespace vantor
