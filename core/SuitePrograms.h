// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include "core/Translate.h"
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace vantor {

// Names of the suite's broadcast messages. The shutdown message is heard
// in its plain form too; every other message is sent only in its per-user
// form: the user name followed by the name.
inline constexpr const char *kShutdownMessage = "VantorShutdownMessage";
inline constexpr const char *kVantorMessage = "VantorMessage";
inline constexpr const char *kKillMessage = "VantorKillMessage";
inline constexpr const char *kConfigMessage = "VantorConfigMessage";
inline constexpr const char *kRereadConfigMessage = "VantorRereadConfigMessage";
inline constexpr const char *kCheck4UpdatesMessage = "VantorCheck4Updates";
inline constexpr const char *kIPMessage = "VantorIPMessage";
inline constexpr const char *kVerMessage = "VantorVerMessage";

// argument values with a meaning of their own.
// "VantorMessage", from a second start of the tray launcher:
inline constexpr std::int64_t kVantorMessageAlreadyRunning = 1;
inline constexpr std::int64_t kVantorMessageLoadFile = 3; // "-open": load "LastVXFFile"
inline constexpr std::int64_t kVantorMessageEditFile = 6; // "-edit": load it and open the editor
inline constexpr std::int64_t kVantorMessageRunNodes = 8; // "-run", "vxf run": run the nodes of "RunNodePaths"
// "VantorConfigMessage":
inline constexpr std::int64_t kConfigMessageFront = 0;
inline constexpr std::int64_t kConfigMessageOpenFile = 1; // open "VXFFile2Edit"
// "VantorVerMessage":
inline constexpr std::int64_t kVerMessageFront = 0;
inline constexpr std::int64_t kVerMessageReloadFront = 1;
inline constexpr std::int64_t kVerMessageReload = 2;

// The user name followed by the message or semaphore name.
std::string userPrefixed(std::string_view userName, std::string_view name);

enum class SuiteProgramId : std::uint8_t { Vantor, Vantorc, Vantori, Vantorv, Scriptsmith };

// The command lines a program accepts (arguments after the program name;
// "-open" and "-show" compared with letter case).
enum class CommandLineRule : std::uint8_t {
    TrayLauncher, // none, "-startup", "-open" file, "-edit" file: the launcher sorts them out itself
    None,         // nothing; arguments are ignored
    OpenAndMore,  // "-open" followed by at least one more argument (not used)
    ShowAndIndex, // exactly "-show" and an adapter index
    ShowOnly,     // exactly "-show"
};

struct MessageRegistration {
    const char *name;
    bool perUser;
};

// One program of the suite. All executables lie in one folder.
struct SuiteProgram {
    SuiteProgramId id;
    const char *name;       // "Vantorc"
    const char *executable; // "vantorc": its file in the program folder
    CommandLineRule commandLine;
    // Single-instance lock name, used per user; empty: the program has none.
    const char *semaphore;
    // Whether the program checks at start that the suite is complete.
    bool checksInstallation;
    // Refuses to run unless the tray launcher runs for the same user.
    bool needsTrayLauncher;
    // Checks arguments and the tray launcher before it takes its lock (so a
    // second start with bad arguments is refused rather than handed over).
    bool argumentsBeforeLock;
    // Per-user message a second start sends to the running copy; empty: none.
    const char *handOverMessage;
    // Messages it listens to.
    std::span<const MessageRegistration> messages;
    // Error box of a dependent program started without the tray launcher.
    const char *standaloneError;
    // Error box of the tray launcher when the executable to start is missing;
    // empty: nothing is shown.
    const char *notFoundError;
};

// Every program, in the order of SuiteProgramId.
std::span<const SuiteProgram> suitePrograms();
const SuiteProgram &suiteProgramOf(SuiteProgramId id);
// The program whose executable is fileName, compared in ASCII upper case;
// nullptr when none is.
const SuiteProgram *findSuiteProgram(std::string_view fileName);

// Installation check. Passes when the own executable's file name, upper-cased,
// is the program's own name ("VANTORC"), and the executables of the other
// programs that check the installation exist in the program folder.
inline constexpr const char *kInstallationCorruptedText =
    QT_TRANSLATE_NOOP("SuitePrograms", "ERROR: Vantor installation on this computer is corrupted.\r\r"
                                       "Click OK to open Vantor download page in web browser or choose Cancel to exit.");
// The tray launcher's wait while the configuration utility still runs.
inline constexpr const char *kCloseConfigurationText =
    QT_TRANSLATE_NOOP("SuitePrograms", "Please close Vantor Configuration window then click OK to continue.");
// The other programs' executables that must lie beside `self`.
std::vector<std::string> installationSiblings(const SuiteProgram &self);
bool installationComplete(const SuiteProgram &self, std::string_view ownFileName,
                          const std::function<bool(const std::string &executable)> &existsInFolder);

// The download page on the product web site: the valid "UpdateServiceAddress"
// (else its default) followed by kDownloadPagePath.
inline constexpr const char *kDownloadPagePath = "/freeware/Vantor.php";
std::string downloadPageAddress(std::string_view serviceAddress);

// Whether the arguments (without the program name) are what the program
// accepts by its rule. TrayLauncher and None accept anything.
bool startArgumentsAccepted(const SuiteProgram &program, const std::vector<std::string> &arguments);
// An adapter index argument: decimal digits with an optional sign, within
// the 32-bit range; nothing else (no blanks).
std::optional<std::int32_t> parseAdapterIndex(std::string_view text);
// argument of the hand-over message a second start sends: the adapter index
// argument for ShowAndIndex (nothing when it is missing or not a number),
// else 0.
// What a second start of the adapter details says when it has no adapter
// index to hand over: `argument` is the second argument (Windows-1252), or
// nothing when there is none.
std::string badAdapterArgumentText(const std::optional<std::string> &argument);
std::optional<std::int64_t> handOverParameter(const SuiteProgram &program,
                                              const std::vector<std::string> &arguments);

// Parameter strings with which the tray launcher starts the others.
// "-open " + the tree file unquoted (the configuration utility ignores it and
// opens "LastVXFFile"), or "-open -new_file" without one.
std::string configUtilityParameters(std::string_view lastVXFFile);
// "-show " + the index in decimal.
std::string adapterDetailsParameters(std::int32_t index);
// "-show".
std::string versionDetailsParameters();

} // namespace vantor
