// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/ScriptedDialogService.h"

namespace vantor {

DialogButton ScriptedDialogService::showMessage(const MessageRequest &request)
{
    Shown shown;
    shown.kind = Kind::Message;
    shown.message = request;
    m_shown.append(shown);
    if (m_buttons.empty()) {
        ++m_unscripted;
        return escapeButtonOf(request.buttons);
    }
    const DialogButton answer = m_buttons.front();
    m_buttons.pop_front();
    return answer;
}

std::optional<std::string> ScriptedDialogService::inputBox(const InputRequest &request)
{
    Shown shown;
    shown.kind = Kind::Input;
    shown.input = request;
    m_shown.append(shown);
    if (m_inputs.empty()) {
        ++m_unscripted;
        return std::nullopt;
    }
    std::optional<std::string> answer = std::move(m_inputs.front());
    m_inputs.pop_front();
    return answer;
}

std::optional<QString> ScriptedDialogService::openFile(const FileRequest &request)
{
    return file(Kind::OpenFile, request);
}

std::optional<QString> ScriptedDialogService::saveFile(const FileRequest &request)
{
    return file(Kind::SaveFile, request);
}

std::optional<QString> ScriptedDialogService::file(Kind kind, const FileRequest &request)
{
    Shown shown;
    shown.kind = kind;
    shown.file = request;
    m_shown.append(shown);
    if (m_files.empty()) {
        ++m_unscripted;
        return std::nullopt;
    }
    const QString path = m_files.front().value_or(QString());
    const bool chosen = m_files.front().has_value();
    m_files.pop_front();
    return chosen ? std::optional<QString>(path) : std::nullopt;
}

QList<MessageRequest> ScriptedDialogService::messages() const
{
    QList<MessageRequest> result;
    for (const Shown &s : m_shown) {
        if (s.kind == Kind::Message)
            result.append(s.message);
    }
    return result;
}

void ScriptedDialogService::clear()
{
    m_buttons.clear();
    m_inputs.clear();
    m_files.clear();
    m_shown.clear();
    m_unscripted = 0;
}

} // namespace vantor
