// SPDX-License-Identifier: GPL-3.0-or-later
// libFuzzer target for what the process finder reads from /proc: the
// "cmdline" of a process and the target of its "exe" link, and the matching
// of the name found with a wanted name and user. Input: one byte of choices,
// wanted name NUL user name NUL owner NUL, then the cmdline bytes (which hold
// NULs of their own), also taken as a link target.
// The name found is the end of the first argument without any separator;
// an exact match is also a prefix match and that a "contains" match; without
// an owner nothing matches; with one, the given user and the other users
// split the processes between them.
//
//   build-fuzz/fuzz/fuzz_proccmdline -max_total_time=600 NEW_DIR fuzz/corpus/proccmdline
#include "fuzz/FuzzSupport.h"
#include "platform/ProcessFinder.h"
#include "platform/linux/LinuxProcessFinder.h"

#include <QFile>

#include <algorithm>

using namespace vantor;
using vantor::fuzz::require;

namespace {

QString text(std::string_view bytes)
{
    return QFile::decodeName(QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size())));
}

bool matches(const QString &name, const QString &owner, const QString &wanted, const QString &user, NameMatch n,
             OwnerMatch o)
{
    return processMatches(name, owner, wanted, user, n, o);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size == 0)
        return 0;
    const std::uint8_t choices = data[0];
    fuzz::Pieces pieces(data + 1, size - 1);
    const QString wanted = text(pieces.next());
    const QString user = text(pieces.next());
    const QString owner = text(pieces.next());
    const std::string_view rest = pieces.rest();
    const QByteArray commandLine(rest.data(), static_cast<qsizetype>(rest.size()));

    const QByteArray first = commandLine.left(commandLine.indexOf('\0') < 0 ? commandLine.size()
                                                                              : commandLine.indexOf('\0'));
    const QByteArray name = LinuxProcessFinder::commandLineName(commandLine);
    require(first.endsWith(name));
    require(!name.contains('/') && !name.contains('\\') && !name.contains('\0'));
    require(name.size() == first.size() || first.at(first.size() - name.size() - 1) == '/'
            || first.at(first.size() - name.size() - 1) == '\\');

    const QByteArray linkName = LinuxProcessFinder::executableLinkName(commandLine);
    require(linkName.size() <= commandLine.size());
    require(!linkName.contains('/') && !linkName.contains('\\'));

    const QString found = text(name.toStdString());
    const NameMatch nameMatch = static_cast<NameMatch>(choices % 3);
    const OwnerMatch ownerMatch = static_cast<OwnerMatch>((choices / 3) % 3);
    const bool exact = matches(found, owner, wanted, user, NameMatch::Exact, ownerMatch);
    const bool prefix = matches(found, owner, wanted, user, NameMatch::Prefix, ownerMatch);
    const bool contains = matches(found, owner, wanted, user, NameMatch::Contains, ownerMatch);
    require(!exact || prefix);
    require(!prefix || contains);
    require(!matches(found, QString(), wanted, user, nameMatch, ownerMatch));
    // A name always matches itself, in any ASCII letter case.
    if (!owner.isEmpty()) {
        const bool ascii = std::all_of(found.begin(), found.end(), [](QChar c) { return c.unicode() < 0x80; });
        require(matches(found, owner, ascii ? found.toLower() : found, user, NameMatch::Exact, OwnerMatch::Any));
        const bool mine = matches(found, owner, wanted, user, nameMatch, OwnerMatch::GivenUser);
        const bool others = matches(found, owner, wanted, user, nameMatch, OwnerMatch::OtherUser);
        const bool any = matches(found, owner, wanted, user, nameMatch, OwnerMatch::Any);
        require(any == (mine || others) && !(mine && others));
    }
    return 0;
}
