// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/Settings.h"
#include "core/UpdateProtocol.h"
#include "platform/ProcessFinder.h"

#include <QRect>
#include <QSize>
#include <QString>
#include <QWidget>

#include <array>
#include <functional>
#include <string>

class QAction;
class QGroupBox;
class QLabel;
class QMenu;
class QPlainTextEdit;
class QPushButton;

namespace vantor {

class DialogService;
class EndOfSupportMarker;
class FileVersionReader;
class LinkLabel;
class MessageBus;
class ProcessFinder;
class ProgramLauncher;
class SettingsStore;
class SystemInfo;

inline constexpr const char *kVersionWindowCaption = QT_TRANSLATE_NOOP("VersionDetailsWindow", "Vantor:  Version Details");
inline constexpr const char *kVersionAppTitle = "Vantor: Version Details ";
inline constexpr const char *kMemoStartText =
    QT_TRANSLATE_NOOP("VersionDetailsWindow", "Click on \"Show details\" links to read about the latest changes.");
inline constexpr const char *kWarningText = QT_TRANSLATE_NOOP("VersionDetailsWindow",
    "You are using old version of Vantor that has reached the end of development and support.");
inline constexpr const char *kWarningLinkText =
    QT_TRANSLATE_NOOP("VersionDetailsWindow", "Click here to learn about the latest editions of Vantor");

// "Refresh" 8 pixels left of the status bar's centre, "Close" 8 pixels right
// of it, both centred vertically.
struct StatusButtons {
    QRect refresh;
    QRect close;

    bool operator==(const StatusButtons &) const = default;
};
StatusButtons statusButtonsLayout(QSize bar, QSize refresh, QSize close);

// Installed version text of a file version; "Unknown" for a missing file, a
// file without version or the text "0".
std::string installedVersionLabel(std::uint16_t major, std::uint16_t minor, std::uint16_t release,
                                  std::uint16_t build);

// What the version window uses from outside.
struct VersionDetailsServices {
    SettingsStore &settings;
    SettingsEnvironment settingsEnvironment;
    FileVersionReader &versions;
    EndOfSupportMarker *marker = nullptr;
    ProcessFinder &processes;
    SystemInfo &system;
    ProgramLauncher &launcher;
    MessageBus &bus;
    DialogService &dialogs;
};

// Vantorv's window: the installed and the latest published versions of Tera
// Term, Vantor and Penwright, their change logs and the links that start a
// download. The latest versions come from the stored update answer
// ("VersionInfo"); the tray launcher is asked for a fresh one.
class VersionDetailsWindow : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kMinimumHeight = 419;
    static constexpr int kStartWidth = 539;
    // Lines of the change log that always show.
    static constexpr int kMemoMinimumLines = 5;

    explicit VersionDetailsWindow(const VersionDetailsServices &services, QWidget *parent = nullptr);

    // Everything of the start after the window exists: warning panel,
    // installed versions, the stored answer.
    void load();

    // The view, for tests and the program.
    const Products &products() const { return m_products; }
    QString memoText() const;
    bool isWarningShown() const;
    QLabel *label(const char *objectName) const;
    LinkLabel *link(const char *objectName) const;
    QMenu *memoMenu() const { return m_memoMenu; }
    void updateMemoMenu();

public slots:
    void showDetails(int product);
    void install(int product);
    void openEditions();
    void refresh();
    // The tray launcher's version message (1 or 2 reload, 0 or 1 front).
    void onVersionMessage(qint64 argument);
    // "VersionInfo" read again, with the marker.
    void reload();

protected:
    void resizeEvent(QResizeEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void applyVersionInfo(const std::string &text);
    void setWarningShown(bool shown);
    void layoutStatusButtons();
    bool waitForProcess(const char *exe, NameMatch, const QString &otherUserText, const QString &closeText);
    std::string siteAddress() const;

    VersionDetailsServices m_services;
    VersionWindowSettings m_settings;
    Products m_products;
    std::string m_lastShown;
    bool m_lastShownSet = false;

    QGroupBox *m_latestGroup = nullptr;
    QWidget *m_warningPanel = nullptr;
    std::array<QLabel *, kProductCount> m_installed{};
    std::array<QLabel *, kProductCount> m_latest{};
    std::array<LinkLabel *, kProductCount> m_showDetails{};
    std::array<LinkLabel *, kProductCount> m_install{};
    LinkLabel *m_warningLink = nullptr;
    QPlainTextEdit *m_memo = nullptr;
    QMenu *m_memoMenu = nullptr;
    QAction *m_copy = nullptr;
    QAction *m_selectAll = nullptr;
    QWidget *m_statusBar = nullptr;
    QPushButton *m_refresh = nullptr;
    QPushButton *m_close = nullptr;
};

} // namespace vantor
