// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFont>
#include <QWidget>

#include <cstdint>
#include <optional>

class QAction;
class QGroupBox;
class QMenu;
class QPlainTextEdit;
class QPushButton;
class QStatusBar;

namespace vantor {

class MessageBus;
class NetworkAdapters;

// Vantori's window: the ten detail lines of one network adapter in a
// read-only text without caret, a "Close" button centred in the status bar.
// It keeps no settings and writes nothing.
class AdapterDetailsWindow : public QWidget
{
    Q_OBJECT
public:
    static constexpr const char *kCaption = QT_TRANSLATE_NOOP("AdapterDetailsWindow", "Vantor: Network Adapter Details");
    static constexpr int kClientWidth = 443;
    static constexpr int kClientHeight = 291;
    // The smallest window is 451 by 290 with its frame; Qt's minimum is
    // that of the client area, without the frame's 4-pixel borders and
    // 30-pixel caption.
    static constexpr int kMinimumWidth = 451 - 2 * 4;
    static constexpr int kMinimumHeight = 290 - 30 - 2 * 4;

    // font: the system's icon-title font (the default GUI font when that
    // cannot be read).
    AdapterDetailsWindow(NetworkAdapters &adapters, const QFont &font, QWidget *parent = nullptr);

    // Shows the adapter with this index: its lines (several adapters with the
    // index each add theirs; none: an empty text), or the error line when the
    // system cannot report adapters.
    void showAdapter(std::int32_t index);
    // The command line's index argument: a number shows that adapter,
    // anything else the error line.
    void showAdapterArgument(const QString &argument);

    // Listens for the user's "VantorIPMessage" (show that adapter, come to
    // the front) on the bus; the bus drops the program's own broadcasts.
    void listen(MessageBus &bus);

    QString text() const;
    QPlainTextEdit *memo() const { return m_memo; }
    QPushButton *closeButton() const { return m_close; }
    QStatusBar *statusBar() const { return m_statusBar; }
    QMenu *contextMenu() const { return m_menu; }
    QAction *copyAction() const { return m_copy; }
    QAction *selectAllAction() const { return m_selectAll; }

    // Enables "Copy" while text is selected and "Select All" unless all of it is.
    void updateContextActions();
    // Centres "Close" in the status bar, both ways.
    void layoutCloseButton();

signals:
    // An adapter was shown (index), or the error line (std::nullopt is not a
    // signal type: -1 stands for it). For traces and tests.
    void adapterShown(qint64 index);
    // The window was asked to the front by another start.
    void broughtToFront();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void setLines(const QStringList &lines);
    void hideCaret();

    NetworkAdapters &m_adapters;
    QGroupBox *m_group = nullptr;
    QPlainTextEdit *m_memo = nullptr;
    QStatusBar *m_statusBar = nullptr;
    QPushButton *m_close = nullptr;
    QMenu *m_menu = nullptr;
    QAction *m_copy = nullptr;
    QAction *m_selectAll = nullptr;
    QString m_ipMessage;
};

} // namespace vantor
