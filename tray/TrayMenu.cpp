// SPDX-License-Identifier: GPL-3.0-or-later
#include "tray/TrayMenu.h"

#include "gui/QtDialogService.h"
#include "gui/SuiteIcons.h"
#include "tray/TrayActions.h"

#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QProxyStyle>
#include <QStyleOptionMenuItem>

namespace vantor {
namespace {

// Marks a submenu item whose text runs the node.
constexpr char kSplitProperty[] = "vantorSplit";
// Menu pictures are 20 by 20 pixels.
constexpr int kPictureSize = 20;

// The menus' look: the default item is drawn in the font its action carries
// (the menu font with the opposite boldness) instead of the style's own bold,
// pictures are 20 pixels, and hints appear without delay.
class TrayMenuStyle : public QProxyStyle
{
public:
    void drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
                     const QWidget *widget) const override
    {
        if (element == CE_MenuItem) {
            if (auto *item = qstyleoption_cast<const QStyleOptionMenuItem *>(option);
                item && item->menuItemType == QStyleOptionMenuItem::DefaultItem) {
                // Presenting the item as a normal one, on a copy because the option is const,
                // keeps the base style from applying its own emphasis. The font carried in the
                // option still takes effect.
                QStyleOptionMenuItem plain(*item);
                plain.menuItemType = QStyleOptionMenuItem::Normal;
                QProxyStyle::drawControl(element, &plain, painter, widget);
                return;
            }
        }
        QProxyStyle::drawControl(element, option, painter, widget);
    }

    QSize sizeFromContents(ContentsType type, const QStyleOption *option, const QSize &size,
                           const QWidget *widget) const override
    {
        if (type == CT_MenuItem) {
            if (auto *item = qstyleoption_cast<const QStyleOptionMenuItem *>(option);
                item && item->menuItemType == QStyleOptionMenuItem::DefaultItem) {
                // The size must be measured with the same change that drawControl() makes, or the
                // item's width would be computed for another font than the one drawn.
                QStyleOptionMenuItem plain(*item);
                plain.menuItemType = QStyleOptionMenuItem::Normal;
                return QProxyStyle::sizeFromContents(type, &plain, size, widget);
            }
        }
        return QProxyStyle::sizeFromContents(type, option, size, widget);
    }

    int pixelMetric(PixelMetric metric, const QStyleOption *option, const QWidget *widget) const override
    {
        if (metric == PM_SmallIconSize)
            return kPictureSize;
        return QProxyStyle::pixelMetric(metric, option, widget);
    }

    int styleHint(StyleHint hint, const QStyleOption *option, const QWidget *widget,
                  QStyleHintReturn *returnData) const override
    {
        if (hint == SH_ToolTip_WakeUpDelay)
            return 0;
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
};

// Names are shown as they are: "&" is no mnemonic here.
QString captionOf(const std::string &name)
{
    QString text = displayText(name);
    // A doubled "&" is drawn as a single one, so "R&D" is passed on as "R&&D" and appears as
    // "R&D". A single "&" would vanish and underline the next letter.
    text.replace(QLatin1Char('&'), QStringLiteral("&&"));
    return text;
}

// The node index of "M_<decimal>", or -1.
int nodeIndexOf(const QString &objectName)
{
    if (!objectName.startsWith(QLatin1String("M_")) || objectName.size() < 3)
        return -1;
    for (qsizetype i = 2; i < objectName.size(); ++i) {
        // isDigit() also accepts the digits of other scripts; these lie above '9' and are refused
        // here. Signs and blanks are refused too, which toInt() alone would let through in part.
        if (!objectName.at(i).isDigit() || objectName.at(i).unicode() > '9')
            return -1;
    }
    bool ok = false;
    // The digits may still exceed an int, as in "M_99999999999"; toInt() then reports failure and
    // the result is -1.
    const int index = objectName.mid(2).toInt(&ok);
    return ok ? index : -1;
}

} // namespace

TrayMenu::TrayMenu(QObject *parent)
    : QObject(parent), m_style(std::make_unique<TrayMenuStyle>()), m_menu(std::make_unique<QMenu>())
{
    m_menu->setObjectName(QStringLiteral("MM"));
    // A widget does not take ownership of its style, so m_style must outlive the menu and its
    // submenus.
    m_menu->setStyle(m_style.get());
    m_menu->setToolTipsVisible(true);
    m_menu->installEventFilter(this);
    connect(m_menu.get(), &QMenu::aboutToShow, this, &TrayMenu::aboutToShow);
    createFixedItems();
}

TrayMenu::~TrayMenu()
{
    // The menus go first: they use the style.
    m_menu.reset();
}

void TrayMenu::createFixedItems()
{
    // A negative picture number means no icon. The parameter hides the method of the same name,
    // hence this->picture().
    auto add = [this](const char *name, const QString &caption, const QString &hint, int picture) {
        QAction *action = m_menu->addAction(caption);
        action->setObjectName(QLatin1String(name));
        if (!hint.isEmpty()) {
            action->setToolTip(hint);
            action->setStatusTip(hint);
        }
        if (picture >= 0)
            action->setIcon(this->picture(picture));
        return action;
    };
    m_find = add("pmnFind", tr("Find connection ..."),
                 tr("Find a connection by its name or path"), -1);
    m_menu->addSeparator();
    m_exit = add("pmnExit", tr("Exit"), tr("Exit Vantor"), 0);
    m_configure = add("pmnConfigure", tr("Configure ..."),
                      tr("Open Vantor Configuration Utility"), 1);
    m_upgrade = add("pmnUpgrade", tr("New Version Details ..."), QString(), 2);
    // The item stays hidden until setUpgradeVisible() shows it.
    m_upgrade->setVisible(false);
    m_menu->addSeparator();
    m_teraTerm = add("pmnTeraTerm", QStringLiteral("Tera Term"), tr("Start Tera Term"), 3);
    m_menu->addSeparator();
    m_cygWin = add("pmnCygWin", QStringLiteral("CygWin"), tr("Start CygWin in Tera Term"), 4);
    m_cygWin->setVisible(false);
    m_menu->addSeparator();
    auto *ipMenu = new QMenu(m_menu.get());
    // Child widgets do not inherit a style set on their parent, so each submenu gets the style,
    // and the event filter as well, by itself.
    ipMenu->setStyle(m_style.get());
    ipMenu->setToolTipsVisible(true);
    ipMenu->installEventFilter(this);
    m_ipAddress = ipMenu->menuAction();
    m_ipAddress->setText(tr("IP Addresses"));
    m_ipAddress->setObjectName(QStringLiteral("pmnIPaddress"));
    m_ipAddress->setVisible(false);
    m_menu->addAction(m_ipAddress);
    m_menu->addSeparator();
    // Hidden items and separators count too. clearTree() removes whatever lies at or after this
    // index and setQuickItems() inserts there, so a fixed item must be added before this line or
    // the next build would delete it.
    m_fixedCount = static_cast<int>(m_menu->actions().size());

    connect(m_find, &QAction::triggered, this, &TrayMenu::findTriggered);
    connect(m_exit, &QAction::triggered, this, &TrayMenu::exitTriggered);
    connect(m_configure, &QAction::triggered, this, &TrayMenu::configureTriggered);
    connect(m_upgrade, &QAction::triggered, this, &TrayMenu::upgradeTriggered);
    connect(m_teraTerm, &QAction::triggered, this, &TrayMenu::teraTermTriggered);
    connect(m_cygWin, &QAction::triggered, this, &TrayMenu::cygWinTriggered);
}

void TrayMenu::build(const NodeList &data, const TrayMenuOptions &options)
{
    // The list is copied into shared ownership here; the other overload keeps the caller's list
    // without a copy.
    build(std::make_shared<const NodeList>(data), options);
}

void TrayMenu::build(std::shared_ptr<const NodeList> data, const TrayMenuOptions &options,
                     const std::vector<std::uint8_t> *markers)
{
    // A missing list counts as an empty one, so m_data is never null after a build.
    if (!data)
        data = std::make_shared<const NodeList>();
    m_cygWin->setVisible(options.cygWinVisible);
    m_teraTerm->setEnabled(options.teraTermExists);
    m_teraTermExists = options.teraTermExists;
    // The old items go before the model changes, because their handlers refer to entries by index
    // and those indexes would mean other entries in the new model.
    clearTree();

    m_font = options.font;
    m_hideIcons = options.hideIcons;
    // Every "pmn" item takes the menu font, the IP submenu's items included.
    QList<QAction *> fixed{m_find, m_exit, m_configure, m_upgrade, m_teraTerm, m_cygWin, m_ipAddress};
    fixed += m_ipAddress->menu()->findChildren<QAction *>();
    for (QAction *action : fixed) {
        if (action->objectName().startsWith(QLatin1String("pmn")))
            action->setFont(m_font);
    }
    // Just the three items in the loop can be the default. If the name matches none of them,
    // defaultItem stays null and setDefaultAction() clears an earlier default.
    const QString defaultName = defaultMenuItemName(options.dblClickAction);
    QAction *defaultItem = nullptr;
    for (QAction *action : {m_configure, m_teraTerm, m_cygWin}) {
        if (action->objectName() == defaultName)
            defaultItem = action;
    }
    m_menu->setDefaultAction(defaultItem);
    if (defaultItem) {
        QFont font = m_font;
        // This has to follow the font loop above, which gives the plain menu font to the fixed
        // items and so also undoes the emphasis of a former default item.
        font.setBold(!m_font.bold());
        defaultItem->setFont(font);
    }

    m_data = std::move(data);
    // Entries refer to their nodes by index into this very list, so m_data and m_model must always
    // be replaced together.
    m_model = TrayMenuModel::Build(*m_data, options.hideIcons, options.teraTermExists, markers);
    const auto entries = static_cast<std::size_t>(m_model.size());
    // There is one slot per model entry. A null action means that the item has not been created
    // yet; the flag says whether a submenu's children have been.
    m_actionOfEntry.assign(entries, nullptr);
    m_filled.assign(entries, false);
    // Parent -1 is the top level. Submenus are filled when they are about to open, so a large tree
    // costs little at build time.
    fill(m_menu.get(), -1);
}

void TrayMenu::clearTree()
{
    // Old submenus live on until the event loop deletes them and might still be opened. Their
    // handlers compare the generation they captured with this one and do nothing when it differs.
    ++m_generation;
    // The remembered menu may be one of those removed below.
    m_pressedMenu = nullptr;
    const QList<QAction *> all = m_menu->actions();
    // Deletion waits for the event loop: a rebuild may be asked for from
    // within one of these items' own handlers.
    for (qsizetype i = all.size() - 1; i >= m_fixedCount; --i) {
        QAction *action = all.at(i);
        m_menu->removeAction(action);
        // A submenu's item belongs to the submenu, so the menu is deleted and not the action. It
        // is hidden first because it may be open.
        if (QMenu *sub = action->menu()) {
            sub->hide();
            sub->deleteLater(); // takes its item and everything below
        } else {
            action->deleteLater();
        }
    }
    m_actionOfEntry.clear();
    m_filled.clear();
    m_pages.clear();
    m_quickActions.clear(); // among those just removed
}

void TrayMenu::setQuickItems(const std::vector<int> &favourites, const std::vector<int> &recent)
{
    // removeAction() takes effect at once although the deletion is deferred, so the index
    // m_fixedCount again denotes the first tree item when the new actions are inserted below.
    for (QAction *action : std::as_const(m_quickActions)) {
        m_menu->removeAction(action);
        action->deleteLater();
    }
    m_quickActions.clear();
    // Before the first build there are no nodes to refer to. As clearTree() also drops these
    // items, the method has to be called again after each build.
    if (!m_data)
        return;
    auto addGroup = [this](const std::vector<int> &nodes, const QString &prefix) {
        bool any = false;
        for (int index : nodes) {
            // Indexes outside the current list are skipped without a message.
            if (index < 0 || static_cast<std::size_t>(index) >= m_data->size())
                continue;
            const NodeRecord &node = (*m_data)[static_cast<std::size_t>(index)];
            int image = -1;
            bool clickable = false;
            TrayMenuModel::appearance(node, m_hideIcons, image, clickable);
            auto *action = new QAction(captionOf(node.name), m_menu.get());
            // The prefix keeps these apart from the tree's "M_" items, as one node can appear in
            // both groups and in the tree. item() does not find them by these names.
            action->setObjectName(prefix + QString::number(index));
            action->setFont(m_font);
            if (image >= 0)
                action->setIcon(picture(image));
            action->setEnabled(clickable && m_teraTermExists);
            if (clickable)
                connect(action, &QAction::triggered, this, [this, index] { emit nodeTriggered(index); });
            m_quickActions.append(action);
            any = true;
        }
        // A group whose indexes were all skipped gets no separator either.
        if (any) {
            auto *separator = new QAction(m_menu.get());
            separator->setSeparator(true);
            m_quickActions.append(separator);
        }
    };
    addGroup(favourites, QStringLiteral("F_"));
    addGroup(recent, QStringLiteral("R_"));
    // value() returns null when the tree has no items, and insertActions() then appends. Otherwise
    // the favourites and then the recent nodes land between the fixed items and the tree.
    m_menu->insertActions(m_menu->actions().value(m_fixedCount), m_quickActions);
}

QList<QAction *> TrayMenu::quickItems() const
{
    return m_quickActions;
}

QIcon TrayMenu::picture(int number)
{
    if (number < 0 || number >= static_cast<int>(m_pictures.size()))
        return {};
    QIcon &icon = m_pictures[static_cast<std::size_t>(number)];
    // Pictures are loaded on first use and kept for later calls, across rebuilds too.
    if (icon.isNull())
        icon = SuiteIcons::menuPicture(number);
    return icon;
}

QMenu *TrayMenu::newSubmenu(QMenu *parent)
{
    auto *sub = new QMenu(parent);
    sub->setStyle(m_style.get());
    sub->installEventFilter(this);
    return sub;
}

QString TrayMenu::pageCaption(int parentEntry, std::size_t begin, std::size_t end) const
{
    const std::span<const int> children = m_model.children(parentEntry);
    auto nameAt = [&](std::size_t k) {
        const TrayMenuEntry &entry = m_model.entry(children[k]);
        return entry.kind == TrayMenuEntry::Separator ? QString()
                                                      : captionOf((*m_data)[static_cast<std::size_t>(entry.node)].name);
    };
    auto shortened = [](QString text) {
        constexpr qsizetype kLongest = 24;
        if (text.size() > kLongest)
            text = text.left(kLongest - 3) + QStringLiteral("...");
        return text;
    };
    QString first;
    // Separators yield an empty name, so the search moves inwards from each end to the first item
    // with a text. A page from "alpha" to "gamma" is called "alpha ... gamma"; if only separators
    // are found, both sides stay empty.
    for (std::size_t k = begin; k < end && first.isEmpty(); ++k)
        first = nameAt(k);
    QString last;
    for (std::size_t k = end; k > begin && last.isEmpty(); --k)
        last = nameAt(k - 1);
    return shortened(first) + QStringLiteral(" ... ") + shortened(last);
}

void TrayMenu::fill(QMenu *menu, int parentEntry)
{
    fillRange(menu, parentEntry, 0, m_model.children(parentEntry).size());
}

void TrayMenu::fillPage(std::size_t page)
{
    if (page >= m_pages.size() || m_pages[page].filled)
        return;
    m_pages[page].filled = true;
    // This must be a copy: fillRange() may append to m_pages, which can move the elements and
    // leave a reference dangling.
    const Page p = m_pages[page];
    fillRange(p.menu, p.parentEntry, p.begin, p.end);
}

void TrayMenu::fillRange(QMenu *menu, int parentEntry, std::size_t begin, std::size_t end)
{
    if (!m_data)
        return;
    const unsigned generation = m_generation;
    QList<QAction *> actions;
    const std::span<const int> children = m_model.children(parentEntry);
    // Too many children are split into submenus, and no items are made for them yet. If the page
    // size were 100, 25000 children would give 250 pages at a span of 100, so the span grows to
    // 10000 and 3 pages result. Opening one comes back here with its smaller range and splits it
    // again.
    if (end - begin > kPageSize) {
        // Pages of `span` items each, at most kPageSize pages.
        std::size_t span = kPageSize;
        while ((end - begin + span - 1) / span > kPageSize)
            span *= kPageSize;
        for (std::size_t b = begin; b < end; b += span) {
            const std::size_t e = std::min(end, b + span);
            QMenu *sub = newSubmenu(menu);
            const std::size_t page = m_pages.size();
            m_pages.push_back(Page{sub, parentEntry, b, e, false});
            // The handler captures the page's index and not its address, because m_pages may still
            // grow. The generation check ignores submenus left over from before a rebuild.
            connect(sub, &QMenu::aboutToShow, this, [this, page, generation] {
                if (generation == m_generation)
                    fillPage(page);
            });
            QAction *action = sub->menuAction();
            action->setText(pageCaption(parentEntry, b, e));
            action->setFont(m_font);
            actions.append(action);
        }
        menu->addActions(actions);
        // The entries in these pages keep a null slot in m_actionOfEntry until their page is
        // filled; item() recognises them by that.
        return;
    }
    actions.reserve(static_cast<qsizetype>(end - begin));
    for (std::size_t k = begin; k < end; ++k) {
        const int entryIndex = children[k];
        const TrayMenuEntry &entry = m_model.entry(entryIndex);
        const NodeRecord &node = (*m_data)[static_cast<std::size_t>(entry.node)];
        const int nodeIndex = entry.node;
        QAction *action = nullptr;
        switch (entry.kind) {
        case TrayMenuEntry::Separator:
            action = new QAction(menu);
            action->setSeparator(true);
            break;
        case TrayMenuEntry::Plain:
            action = new QAction(captionOf(node.name), menu);
            break;
        case TrayMenuEntry::Submenu: {
            QMenu *sub = newSubmenu(menu);
            connect(sub, &QMenu::aboutToShow, this, [this, entryIndex, generation] {
                if (generation == m_generation)
                    ensureFilled(entryIndex);
            });
            action = sub->menuAction();
            action->setText(captionOf(node.name));
            // On a click QMenu opens the submenu and does not trigger its item. The mark lets
            // eventFilter() recognise the click on the text and trigger the action, which reaches
            // the connection made below.
            if (entry.clickable)
                action->setProperty(kSplitProperty, true);
            break;
        }
        }
        // Separators are named as well, so item() can return them.
        action->setObjectName(QStringLiteral("M_") + QString::number(nodeIndex));
        if (entry.kind != TrayMenuEntry::Separator) {
            action->setFont(m_font);
            if (entry.image >= 0)
                action->setIcon(picture(entry.image));
            action->setEnabled(entry.enabled);
            if (entry.clickable)
                connect(action, &QAction::triggered, this, [this, nodeIndex] { emit nodeTriggered(nodeIndex); });
        }
        m_actionOfEntry[static_cast<std::size_t>(entryIndex)] = action;
        actions.append(action);
    }
    menu->addActions(actions);
}

void TrayMenu::ensureFilled(int entry)
{
    if (entry < 0 || static_cast<std::size_t>(entry) >= m_filled.size() || m_filled[static_cast<std::size_t>(entry)])
        return;
    // An item still inside an unopened page has no action yet. Returning before the flag is set
    // leaves the submenu to be filled by a later call.
    QAction *action = m_actionOfEntry[static_cast<std::size_t>(entry)];
    if (!action || !action->menu())
        return;
    m_filled[static_cast<std::size_t>(entry)] = true;
    fill(action->menu(), entry);
}

void TrayMenu::fillAll()
{
    // Entries are in walk order: a submenu's item comes before its children,
    // so its own menu is filled by the time it is reached, once the pages
    // holding the item are.
    for (;;) {
        // Filling can create new pages, which is why the loop below reads the size afresh each
        // time. Pages added by the submenu loop wait for the next pass; a pass that adds none has
        // left nothing to fill.
        const std::size_t pages = m_pages.size();
        for (std::size_t p = 0; p < m_pages.size(); ++p)
            fillPage(p);
        for (int i = 0; i < static_cast<int>(m_model.size()); ++i) {
            if (m_model.entry(i).kind == TrayMenuEntry::Submenu)
                ensureFilled(i);
        }
        if (m_pages.size() == pages)
            return;
    }
}

QAction *TrayMenu::item(const QString &objectName) const
{
    for (QAction *action : {m_find, m_exit, m_configure, m_upgrade, m_teraTerm, m_cygWin, m_ipAddress}) {
        if (action->objectName() == objectName)
            return action;
    }
    // Any other name, and an index beyond the list, gives null.
    const int node = nodeIndexOf(objectName);
    if (node < 0 || !m_data || static_cast<std::size_t>(node) >= m_data->size())
        return nullptr;
    // A node can be without an entry in the menu, which is reported as a negative number.
    const int entry = m_model.entryOfNode(node);
    if (entry < 0)
        return nullptr;
    // Filling a submenu changes nothing the user can tell from a menu
    // filled when it opens.
    auto *self = const_cast<TrayMenu *>(this);
    std::vector<int> chain;
    for (int p = m_model.parentOf(entry); p >= 0; p = m_model.parentOf(p))
        chain.push_back(p);
    // The chain runs from the entry up to its top ancestor. Entry 7 under 4 under 0 gives 7, 4, 0,
    // and the loop below visits 0, 4, 7, so that each parent's item exists before its menu is
    // filled.
    chain.insert(chain.begin(), entry);
    // From the top: each entry's item may sit in pages of its parent's menu.
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        const auto e = static_cast<std::size_t>(*it);
        const int parent = m_model.parentOf(*it);
        if (parent >= 0)
            self->ensureFilled(parent);
        // A null slot means that the item lies in an unfilled page. Filling the page of the same
        // parent that covers its position creates either the item or narrower pages, so the search
        // repeats. Each round marks one page as filled, and the loop ends with null when no page
        // fits.
        while (!m_actionOfEntry[e]) {
            const auto position = static_cast<std::size_t>(m_model.positionOf(*it));
            std::size_t open = m_pages.size();
            for (std::size_t p = 0; p < m_pages.size() && open == m_pages.size(); ++p) {
                const Page &page = m_pages[p];
                if (!page.filled && page.parentEntry == parent && page.begin <= position && position < page.end)
                    open = p;
            }
            if (open == m_pages.size())
                return nullptr;
            self->fillPage(open);
        }
    }
    return m_actionOfEntry[static_cast<std::size_t>(entry)];
}

QMenu *TrayMenu::ipAddressMenu() const
{
    return m_ipAddress->menu();
}

QMenu *TrayMenu::newSubmenu(QMenu *parent, bool split)
{
    auto *sub = new QMenu(parent);
    sub->setStyle(m_style.get());
    sub->setToolTipsVisible(true);
    sub->installEventFilter(this);
    // With split set, the item's text and its arrow act separately, just as for clickable submenus
    // of the tree; the caller connects the action's triggered signal itself.
    if (split)
        sub->menuAction()->setProperty(kSplitProperty, true);
    return sub;
}

void TrayMenu::setUpgradeVisible(bool visible)
{
    m_upgrade->setVisible(visible);
}

void TrayMenu::setTeraTermEnabled(bool enabled)
{
    // This touches the fixed item alone. Tree nodes and quick items follow the teraTermExists
    // value given to the last build.
    m_teraTerm->setEnabled(enabled);
}

bool TrayMenu::isSplitText(QMenu *menu, QAction *action, const QPoint &pos) const
{
    if (!action || !action->menu() || !action->isEnabled() || !action->property(kSplitProperty).toBool())
        return false;
    // The arrow part, a square at the far end of the item, opens the children.
    const QRect r = menu->actionGeometry(action);
    if (menu->layoutDirection() == Qt::RightToLeft)
        return pos.x() > r.left() + r.height();
    // For an item 200 wide and 24 high at left 0, right() is 199, so x below 175 is text and the
    // rest is arrow. In a right-to-left layout the arrow is on the left, and x above 24 is text.
    return pos.x() < r.right() - r.height();
}

bool TrayMenu::eventFilter(QObject *watched, QEvent *event)
{
    auto *menu = qobject_cast<QMenu *>(watched);
    if (!menu)
        return false;
    switch (event->type()) {
    case QEvent::Show:
        // A press remembered from an earlier opening must not pair with a release in this one.
        if (menu == m_menu.get())
            m_pressedMenu = nullptr;
        break;
    case QEvent::MouseButtonPress: {
        // A release counts only after a press in the same menu: the right
        // click that opened the menu must not run the item under the mouse.
        // The open submenu receives every mouse event first and passes those
        // outside it on to the menu below: only the menu under the mouse counts.
        const QPoint pos = static_cast<QMouseEvent *>(event)->position().toPoint();
        if (menu->rect().contains(pos))
            m_pressedMenu = menu;
        break;
    }
    case QEvent::MouseButtonRelease: {
        auto *mouse = static_cast<QMouseEvent *>(event);
        const QPoint pos = mouse->position().toPoint();
        // The remembered press is left alone here, so that the menu below, which gets the event
        // next, can still match it.
        if (!menu->rect().contains(pos))
            break;
        const bool pressedHere = m_pressedMenu == menu;
        // A release uses up the press whatever follows, so one press cannot run two items.
        m_pressedMenu = nullptr;
        if (!pressedHere || (mouse->button() != Qt::LeftButton && mouse->button() != Qt::RightButton))
            break;
        QAction *action = menu->actionAt(pos);
        if (isSplitText(menu, action, pos)) {
            runSplitItem(action);
            // Returning true keeps the event from QMenu, which would otherwise handle the release
            // on the submenu item itself. In the other cases the menu goes on as usual.
            return true;
        }
        break;
    }
    case QEvent::KeyPress: {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key != Qt::Key_Return && key != Qt::Key_Enter && key != Qt::Key_Select)
            break;
        QAction *action = menu->activeAction();
        // From the keyboard there is no text or arrow part: these keys run a marked item, while
        // the keys that open a submenu are left to QMenu.
        if (action && action->menu() && action->isEnabled() && action->property(kSplitProperty).toBool()) {
            runSplitItem(action);
            return true;
        }
        break;
    }
    default:
        break;
    }
    return false;
}

void TrayMenu::runSplitItem(QAction *action)
{
    // As for any chosen item: the menus close first, then the item runs.
    closeMenus();
    action->trigger();
}

void TrayMenu::closeMenus()
{
    // Each submenu is a child of the menu it hangs in, so the recursive search also finds the
    // nested ones. The main menu is hidden last.
    for (QMenu *sub : m_menu->findChildren<QMenu *>()) {
        if (sub->isVisible())
            sub->hide();
    }
    m_menu->hide();
}

} // namespace vantor
