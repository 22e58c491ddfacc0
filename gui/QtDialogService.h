// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "gui/DialogService.h"

#include <QPointer>
#include <QStringList>
#include <QWidget>

class QCheckBox;

namespace vantor {

// The dialogs on screen: QMessageBox, QInputDialog, QFileDialog, QFontDialog
// and QColorDialog, modal to the parent window when there is one. The print
// dialogs come with the configuration utility's PrintingDialogService.
class QtDialogService : public DialogService
{
public:
    explicit QtDialogService(QWidget *parent = nullptr);

    // The window the dialogs belong to (may change once the main window exists).
    void setParentWindow(QWidget *parent) { m_parent = parent; }

    DialogButton showMessage(const MessageRequest &request) override;
    std::optional<std::string> inputBox(const InputRequest &request) override;
    std::optional<QString> openFile(const FileRequest &request) override;
    std::optional<QString> saveFile(const FileRequest &request) override;
    std::optional<QString> chooseFolder(const FolderRequest &request) override;
    std::optional<QFont> chooseFont(const FontRequest &request) override;
    std::optional<RgbColor> chooseColor(const ColorRequest &request) override;
    CheckedAnswer showCheckedMessage(const CheckedMessageRequest &request) override;

protected:
    QWidget *parentWindow() const { return m_parent.data(); }

private:
    std::optional<QString> runFileDialog(const FileRequest &request, bool save);
    DialogButton runMessageBox(const MessageRequest &request, QCheckBox *checkBox);

    QPointer<QWidget> m_parent;
};

// Windows-1252 bytes as shown on screen: CR LF and a lone CR become "\n".
QString displayText(const std::string &bytes);
QString displayText(const MessageText &message);
// A request's caption, button caption, check box label or prompt (Windows-1252,
// as the request keeps it): in the user's language where the suite's
// translation has it in the context "DialogText" (marked with
// QT_TRANSLATE_NOOP("DialogText", "...") where the text is made), otherwise
// displayText(). The requests themselves stay English.
QString dialogText(const std::string &bytes);

} // namespace vantor
