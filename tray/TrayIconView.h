// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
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

private:
    QSystemTrayIcon *m_icon;
    Picture m_picture = Picture::Normal;
};

// Records what the launcher shows; tests emit activated() and
// messageClicked() themselves.
class FakeTrayIconView : public TrayIconView
{
    Q_OBJECT
public:
    struct Balloon {
        QString title;
        QString text;
        int msecs = 0;
    };

    using TrayIconView::TrayIconView;

    void show() override { m_visible = true; }
    void hide() override { m_visible = false; }
    void setPicture(Picture picture) override { m_pictures.append(picture); }
    void setToolTip(const QString &text) override { m_toolTip = text; }
    void setContextMenu(QMenu *menu) override { m_menu = menu; }
    // As QSystemTrayIcon does, a balloon given while the icon is hidden is dropped.
    void showMessage(const QString &title, const QString &text, int msecs) override
    {
        if (!m_visible) {
            ++m_dropped;
            return;
        }
        m_balloons.append({title, text, msecs});
        m_balloonShown = true;
    }
    void hideMessage() override { m_balloonShown = false; }

    bool isVisible() const { return m_visible; }
    bool balloonShown() const { return m_balloonShown; }
    int droppedBalloons() const { return m_dropped; }
    const QList<Balloon> &balloons() const { return m_balloons; }
    void clearBalloons() { m_balloons.clear(); }
    // Every picture set, in order.
    const QList<Picture> &pictures() const { return m_pictures; }
    QString toolTip() const { return m_toolTip; }
    QMenu *contextMenu() const { return m_menu; }

private:
    bool m_visible = false;
    bool m_balloonShown = false;
    int m_dropped = 0;
    QList<Balloon> m_balloons;
    QList<Picture> m_pictures;
    QString m_toolTip;
    QMenu *m_menu = nullptr;
};

} // namespace vantor
