// SPDX-License-Identifier: GPL-3.0-or-later
#include "configurator/MacroTemplates.h"

#include "configurator/ConfigurationShell.h"
#include "configurator/MacroEditorAccess.h"
#include "configurator/NodePictures.h"
#include "platform/AtomicFile.h"
#include "platform/CaseInsensitivePath.h"
#include "platform/LocalPath.h"
#include "platform/Windows1252.h"

#include <QAction>
#include <QMenu>

namespace vantor {

// Fills a submenu from a template file and puts the chosen template into the macro editor. load
// parses the file into m_templates and gives each action its template's index, which insert uses
// to pick the body. Menu items and m_templates are replaced together, so the indexes keep
// matching; a failed read leaves both as they were. The menu, shell and editor are held by
// reference and must outlive this object.
MacroTemplates::MacroTemplates(QMenu &menu, ConfigurationShell &shell, MacroEditorAccess &macroEditor,
                               QObject *parent)
    : QObject(parent), m_menu(menu), m_shell(shell), m_macroEditor(macroEditor)
{
}

bool MacroTemplates::loadFromSettings()
{
    return load(fromFilePath(m_shell.settings().TemplateFile));
}

bool MacroTemplates::load(const QString &path)
{
    // The file is the user's: found without regard to letter case.
    const FileReadResult read =
        path.isEmpty() ? FileReadResult{FileReadOutcome::Missing, {}, 0}
                       : readFileBytes(localPathBytes(resolvePathNoCase(path)));
    // offeredCount reads this flag to report 0 while the old list is still held.
    m_readable = read.ok();
    if (!read.ok()) {
        m_menu.setEnabled(false);
        return false;
    }
    m_menu.clear();
    m_templates = parseMacroTemplates(read.bytes);
    for (const MacroTemplateItem &item : m_templates.items) {
        if (item.separator) {
            m_menu.addSeparator()->setObjectName(QStringLiteral("TemplateSep%1").arg(item.index));
            continue;
        }
        // The name as written: "&" is no mnemonic here.
        QString caption = fromWindows1252(item.name);
        caption.replace(QLatin1Char('&'), QStringLiteral("&&"));
        QAction *action = m_menu.addAction(NodePictures::picture(0), caption);
        action->setObjectName(QStringLiteral("MnTemplate%1").arg(item.index + 1));
        action->setData(item.index);
        // Captured by value, since item refers into a list that the next load replaces.
        const int t = item.index;
        connect(action, &QAction::triggered, this, [this, t] { insert(t); });
    }
    // Counts templates, not items: a file with nothing but separators leaves the submenu disabled.
    m_menu.setEnabled(m_templates.templateCount() > 0);
    return true;
}

void MacroTemplates::insert(int t)
{
    if (t < 0 || t >= m_templates.templateCount())
        return;
    m_macroEditor.focus();
    m_macroEditor.insertTemplate(m_templates.bodies[static_cast<std::size_t>(t)]);
    m_shell.setNodeModified(true);
    m_shell.requestRefresh();
}

} // namespace vantor
