// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace vantor {

// How a process's executable name is compared with the wanted name; both are
// compared without letter case.
enum class NameMatch { Exact = 0, Prefix = 1, Contains = 2 };
// Whose processes count: anybody's, the given user's, or anybody else's.
enum class OwnerMatch { Any = 0, GivenUser = 1, OtherUser = 2 };

// True when a process with executable name `processName` owned by `owner`
// passes the matches. An empty owner (the account could not be found) never
// passes, not even for OwnerMatch::Any.
bool processMatches(const QString &processName, const QString &owner, const QString &wantedName,
                    const QString &userName, NameMatch nameMatch, OwnerMatch ownerMatch);

// Finds running processes by executable name and owner.
class ProcessFinder
{
public:
    virtual ~ProcessFinder() = default;
    // Whether any process passes ProcessMatches. Processes that cannot be
    // inspected count as not matching.
    virtual bool isProcessRunning(const QString &exeName, const QString &userName,
                                  NameMatch nameMatch, OwnerMatch ownerMatch) const = 0;
};

} // namespace vantor
