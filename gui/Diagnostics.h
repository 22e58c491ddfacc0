// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLoggingCategory>
#include <QString>

namespace vantor {

// The programs' diagnostics go through one logging category per program and
// area, named "vantor.<program>.<area>" ("vantor.tray.menu") and off by
// default. QT_LOGGING_RULES="vantor.*.debug=true" switches them all on, one
// rule per category picks a single area; end-to-end tests and benchmarks
// read the lines.
//
// Prints "program: text" on standard error when category lets debug
// messages through.
void trace(const QLoggingCategory &category, const char *program, const QString &text);

} // namespace vantor
