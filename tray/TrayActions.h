// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <cstdint>
#include <string>

namespace vantor {

class GlobalHotkey;
class ProgramLauncher;

// Double-click actions of the tray icon, by their position in
// kDoubleClickActions (the stored "DblClickActionStr").
enum DblClickAction : int {
    OpenConfigurationAction = 0,
    StartTeraTermAction = 1,
    StartLastMacroAction = 2,
    ShowDesktopAction = 3,
    StartScreenSaverAction = 4,
    LockScreenAction = 5,
    StartCygWinAction = 6,
};

// What the double-click actions do; the main window provides it.
class TrayActionTarget
{
public:
    virtual ~TrayActionTarget() = default;

    virtual void openConfigurationUtility() = 0;
    // Starts "Path2TeraTerm" with no arguments, as the menu item does.
    virtual void startTeraTerm() = 0;
    // Runs the node last run from the tray menu again, when there is one
    // since the tree was loaded; neither counted nor stored as selected.
    virtual void runLastExecutedNode() = 0;
    virtual void showDesktop() = 0;
    virtual void startScreenSaver() = 0;
    virtual void lockScreen() = 0;
    // The CygWin command (RunCygWinCommand).
    virtual void startCygWin() = 0;
};

// Runs the action with this number; a number outside the list opens the
// configuration utility.
void runDblClickAction(int action, TrayActionTarget &target);

// Object name of the menu item shown as the menu's default item for an
// action ("pmnConfigure", "pmnTeraTerm", "pmnCygWin"); empty for the
// actions that have no menu item.
QString defaultMenuItemName(int action);

// ---- CygWin ----------------------------------------------------------------

// "cygterm.exe" in the Tera Term folder; empty when the configured path
// names no Tera Term folder. path2TeraTerm is the stored "Path2TeraTerm"
// (Windows-1252 bytes).
QString cygTermProgram(const std::string &path2TeraTerm);

// The CygWin bin folder, or empty when CygWin is not available: "cygterm.exe"
// and "teraterm.ini" exist in the Tera Term folder, and the value
// "CygwinDirectory" of the section "Tera Term" is an absolute folder whose
// "bin" sub-folder exists. A value ending with "/" or "\" gets "bin"
// appended, any other value "/bin".
QString cygWinBinFolder(const std::string &path2TeraTerm);

// The search path with the bin folder appended (":" separated) unless the
// path already contains it, letter case ignored. An empty search path
// becomes the bin folder alone: an empty entry would stand for the current
// folder.
QString searchPathWithCygWin(const QString &searchPath, const QString &binFolder);

// The CygWin command: adds the bin folder to this process's PATH (so that
// every program started from now on has it), then starts "cygterm.exe" with
// no arguments. Nothing happens without a bin folder. Returns whether
// cygterm.exe was started; a failed start is not reported to the user.
bool runCygWinCommand(const std::string &path2TeraTerm, const QString &binFolder,
                      ProgramLauncher &launcher);

// ---- hotkey ----------------------------------------------------------------

// At every settings load: drops the hotkey registered before, then registers
// "HotKeyValue" when it is not 0. A combination the system refuses leaves no
// hotkey and no message. Returns whether a hotkey is active.
bool registerTrayHotkey(GlobalHotkey &hotkey, std::int32_t hotKeyValue);

} // namespace vantor
