// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "gui/DialogService.h"

#include <QList>

#include <deque>

namespace vantor {

// DialogService for tests: answers from queues the test fills, one queue per
// kind of dialog, and a record of every dialog asked for, in order. A dialog
// without a queued answer is answered as if the user closed it (the escape
// button, or cancelled) and counted in unscripted().
class ScriptedDialogService : public DialogService
{
public:
    enum class Kind { Message, Input, OpenFile, SaveFile };
    struct Shown {
        Kind kind = Kind::Message;
        MessageRequest message; // Kind::Message
        InputRequest input;     // Kind::Input
        FileRequest file;       // Kind::OpenFile, Kind::SaveFile
    };

    void answerMessage(DialogButton button) { m_buttons.push_back(button); }
    void answerInput(std::optional<std::string> text) { m_inputs.push_back(std::move(text)); }
    // For the next open or save dialog.
    void answerFile(std::optional<QString> path) { m_files.push_back(std::move(path)); }

    DialogButton showMessage(const MessageRequest &request) override;
    std::optional<std::string> inputBox(const InputRequest &request) override;
    std::optional<QString> openFile(const FileRequest &request) override;
    std::optional<QString> saveFile(const FileRequest &request) override;

    const QList<Shown> &shown() const { return m_shown; }
    // The message boxes only, in order.
    QList<MessageRequest> messages() const;
    // Answers queued but not asked for yet.
    std::size_t pendingAnswers() const { return m_buttons.size() + m_inputs.size() + m_files.size(); }
    int unscripted() const { return m_unscripted; }
    void clear();

private:
    std::optional<QString> file(Kind kind, const FileRequest &request);

    std::deque<DialogButton> m_buttons;
    std::deque<std::optional<std::string>> m_inputs;
    std::deque<std::optional<QString>> m_files;
    QList<Shown> m_shown;
    int m_unscripted = 0;
};

} // namespace vantor
