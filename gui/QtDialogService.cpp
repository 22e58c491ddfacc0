// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/QtDialogService.h"

#include "gui/Translations.h"

#include "gui/CaptionedMessageDialog.h"

#include "platform/Windows1252.h"

#include <QCheckBox>
#include <QColorDialog>
#include <QFileDialog>
#include <QFontDialog>
#include <QHeaderView>
#include <QTreeView>
#include <QHash>
#include <QInputDialog>
#include <QMessageBox>
#include <QTimer>
#include <QPushButton>

namespace vantor {

namespace {

// Turns dialog requests into Qt dialogs, runs them modally and turns the outcome back into the
// program's own types. Captions and prompts pass through dialogText, which tries the translation
// first, while message bodies and default input go straight to displayText. Message boxes meet in
// runMessageBox and file dialogs in runFileDialog, apart from checked messages with button
// captions, which CaptionedMessageDialog handles. The input, file, folder, font and color dialogs
// answer nullopt when they are not accepted, so callers can tell a cancel from a value.
QString captionOf(const std::string &caption, MessageIcon icon)
{
    return dialogText(caption.empty() ? standardCaption(icon) : caption);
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

// All has no standard button in Qt, so it ends as NoButton like None; runMessageBox tests for All
// itself and adds that button by hand.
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

// Room for the sidebar, a name and the size, type and date columns.
constexpr int kFileDialogMinimumWidth = 800;
constexpr int kFileDialogMinimumHeight = 480;

} // namespace

QString displayText(const std::string &bytes) { return displayText(MessageText(bytes)); }

// The untranslated bytes are the lookup key, so a text changed where it is made no longer matches
// its translation. An empty translation falls back to the text itself.
QString dialogText(const std::string &bytes)
{
    if (!bytes.empty()) {
        const QString translated = suiteTranslation("DialogText", bytes.c_str());
        if (!translated.isEmpty())
            return translated;
    }
    return displayText(bytes);
}

QString displayText(const MessageText &message)
{
    QString text = message.text();
    // The pair has to go first: "a", CR, LF, "b" becomes one line break here, while replacing the
    // lone CR first would leave two.
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    text.replace(u'\r', u'\n');
    return text;
}

QtDialogService::QtDialogService(QWidget *parent)
    : m_parent(parent)
{
}

DialogButton QtDialogService::showMessage(const MessageRequest &request)
{
    return runMessageBox(request, nullptr);
}

CheckedAnswer QtDialogService::showCheckedMessage(const CheckedMessageRequest &request)
{
    // Buttons with captions of their own get a dialog placed for them.
    if (!request.message.buttonCaptions.empty()) {
        CaptionedMessageDialog dialog(request, m_parent);
        dialog.exec();
        return dialog.answer();
    }
    // The box takes the check box over and deletes it.
    auto *checkBox = new QCheckBox(dialogText(request.checkText));
    checkBox->setChecked(request.checked);
    CheckedAnswer answer;
    // The state lives in a local because the check box is deleted together with the box inside
    // runMessageBox and can't be asked afterwards. The local starts from the request, as toggled
    // fires only on a change.
    bool checked = request.checked;
    QObject::connect(checkBox, &QCheckBox::toggled, [&checked](bool on) { checked = on; });
    answer.button = runMessageBox(request.message, checkBox);
    answer.checked = checked;
    return answer;
}

// Adds the request's buttons one by one, remembers which answer each stands for, and looks the
// clicked one up at the end. A null checkBox means a box without one.
DialogButton QtDialogService::runMessageBox(const MessageRequest &request, QCheckBox *checkBox)
{
    QMessageBox box(m_parent);
    if (checkBox)
        box.setCheckBox(checkBox);
    box.setIcon(iconOf(request.icon));
    box.setWindowTitle(captionOf(request.caption, request.icon));
    // Texts carry file and node names: never let them turn into markup.
    box.setTextFormat(Qt::PlainText);
    box.setText(displayText(request.text));

    // Maps each Qt button to its answer, since buttons with their own caption or for All have no
    // standard button to translate back.
    QHash<QAbstractButton *, DialogButton> buttons;
    const DialogButton defaultButton = request.defaultButton != DialogButton::None
        ? request.defaultButton
        : defaultButtonOf(request.buttons);
    const DialogButton escapeButton = escapeButtonOf(request.buttons);
    for (DialogButton b : request.buttons) {
        QAbstractButton *button = nullptr;
        const QMessageBox::StandardButton standard = standardButtonOf(b);
        // The number of buttons added so far picks the caption. With Yes, No, Cancel and two
        // captions, the first two buttons get captions and Cancel, at position 2, becomes Qt's
        // standard button.
        const std::size_t position = static_cast<std::size_t>(buttons.size());
        if (position < request.buttonCaptions.size())
            button = box.addButton(dialogText(request.buttonCaptions[position]),
                                   b == escapeButton ? QMessageBox::RejectRole : QMessageBox::AcceptRole);
        else if (b == DialogButton::All)
            button = box.addButton(QMessageBox::tr("&All"), QMessageBox::YesRole);
        else if (standard != QMessageBox::NoButton)
            button = box.addButton(standard);
        // None without a caption produces no button, so it gets no map entry and can't become the
        // default or escape button.
        if (!button)
            continue;
        buttons.insert(button, b);
        auto *push = qobject_cast<QPushButton *>(button);
        if (b == defaultButton && push)
            box.setDefaultButton(push);
        if (b == escapeButton)
            box.setEscapeButton(button);
    }
    if (request.nearText) {
        // Placed before it is shown, so that the window manager maps it there
        // (a dialog moved only after mapping may be put over its parent's
        // centre, on the text it asks about); moved again once its frame
        // and final size are known.
        const TextAnchor anchor = *request.nearText;
        box.adjustSize();
        // The size is the larger of the hint and the adjusted size in each direction, an estimate
        // made before the window frame exists.
        box.move(placeNearText(anchor, box.sizeHint().expandedTo(box.size())));
        // The zero timer fires once exec() below runs its event loop. With the box as context
        // object, the call is dropped if the box is gone by then, so the captured reference can't
        // dangle.
        QTimer::singleShot(0, &box, [&box, anchor] { box.move(placeNearText(anchor, box.frameGeometry().size())); });
    }
    box.exec();
    // If the clicked button is null or not in the map, the answer is the escape button's.
    return buttons.value(box.clickedButton(), escapeButton);
}

// Accepting an empty field returns an empty string, which differs from the nullopt of a cancel.
// The typed text goes back as Windows-1252 bytes, the encoding the requests use.
std::optional<std::string> QtDialogService::inputBox(const InputRequest &request)
{
    QInputDialog dialog(m_parent);
    dialog.setInputMode(QInputDialog::TextInput);
    dialog.setWindowTitle(dialogText(request.caption));
    dialog.setLabelText(dialogText(request.prompt));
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

// Shared by opening and saving: opening demands an existing file, saving takes any name.
std::optional<QString> QtDialogService::runFileDialog(const FileRequest &request, bool save)
{
    QFileDialog dialog(m_parent, dialogText(request.caption), request.initialFolder);
    dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    // The option is a negative one: it is cleared, and Qt asks before overwriting, only when
    // saving with overwritePrompt set.
    dialog.setOption(QFileDialog::DontConfirmOverwrite, !(save && request.overwritePrompt));
    const QStringList &filters = request.nameFilters;
    if (!filters.isEmpty()) {
        dialog.setNameFilters(filters);
        // filterIndex counts from 1, so 2 selects filters.at(1). Zero or a number past the end
        // leaves the dialog's own choice in place.
        if (request.filterIndex >= 1 && request.filterIndex <= filters.size())
            dialog.selectNameFilter(filters.at(request.filterIndex - 1));
    }
    if (!request.defaultExtension.empty())
        dialog.setDefaultSuffix(displayText(request.defaultExtension));
    if (!request.fileName.isEmpty())
        dialog.selectFile(request.fileName);
    // Qt's own dialog (no desktop dialog here): its detail columns show
    // whole and the name takes the rest of a window wide enough for them.
    if (auto *tree = dialog.findChild<QTreeView *>(QStringLiteral("treeView"))) {
        QHeaderView *header = tree->header();
        header->setStretchLastSection(false);
        for (int column = 1; column < header->count(); ++column)
            header->setSectionResizeMode(column, QHeaderView::ResizeToContents);
        header->setSectionResizeMode(0, QHeaderView::Stretch);
        dialog.resize(qMax(dialog.width(), kFileDialogMinimumWidth), qMax(dialog.height(), kFileDialogMinimumHeight));
    }
    // An accepted dialog with no file selected counts as cancelled, which keeps first() below off
    // an empty list.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return dialog.selectedFiles().first();
}

std::optional<QString> QtDialogService::chooseFolder(const FolderRequest &request)
{
    QFileDialog dialog(m_parent, dialogText(request.caption), request.initialFolder);
    // The same steps as for files, but in Directory mode and with only folders listed; the result
    // is the first selected folder.
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::Directory);
    dialog.setOption(QFileDialog::ShowDirsOnly);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return dialog.selectedFiles().first();
}

std::optional<QFont> QtDialogService::chooseFont(const FontRequest &request)
{
    QFontDialog dialog(request.initialFont, m_parent);
    dialog.setWindowTitle(dialogText(request.caption));
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.selectedFont();
}

std::optional<RgbColor> QtDialogService::chooseColor(const ColorRequest &request)
{
    const QColor initial(colorRed(request.initialColor), colorGreen(request.initialColor),
                         colorBlue(request.initialColor));
    QColorDialog dialog(initial, m_parent);
    dialog.setWindowTitle(dialogText(request.caption));
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    // Converted to RGB once, then read by component. Only red, green and blue fit the result, so
    // alpha is not carried over.
    const QColor chosen = dialog.selectedColor().toRgb();
    return rgbColor(static_cast<std::uint8_t>(chosen.red()), static_cast<std::uint8_t>(chosen.green()),
                    static_cast<std::uint8_t>(chosen.blue()));
}

} // namespace vantor
