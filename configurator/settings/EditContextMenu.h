// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>

class QLineEdit;
class QMenu;

namespace vantor {

// The context menu of the settings window's edit fields: "Cut", "Copy",
// "Paste" and "Select all", each enabled only when it can do something. In
// a port field "Paste" wants a port number on the clipboard.
class EditContextMenu : public QObject
{
    Q_OBJECT
public:
    struct States {
        bool cut = false;
        bool copy = false;
        bool paste = false;
        bool selectAll = false;

        bool operator==(const States &) const = default;
    };
    static States statesFor(const QLineEdit &field, const QString &clipboardText, bool portField);

    // Gives field this menu in place of the standard one.
    static void install(QLineEdit *field, bool portField);

    // The menu for field with the clipboard's current text, ready to show.
    static QMenu *menuFor(QLineEdit *field, bool portField, QWidget *parent);
};

} // namespace vantor
