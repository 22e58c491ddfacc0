// SPDX-License-Identifier: GPL-3.0-or-later
#include "configurator/settings/EditContextMenu.h"

#include "configurator/settings/SettingsLists.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMenu>

namespace vantor {

// Builds a context menu for a line edit and decides which of its entries can act. install() hooks
// the field's menu request, each request calls menuFor(), and that takes the enabled flags from
// statesFor(). statesFor() gets the clipboard text as an argument and touches no global state, so
// it can be called without a clipboard.
EditContextMenu::States EditContextMenu::statesFor(const QLineEdit &field, const QString &clipboardText,
                                                   bool portField)
{
    States s;
    const bool selected = field.hasSelectedText();
    const bool editable = !field.isReadOnly() && field.isEnabled();
    s.cut = selected && editable;
    s.copy = selected;
    s.paste = editable && !clipboardText.isEmpty() && (!portField || parsePort(clipboardText).has_value());
    s.selectAll = !field.text().isEmpty() && field.selectedText() != field.text();
    return s;
}

QMenu *EditContextMenu::menuFor(QLineEdit *field, bool portField, QWidget *parent)
{
    const States s = statesFor(*field, QGuiApplication::clipboard()->text(), portField);
    auto *menu = new QMenu(parent);
    menu->addAction(tr("Cut"), field, &QLineEdit::cut)->setEnabled(s.cut);
    menu->addAction(tr("Copy"), field, &QLineEdit::copy)->setEnabled(s.copy);
    menu->addAction(tr("Paste"), field, &QLineEdit::paste)->setEnabled(s.paste);
    menu->addAction(tr("Select all"), field, &QLineEdit::selectAll)->setEnabled(s.selectAll);
    return menu;
}

void EditContextMenu::install(QLineEdit *field, bool portField)
{
    field->setContextMenuPolicy(Qt::CustomContextMenu);
    QObject::connect(field, &QWidget::customContextMenuRequested, field, [field, portField](const QPoint &at) {
        QMenu *menu = menuFor(field, portField, field);
        // popup() returns at once, so the menu has to delete itself; otherwise one would pile up
        // under the field per request.
        menu->setAttribute(Qt::WA_DeleteOnClose);
        menu->popup(field->mapToGlobal(at));
    });
}

} // namespace vantor
