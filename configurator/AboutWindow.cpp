// SPDX-License-Identifier: GPL-3.0-or-later
#include "configurator/AboutWindow.h"
#include "platform/IconTitleFont.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QFont>
#include <QFontDatabase>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>
#include <QTabWidget>
#include <QVBoxLayout>

namespace vantor {

// Builds the dialog that shows the program's version, licence and history, and supplies the
// version and build texts printed in it. The caller passes in an OwnVersion, which versionLine()
// turns into text, while the build line comes from the date the compiler puts in. The constructor
// lays out three tabs, whose order has to match kAboutTab, kLicenseTab and kHistoryTab. Clicks on
// the links made by link() end in activateLink(), which either turns to the licence tab or hands
// the address to the callback in m_links.
OwnVersion ownVersionOf(const QString &programFile)
{
    const FileVersion read = readFileVersion(programFile);
    // A default FileVersion counts as no version at all and becomes 99999, 99999, 0, 0. As the
    // release is then 0, versionLine() shows it as "Version 99999.99999  (Beta)".
    if (read == FileVersion{})
        return OwnVersion{99999, 99999, 0, 0};
    return OwnVersion{read.major, read.minor, read.release, read.build};
}

// Needs the application object to exist already, since Qt derives the path of the running program
// from it.
OwnVersion ownVersion() { return ownVersionOf(QCoreApplication::applicationFilePath()); }

QString versionLine(const OwnVersion &v)
{
    QString line = QCoreApplication::translate("AboutWindow", "Version %1.%2").arg(v.major).arg(v.minor);
    // The release number alone decides between the two endings: 2, 0, 1 gives "Version 2.0
    // (Release 1)" and 2, 0, 0 gives "Version 2.0  (Beta)". The build number is not shown.
    if (v.release != 0)
        line += QCoreApplication::translate("AboutWindow", "  (Release %1)").arg(v.release);
    else
        line += QCoreApplication::translate("AboutWindow", "  (Beta)");
    return line;
}

QString buildDateText(const char *compilerDate)
{
    // "Mmm dd yyyy", the day padded with a blank.
    const QString text = QString::fromLatin1(compilerDate).simplified();
    // simplified() has folded the padding blank, so "Dec  5 2026" splits into Dec, 5 and 2026 and
    // comes out as "5-Dec-2026". Without that step the two blanks would yield a fourth, empty
    // part.
    const QStringList parts = text.split(QLatin1Char(' '));
    // Text of another shape is returned with its blanks tidied but otherwise as it came, so the
    // parts below are read only when all three exist.
    if (parts.size() != 3)
        return text;
    return parts.at(1) + QLatin1Char('-') + parts.at(0) + QLatin1Char('-') + parts.at(2);
}

// The default argument __DATE__ is expanded in the source file being compiled, so the line gives
// the day this file was last compiled, which an incremental build may leave older than the rest of
// the program.
QString buildLine() { return QCoreApplication::translate("AboutWindow", "Build: %1").arg(buildDateText()); }

// The closing semicolon is needed: link() appends "text-decoration" directly after this string
// within the same style attribute.
QString AboutWindow::linkStyle() { return QStringLiteral("color:#384A88;"); }

QString AboutWindow::licenseAgreement()
{
    // The literals join into one string, and that whole string is the translation key. Changing a
    // single character detaches existing translations, and the English text is shown until they
    // are updated. The text goes into a plain text box, so the angle brackets appear as typed.
    return tr(
        "Vantor - organise, edit and launch Tera Term macros\n"
        "Copyright (C) the Vantor developers\n"
        "\n"
        "Vantor is free software: you can redistribute it and/or modify it under the terms of the GNU "
        "General Public License as published by the Free Software Foundation, either version 3 of the "
        "License, or (at your option) any later version (GPL-3.0-or-later).\n"
        "\n"
        "Vantor is distributed in the hope that it will be useful, but WITHOUT ANY WARRANTY; without even "
        "the implied warranty of MERCHANTABILITY or FITNESS FOR A PARTICULAR PURPOSE. See the GNU General "
        "Public License for more details.\n"
        "\n"
        "You should have received a copy of the GNU General Public License along with Vantor. If not, see "
        "<https://www.gnu.org/licenses/>.\n"
        "\n"
        "What this means for you, in short:\n"
        "\n"
        "1. You may run the programs of the suite for any purpose, at home, at work and on as many "
        "computers as you like, free of charge.\n"
        "\n"
        "2. You may study how the suite works and change it. Its source code is available to everyone "
        "who receives the programs.\n"
        "\n"
        "3. You may give copies to others, changed or unchanged, free of charge or for a fee, provided "
        "that you pass on the same freedoms: the recipients get the source code and the same licence.\n"
        "\n"
        "4. The suite starts Tera Term, a separate program with its own licence. The macros, tree files "
        "and settings you create with Vantor are your own work; the licence of the suite does not extend "
        "to them.\n"
        "\n"
        "5. The suite comes with no warranty. Keep copies of your tree files: they hold the macros of your "
        "connections, and a backup costs less than rebuilding them.\n");
}

QString AboutWindow::developmentHistory()
{
    // One translation key as a whole, like the licence text: a new entry means the complete
    // history has to be translated again.
    return tr(
        "Development history (most recent first)\n"
        "\n"
        "Version 2.0\n"
        "- Printing of macros with file and node headers, optionally with the macros of the parent "
        "nodes; a print preview with page buttons and zoom.\n"
        "- Search and replace in the macro editor, with history, options and a confirmation beside each "
        "occurrence.\n"
        "- Information about the open tree file: sizes, counts of macros, snippets, orphans, schedules, "
        "separators and popups.\n"
        "- HTML help pages for every window of the suite.\n"
        "\n"
        "Preview releases\n"
        "- The configuration utility: connection tree with multi-selection, drag and drop, undo, "
        "import and export of connections and macros, macro templates, backup and restore of Tera "
        "Term's configuration, the settings window.\n"
        "- The macro editor: TTL syntax colouring, completion, keyword help and the value of Vantor key "
        "words on Ctrl+click.\n"
        "- The tray launcher: a menu that mirrors the tree, scheduled runs, a global hotkey, the hint "
        "window with computer name, addresses and uptime, IP lease commands and update checks.\n"
        "- The connection wizard for Telnet, SSH and serial connections.\n"
        "- The adapter details and version details windows.\n"
        "\n"
        "First steps\n"
        "- The tree file format with inherited macros, orphans, snippets, popups, colours and schedules, "
        "and macro assembly with variables.\n");
}

QString AboutWindow::credits()
{
    return tr(
        "Vantor is built with Qt, QScintilla and OpenSSL. Thanks to the authors of Tera Term and of its "
        "macro language, and to everyone who reported problems and suggested improvements.");
}

// Makes a label holding one HTML link that is underlined only while the pointer is over it. The
// label starts as a child of the dialog; adding it to a layout of the About tab moves it to that
// page.
QLabel *AboutWindow::link(const QString &text, const QString &target)
{
    auto *label = new QLabel(this);
    // Rebuilds the whole HTML for each hover change. The lambda holds copies of text and target
    // because it outlives this call inside the hover connection. All four values go into a single
    // arg() call, so a "%20" inside an address is not taken for a place marker. Escaping keeps
    // characters such as & and quotes from breaking the markup.
    const auto show = [label, text, target](bool underline) {
        label->setText(QStringLiteral("<a href=\"%1\" style=\"%2text-decoration:%3;\">%4</a>")
                           .arg(target.toHtmlEscaped(), linkStyle(),
                                underline ? QStringLiteral("underline") : QStringLiteral("none"),
                                text.toHtmlEscaped()));
    };
    show(false);
    label->setTextFormat(Qt::RichText);
    label->setCursor(Qt::PointingHandCursor);
    label->setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
    // Qt sends the link's address when the pointer enters it and an empty string when it leaves,
    // so emptiness is what switches the underline off.
    connect(label, &QLabel::linkHovered, label, [show](const QString &hovered) { show(!hovered.isEmpty()); });
    connect(label, &QLabel::linkActivated, this, &AboutWindow::activateLink);
    return label;
}

void AboutWindow::activateLink(const QString &target)
{
    // "#license" is a target internal to this window; it is handled here and does not reach the
    // open callback.
    if (target == QLatin1String("#license")) {
        m_tabs->setCurrentIndex(kLicenseTab);
        return;
    }
    // The callback is optional, and calling an empty std::function would throw. Without one, a
    // click on a web link does nothing.
    if (m_links.open && !target.isEmpty())
        m_links.open(target);
}

// The body must read m_links, not links, which has been moved from by the time it runs.
AboutWindow::AboutWindow(AboutLinks links, const OwnVersion &version, QWidget *parent)
    : QDialog(parent)
    , m_links(std::move(links))
{
    setObjectName(QStringLiteral("AboutForm"));
    setWindowTitle(tr("About Vantor"));
    // Set on the dialog so that the child widgets inherit it.
    setFont(iconTitleFont());
    auto *layout = new QVBoxLayout(this);
    m_tabs = new QTabWidget(this);
    layout->addWidget(m_tabs);

    auto *about = new QWidget(m_tabs);
    auto *aboutLayout = new QVBoxLayout(about);
    aboutLayout->setSpacing(10);
    auto *head = new QHBoxLayout;
    auto *icon = new QLabel(about);
    // Falls back to the style's computer icon when the application has set no window icon, so the
    // picture is not left blank.
    const QIcon programIcon = QApplication::windowIcon().isNull()
        ? style()->standardIcon(QStyle::SP_ComputerIcon)
        : QApplication::windowIcon();
    icon->setPixmap(programIcon.pixmap(48, 48));
    head->addWidget(icon, 0, Qt::AlignTop);
    auto *names = new QVBoxLayout;
    auto *product = new QLabel(QStringLiteral("Vantor"), about);
    // Starting from the label's own font changes the weight alone; family and size stay as
    // inherited.
    QFont bold = product->font();
    bold.setBold(true);
    product->setFont(bold);
    names->addWidget(product);
    m_version = new QLabel(versionLine(version), about);
    names->addWidget(m_version);
    m_build = new QLabel(buildLine(), about);
    names->addWidget(m_build);
    head->addLayout(names, 1);
    aboutLayout->addLayout(head);
    auto *linkGrid = new QGridLayout;
    linkGrid->addWidget(new QLabel(tr("Vantor web page:"), about), 0, 0);
    // The address serves both as the visible text and as the target. The licence row below
    // differs: its text is translated and its target is the internal "#license".
    linkGrid->addWidget(link(m_links.webPage, m_links.webPage), 0, 1, Qt::AlignRight);
    linkGrid->addWidget(new QLabel(tr("Support forum:"), about), 1, 0);
    linkGrid->addWidget(link(m_links.supportForum, m_links.supportForum), 1, 1, Qt::AlignRight);
    linkGrid->addWidget(new QLabel(tr("Terms of use:"), about), 2, 0);
    linkGrid->addWidget(link(tr("Freeware License Agreement"), QStringLiteral("#license")), 2, 1,
                        Qt::AlignRight);
    aboutLayout->addLayout(linkGrid);
    // Appends a line at the current end of the page's layout, so the place of each call among the
    // addWidget() calls decides where the line appears.
    const auto separator = [&] {
        auto *line = new QFrame(about);
        line->setFrameShape(QFrame::HLine);
        line->setFrameShadow(QFrame::Sunken);
        aboutLayout->addWidget(line);
    };
    separator();
    auto *creditText = new QLabel(credits(), about);
    creditText->setWordWrap(true);
    aboutLayout->addWidget(creditText);
    separator();
    auto *sources = new QLabel(
        tr("The help pages are part of the suite (GPL-3.0-or-later). The pictures are the icons of "
           "the desktop theme in use."),
        about);
    sources->setWordWrap(true);
    aboutLayout->addWidget(sources);
    // Takes up spare height, which keeps the content together at the top when the window is
    // enlarged.
    aboutLayout->addStretch(1);
    m_tabs->addTab(about, tr("About"));

    const auto textBox = [this](const QString &text) {
        auto *box = new QPlainTextEdit(m_tabs);
        box->setReadOnly(true);
        box->setPlainText(text);
        // With the bar permanently there, the width available for wrapping does not depend on the
        // length of the text.
        box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        box->setLineWrapMode(QPlainTextEdit::WidgetWidth);
        return box;
    };
    m_license = textBox(licenseAgreement());
    // Must be the second tab added, because activateLink() finds it by the index kLicenseTab,
    // which is 1.
    m_tabs->addTab(m_license, tr("Freeware License"));
    m_history = textBox(developmentHistory());
    m_tabs->addTab(m_history, tr("What's New"));
    m_tabs->setCurrentIndex(kAboutTab);

    auto *buttons = new QDialogButtonBox(this);
    buttons->setCenterButtons(true);
    QPushButton *close = buttons->addButton(tr("Close"), QDialogButtonBox::AcceptRole);
    // Makes Enter close the window.
    close->setDefault(true);
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
    layout->addWidget(buttons);
    resize(460, 420);
}

} // namespace vantor
