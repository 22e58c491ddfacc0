// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/DesktopActions.h"

#include <QStringList>

namespace vantor {

// Records the requests and does nothing.
class RecordingDesktopActions : public DesktopActions
{
public:
    void showDesktop() override { calls << QStringLiteral("showDesktop"); }
    void startScreenSaver() override { calls << QStringLiteral("startScreenSaver"); }
    void lockScreen() override { calls << QStringLiteral("lockScreen"); }

    QStringList calls;
};

} // namespace vantor
