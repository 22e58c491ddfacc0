// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "gui/DialogService.h"
#include "core/LocalTime.h"
#include "core/LoginMarkers.h"
#include "core/MacroAssembly.h"
#include "core/NodeRecord.h"
#include "core/NodeTree.h"
#include "core/Settings.h"
#include "platform/SuiteEnvironment.h"
#include "core/TeraTermConfig.h"

#include <QObject>
#include <QString>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace vantor {

class LoginStore;
class ProgramLauncher;
class SettingsStore;
class SystemInfo;

// The configuration utility's macro editor font, written to Tera Term's
// configuration when "UseAsTTFont" is on.
struct EditorFont {
    std::string name; // Windows-1252
    int sizePoints = 0;
    int charSet = 0;
};

// One run of the configuration utility.
struct ConfigRunOptions {
    bool withAncestors = false;
    // Editor text (whole macro with unapplied edits, or lines to the caret)
    // and the "Log session" box while the node has unapplied edits.
    OwnTextSource source;
    // The focused node has unapplied edits: the copy then carries the node's
    // stored colours, since edits on the Colors page count only after Apply.
    bool unappliedEdits = false;
    // Export macro: the assembled macro goes to this file and nothing else
    // happens (no configuration copy, no Tera Term, no run number used).
    std::optional<QString> targetFile;
    EditorFont editorFont;
};

enum class RunResult {
    Started,          // Tera Term was started (whether it came up is not checked)
    Exported,         // the macro was written to the target file
    Cancelled,        // the user cancelled the popup question
    Failed,           // an error was shown; the run stopped
    ConfigUnreadable, // Tera Term's configuration file could not be read (error shown); ends a batch
    Waiting,          // the temporary files are written but not seen yet: the result comes later
};

// Runs nodes in Tera Term: assembles the macro, writes the numbered temporary
// macro file and a copy of Tera Term's configuration carrying the node's
// colours into the data folder's "Temp_TTL", and starts ttermpro.exe on the
// two. One runner per program, created with its main window: it holds the
// run counter and, in the configuration utility, the state of a batch.
//
// Temporary files are created private (mode 0600, macros may hold
// passwords): written under a fresh name and renamed over the numbered name,
// so an old file or link of that name is replaced and never written through.
//
// Login markers ("$user:NAME$", "$password:NAME$") are replaced last, after
// the variables, and only in the temporary macro of a run: the logins are
// read from the login store first (the run then returns RunResult::Waiting),
// and a login the store cannot give stops the run with a message naming it
// before anything is written. A temporary macro holding a secret is removed
// as soon as Tera Term has read it (else at the next clean-up).
class NodeRunner
{
public:
    using Clock = std::function<LocalTime()>;
    // Whether a temporary file the runner wrote is there for Tera Term.
    using FilePresent = std::function<bool(const QString &path)>;
    // Receives the result of a run that returned RunResult::Waiting.
    using Finished = std::function<void(RunResult)>;

    // The configuration utility looks for files it wrote but cannot see yet
    // every kFileCheckMs, up to kFileWaitMs; the window keeps working meanwhile.
    static constexpr int kFileCheckMs = 200;
    static constexpr int kFileWaitMs = 5000;

    // settingsStore receives the tray launcher's "RunVXFfn"; may be null.
    NodeRunner(RunnerProgram program, const SystemInfo &system, DialogService &dialogs,
               ProgramLauncher &launcher, Clock clock, SettingsStore *settingsStore = nullptr);

    RunnerProgram program() const { return m_program; }

    ~NodeRunner();
    NodeRunner(const NodeRunner &) = delete;
    NodeRunner &operator=(const NodeRunner &) = delete;

    // Default: a regular file at that path.
    void setFilePresent(FilePresent present) { m_filePresent = std::move(present); }
    // How long a run waits for its files to show; default kFileWaitMs.
    void setFileWaitLimit(int ms) { m_fileWaitMs = ms; }
    // The screen's vertical resolution for the font height (Windows'
    // LOGPIXELSY). Default: the primary screen's logical DPI, else 96.
    void setLogPixelsY(std::function<int()> logPixelsY) { m_logPixelsY = std::move(logPixelsY); }
    // Where login markers get their secrets; none: a run that uses one stops.
    void setLoginStore(LoginStore *store) { m_loginStore = store; }

    // The configuration utility's run of node (a node of its tree, not the top node).
    // Written files that do not show at once are waited for without
    // blocking: the run returns RunResult::Waiting and hands its result to
    // finished later (never when the runner is gone first). A write that
    // failed is reported at once.
    RunResult runNode(const TreeNode *node, const ConfigRunOptions &options, const Settings &settings,
                      const QString &treeFile, Finished finished = {});
    // The tray launcher's run of data[index]. askFirst: show the node's popup
    // text first (menu clicks and the double-click action unless "NoPopups";
    // not for the scheduler).
    RunResult runNode(const NodeList &data, int index, bool askFirst, const Settings &settings,
                      const QString &treeFile);

    // "Run all selected" of the configuration utility: between these calls
    // Tera Term's configuration file is read once and reused, every macro file
    // name is listed, and "DoNotPrompt" switches "ConfirmDisconnect" off.
    // endBatch drops the configuration text; the list of macro files stays
    // until the next beginBatch, for the tiling that follows a batch.
    void beginBatch();
    void endBatch();
    bool inBatch() const { return m_batch; }
    // Bare names of the batch's macro files ("~macroC7.ttl"), in run order.
    const std::vector<std::string> &batchMacroFiles() const { return m_batchMacroFiles; }

    // The number the next run will use before the wrap-around rule.
    int nextRunNumber() const { return m_counter.next(); }

    // Deletes the program's own temporary files in "Temp_TTL" (never those of
    // the other program, which may still be handing them to Tera Term).
    // Files that cannot be deleted are skipped.
    void cleanTempFiles();

    // Whether Tera Term's configuration (beside teraTermPath, Windows-1252)
    // names in "CygwinDirectory" a folder with a "bin" folder in it. A Windows
    // drive path ("C:\cygwin") is looked up in Wine's drive folders
    // ($WINEPREFIX, else ~/.wine).
    static bool cygwinInstalled(const std::string &teraTermPath);

private:
    struct Request;
    struct Launch;
    struct Prepared;
    class FileWait;
    class LoginRead;
    class ReadWatch;
    RunResult run(const Request &request, const Settings &settings, const QString &treeFile, Finished finished);
    RunResult afterLogins(Prepared &prepared, const std::optional<std::map<std::string, LoginSecret>> &logins,
                          const QString &message, Finished finished);
    bool prepareConfig(const Request &request, const Settings &settings, bool batch, std::string &configText);
    void writeMacroFile(Prepared &prepared);
    RunResult writeConfigAndStart(Prepared prepared, Finished finished);
    bool readTeraTermConfig(const QString &path, std::string &text);
    bool filesPresent(const Launch &launch) const;
    RunResult launch(const Launch &launch);
    RunResult reportMissing(const Launch &launch, bool configWritten, bool macroWritten);
    void showError(const std::string &text);
    void showError(const QString &text);

    RunnerProgram m_program;
    const SystemInfo &m_system;
    DialogService &m_dialogs;
    ProgramLauncher &m_launcher;
    Clock m_clock;
    SettingsStore *m_settingsStore;
    LoginStore *m_loginStore = nullptr;
    FilePresent m_filePresent;
    int m_fileWaitMs = kFileWaitMs;
    // Parent of the runs that wait for their files: they end with the runner.
    std::unique_ptr<QObject> m_waits;
    std::function<int()> m_logPixelsY;
    RunCounter m_counter;

    bool m_batch = false;
    std::optional<std::string> m_batchConfigText;
    std::vector<std::string> m_batchMacroFiles;
};

} // namespace vantor
