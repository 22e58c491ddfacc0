// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>

#include <functional>

namespace vantor {

class MessageBus;
class SettingsStore;
class TreeNode;

// "Add to favourites" and "Remove from favourites": the favourite nodes of
// the tray launcher's menu and find window, kept by node path in the setting
// "FavouriteNodes" (the tree file does not change). Each change is written
// at once and announced with the reread message, so the running tray
// launcher shows it.
class FavouriteCommands : public QObject
{
    Q_OBJECT
public:
    // focused: the node the commands act on (nullptr or the top node: none).
    FavouriteCommands(SettingsStore &settings, MessageBus &bus, std::function<const TreeNode *()> focused,
                      QObject *parent = nullptr);

    // One read of the setting; the commands' states follow it (computeCommandStates).
    bool isFavourite(const TreeNode *node) const;

public slots:
    void addFocused();
    void removeFocused();

private:
    const TreeNode *target() const;
    void set(bool favourite);

    SettingsStore &m_settings;
    MessageBus &m_bus;
    std::function<const TreeNode *()> m_focused;
};

} // namespace vantor
