// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "configurator/settings/SettingsPage.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace vantor {

// A page around one file path with its "(invalid)" marker and "Browse...":
// the template file, Tera Term's ttermpro.exe, or penwright.exe (with the
// check box that declares Penwright not installed).
class PathPage : public SettingsPage
{
    Q_OBJECT
public:
    enum class Kind { Templates, TeraTerm, Penwright };

    PathPage(Kind kind, const SettingsPageContext &context, QWidget *parent = nullptr);

    void load(const Settings &settings) override;
    void apply(Settings &settings) override;

    Kind kind() const { return m_kind; }
    QLineEdit *pathField() const { return m_path; }
    QLabel *invalidMarker() const { return m_invalid; }
    QPushButton *browseButton() const { return m_browse; }
    QLabel *pathLabel() const { return m_pathLabel; }
    // Penwright only; null on the other pages.
    QCheckBox *notInstalledBox() const { return m_notInstalled; }

    // Whether the field's path would be refused (the marker's rule).
    bool pathInvalid() const;
    // The open dialog; a chosen file goes into the field.
    void browse();
    // Where the dialog starts when the field is empty.
    QString browseStartFolder() const;

    // Folders a Windows program is usually installed in under Wine, for a
    // program folder name ("teraterm"): $WINEPREFIX (else ~/.wine), drive C,
    // "Program Files (x86)" then "Program Files".
    static QStringList wineProgramFolders(const QString &folderName);

signals:
    // Apply took a new template file: the template menu should reload it.
    void templateFileChanged(const QString &path);

private:
    void updateMarker();
    void updateEnablings();

    Kind m_kind;
    QLabel *m_pathLabel = nullptr;
    QLineEdit *m_path = nullptr;
    QLabel *m_invalid = nullptr;
    QPushButton *m_browse = nullptr;
    QCheckBox *m_notInstalled = nullptr;
};

} // namespace vantor
