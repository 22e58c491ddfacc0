// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QRect>
#include <QObject>
#include <QString>

class QMenu;
class QSystemTrayIcon;

namespace vantor {

// The tray launcher's icon in the notification area, with its balloons and
// its right-click menu. The launcher talks to it only through this, so that
// tests drive the launcher without a tray.
class TrayIconView : public QObject
{
    Q_OBJECT
public:
    enum class Picture { Normal, Busy };
    enum class Activation { Click, DoubleClick, Context, Other };

    using QObject::QObject;
    ~TrayIconView() override = default;

    virtual void show() = 0;
    virtual void hide() = 0;
    virtual void setPicture(Picture picture) = 0;
    virtual void setToolTip(const QString &text) = 0;
    // The menu a right-click opens.
    virtual void setContextMenu(QMenu *menu) = 0;
    // A balloon with the information icon, closing itself after msecs.
    virtual void showMessage(const QString &title, const QString &text, int msecs) = 0;
    // Takes the current balloon away, where the tray allows it.
    virtual void hideMessage() = 0;
    // Where the icon is on the screen; empty where the tray does not say.
    virtual QRect geometry() const { return {}; }

signals:
    void activated(vantor::TrayIconView::Activation reason);
    void messageClicked();
};

// QSystemTrayIcon with the suite's normal and busy pictures.
class QtTrayIconView : public TrayIconView
{
    Q_OBJECT
public:
    explicit QtTrayIconView(QObject *parent = nullptr);
    ~QtTrayIconView() override;

    void show() override;
    void hide() override;
    void setPicture(Picture picture) override;
    void setToolTip(const QString &text) override;
    void setContextMenu(QMenu *menu) override;
    void showMessage(const QString &title, const QString &text, int msecs) override;
    void hideMessage() override;
    QRect geometry() const override;

private:
    QSystemTrayIcon *m_icon;
    Picture m_picture = Picture::Normal;
};

} // namespace vantor
