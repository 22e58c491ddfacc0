// SPDX-License-Identifier: GPL-3.0-or-later
#include "tray/FindWindow.h"

#include "core/NodePath.h"
#include "core/QuickConnect.h"
#include "platform/Windows1252.h"

#include <QCursor>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QScreen>
#include <QVBoxLayout>

namespace vantor {

FindWindow::FindWindow(QWidget *parent)
    : QWidget(parent, Qt::Tool | Qt::WindowStaysOnTopHint)
{
    setObjectName(QStringLiteral("FindWindow"));
    setWindowTitle(tr("Find connection"));
    m_text = new QLineEdit(this);
    m_text->setObjectName(QStringLiteral("edtFind"));
    m_text->setPlaceholderText(tr("Name or path of a connection"));
    m_text->setClearButtonEnabled(true);
    m_list = new QListWidget(this);
    m_list->setObjectName(QStringLiteral("lbFound"));
    m_list->setUniformItemSizes(true);
    m_list->setFocusPolicy(Qt::NoFocus); // the keys stay in the text field
    m_count = new QLabel(this);
    m_count->setObjectName(QStringLiteral("lbCount"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->addWidget(m_text);
    layout->addWidget(m_list);
    layout->addWidget(m_count);
    resize(520, 360);

    m_text->installEventFilter(this);
    connect(m_text, &QLineEdit::textChanged, this, [this] {
        m_offerQuickConnect = false;
        refresh();
    });
    connect(m_list, &QListWidget::itemActivated, this, &FindWindow::activate);
    refresh();
}

FindWindow::~FindWindow() = default;

QString FindWindow::quickConnectCaption(const QString &host, const QString &folder)
{
    return FindWindow::tr("Connect to %1 with the login of %2").arg(host, folder);
}

void FindWindow::setTree(std::shared_ptr<const NodeList> tree, std::shared_ptr<const NodeFinder> finder,
                         std::vector<int> quickConnectFolders)
{
    m_data = std::move(tree);
    m_finder = std::move(finder);
    m_folders = std::move(quickConnectFolders);
    m_favourite.assign(m_data ? m_data->size() : 0, false);
    refresh();
}

void FindWindow::setFavourites(std::vector<int> nodes)
{
    m_favourite.assign(m_data ? m_data->size() : 0, false);
    for (int node : nodes) {
        if (node >= 0 && static_cast<std::size_t>(node) < m_favourite.size())
            m_favourite[static_cast<std::size_t>(node)] = true;
    }
    const int row = m_list->currentRow();
    refresh();
    if (row >= 0 && row < m_list->count())
        m_list->setCurrentRow(row);
}

void FindWindow::popUp()
{
    if (!isVisible()) {
        // Centred on the screen of the mouse, where the hotkey was pressed.
        if (QScreen *screen = QGuiApplication::screenAt(QCursor::pos()))
            move(screen->availableGeometry().center() - rect().center());
    }
    show();
    raise();
    activateWindow();
    m_text->setFocus();
    m_text->selectAll();
}

QString FindWindow::countText() const
{
    return m_count->text();
}

void FindWindow::refresh()
{
    m_list->clear();
    const bool haveTree = m_data && m_finder;
    const std::string text = toWindows1252(m_text->text());
    std::size_t found = 0;
    if (haveTree) {
        const NodeFinder::Result result = m_finder->find(text, kListLimit);
        found = result.total;
        for (const FindHit &hit : result.hits) {
            const NodeRecord &node = (*m_data)[static_cast<std::size_t>(hit.node)];
            const bool favourite = static_cast<std::size_t>(hit.node) < m_favourite.size()
                && m_favourite[static_cast<std::size_t>(hit.node)];
            const QString path = fromWindows1252(nodePath(*m_data, hit.node));
            auto *item = new QListWidgetItem(
                (favourite ? QStringLiteral("\u2605 ") : QString()) + fromWindows1252(node.name)
                    + QStringLiteral("    ") + path,
                m_list);
            item->setData(NodeRole, hit.node);
            item->setData(FolderRole, -1);
            item->setToolTip(path);
        }
        m_count->setText(found == 0 ? tr("No connection found")
                                    : tr("%1 of %2").arg(result.hits.size()).arg(found));
    } else {
        m_count->setText(tr("No tree loaded"));
    }
    // Quick connect: the text is a host, and nothing matched or Alt+Enter asked.
    const std::string host = toWindows1252(m_text->text().trimmed());
    int quickRows = 0;
    if (haveTree && (found == 0 || m_offerQuickConnect) && isQuickConnectHost(host)) {
        for (int folder : m_folders) {
            const QString name = fromWindows1252((*m_data)[static_cast<std::size_t>(folder)].name);
            auto *item = new QListWidgetItem(quickConnectCaption(fromWindows1252(host), name), m_list);
            item->setData(NodeRole, -1);
            item->setData(FolderRole, folder);
            item->setToolTip(fromWindows1252(nodePath(*m_data, folder)));
            ++quickRows;
        }
    }
    // After Alt+Enter the first offer is chosen, else the best node.
    if (m_list->count() > 0)
        m_list->setCurrentRow(m_offerQuickConnect && quickRows > 0 ? m_list->count() - quickRows : 0);
}

void FindWindow::moveCurrent(int by)
{
    if (m_list->count() == 0)
        return;
    const int row = std::clamp(m_list->currentRow() + by, 0, m_list->count() - 1);
    m_list->setCurrentRow(row);
}

void FindWindow::activate(QListWidgetItem *item)
{
    if (!item)
        return;
    const int node = item->data(NodeRole).toInt();
    const int folder = item->data(FolderRole).toInt();
    const QString host = m_text->text().trimmed();
    // The run may ask a question first; this window must not stand in front of it.
    hide();
    if (node >= 0)
        emit runRequested(node);
    else if (folder >= 0)
        emit quickConnectRequested(folder, host);
}

bool FindWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != m_text || event->type() != QEvent::KeyPress)
        return QWidget::eventFilter(watched, event);
    auto *key = static_cast<QKeyEvent *>(event);
    const Qt::KeyboardModifiers mods = key->modifiers() & ~Qt::KeypadModifier;
    switch (key->key()) {
    case Qt::Key_Up:
        moveCurrent(-1);
        return true;
    case Qt::Key_Down:
        moveCurrent(1);
        return true;
    case Qt::Key_PageUp:
        moveCurrent(-10);
        return true;
    case Qt::Key_PageDown:
        moveCurrent(10);
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (mods == Qt::AltModifier) {
            m_offerQuickConnect = true;
            refresh();
        } else {
            activate(m_list->currentItem());
        }
        return true;
    case Qt::Key_Escape:
        hide();
        return true;
    case Qt::Key_D:
        if (mods == Qt::ControlModifier) {
            if (QListWidgetItem *item = m_list->currentItem(); item && item->data(NodeRole).toInt() >= 0)
                emit favouriteToggled(item->data(NodeRole).toInt());
            return true;
        }
        break;
    default:
        break;
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace vantor
