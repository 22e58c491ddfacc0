// SPDX-License-Identifier: GPL-3.0-or-later
#include "configurator/settings/PathPage.h"

#include "configurator/ConfiguratorTexts.h"
#include "configurator/settings/SettingsLists.h"
#include "gui/DialogService.h"
#include "platform/LocalPath.h"

#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace vantor {

namespace {

struct PathTexts {
    QString group;
    QString label;
    const char *field;
    QString dialogTitle;
    const char *extension;
    QStringList filters;
};

PathTexts textsOf(PathPage::Kind kind)
{
    switch (kind) {
    case PathPage::Kind::Templates:
        return {PathPage::tr(" Macro templates file "),
                PathPage::tr("Full path and name of macro templates file"),
                "edtPath2Templates",
                PathPage::tr("Locate and select Macro Template files"),
                "tpl",
                {PathPage::tr("Macro Template files (*.tpl)"), PathPage::tr("All files (*)")}};
    case PathPage::Kind::TeraTerm:
        return {PathPage::tr(" Tera Term installation Path  "),
                PathPage::tr("Full path to ttermpro.exe"),
                "edtPath2TeraTerm",
                PathPage::tr("Locate and select ttermpro.exe file"),
                "exe",
                {PathPage::tr("Tera Term executable (ttermpro.exe)"), PathPage::tr("Executable files (*.exe)"),
                 PathPage::tr("All files (*)")}};
    case PathPage::Kind::Penwright:
        break;
    }
    return {PathPage::tr(" Penwright installation Path  "),
            PathPage::tr("Full path to Penwright.exe"),
            "edtPath2Penwright",
            PathPage::tr("Locate and select Penwright.exe file"),
            "exe",
            {PathPage::tr("Penwright executable (Penwright.exe)"), PathPage::tr("Executable files (*.exe)"),
             PathPage::tr("All files (*)")}};
}

// A folder does not count as a file, while a symbolic link that leads to a file does.
bool isFile(const QString &path) { return !path.isEmpty() && QFileInfo(path).isFile(); }

} // namespace

PathPage::PathPage(Kind kind, const SettingsPageContext &context, QWidget *parent)
    : SettingsPage(context, parent)
    , m_kind(kind)
{
    const PathTexts texts = textsOf(kind);
    auto *layout = new QVBoxLayout(this);
    if (kind == Kind::Penwright) {
        m_notInstalled = new QCheckBox(tr("Penwright is not installed on this PC"), this);
        m_notInstalled->setObjectName(QStringLiteral("cbNoChecks4Penwright"));
        layout->addWidget(m_notInstalled);
        notifyOn(m_notInstalled, &QCheckBox::clicked);
        connect(m_notInstalled, &QCheckBox::toggled, this, [this] {
            updateEnablings();
            updateMarker();
        });
    }
    auto *group = new QGroupBox(texts.group, this);
    auto *grid = new QGridLayout(group);
    m_pathLabel = new QLabel(texts.label, group);
    m_invalid = new QLabel(tr("(invalid)"), group);
    m_invalid->setStyleSheet(QStringLiteral("color: red"));
    m_path = new QLineEdit(group);
    m_path->setObjectName(QString::fromLatin1(texts.field));
    m_browse = new QPushButton(tr("Browse..."), group);
    grid->addWidget(m_pathLabel, 0, 0);
    grid->addWidget(m_invalid, 0, 1, Qt::AlignRight);
    grid->addWidget(m_path, 1, 0, 1, 2);
    grid->addWidget(m_browse, 1, 2);
    layout->addWidget(group);
    layout->addStretch();

    connect(m_path, &QLineEdit::textChanged, this, &PathPage::updateMarker);
    notifyOn(m_path, &QLineEdit::textEdited);
    connect(m_browse, &QPushButton::clicked, this, &PathPage::browse);
    updateMarker();
}

void PathPage::load(const Settings &settings)
{
    switch (m_kind) {
    case Kind::Templates: m_path->setText(fromFilePath(settings.TemplateFile)); break;
    case Kind::TeraTerm: m_path->setText(fromFilePath(settings.Path2TeraTerm)); break;
    case Kind::Penwright:
        m_notInstalled->setChecked(settings.PenwrightNotInstalled);
        m_path->setText(fromFilePath(settings.Path2Penwright));
        break;
    }
    updateEnablings();
    updateMarker();
}

void PathPage::apply(Settings &settings)
{
    const FilePath path = toFilePath(m_path->text());
    switch (m_kind) {
    case Kind::Templates:
        if (path == settings.TemplateFile)
            return;
        if (isFile(m_path->text())) {
            settings.TemplateFile = path;
            emit templateFileChanged(m_path->text());
        } else {
            context().dialogs.warning(tr("Cannot load templates. Template file not found."));
        }
        return;
    case Kind::TeraTerm:
        settings.Path2TeraTerm = path;
        if (pathInvalid())
            context().dialogs.warning(
                tr("Updates page of Settings window contains invalid path to ttermpro.exe.\r\r"
                   "Enter the correct path for Macro execution functions to work and to have access to TeraTerm Help "
                   "from Vantor."));
        return;
    case Kind::Penwright:
        settings.PenwrightNotInstalled = m_notInstalled->isChecked();
        settings.Path2Penwright = path;
        if (pathInvalid())
            context().dialogs.warning(
                tr("Updates page of Settings window contains invalid path to penwright.exe.\r\r"
                   "Correct the path to be notified about the new releases on Penwright, or select the option "
                   "\"Penwright is not installed on this PC\" to switch off this warning."));
        return;
    }
}

// Templates accept any existing file whatever its name, while the executables must also match the
// expected file name. A ticked "not installed" box makes every Penwright path acceptable, even an
// empty one.
bool PathPage::pathInvalid() const
{
    switch (m_kind) {
    case Kind::Templates: return !isFile(m_path->text());
    case Kind::TeraTerm: return !isValidExecutableField(m_path->text(), "ttermpro.exe");
    case Kind::Penwright:
        return !m_notInstalled->isChecked() && !isValidExecutableField(m_path->text(), "penwright.exe");
    }
    return false;
}

void PathPage::browse()
{
    const PathTexts texts = textsOf(m_kind);
    FileRequest request;
    request.caption = dialogBytes(texts.dialogTitle);
    request.nameFilters = texts.filters;
    request.defaultExtension = texts.extension;
    const QString current = m_path->text().trimmed();
    if (!current.isEmpty()) {
        const QFileInfo info(current);
        request.initialFolder = info.absolutePath();
        request.fileName = info.fileName();
    } else {
        request.initialFolder = browseStartFolder();
    }
    const std::optional<QString> chosen = context().dialogs.openFile(request);
    if (!chosen)
        return;
    m_path->setText(*chosen);
    emit changed();
}

QString PathPage::browseStartFolder() const
{
    // The list stays empty for Templates, so the loop below finds nothing and that kind goes on to
    // the program folder.
    QStringList candidates;
    if (m_kind == Kind::TeraTerm)
        candidates = wineProgramFolders(QStringLiteral("teraterm"));
    else if (m_kind == Kind::Penwright)
        candidates = wineProgramFolders(QStringLiteral("Penwright"));
    // The first folder that exists wins, so the order from wineProgramFolders makes "Program Files
    // (x86)" the preferred place.
    for (const QString &folder : candidates)
        if (QFileInfo(folder).isDir())
            return folder;
    if (m_kind == Kind::Templates)
        return context().programFolder;
    // No program folder of the kind yet: Wine's drive C when there is one.
    const QString driveC = wineProgramFolders(QString()).value(0);
    const QString root = QFileInfo(driveC).absolutePath();
    return QFileInfo(root).isDir() ? root : QDir::homePath();
}

QStringList PathPage::wineProgramFolders(const QString &folderName)
{
    QString prefix = qEnvironmentVariable("WINEPREFIX");
    // An unset, empty or relative WINEPREFIX falls back to ".wine" in the home folder.
    if (prefix.isEmpty() || !QDir::isAbsolutePath(prefix))
        prefix = QDir::homePath() + QStringLiteral("/.wine");
    const QString driveC = prefix + QStringLiteral("/drive_c/");
    // The paths are only composed, not looked up: "teraterm" gives ".../drive_c/Program Files
    // (x86)/teraterm" and then ".../drive_c/Program Files/teraterm".
    return {driveC + QStringLiteral("Program Files (x86)/") + folderName,
            driveC + QStringLiteral("Program Files/") + folderName};
}

void PathPage::updateMarker() { m_invalid->setVisible(pathInvalid()); }

void PathPage::updateEnablings()
{
    // Without the check box the field and its button simply stay enabled.
    if (!m_notInstalled)
        return;
    const bool on = !m_notInstalled->isChecked();
    m_path->setEnabled(on);
    m_pathLabel->setEnabled(on);
    m_browse->setEnabled(on);
}

} // namespace vantor
