// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/ShellIntegration.h"

namespace vantor {

// Shell registrations in memory for tests: the state is plain fields, and
// `failing` makes every change fail without effect.
class FakeShellIntegration : public ShellIntegration
{
public:
    bool autostart = false;
    bool associated = false;
    bool failing = false;
    int changes = 0;

    bool getAutostart() override { return autostart; }
    bool setAutostart(bool on) override { return change(autostart, on); }
    bool isAssociated() override { return associated; }
    bool associate() override { return change(associated, true); }
    bool removeAssociation() override { return change(associated, false); }

private:
    bool change(bool &state, bool value)
    {
        if (failing)
            return false;
        state = value;
        ++changes;
        return true;
    }
};

} // namespace vantor
