// SPDX-License-Identifier: GPL-3.0-or-later
#include "tray/TrayActions.h"

#include "platform/CaseInsensitivePath.h"
#include "platform/GlobalHotkey.h"
#include "platform/LocalPath.h"
#include "core/IniText.h"
#include "platform/ProgramLauncher.h"
#include "platform/Windows1252.h"
#include "core/TeraTermConfig.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace vantor {
namespace {

// teraterm.ini is small; anything beyond this is not a configuration file.
constexpr qint64 kMaxIniSize = 4 * 1024 * 1024;

} // namespace

// Carries out the tray icon's double-click actions, the CygWin command and the hotkey setup with
// free functions that keep no state of their own. For CygWin, cygWinBinFolder finds the folder
// through teraterm.ini; given that folder, runCygWinCommand extends PATH and starts the program
// cygTermProgram finds. In the functions that return a path, an empty string means not available.
void runDblClickAction(int action, TrayActionTarget &target)
{
    switch (action) {
    case StartTeraTermAction: target.startTeraTerm(); break;
    case StartLastMacroAction: target.runLastExecutedNode(); break;
    case ShowDesktopAction: target.showDesktop(); break;
    case StartScreenSaverAction: target.startScreenSaver(); break;
    case LockScreenAction: target.lockScreen(); break;
    case StartCygWinAction: target.startCygWin(); break;
    case OpenConfigurationAction:
    default: target.openConfigurationUtility(); break;
    }
}

// Numbers outside the list also give an empty name here, whereas runDblClickAction sends them to
// the configuration utility.
QString defaultMenuItemName(int action)
{
    switch (action) {
    case OpenConfigurationAction: return QStringLiteral("pmnConfigure");
    case StartTeraTermAction: return QStringLiteral("pmnTeraTerm");
    case StartCygWinAction: return QStringLiteral("pmnCygWin");
    default: return {};
    }
}

QString cygTermProgram(const std::string &path2TeraTerm)
{
    const std::string folder = teraTermFolder(path2TeraTerm);
    if (folder.empty())
        return {};
    return findEntryNoCase(pathFromLocalBytes(folder), QStringLiteral("cygterm.exe"));
}

QString cygWinBinFolder(const std::string &path2TeraTerm)
{
    const QString cygterm = cygTermProgram(path2TeraTerm);
    if (cygterm.isEmpty() || !QFileInfo(cygterm).isFile())
        return {};
    QFile ini(resolvePathNoCase(pathFromLocalBytes(teraTermConfigFile(path2TeraTerm))));
    // An oversized file is refused whole rather than parsed in part; the limit on read below still
    // holds if the file grows in between.
    if (!ini.open(QIODevice::ReadOnly) || ini.size() > kMaxIniSize)
        return {};
    const QByteArray text = ini.read(kMaxIniSize);
    const std::string value = getIniValue(std::string_view(text.constData(), static_cast<std::size_t>(text.size())),
                                          "Tera Term", "CygwinDirectory");
    QString folder = fromWindows1252(value);
    // Only an absolute folder of this system is usable: a relative value
    // (or a Windows drive path, which reads as one here) would depend on the
    // current folder of whoever looks it up.
    if (folder.isEmpty() || !QDir::isAbsolutePath(folder))
        return {};
    // "/opt/cygwin" and "/opt/cygwin/" both end as "/opt/cygwin/bin", without a doubled separator.
    if (!folder.endsWith(QLatin1Char('/')) && !folder.endsWith(QLatin1Char('\\')))
        folder += QLatin1Char('/');
    folder += QStringLiteral("bin");
    if (!QFileInfo(folder).isDir())
        return {};
    return folder;
}

QString searchPathWithCygWin(const QString &searchPath, const QString &binFolder)
{
    if (binFolder.isEmpty() || searchPath.toUpper().contains(binFolder.toUpper()))
        return searchPath;
    if (searchPath.isEmpty())
        return binFolder;
    // "/usr/bin" becomes "/usr/bin:/opt/cygwin/bin". Being last, the folder does not override
    // programs of the same name found earlier.
    return searchPath + QLatin1Char(':') + binFolder;
}

bool runCygWinCommand(const std::string &path2TeraTerm, const QString &binFolder, ProgramLauncher &launcher)
{
    if (binFolder.isEmpty())
        return false;
    const QString path = qEnvironmentVariable("PATH");
    const QString extended = searchPathWithCygWin(path, binFolder);
    // PATH is set before the launch so that cygterm.exe inherits it. It stays extended even if the
    // start fails, and a second run finds the folder present and changes nothing.
    if (extended != path)
        qputenv("PATH", QFile::encodeName(extended));
    const QString program = cygTermProgram(path2TeraTerm);
    if (program.isEmpty())
        return false;
    return launcher.startProgram(program, QString());
}

bool registerTrayHotkey(GlobalHotkey &hotkey, std::int32_t hotKeyValue)
{
    // Clearing comes before the zero test, so setting the value to 0 also removes the earlier
    // hotkey.
    hotkey.clear();
    if (hotKeyValue == 0)
        return false;
    if (!hotkey.setHotkey(static_cast<std::uint32_t>(hotKeyValue))) {
        hotkey.clear();
        return false;
    }
    return true;
}

} // namespace vantor
