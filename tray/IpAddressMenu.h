// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/AdapterList.h"

#include <QIcon>
#include <QObject>

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

class QAction;
class QMenu;

namespace vantor {

class NetworkAdapters;
class TrayIconView;
class TrayMenu;

// The pictures of the "IP Addresses" submenu by their menu number: 7 an
// adapter not yet filled in, 8 release (an adapter without lease), 9 renew
// (an adapter with an address), 10 release all, 12 renew all; null otherwise.
QIcon ipMenuPicture(int number);

// The tray menu's "IP Addresses" submenu and the adapter list behind it:
// eight adapter items "pmnIP0".."pmnIP7" (split items: the text opens the
// adapter details, the arrow shows "Release IP" and "Renew IP"), a separator,
// "Release All IP-s" and "Renew All IP-s". The release and renew commands
// run here, one at a time, without holding up the launcher: the busy tray
// icon shows and the commands are off until the system is done.
class IpAddressMenu : public QObject
{
    Q_OBJECT
public:
    struct Services {
        // Null: no adapters are ever listed.
        NetworkAdapters *adapters = nullptr;
        TrayIconView &trayIcon;
        // "ShowVirtualNICs" as it is now.
        std::function<bool()> showVirtualNICs;
        // The launcher's balloon (no click action).
        std::function<void(const std::string &text)> showBalloon;
    };

    // Fills the tray menu's "IP Addresses" submenu with its items.
    IpAddressMenu(TrayMenu &menu, const Services &services, QObject *parent = nullptr);

    void setAdapters(NetworkAdapters *adapters) { m_services.adapters = adapters; }

    // Rebuilds the adapter list from the system.
    void refreshAdapters();
    // Shows the list in the submenu; "IP Addresses" shows when an adapter
    // item does and showNICs ("ShowNICs") is on.
    void updateIpSubmenu(bool showNICs);
    // The hint window's address text (empty: none), from the list.
    std::string addressSummary() const { return vantor::addressSummary(m_list); }
    const std::vector<NetworkAdapterInfo> &adapterList() const { return m_list; }

    // Releases or renews the adapter with this index, busy icon meanwhile;
    // done receives whether it worked.
    void releaseRenewAdapter(std::int32_t index, LeaseCommand command, std::function<void(bool ok)> done);
    // A release or renew command is under way.
    bool leaseRunning() const { return m_leaseRunning; }

    // The property holding an adapter item's picture number.
    static constexpr const char *kPictureProperty = "menuPicture";

    // The item with this object name in the submenu, or nullptr.
    QAction *item(const QString &objectName) const;

public slots:
    // The commands, by the item's position 0..7 in the list.
    void onAdapterTriggered(int position);
    void onReleaseRenewTriggered(int position, vantor::LeaseCommand command);
    void onReleaseRenewAllTriggered(vantor::LeaseCommand command);

signals:
    // An adapter item's text was clicked: open the details of this adapter.
    void adapterDetailsRequested(std::int32_t index);

private:
    void setLeaseRunning(bool running);
    void releaseRenewAll(LeaseCommand command, std::vector<std::int32_t> indexes, std::size_t next);

    struct AdapterItem {
        QAction *adapter = nullptr;
        QAction *release = nullptr;
        QAction *renew = nullptr;
    };

    Services m_services;
    QMenu *m_submenu = nullptr;
    QAction *m_submenuAction = nullptr;
    std::array<AdapterItem, kIpMenuItems> m_items;
    QAction *m_releaseAll = nullptr;
    QAction *m_renewAll = nullptr;
    std::vector<NetworkAdapterInfo> m_list;
    std::optional<bool> m_showNICs; // as the submenu was last updated
    bool m_leaseRunning = false;
};

} // namespace vantor
