// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "gui/DialogService.h"

#include <QList>

#include <deque>

namespace vantor {

// DialogService for tests: answers from queues the test fills, one queue per
// kind of answer, and a record of every dialog asked for with its exact
// request, in order. A dialog without a queued answer is answered as if the
// user closed it (the escape button, or cancelled) and counted in
// unscripted().
// The Yes/No question DialogService::message asks with this text, as the
// record shows it.
inline MessageRequest questionRequest(const MessageText &text)
{
    MessageRequest m;
    m.icon = MessageIcon::Confirmation;
    m.caption = "Confirm";
    m.text = text;
    m.buttons = {DialogButton::Yes, DialogButton::No};
    return m;
}

class ScriptedDialogService : public DialogService
{
public:
    enum class Kind {
        Message,
        Input,
        OpenFile,
        SaveFile,
        Folder,
        Font,
        Color,
        CheckedMessage,
        Print,
        PrintPreview,
        PrinterSetup,
    };
    struct Shown {
        Kind kind = Kind::Message;
        MessageRequest message;        // Kind::Message
        InputRequest input;            // Kind::Input
        FileRequest file;              // Kind::OpenFile, Kind::SaveFile
        FolderRequest folder;          // Kind::Folder
        FontRequest font;              // Kind::Font
        ColorRequest color;            // Kind::Color
        CheckedMessageRequest checked; // Kind::CheckedMessage
        PrintRequest print;            // Kind::Print, Kind::PrintPreview, Kind::PrinterSetup
    };

    void answerMessage(DialogButton button) { m_buttons.push_back(button); }
    void answerInput(std::optional<std::string> text) { m_inputs.push_back(std::move(text)); }
    // For the next open or save dialog.
    void answerFile(std::optional<QString> path) { m_files.push_back(std::move(path)); }
    void answerFolder(std::optional<QString> folder) { m_folders.push_back(std::move(folder)); }
    void answerFont(std::optional<QFont> font) { m_fonts.push_back(std::move(font)); }
    void answerColor(std::optional<RgbColor> color) { m_colors.push_back(color); }
    void answerCheckedMessage(CheckedAnswer answer) { m_checked.push_back(answer); }
    // For the next print dialog, printer set-up or print preview: whether the
    // user prints (accepts the set-up). A
    // preview paints its pages once on the printer whatever the answer, as
    // the preview does when it opens.
    void answerPrint(bool print) { m_prints.push_back(print); }

    DialogButton showMessage(const MessageRequest &request) override;
    std::optional<std::string> inputBox(const InputRequest &request) override;
    std::optional<QString> openFile(const FileRequest &request) override;
    std::optional<QString> saveFile(const FileRequest &request) override;
    std::optional<QString> chooseFolder(const FolderRequest &request) override;
    std::optional<QFont> chooseFont(const FontRequest &request) override;
    std::optional<RgbColor> chooseColor(const ColorRequest &request) override;
    CheckedAnswer showCheckedMessage(const CheckedMessageRequest &request) override;
    bool print(QPrinter &printer, const PrintRequest &request) override;
    bool printPreview(QPrinter &printer, const PrintRequest &request,
                      const std::function<void(QPrinter &)> &paint) override;
    bool printerSetup(QPrinter &printer, const PrintRequest &request) override;

    const QList<Shown> &shown() const { return m_shown; }
    // The message boxes only, in order.
    QList<MessageRequest> messages() const;
    // The same, and forgets everything shown so far.
    QList<MessageRequest> takeMessages()
    {
        const QList<MessageRequest> shownSoFar = messages();
        clear();
        return shownSoFar;
    }
    // Answers queued but not asked for yet.
    std::size_t pendingAnswers() const;
    int unscripted() const { return m_unscripted; }
    void clear();

private:
    std::optional<QString> file(Kind kind, const FileRequest &request);
    // The next queued answer, or `fallback` (counted as unscripted).
    template<typename T>
    T next(std::deque<T> &queue, T fallback);
    // The next queued answer, or nothing (counted as unscripted).
    template<typename T>
    std::optional<T> next(std::deque<std::optional<T>> &queue);

    std::deque<DialogButton> m_buttons;
    std::deque<std::optional<std::string>> m_inputs;
    std::deque<std::optional<QString>> m_files;
    std::deque<std::optional<QString>> m_folders;
    std::deque<std::optional<QFont>> m_fonts;
    std::deque<std::optional<RgbColor>> m_colors;
    std::deque<CheckedAnswer> m_checked;
    std::deque<bool> m_prints;
    QList<Shown> m_shown;
    int m_unscripted = 0;
};

} // namespace vantor
