// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/FileVersion.h"

#include <QDialog>
#include <QString>

#include <functional>

class QLabel;
class QPlainTextEdit;
class QTabWidget;

namespace vantor {

// A program's own version numbers.
struct OwnVersion {
    int major = 0;
    int minor = 0;
    int release = 0;
    int build = 0;

    bool operator==(const OwnVersion &) const = default;
};

// The running program's version: major, minor, release, build of its
// version note; 99999, 99999, 0, 0 when it carries none or it cannot be read.
OwnVersion ownVersion();
OwnVersion ownVersionOf(const QString &programFile);
// "Version " + major + "." + minor, then "  (Release " + release + ")", or
// "  (Beta)" when the release is 0.
QString versionLine(const OwnVersion &version);
// The date of this build as "15-Dec-2026" (day, English month, year), from
// the compiler's date text ("Dec 15 2026").
QString buildDateText(const char *compilerDate = __DATE__);
// "Build: " + the build date of this program.
QString buildLine();

// The links of the About window.
struct AboutLinks {
    QString webPage;
    QString supportForum;
    // Opens a web address; the About window calls it for its links.
    std::function<void(const QString &)> open;
};

// "About Vantor": the product and its version, its licence and its history.
class AboutWindow : public QDialog
{
    Q_OBJECT
public:
    static constexpr int kAboutTab = 0;
    static constexpr int kLicenseTab = 1;
    static constexpr int kHistoryTab = 2;

    AboutWindow(AboutLinks links, const OwnVersion &version, QWidget *parent = nullptr);

    QTabWidget *tabs() const { return m_tabs; }
    QLabel *versionLabel() const { return m_version; }
    QLabel *buildLabel() const { return m_build; }
    QPlainTextEdit *licenseText() const { return m_license; }
    QPlainTextEdit *historyText() const { return m_history; }
    // A link was activated (its address, or "#license" for the licence tab).
    void activateLink(const QString &link);

    static QString licenseAgreement();
    static QString developmentHistory();
    static QString credits();

    // The colour links are drawn in: RGB(56,74,136).
    static QString linkStyle();

private:
    QLabel *link(const QString &text, const QString &target);

    AboutLinks m_links;
    QTabWidget *m_tabs = nullptr;
    QLabel *m_version = nullptr;
    QLabel *m_build = nullptr;
    QPlainTextEdit *m_license = nullptr;
    QPlainTextEdit *m_history = nullptr;
};

} // namespace vantor
