// SPDX-License-Identifier: GPL-3.0-or-later
// libFuzzer target for the splitting of Windows parameter strings into
// arguments (how a started program, Tera Term above all, reads its command
// line). Input: a parameter string, or config NUL macro NUL log.
// Splitting gives no more characters than the string has and no argument
// with a separator outside quotes; the parameters a run passes to Tera Term
// split into exactly its /F=, /M= and /L= switches with the paths unchanged.
//
//   build-fuzz/fuzz/fuzz_windowsparameters -max_total_time=600 NEW_DIR fuzz/corpus/windowsparameters
#include "core/TeraTermConfig.h"
#include "fuzz/FuzzSupport.h"
#include "platform/ProgramLauncher.h"

#include <QStringList>

#include <optional>
#include <string>

using namespace vantor;
using vantor::fuzz::require;

namespace {

QString text(std::string_view bytes)
{
    return QString::fromUtf8(bytes.data(), static_cast<qsizetype>(bytes.size()));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    // Any string.
    const QString whole = text(std::string_view(reinterpret_cast<const char *>(data), size));
    const QStringList split = splitWindowsParameters(whole);
    qsizetype total = 0;
    for (const QString &argument : split)
        total += argument.size();
    require(total <= whole.size());
    require(split.size() <= whole.size());
    if (!whole.contains(u'"')) {
        // Without quotes, blanks and tabs only separate.
        for (const QString &argument : split)
            require(!argument.isEmpty() && !argument.contains(u' ') && !argument.contains(u'\t'));
    }

    // Tera Term's parameters. Its paths are folders of ours plus file names
    // of ours: they never end with a backslash; a quote cannot be passed.
    fuzz::Pieces pieces(data, size);
    const std::string config(pieces.next());
    const std::string macro(pieces.next());
    const std::optional<std::string> log = pieces.empty() ? std::nullopt : std::optional<std::string>(pieces.next());
    // (Paths are compared as text, so only valid UTF-8 is taken.)
    const auto usable = [](const std::string &path) {
        return path.find('"') == std::string::npos && (path.empty() || path.back() != '\\')
            && text(path).toUtf8() == QByteArray::fromStdString(path);
    };
    if (!usable(config) || !usable(macro) || (log && (!usable(*log) || log->empty())))
        return 0;
    const std::string parameters = teraTermParameters(config, macro, log);
    QStringList expected{QStringLiteral("/F=") + text(config), QStringLiteral("/M=") + text(macro)};
    if (log)
        expected << QStringLiteral("/L=") + text(*log);
    require(splitWindowsParameters(text(parameters)) == expected);
    return 0;
}
