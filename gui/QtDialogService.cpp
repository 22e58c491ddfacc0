// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/QtDialogService.h"

#include "platform/Windows1252.h"

#include <QFileDialog>
#include <QHash>
#include <QInputDialog>
#include <QMessageBox>
#include <QPushButton>

namespace vantor {

namespace {

QString captionOf(const std::string &caption, MessageIcon icon)
{
    return displayText(caption.empty() ? standardCaption(icon) : caption);
}

QMessageBox::Icon iconOf(MessageIcon icon)
{
    switch (icon) {
    case MessageIcon::Error:
        return QMessageBox::Critical;
    case MessageIcon::Warning:
        return QMessageBox::Warning;
    case MessageIcon::Information:
        return QMessageBox::Information;
    case MessageIcon::Confirmation:
        return QMessageBox::Question;
    }
    return QMessageBox::NoIcon;
}

QMessageBox::StandardButton standardButtonOf(DialogButton button)
{
    switch (button) {
    case DialogButton::OK:
        return QMessageBox::Ok;
    case DialogButton::Cancel:
        return QMessageBox::Cancel;
    case DialogButton::Yes:
        return QMessageBox::Yes;
    case DialogButton::No:
        return QMessageBox::No;
    case DialogButton::Abort:
        return QMessageBox::Abort;
    case DialogButton::Retry:
        return QMessageBox::Retry;
    case DialogButton::Ignore:
        return QMessageBox::Ignore;
    case DialogButton::NoToAll:
        return QMessageBox::NoToAll;
    case DialogButton::YesToAll:
        return QMessageBox::YesToAll;
    case DialogButton::Close:
        return QMessageBox::Close;
    case DialogButton::All:
    case DialogButton::None:
        break;
    }
    return QMessageBox::NoButton;
}

} // namespace

QString displayText(const std::string &bytes)
{
    QString text = fromWindows1252(bytes);
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    text.replace(u'\r', u'\n');
    return text;
}

QStringList nameFilters(const std::string &filter)
{
    const QStringList parts = fromWindows1252(filter).split(u'|');
    QStringList filters;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        const QString description = parts.at(i).trimmed();
        const QString patterns = parts.at(i + 1).split(u';', Qt::SkipEmptyParts).join(u' ');
        const QString shown = QLatin1Char('(') + patterns + QLatin1Char(')');
        // Qt reads the patterns from the parentheses at the end of the text;
        // a description that ends with them already is kept as it is.
        if (description.endsWith(shown, Qt::CaseInsensitive))
            filters.append(description);
        else
            filters.append(description + QLatin1Char(' ') + shown);
    }
    return filters;
}

QtDialogService::QtDialogService(QWidget *parent)
    : m_parent(parent)
{
}

DialogButton QtDialogService::showMessage(const MessageRequest &request)
{
    QMessageBox box(m_parent);
    box.setIcon(iconOf(request.icon));
    box.setWindowTitle(captionOf(request.caption, request.icon));
    // Texts carry file and node names: never let them turn into markup.
    box.setTextFormat(Qt::PlainText);
    box.setText(displayText(request.text));

    QHash<QAbstractButton *, DialogButton> buttons;
    const DialogButton defaultButton = request.defaultButton != DialogButton::None
        ? request.defaultButton
        : defaultButtonOf(request.buttons);
    const DialogButton escapeButton = escapeButtonOf(request.buttons);
    for (DialogButton b : request.buttons) {
        QAbstractButton *button = nullptr;
        const QMessageBox::StandardButton standard = standardButtonOf(b);
        if (b == DialogButton::All)
            button = box.addButton(QMessageBox::tr("&All"), QMessageBox::YesRole);
        else if (standard != QMessageBox::NoButton)
            button = box.addButton(standard);
        if (!button)
            continue;
        buttons.insert(button, b);
        auto *push = qobject_cast<QPushButton *>(button);
        if (b == defaultButton && push)
            box.setDefaultButton(push);
        if (b == escapeButton)
            box.setEscapeButton(button);
    }
    box.exec();
    return buttons.value(box.clickedButton(), escapeButton);
}

std::optional<std::string> QtDialogService::inputBox(const InputRequest &request)
{
    QInputDialog dialog(m_parent);
    dialog.setInputMode(QInputDialog::TextInput);
    dialog.setWindowTitle(displayText(request.caption));
    dialog.setLabelText(displayText(request.prompt));
    dialog.setTextValue(displayText(request.defaultText));
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return toWindows1252(dialog.textValue());
}

std::optional<QString> QtDialogService::openFile(const FileRequest &request)
{
    return runFileDialog(request, false);
}

std::optional<QString> QtDialogService::saveFile(const FileRequest &request)
{
    return runFileDialog(request, true);
}

std::optional<QString> QtDialogService::runFileDialog(const FileRequest &request, bool save)
{
    QFileDialog dialog(m_parent, displayText(request.caption), request.initialFolder);
    dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    dialog.setOption(QFileDialog::DontConfirmOverwrite, !(save && request.overwritePrompt));
    const QStringList filters = nameFilters(request.filter);
    if (!filters.isEmpty()) {
        dialog.setNameFilters(filters);
        if (request.filterIndex >= 1 && request.filterIndex <= filters.size())
            dialog.selectNameFilter(filters.at(request.filterIndex - 1));
    }
    if (!request.defaultExtension.empty())
        dialog.setDefaultSuffix(displayText(request.defaultExtension));
    if (!request.fileName.isEmpty())
        dialog.selectFile(request.fileName);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return dialog.selectedFiles().first();
}

} // namespace vantor
