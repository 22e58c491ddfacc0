// SPDX-License-Identifier: GPL-3.0-or-later
#include "tray/IpAddressMenu.h"

#include "gui/SuiteIcons.h"

#include "platform/NetworkAdapters.h"
#include "platform/MessageBytes.h"
#include "platform/Windows1252.h"
#include "tray/TrayIconView.h"
#include "tray/TrayMenu.h"

#include <QAction>
#include <QMenu>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace vantor {

namespace {

// Builds the adapter submenu of the tray menu, draws its icons and runs its lease commands. The
// constructor creates a fixed set of hidden items; refreshAdapters fills m_list from the system,
// and updateIpSubmenu copies that list into captions, pictures and visibility. These are separate
// steps, so a new list does not show until updateIpSubmenu runs. Items know only their position in
// m_list, which the slots turn into the adapter's own index. After a lease command the list is
// read again and the result goes to the balloon callback, if one is set.
const QColor kCard(0x2e, 0x7d, 0x32);
const QColor kChip(0x26, 0x32, 0x38);
const QColor kGold(0xc9, 0xa2, 0x27);
const QColor kRelease(0xd3, 0x2f, 0x2f);
const QColor kRenew(0x1e, 0x88, 0xe5);

// A network card: a green board with a chip and gold contacts, on a 32 x 32 grid.
void drawCard(QPainter &p)
{
    p.setPen(QPen(kCard.darker(140), 1.5));
    p.setBrush(kCard);
    p.drawRoundedRect(QRectF(3, 6, 24, 16), 2, 2);
    p.setPen(Qt::NoPen);
    p.setBrush(kChip);
    p.drawRect(QRectF(8, 10, 8, 8));
    p.setBrush(kGold);
    // Five contacts start at x = 6, 10, 14, 18 and 22; the last ends at 24.5, inside the board's
    // right edge at 27.
    for (int i = 0; i < 5; ++i)
        p.drawRect(QRectF(6 + i * 4, 22, 2.5, 4));
    p.setBrush(QColor(0xcf, 0xd8, 0xdc));
    p.drawRect(QRectF(19, 9, 6, 5));
}

// An arrow leaving (release) or a circle arrow (renew) in the lower right.
void drawBadge(QPainter &p, LeaseCommand command)
{
    const QColor c = command == LeaseCommand::Release ? kRelease : kRenew;
    p.setPen(QPen(Qt::white, 1.5));
    p.setBrush(c);
    p.drawEllipse(QPointF(24, 23), 7.5, 7.5);
    p.setPen(QPen(Qt::white, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    if (command == LeaseCommand::Release) {
        p.drawLine(QPointF(20.5, 23), QPointF(27.5, 23));
        p.drawPolyline(QPolygonF({QPointF(25, 20), QPointF(28, 23), QPointF(25, 26)}));
    } else {
        // Qt counts arc angles in sixteenths of a degree, counter-clockwise from three o'clock.
        // This arc starts at the top and runs 270 degrees, leaving the upper right quarter open;
        // the arrow head drawn next sits at its top end.
        p.drawArc(QRectF(20, 19, 8, 8), 90 * 16, 270 * 16);
        p.drawPolyline(QPolygonF({QPointF(22.5, 17.5), QPointF(24.5, 19), QPointF(22.5, 20.8)}));
    }
}

QIcon drawnIcon(const std::function<void(QPainter &)> &draw)
{
    QIcon icon;
    for (int size : {16, 20, 32, 40}) {
        QPixmap pixmap(size, size);
        pixmap.fill(Qt::transparent);
        QPainter p(&pixmap);
        p.setRenderHint(QPainter::Antialiasing);
        p.scale(size / 32.0, size / 32.0);
        draw(p);
        // Drawing must be finished before the pixmap is handed to the icon; a pixmap should not be
        // copied while a painter is active on it.
        p.end();
        icon.addPixmap(pixmap);
    }
    return icon;
}

// For text that comes from the system. Qt takes a single "&" in an action's text as a shortcut
// mark, so "A&B" is stored as "A&&B" and shows as "A&B".
QString captionOf(const std::string &text)
{
    QString caption = fromWindows1252(text);
    caption.replace(QLatin1Char('&'), QStringLiteral("&&"));
    return caption;
}

QString qText(const std::string &text)
{
    return fromMessageBytes(text);
}

} // namespace

// Draws on every call and keeps nothing, so callers avoid needless calls: the constructor shares
// one icon among its items, and updateIpSubmenu asks only when the number changes.
QIcon ipMenuPicture(int number)
{
    switch (number) {
    case 7:
        return drawnIcon([](QPainter &p) { drawCard(p); });
    case 8:
        return drawnIcon([](QPainter &p) {
            drawCard(p);
            drawBadge(p, LeaseCommand::Release);
        });
    case 9:
        return drawnIcon([](QPainter &p) {
            drawCard(p);
            drawBadge(p, LeaseCommand::Renew);
        });
    case 10:
    case 12: {
        const LeaseCommand command = number == 10 ? LeaseCommand::Release : LeaseCommand::Renew;
        return drawnIcon([command](QPainter &p) {
            // Two cards, one behind the other: every adapter.
            p.save();
            p.translate(-2, -3);
            p.setOpacity(0.6);
            drawCard(p);
            // Undoes both the shift and the opacity, so the front card is drawn solid.
            p.restore();
            p.translate(1, 1);
            drawCard(p);
            // Moves back to the plain grid so the badge sits exactly where pictures 8 and 9 have
            // it.
            p.translate(-1, -1);
            drawBadge(p, command);
        });
    }
    default:
        return {};
    }
}

IpAddressMenu::IpAddressMenu(TrayMenu &menu, const Services &services, QObject *parent)
    : QObject(parent), m_services(services), m_submenu(menu.ipAddressMenu()), m_submenuAction(m_submenu->menuAction())
{
    // Cached: the menu is refreshed every time it opens.
    const std::array<QIcon, 13> pictures = [] {
        std::array<QIcon, 13> all;
        for (int n : {7, 8, 9, 10, 12})
            all[static_cast<std::size_t>(n)] = SuiteIcons::deferred([n] { return ipMenuPicture(n); });
        return all;
    }();
    for (int i = 0; i < kIpMenuItems; ++i) {
        const QString n = QString::number(i);
        QMenu *sub = menu.newSubmenu(m_submenu, true);
        AdapterItem &item = m_items[static_cast<std::size_t>(i)];
        item.adapter = sub->menuAction();
        item.adapter->setObjectName(QStringLiteral("pmnIP") + n);
        item.adapter->setText(QStringLiteral("IP-") + n);
        item.adapter->setIcon(pictures[7]);
        item.adapter->setProperty(kPictureProperty, 7);
        item.adapter->setData(i);
        item.release = sub->addAction(pictures[8], qText(leaseCaption(LeaseCommand::Release)));
        item.release->setObjectName(QStringLiteral("pmnIP%1Release").arg(i));
        item.release->setData(i);
        item.renew = sub->addAction(pictures[9], qText(leaseCaption(LeaseCommand::Renew)));
        item.renew->setObjectName(QStringLiteral("pmnIP%1Renew").arg(i));
        item.renew->setData(i);
        m_submenu->addAction(item.adapter);
        connect(item.adapter, &QAction::triggered, this, [this, i] { onAdapterTriggered(i); });
        connect(item.release, &QAction::triggered, this,
                [this, i] { onReleaseRenewTriggered(i, LeaseCommand::Release); });
        connect(item.renew, &QAction::triggered, this, [this, i] { onReleaseRenewTriggered(i, LeaseCommand::Renew); });
    }
    m_submenu->addSeparator();
    m_releaseAll = m_submenu->addAction(pictures[10], qText(leaseAllCaption(LeaseCommand::Release)));
    m_releaseAll->setObjectName(QStringLiteral("pmnIPReleaseAll"));
    m_renewAll = m_submenu->addAction(pictures[12], qText(leaseAllCaption(LeaseCommand::Renew)));
    m_renewAll->setObjectName(QStringLiteral("pmnIPRenewAll"));
    connect(m_releaseAll, &QAction::triggered, this, [this] { onReleaseRenewAllTriggered(LeaseCommand::Release); });
    connect(m_renewAll, &QAction::triggered, this, [this] { onReleaseRenewAllTriggered(LeaseCommand::Renew); });
    // Until the first refresh the submenu shows nothing.
    for (const AdapterItem &item : m_items)
        item.adapter->setVisible(false);
    // The menu font reaches these items at the next build; until then they
    // take the menu's font.
    for (QAction *action : m_submenu->findChildren<QAction *>())
        action->setFont(menu.menuFont());
}

// Clears the list first, so a null service or a failed query leaves it empty rather than stale.
// Pointers and references into m_list do not survive this call.
void IpAddressMenu::refreshAdapters()
{
    m_list.clear();
    if (!m_services.adapters)
        return;
    const auto adapters = m_services.adapters->adapters(NetworkAdapters::Detail::Addresses);
    if (!adapters)
        return;
    // A missing showVirtualNICs callback counts as off.
    m_list = selectAdapters(*adapters, m_services.showVirtualNICs && m_services.showVirtualNICs());
}

void IpAddressMenu::updateIpSubmenu(bool showNICs)
{
    m_showNICs = showNICs;
    const IpSubmenuState state = ipSubmenuState(m_list, showNICs);
    m_releaseAll->setVisible(true);
    m_renewAll->setVisible(true);
    m_releaseAll->setEnabled(!m_leaseRunning);
    m_renewAll->setEnabled(!m_leaseRunning);
    for (std::size_t i = 0; i < m_items.size(); ++i) {
        const IpMenuItemState &s = state.items[i];
        const AdapterItem &item = m_items[i];
        if (s.visible) {
            item.adapter->setText(captionOf(s.caption));
            item.release->setEnabled(s.releaseEnabled && !m_leaseRunning);
            item.renew->setEnabled(s.renewEnabled && !m_leaseRunning);
            if (item.adapter->property(kPictureProperty).toInt() != s.image) {
                item.adapter->setIcon(ipMenuPicture(s.image));
                item.adapter->setProperty(kPictureProperty, s.image);
            }
        }
        item.adapter->setVisible(s.visible);
    }
    m_submenuAction->setVisible(state.visible);
}

void IpAddressMenu::releaseRenewAdapter(std::int32_t index, LeaseCommand command, std::function<void(bool)> done)
{
    m_services.trayIcon.setPicture(TrayIconView::Picture::Busy);
    const auto finished = [this, done = std::move(done)](bool ok) {
        m_services.trayIcon.setPicture(TrayIconView::Picture::Normal);
        done(ok);
    };
    if (!m_services.adapters) {
        finished(false);
        return;
    }
    m_services.adapters->startReleaseRenew(index, command, this, finished);
}

void IpAddressMenu::setLeaseRunning(bool running)
{
    m_leaseRunning = running;
    if (running) {
        m_releaseAll->setEnabled(false);
        m_renewAll->setEnabled(false);
        for (const AdapterItem &item : m_items) {
            item.release->setEnabled(false);
            item.renew->setEnabled(false);
        }
    } else if (m_showNICs) {
        updateIpSubmenu(*m_showNICs);
    } else {
        m_releaseAll->setEnabled(true);
        m_renewAll->setEnabled(true);
    }
}

QAction *IpAddressMenu::item(const QString &objectName) const
{
    if (m_submenuAction->objectName() == objectName)
        return m_submenuAction;
    for (QAction *action : m_submenu->findChildren<QAction *>()) {
        if (action->objectName() == objectName)
            return action;
    }
    // Adapter actions belong to their own sub-menus, so they are checked directly, whatever parent
    // those menus have.
    for (const AdapterItem &item : m_items) {
        if (item.adapter->objectName() == objectName)
            return item.adapter;
    }
    return nullptr;
}

void IpAddressMenu::onAdapterTriggered(int position)
{
    // Checked against the list, not the number of items: with three adapters, position 5 emits
    // nothing.
    if (position < 0 || static_cast<std::size_t>(position) >= m_list.size())
        return;
    emit adapterDetailsRequested(m_list[static_cast<std::size_t>(position)].index);
}

void IpAddressMenu::onReleaseRenewTriggered(int position, LeaseCommand command)
{
    if (position < 0 || position >= kIpMenuItems || m_leaseRunning)
        return;
    const auto at = static_cast<std::size_t>(position);
    QAction *action = command == LeaseCommand::Release ? m_items[at].release : m_items[at].renew;
    action->setText(qText(leaseBusyCaption(command)));
    // The entry as the menu showed it; gone from the list: nothing matches.
    const bool listed = at < m_list.size();
    const std::int32_t index = listed ? m_list[at].index : 0;
    const auto finished = [this, action, command, listed, index](bool ok) {
        refreshAdapters();
        action->setText(qText(leaseCaption(command)));
        setLeaseRunning(false);
        // The result names the adapter the command went to, found again by
        // its index: another adapter may hold its place in the refreshed list.
        const NetworkAdapterInfo *entry = nullptr;
        for (const NetworkAdapterInfo &e : m_list) {
            if (listed && e.index == index) {
                entry = &e;
                break;
            }
        }
        if (m_services.showBalloon)
            m_services.showBalloon(leaseResultText(command, ok, entry));
    };
    setLeaseRunning(true);
    if (listed)
        releaseRenewAdapter(index, command, finished);
    else
        finished(false);
}

void IpAddressMenu::onReleaseRenewAllTriggered(LeaseCommand command)
{
    if (m_leaseRunning)
        return;
    QAction *action = command == LeaseCommand::Release ? m_releaseAll : m_renewAll;
    action->setText(qText(leaseAllBusyCaption(command)));
    setLeaseRunning(true);
    releaseRenewAll(command, leaseAllIndexes(m_list), 0);
}

void IpAddressMenu::releaseRenewAll(LeaseCommand command, std::vector<std::int32_t> indexes, std::size_t next)
{
    if (next < indexes.size()) {
        const std::int32_t index = indexes[next];
        releaseRenewAdapter(index, command, [this, command, indexes = std::move(indexes), next](bool) mutable {
            releaseRenewAll(command, std::move(indexes), next + 1);
        });
        return;
    }
    refreshAdapters();
    QAction *action = command == LeaseCommand::Release ? m_releaseAll : m_renewAll;
    action->setText(qText(leaseAllCaption(command)));
    setLeaseRunning(false);
    if (m_services.showBalloon)
        m_services.showBalloon(leaseAllResultText(command, m_list));
}

} // namespace vantor
