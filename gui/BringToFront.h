// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QWidget;

namespace vantor {

// Brings a top-level window to the user: shown, restored when minimised (a
// maximised window stays maximised), raised above the others for a moment
// and activated. For a program that another copy of itself asked to come
// forward.
void bringToFront(QWidget *window);

} // namespace vantor
