// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace vantor {

// Programs that hold secrets (proxy passwords, macros with logins, request
// headers) call this first: a crash then leaves no memory image behind, and
// other programs of the same user cannot read this one's memory either, as
// password managers do. True when both took effect.
bool disableCoreDumps();

} // namespace vantor
