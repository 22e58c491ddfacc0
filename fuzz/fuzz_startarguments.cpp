// SPDX-License-Identifier: GPL-3.0-or-later
// libFuzzer target for the programs' start-up arguments: the display check
// done before Qt starts, each program's rule for its arguments, the adapter
// index of vantori and the argument a second start hands over.
// Input: the arguments after the program name, separated by NUL.
// The display check answers whether "-platform" or "--platform" is followed
// by a value (no display variable is set); an accepted argument list is of
// the rule's form; an adapter index is a signed decimal within 32 bits, is
// read back from its decimal form, and every short plain number is one; the
// hand-over argument is the index, or 0 for the programs without one.
//
//   build-fuzz/fuzz/fuzz_startarguments -max_total_time=600 NEW_DIR fuzz/corpus/startarguments
#include "core/SuitePrograms.h"
#include "fuzz/FuzzSupport.h"
#include "platform/ProgramStart.h"

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

using namespace vantor;
using vantor::fuzz::require;

namespace {

bool allDigits(std::string_view text)
{
    return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

void checkAdapterIndex(std::string_view text)
{
    const std::optional<std::int32_t> index = parseAdapterIndex(text);
    std::string_view digits = text;
    if (!digits.empty() && (digits.front() == '+' || digits.front() == '-'))
        digits.remove_prefix(1);
    if (!index) {
        require(!allDigits(digits) || digits.size() > 9);
        return;
    }
    require(allDigits(digits));
    require(parseAdapterIndex(std::to_string(*index)) == index);
    require((text.front() == '-') == (*index < 0) || *index == 0);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    for (const char *name : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"})
        unsetenv(name);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    fuzz::Pieces pieces(data, size);
    std::vector<std::string> arguments;
    while (!pieces.empty() && arguments.size() < 64)
        arguments.emplace_back(pieces.next());

    // argv as main() gets it.
    std::vector<char *> argv{const_cast<char *>("vantorc")};
    for (std::string &a : arguments)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    const int argc = static_cast<int>(argv.size()) - 1;
    bool platform = false;
    for (int i = 1; i + 1 < argc; ++i)
        platform = platform || arguments[std::size_t(i - 1)] == "-platform" || arguments[std::size_t(i - 1)] == "--platform";
    require(ProgramStart::displayAvailable(argc, argv.data()) == platform);

    for (const SuiteProgram &program : suitePrograms()) {
        const bool accepted = startArgumentsAccepted(program, arguments);
        const std::optional<std::int64_t> handOver = handOverParameter(program, arguments);
        switch (program.commandLine) {
        case CommandLineRule::TrayLauncher:
        case CommandLineRule::None:
            require(accepted && handOver == 0);
            break;
        case CommandLineRule::OpenAndMore:
            require(accepted == (arguments.size() >= 2 && arguments[0] == "-open") && handOver == 0);
            break;
        case CommandLineRule::ShowAndIndex:
            require(accepted == (arguments.size() == 2 && arguments[0] == "-show"));
            require(handOver == (arguments.size() >= 2 ? parseAdapterIndex(arguments[1]) : std::nullopt));
            break;
        case CommandLineRule::ShowOnly:
            require(accepted == (arguments.size() == 1 && arguments[0] == "-show") && handOver == 0);
            break;
        }
    }
    for (const std::string &a : arguments)
        checkAdapterIndex(a);
    return 0;
}
