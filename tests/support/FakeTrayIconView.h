// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "tray/TrayIconView.h"

#include <QList>
#include <QString>

// Stands in for the tray icon by turning each call of the view interface into state that a test
// reads back. Visibility decides what happens to a balloon: after show() it is recorded, before
// show() or after hide() it only raises the dropped count.
class QMenu;

namespace vantor {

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
    // Repeats are kept too, so setting the same picture twice gives two entries.
    void setPicture(Picture picture) override { m_pictures.append(picture); }
    void setToolTip(const QString &text) override { m_toolTip = text; }
    // Keeps only the pointer and takes no ownership.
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
    // Empties the record alone; the dropped count and balloonShown() keep their values.
    void clearBalloons() { m_balloons.clear(); }
    // Every picture set, in order.
    const QList<Picture> &pictures() const { return m_pictures; }
    QString toolTip() const { return m_toolTip; }
    QMenu *contextMenu() const { return m_menu; }

private:
    bool m_visible = false;
    // Set by a recorded balloon and cleared by hideMessage() only.
    bool m_balloonShown = false;
    int m_dropped = 0;
    QList<Balloon> m_balloons;
    QList<Picture> m_pictures;
    QString m_toolTip;
    QMenu *m_menu = nullptr;
};

} // namespace vantor
