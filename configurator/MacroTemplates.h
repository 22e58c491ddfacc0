// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/MacroTemplateFile.h"

#include <QObject>
#include <QString>

class QMenu;

namespace vantor {

class ConfigurationShell;
class MacroEditorAccess;

// The "Import macro Template" submenu: one item per template of the template
// file ("MnTemplate1", "MnTemplate2", ... captioned with the template's name),
// a separator ("TemplateSep" + the section line's number) for each
// "separator" section, and the insertion of a template into the macro editor.
class MacroTemplates : public QObject
{
    Q_OBJECT
public:
    MacroTemplates(QMenu &menu, ConfigurationShell &shell, MacroEditorAccess &macroEditor,
                   QObject *parent = nullptr);

    // Fills the submenu from the template file at path. A missing or
    // unreadable file leaves the items as they are and disables the submenu
    // (no message). The submenu is enabled when it got at least one
    // template. True when the file was read.
    bool load(const QString &path);
    // load() with the file the settings name ("TemplateFile").
    bool loadFromSettings();

    const MacroTemplateList &templates() const { return m_templates; }
    // The templates the submenu offers: none after the file could not be
    // read (its old items stay, disabled).
    int offeredCount() const { return m_readable ? m_templates.templateCount() : 0; }
    QMenu &menu() const { return m_menu; }

public slots:
    // Puts template number t (from 0) into the macro editor in place of its
    // selection; the node's pages then hold an edit.
    void insert(int t);

private:
    QMenu &m_menu;
    ConfigurationShell &m_shell;
    MacroEditorAccess &m_macroEditor;
    MacroTemplateList m_templates;
    bool m_readable = false;
};

} // namespace vantor
