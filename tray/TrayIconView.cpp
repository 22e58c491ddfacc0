// SPDX-License-Identifier: GPL-3.0-or-later
#include "tray/TrayIconView.h"

#include "gui/SuiteIcons.h"

#include <QMenu>
#include <QSystemTrayIcon>

namespace vantor {

namespace {
TrayIconView::Activation activationOf(QSystemTrayIcon::ActivationReason reason)
{
    switch (reason) {
    case QSystemTrayIcon::Trigger: return TrayIconView::Activation::Click;
    case QSystemTrayIcon::DoubleClick: return TrayIconView::Activation::DoubleClick;
    case QSystemTrayIcon::Context: return TrayIconView::Activation::Context;
    default: return TrayIconView::Activation::Other;
    }
}
} // namespace

QtTrayIconView::QtTrayIconView(QObject *parent)
    : TrayIconView(parent)
    , m_icon(new QSystemTrayIcon(SuiteIcons::icon(SuiteIcons::TrayNormal), this))
{
    connect(m_icon, &QSystemTrayIcon::activated, this,
            [this](QSystemTrayIcon::ActivationReason reason) { emit activated(activationOf(reason)); });
    connect(m_icon, &QSystemTrayIcon::messageClicked, this, &TrayIconView::messageClicked);
}

QtTrayIconView::~QtTrayIconView() = default;

void QtTrayIconView::show()
{
    m_icon->show();
}

void QtTrayIconView::hide()
{
    m_icon->hide();
}

void QtTrayIconView::setPicture(Picture picture)
{
    if (picture == m_picture)
        return;
    m_picture = picture;
    m_icon->setIcon(SuiteIcons::icon(picture == Picture::Busy ? SuiteIcons::TrayBusy : SuiteIcons::TrayNormal));
}

void QtTrayIconView::setToolTip(const QString &text)
{
    m_icon->setToolTip(text);
}

void QtTrayIconView::setContextMenu(QMenu *menu)
{
    m_icon->setContextMenu(menu);
}

void QtTrayIconView::showMessage(const QString &title, const QString &text, int msecs)
{
    m_icon->showMessage(title, text, QSystemTrayIcon::Information, msecs);
}

void QtTrayIconView::hideMessage()
{
    // Balloons here close themselves after their time-out, which is shorter
    // than the launcher's own; the tray offers no call that withdraws a
    // desktop notification early, and an empty message would show as one.
}

} // namespace vantor

namespace vantor {

QRect QtTrayIconView::geometry() const
{
    return m_icon->geometry();
}

} // namespace vantor
