// SPDX-License-Identifier: GPL-3.0-or-later
#include "configurator/FavouriteCommands.h"

#include "core/NodeFinder.h"
#include "core/NodePath.h"
#include "core/NodeTree.h"
#include "core/Settings.h"
#include "core/SuitePrograms.h"
#include "platform/MessageBus.h"

#include <algorithm>

namespace vantor {

namespace {
constexpr const char *kFavourites = "FavouriteNodes";
}

FavouriteCommands::FavouriteCommands(SettingsStore &settings, MessageBus &bus,
                                     std::function<const TreeNode *()> focused, QObject *parent)
    : QObject(parent)
    , m_settings(settings)
    , m_bus(bus)
    , m_focused(std::move(focused))
{
}

const TreeNode *FavouriteCommands::target() const
{
    const TreeNode *node = m_focused ? m_focused() : nullptr;
    if (!node || node->isTop() || isSeparatorName(node->name()))
        return nullptr;
    return node;
}

bool FavouriteCommands::isFavourite(const TreeNode *node) const
{
    if (!node || node->isTop())
        return false;
    const std::vector<std::string> lines = pathLines(readSettingString(m_settings, kFavourites));
    return std::find(lines.begin(), lines.end(), nodePath(node)) != lines.end();
}

void FavouriteCommands::addFocused()
{
    set(true);
}

void FavouriteCommands::removeFocused()
{
    set(false);
}

void FavouriteCommands::set(bool favourite)
{
    const TreeNode *node = target();
    if (!node || isFavourite(node) == favourite)
        return;
    const std::string stored = readSettingString(m_settings, kFavourites);
    if (!writeSettingString(m_settings, kFavourites, withFavouritePath(stored, nodePath(node), favourite)))
        return;
    m_bus.broadcast(m_bus.userName() + QLatin1String(kRereadConfigMessage), m_bus.ownHandle(), 0);
}

} // namespace vantor
