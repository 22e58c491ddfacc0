// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/SuitePrograms.h"

#include "core/Translate.h"

#include "core/Ascii.h"
#include "core/Settings.h"

#include <array>
#include <charconv>
#include <limits>

namespace vantor {

namespace {

// The flag is perUser. The shutdown message has two rows because its plain and per-user forms are
// separate registrations.
constexpr MessageRegistration kTrayMessages[] = {
    {kShutdownMessage, false},     {kShutdownMessage, true},      {kVantorMessage, true},
    {kKillMessage, true},          {kConfigMessage, true},        {kRereadConfigMessage, true},
    {kCheck4UpdatesMessage, true}, {kIPMessage, true},            {kVerMessage, true},
};
// The configuration utility hears the reread and update messages it sends
// and does nothing with them.
constexpr MessageRegistration kConfigMessages[] = {
    {kShutdownMessage, false}, {kShutdownMessage, true},      {kConfigMessage, true},
    {kRereadConfigMessage, true}, {kCheck4UpdatesMessage, true},
};
constexpr MessageRegistration kAdapterMessages[] = {
    {kShutdownMessage, false}, {kShutdownMessage, true}, {kIPMessage, true},
};
constexpr MessageRegistration kVersionMessages[] = {
    {kShutdownMessage, false}, {kShutdownMessage, true}, {kCheck4UpdatesMessage, true}, {kVerMessage, true},
};
// The one table here without the shutdown message: this program hears only the reread message.
constexpr MessageRegistration kWizardMessages[] = {
    {kRereadConfigMessage, true},
};

constexpr std::array<SuiteProgram, 5> kPrograms = {{
    {SuiteProgramId::Vantor, "Vantor", "vantor", CommandLineRule::TrayLauncher, "VantorSemaphore", true, false,
     false, "", kTrayMessages, "", ""},
    {SuiteProgramId::Vantorc, "Vantorc", "vantorc", CommandLineRule::OpenAndMore, "VantorcSemaphore", true, true,
     true, kConfigMessage, kConfigMessages,
     QT_TRANSLATE_NOOP("SuitePrograms", "ERROR: Vantorc.exe is extension of Vantor.exe and cannot run as standalone program."),
     QT_TRANSLATE_NOOP("SuitePrograms", "ERROR: File Vantorc.exe not found.")},
    {SuiteProgramId::Vantori, "Vantori", "vantori", CommandLineRule::ShowAndIndex, "VantorIPSemaphore", true, true,
     false, kIPMessage, kAdapterMessages,
     QT_TRANSLATE_NOOP("SuitePrograms", "ERROR: Vantori.exe is extension of Vantor.exe and cannot run as standalone program."),
     QT_TRANSLATE_NOOP("SuitePrograms", "ERROR: Vantor cannot find Vantori.exe")},
    {SuiteProgramId::Vantorv, "Vantorv", "vantorv", CommandLineRule::ShowOnly, "VantorVSemaphore", true, true,
     false, kVerMessage, kVersionMessages,
     QT_TRANSLATE_NOOP("SuitePrograms", "ERROR: Vantorv.exe is extension of Vantor.exe and cannot run as standalone program."),
     QT_TRANSLATE_NOOP("SuitePrograms", "ERROR: Vantor cannot find Vantorv.exe")},
    {SuiteProgramId::Scriptsmith, "Scriptsmith", "scriptsmith", CommandLineRule::None, "", false, false, false, "",
     kWizardMessages, "", ""},
}};

} // namespace

// Nothing separates the parts: "ann" and "VantorMessage" give "annVantorMessage".
std::string userPrefixed(std::string_view userName, std::string_view name)
{
    std::string out(userName);
    out += name;
    return out;
}

std::span<const SuiteProgram> suitePrograms()
{
    return kPrograms;
}

const SuiteProgram &suiteProgramOf(SuiteProgramId id)
{
    // The index is not range-checked, so id must be a declared enumerator.
    return kPrograms[static_cast<std::size_t>(id)];
}

const SuiteProgram *findSuiteProgram(std::string_view fileName)
{
    // The whole name must match, so "VANTORC" finds a row but "vantorc.exe" does not. The pointer
    // returned refers to the static table and must not be deleted.
    const std::string wanted = asciiUpper(fileName);
    for (const SuiteProgram &program : kPrograms) {
        if (asciiUpper(program.executable) == wanted)
            return &program;
    }
    return nullptr;
}

std::vector<std::string> installationSiblings(const SuiteProgram &self)
{
    std::vector<std::string> siblings;
    for (const SuiteProgram &program : kPrograms) {
        // For Vantorc this leaves vantor, vantori and vantorv. Scriptsmith does not check the
        // installation, so it is never listed as a sibling.
        if (program.checksInstallation && program.id != self.id)
            siblings.emplace_back(program.executable);
    }
    return siblings;
}

bool installationComplete(const SuiteProgram &self, std::string_view ownFileName,
                          const std::function<bool(const std::string &executable)> &existsInFolder)
{
    // A renamed executable fails here, before the folder is asked about anything.
    if (asciiUpper(ownFileName) != asciiUpper(self.executable))
        return false;
    for (const std::string &sibling : installationSiblings(self)) {
        // An empty callback counts as a missing file; calling it would throw. The first missing
        // sibling ends the search.
        if (!existsInFolder || !existsInFolder(sibling))
            return false;
    }
    return true;
}

std::string downloadPageAddress(std::string_view serviceAddress)
{
    std::string address(isValidServiceAddress(serviceAddress) ? serviceAddress
                                                              : std::string_view(kDefaultUpdateServiceAddress));
    return address + kDownloadPagePath;
}

bool startArgumentsAccepted(const SuiteProgram &program, const std::vector<std::string> &arguments)
{
    switch (program.commandLine) {
    case CommandLineRule::TrayLauncher:
    case CommandLineRule::None:
        return true;
    case CommandLineRule::OpenAndMore:
        // The size is tested first so that arguments[0] exists. What follows "-open" is not
        // examined.
        return arguments.size() >= 2 && arguments[0] == "-open";
    case CommandLineRule::ShowAndIndex:
        // Only the count and the switch are checked: "-show abc" passes here, and
        // handOverParameter is what turns down the bad index.
        return arguments.size() == 2 && arguments[0] == "-show";
    case CommandLineRule::ShowOnly:
        return arguments.size() == 1 && arguments[0] == "-show";
    }
    // Reached only when the rule holds a value outside the enumerators.
    return false;
}

std::optional<std::int32_t> parseAdapterIndex(std::string_view text)
{
    // std::from_chars takes a leading minus but no plus, so a plus is removed by hand.
    const bool plus = !text.empty() && text.front() == '+';
    if (plus)
        text.remove_prefix(1);
    // With one plus gone, a second sign must be refused here: "+-5" would otherwise parse as -5. A
    // lone "+" ends up empty and is refused too.
    if (text.empty() || text.front() == '+' || (plus && text.front() == '-'))
        return std::nullopt;
    // Wider than the result, so 2147483648 still parses and is then caught by the range test
    // below. Numbers too large even for 64 bits are reported through ec, and ptr short of end
    // means trailing characters, as in "12x".
    std::int64_t value = 0;
    const char *end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (ec != std::errc() || ptr != end || value < std::numeric_limits<std::int32_t>::min() ||
        value > std::numeric_limits<std::int32_t>::max())
        return std::nullopt;
    return static_cast<std::int32_t>(value);
}

std::string badAdapterArgumentText(const std::optional<std::string> &argument)
{
    if (!argument)
        return translate("SuitePrograms", "ERROR: No network adapter number was given after \"-show\".");
    return formatText(translate("SuitePrograms", "ERROR: \"%1\" is not the number of a network adapter."), {*argument});
}

std::optional<std::int64_t> handOverParameter(const SuiteProgram &program,
                                              const std::vector<std::string> &arguments)
{
    // For Vantorc and Vantorv this 0 equals kConfigMessageFront and kVerMessageFront.
    if (program.commandLine != CommandLineRule::ShowAndIndex)
        return 0;
    // A missing index gives nullopt rather than 0, because 0 is itself an index that parses.
    if (arguments.size() < 2)
        return std::nullopt;
    const auto index = parseAdapterIndex(arguments[1]);
    if (!index)
        return std::nullopt;
    return *index;
}

std::string configUtilityParameters(std::string_view lastVXFFile)
{
    // "-open" alone would fail the OpenAndMore rule, which wants at least two arguments, so
    // "-new_file" fills the second place.
    if (lastVXFFile.empty())
        return "-open -new_file";
    return "-open " + std::string(lastVXFFile);
}

std::string adapterDetailsParameters(std::int32_t index)
{
    // Must stay in step with ShowAndIndex and parseAdapterIndex; a negative index such as "-show
    // -1" is read back unchanged.
    return "-show " + std::to_string(index);
}

std::string versionDetailsParameters()
{
    // ShowOnly accepts exactly this one argument, so nothing may be appended.
    return "-show";
}

} // namespace vantor
