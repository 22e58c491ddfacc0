// SPDX-License-Identifier: GPL-3.0-or-later
#include "configurator/InfoWindow.h"
#include "platform/IconTitleFont.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QVBoxLayout>

namespace vantor {

namespace {
// Shows figures about the open tree file in a dialog. The constructor builds two groups of rows
// and stores each value label in m_values under its caption, so the captions double as lookup
// keys. Showing or activating the window asks the gather function for a path and the tree's
// figures, turns the path into texts with fileFacts() and writes everything into the labels.
constexpr const char *kNoname = "Noname.VXF";
}

QString bytesText(long long count) { return InfoWindow::tr("%1 bytes").arg(count); }

FileFacts fileFacts(const QString &path)
{
    FileFacts facts;
    if (path.isEmpty()) {
        facts.name = QString::fromLatin1(kNoname);
        facts.location = InfoWindow::tr("Not saved yet");
        facts.size = bytesText(0);
        facts.updated = InfoWindow::tr("Never");
        return facts;
    }
    const QFileInfo info(path);
    facts.name = info.fileName();
    facts.location = QDir::toNativeSeparators(info.absolutePath());
    if (!facts.location.endsWith(QDir::separator()))
        facts.location += QDir::separator();
    facts.tooltip = facts.location;
    if (info.isFile()) {
        facts.size = bytesText(info.size());
        const QLocale locale = QLocale::system();
        const QDateTime modified = info.lastModified();
        facts.updated = locale.toString(modified.date(), QLocale::ShortFormat) + QLatin1Char(' ')
                      + locale.toString(modified.time(), QLocale::LongFormat);
    } else {
        // Moved or deleted since it was loaded.
        facts.size = bytesText(0);
        facts.updated = InfoWindow::tr("Never");
    }
    return facts;
}

// The labels are the keys of the values; the window shows them translated.
QStringList InfoWindow::fileLabels()
{
    return {QT_TR_NOOP("File Name:"), QT_TR_NOOP("File Location:"), QT_TR_NOOP("File Size:"),
            QT_TR_NOOP("File Last Updated:")};
}

QStringList InfoWindow::treeLabels()
{
    return {QT_TR_NOOP("Number of Tree Nodes:"),      QT_TR_NOOP("Number of Macro Scripts:"),
            QT_TR_NOOP("Average Macro Length:"),      QT_TR_NOOP("The Longest Macro Lengh:"),
            QT_TR_NOOP("The Shortest Macro Length:"), QT_TR_NOOP("Number of Scheduled Macros:"),
            QT_TR_NOOP("Number of Snippets:"),        QT_TR_NOOP("Number of Orphans:"),
            QT_TR_NOOP("Number of Separator Lines:"), QT_TR_NOOP("Number of Popup Messages:")};
}

InfoWindow::InfoWindow(std::function<std::pair<QString, TreeFigures>()> gather, QWidget *parent)
    : QDialog(parent)
    , m_gather(std::move(gather))
{
    setObjectName(QStringLiteral("InfoForm"));
    setWindowTitle(tr("Information"));
    setFont(iconTitleFont());
    auto *layout = new QVBoxLayout(this);
    const auto group = [&](const QString &title, const QStringList &labels) {
        auto *box = new QGroupBox(title, this);
        auto *form = new QFormLayout(box);
        for (const QString &label : labels) {
            auto *value = new QLabel(box);
            value->setTextFormat(Qt::PlainText); // file names are never markup
            value->setTextInteractionFlags(Qt::TextSelectableByMouse);
            form->addRow(tr(label.toLatin1().constData()), value);
            m_values.insert(label, value);
        }
        layout->addWidget(box);
    };
    group(tr(" File Info "), fileLabels());
    group(tr(" Tree Info "), treeLabels());
    auto *buttons = new QDialogButtonBox(this);
    buttons->setCenterButtons(true);
    QPushButton *close = buttons->addButton(tr("Close"), QDialogButtonBox::AcceptRole);
    close->setDefault(true);
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
    layout->addWidget(buttons);
}

// Show fills the window for its first display, WindowActivate when the user comes back after
// changing the tree. The event still goes to QDialog, which needs it for its own work.
bool InfoWindow::event(QEvent *event)
{
    if (event->type() == QEvent::WindowActivate || event->type() == QEvent::Show)
        fill();
    return QDialog::event(event);
}

void InfoWindow::fill()
{
    // Without a gather function the labels keep their present texts.
    if (!m_gather)
        return;
    const auto [path, figures] = m_gather();
    fill(path, figures);
}

void InfoWindow::fill(const QString &path, const TreeFigures &f)
{
    const FileFacts facts = fileFacts(path);
    m_values.value(QStringLiteral("File Name:"))->setText(facts.name);
    QLabel *location = m_values.value(QStringLiteral("File Location:"));
    // Long folders lose their middle; the tool tip has them whole.
    location->setText(QFontMetrics(location->font()).elidedText(facts.location, Qt::ElideMiddle, m_locationWidth));
    location->setToolTip(facts.tooltip);
    m_values.value(QStringLiteral("File Size:"))->setText(facts.size);
    m_values.value(QStringLiteral("File Last Updated:"))->setText(facts.updated);
    const QStringList labels = treeLabels();
    // Runs parallel to treeLabels(), ten entries each. The three -1 entries only hold the places
    // of the macro lengths: the loop passes over them, and the lines after it write them with "
    // bytes".
    const long long numbers[] = {f.nodes,     f.macroScripts, -1, -1, -1, f.scheduled,
                                 f.snippets,  f.orphans,      f.separators, f.popups};
    for (int i = 0; i < labels.size(); ++i) {
        if (numbers[i] >= 0)
            m_values.value(labels.at(i))->setText(QString::number(numbers[i]));
    }
    m_values.value(labels.at(2))->setText(bytesText(f.averageMacroLength));
    m_values.value(labels.at(3))->setText(bytesText(f.longestMacro));
    m_values.value(labels.at(4))->setText(bytesText(f.shortestMacro));
}

QString InfoWindow::value(const QString &label) const
{
    // An unknown label gives a null pointer from the hash and so an empty string.
    const QLabel *l = m_values.value(label);
    return l ? l->text() : QString();
}

QString InfoWindow::locationTooltip() const { return m_values.value(QStringLiteral("File Location:"))->toolTip(); }

} // namespace vantor
