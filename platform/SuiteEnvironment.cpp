// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/SuiteEnvironment.h"

#include "platform/CaseInsensitivePath.h"
#include "platform/FontFamilies.h"
#include "platform/LocalPath.h"
#include "platform/SystemInfo.h"
#include "platform/Windows1252.h"

#include <QDir>
#include <QFileInfo>

namespace vantor {
namespace {

// A file the user or an installer made, found without regard to letter case.
std::string existingPath(const QString &path) { return localPathBytes(resolvePathNoCase(path)); }

} // namespace

// Copies the fields as `t` states them, without converting between time zones: a value held in UTC
// gives UTC hours. Days of the week run from 1 for Monday to 7 for Sunday.
LocalTime localTimeOf(const QDateTime &t)
{
    LocalTime now;
    now.year = t.date().year();
    now.month = t.date().month();
    now.day = t.date().day();
    now.hour = t.time().hour();
    now.minute = t.time().minute();
    now.second = t.time().second();
    now.dayOfWeek = t.date().dayOfWeek(); // ISO, as the schedule fields count
    return now;
}

LocalTime currentLocalTime()
{
    // The clock is read once, so date and time belong to the same moment even at midnight.
    return localTimeOf(QDateTime::currentDateTime());
}

// Collects what macros can refer to. The time comes in as a parameter and no clock is read here,
// so a caller can use one moment for several macros or a fixed one.
MacroEnvironment makeMacroEnvironment(const SystemInfo &system, const Settings &settings,
                                      const QString &logsFolder, const QString &treeFile,
                                      const LocalTime &now)
{
    MacroEnvironment env;
    env.separator = '/';
    // Names are converted to Windows-1252, whereas paths go through localPathBytes(). The two must
    // not be mixed up: a path has to keep the bytes under which the file system knows it.
    env.userName = toWindows1252(system.userName());
    env.computerName = toWindows1252(system.computerName());
    env.windowsFolder = localPathBytes(system.windowsFolder());
    env.programFolder = localPathBytes(system.programFolder());
    env.logsFolder = localPathBytes(logsFolder);
    env.teraTermPath = settings.Path2TeraTerm.bytes();
    env.treeFile = localPathBytes(treeFile);
    env.varName = settings.VarName;
    env.varEmail = settings.VarEmail;
    env.varPhone = settings.VarPhone;
    env.varMobile = settings.VarMobile;
    env.varPager = settings.VarPager;
    env.now = now;
    return env;
}

SettingsEnvironment systemSettingsEnvironment(const SystemInfo &system)
{
    const QString programFolder = system.programFolder();
    SettingsEnvironment env;
    // Neither function captures anything, so both may be called after `system` is gone. An empty
    // path is turned down before it is resolved, and a folder does not count as a file.
    env.fileExists = [](const std::string &path) {
        return !path.empty() && QFileInfo(resolvePathNoCase(pathFromLocalBytes(path))).isFile();
    };
    // Undoes the conversion that toWindows1252() applies to menuFontName below, so font names pass
    // through this structure in one encoding.
    env.fontInstalled = [](const std::string &name) { return isInstalledFontFamily(fromWindows1252(name)); };
#ifdef _WIN32
    // Where the installers of Tera Term and Penwright put them.
    for (const char *programFiles : {"C:\\Program Files\\", "C:\\Program Files (x86)\\"}) {
        env.teraTermCandidates.push_back(existingPath(QLatin1String(programFiles) + QStringLiteral("TeraTerm\\")
                                              + QLatin1String(kTeraTermExe)));
        env.penwrightCandidates.push_back(existingPath(QLatin1String(programFiles) + QStringLiteral("Penwright\\")
                                               + QLatin1String(kPenwrightExe)));
    }
#else
    // Windows programs live in Wine's drive C.
    const QString home = QDir::homePath();
    // Each entry starts with a slash because the home path normally ends without one.
    for (const char *programFiles : {"/.wine/drive_c/Program Files/", "/.wine/drive_c/Program Files (x86)/"}) {
        env.teraTermCandidates.push_back(existingPath(home + QLatin1String(programFiles) + QStringLiteral("teraterm/")
                                              + QLatin1String(kTeraTermExe)));
        env.penwrightCandidates.push_back(existingPath(home + QLatin1String(programFiles) + QStringLiteral("Penwright/")
                                               + QLatin1String(kPenwrightExe)));
    }
#endif
    // The program folder comes last in both lists, after the two usual install folders. The file
    // name is appended directly, so programFolder() has to end with a separator. Candidates are
    // added without testing that the file is there; that is left to whoever reads the lists, with
    // fileExists at hand.
    env.teraTermCandidates.push_back(existingPath(programFolder + QLatin1String(kTeraTermExe)));
    env.penwrightCandidates.push_back(existingPath(programFolder + QLatin1String(kPenwrightExe)));
    env.templateCandidate = existingPath(programFolder + QStringLiteral("ttmacro.tpl"));
    env.userName = toWindows1252(system.userName());
    // The desktop's font as the family it resolves to: its stated name may
    // be no installed family, and the settings window lists installed ones.
    env.menuFontName = toWindows1252(desktopFontFamily());
    return env;
}

} // namespace vantor
