// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ProcessFinder.h"

namespace vantor {

// Decides whether a process counts, in two stages: the name test runs first, and the owner test is
// reached only when the name passed and the owner is known. Both sides are upper-cased, so Prefix
// with "tera" accepts "TeraTerm.exe".
bool processMatches(const QString &processName, const QString &owner, const QString &wantedName,
                    const QString &userName, NameMatch nameMatch, OwnerMatch ownerMatch)
{
    const QString name = processName.toUpper();
    const QString wanted = wantedName.toUpper();
    bool nameOk = false;
    switch (nameMatch) {
    case NameMatch::Exact: nameOk = name == wanted; break;
    case NameMatch::Prefix: nameOk = name.startsWith(wanted); break;
    case NameMatch::Contains: nameOk = name.contains(wanted); break;
    }
    if (!nameOk || owner.isEmpty())
        return false;
    switch (ownerMatch) {
    case OwnerMatch::Any: return true;
    case OwnerMatch::GivenUser: return owner.toUpper() == userName.toUpper();
    case OwnerMatch::OtherUser: return owner.toUpper() != userName.toUpper();
    }
    // Reached only when ownerMatch holds none of the three enumerators.
    return false;
}

} // namespace vantor
