// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

namespace vantor {

// Font families as fontconfig names them. Qt tags a family that two foundries
// provide with the foundry ("C059 [UKWN]"); settings store the family alone,
// which fontconfig resolves to either. All need a QGuiApplication; without
// one the lists are empty and no family counts as installed.

// The family without Qt's foundry tag: "C059 [UKWN]" -> "C059".
QString plainFontFamily(const QString &family);

// Every installed family once, without foundry tags, sorted.
QStringList installedFontFamilies();

// Whether name is an installed family or one of its other names (fontconfig
// lists "DejaVu Sans,DejaVu Sans Light" for one face), compared exactly.
bool isInstalledFontFamily(const QString &name);

// The family the desktop's window-title font really is: the system's font
// resolved to an installed family (its stated name may be none).
QString desktopFontFamily();

} // namespace vantor
