// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/ScriptedDialogService.h"

namespace vantor {

// Answers dialogs without showing any. Each dialog method first appends its request to one common
// record, then takes the front answer of the queue for its kind through next(), so answers are
// used in the order they were queued. When the queue is empty, next() returns the fallback and
// raises the unscripted count. Some kinds share a queue, so there the order of the calls decides
// which answer each gets.
template<typename T>
T ScriptedDialogService::next(std::deque<T> &queue, T fallback)
{
    if (queue.empty()) {
        ++m_unscripted;
        return fallback;
    }
    T answer = queue.front();
    queue.pop_front();
    return answer;
}

// A queued nullopt and an empty queue both return nullopt, but only the empty queue counts as
// unscripted: a test that expects a cancelled dialog queues the nullopt.
template<typename T>
std::optional<T> ScriptedDialogService::next(std::deque<std::optional<T>> &queue)
{
    if (queue.empty()) {
        ++m_unscripted;
        return std::nullopt;
    }
    // Taken apart and put together again: GCC cannot see that a moved
    // optional<QString> is initialised.
    const bool chosen = queue.front().has_value();
    // Flag and value are both read before pop_front(), which destroys the element.
    T value = queue.front().value_or(T());
    queue.pop_front();
    return chosen ? std::optional<T>(std::move(value)) : std::nullopt;
}

DialogButton ScriptedDialogService::showMessage(const MessageRequest &request)
{
    // Only the field that belongs to the kind is filled; the others keep their defaults.
    Shown shown;
    shown.kind = Kind::Message;
    shown.message = request;
    m_shown.append(shown);
    return next(m_buttons, escapeButtonOf(request.buttons));
}

std::optional<std::string> ScriptedDialogService::inputBox(const InputRequest &request)
{
    Shown shown;
    shown.kind = Kind::Input;
    shown.input = request;
    m_shown.append(shown);
    return next(m_inputs);
}

std::optional<QString> ScriptedDialogService::openFile(const FileRequest &request)
{
    return file(Kind::OpenFile, request);
}

std::optional<QString> ScriptedDialogService::saveFile(const FileRequest &request)
{
    return file(Kind::SaveFile, request);
}

// Open and save dialogs draw on the same queue: with "a" and "b" queued, an open followed by a
// save gets "a" and then "b".
std::optional<QString> ScriptedDialogService::file(Kind kind, const FileRequest &request)
{
    Shown shown;
    shown.kind = kind;
    shown.file = request;
    m_shown.append(shown);
    return next(m_files);
}

std::optional<QString> ScriptedDialogService::chooseFolder(const FolderRequest &request)
{
    Shown shown;
    shown.kind = Kind::Folder;
    shown.folder = request;
    m_shown.append(shown);
    return next(m_folders);
}

std::optional<QFont> ScriptedDialogService::chooseFont(const FontRequest &request)
{
    Shown shown;
    shown.kind = Kind::Font;
    shown.font = request;
    m_shown.append(shown);
    return next(m_fonts);
}

std::optional<RgbColor> ScriptedDialogService::chooseColor(const ColorRequest &request)
{
    Shown shown;
    shown.kind = Kind::Color;
    shown.color = request;
    m_shown.append(shown);
    return next(m_colors);
}

CheckedAnswer ScriptedDialogService::showCheckedMessage(const CheckedMessageRequest &request)
{
    Shown shown;
    shown.kind = Kind::CheckedMessage;
    shown.checked = request;
    m_shown.append(shown);
    // Closed without an answer: the escape button, the check box untouched.
    return next(m_checked, CheckedAnswer{escapeButtonOf(request.message.buttons), request.checked});
}

// Shares m_prints with printerSetup() and printPreview(). The printer is left untouched, and
// without a queued answer the result is false, as if cancelled.
bool ScriptedDialogService::print(QPrinter &, const PrintRequest &request)
{
    Shown shown;
    shown.kind = Kind::Print;
    shown.print = request;
    m_shown.append(shown);
    return next(m_prints, false);
}

bool ScriptedDialogService::printerSetup(QPrinter &, const PrintRequest &request)
{
    Shown shown;
    shown.kind = Kind::PrinterSetup;
    shown.print = request;
    m_shown.append(shown);
    return next(m_prints, false);
}

bool ScriptedDialogService::printPreview(QPrinter &printer, const PrintRequest &request,
                                         const std::function<void(QPrinter &)> &paint)
{
    Shown shown;
    shown.kind = Kind::PrintPreview;
    shown.print = request;
    m_shown.append(shown);
    // Painting comes after the record and before the answer is taken, so a dialog asked for while
    // painting is recorded after this one, and a print dialog among them would take the front
    // answer first. An empty function is skipped.
    if (paint)
        paint(printer);
    return next(m_prints, false);
}

QList<MessageRequest> ScriptedDialogService::messages() const
{
    QList<MessageRequest> result;
    for (const Shown &s : m_shown) {
        // Checked messages have a kind of their own and are left out, although they contain a
        // MessageRequest too.
        if (s.kind == Kind::Message)
            result.append(s.message);
    }
    return result;
}

std::size_t ScriptedDialogService::pendingAnswers() const
{
    // Zero here together with zero in unscripted() means that the dialogs asked for and the queued
    // answers matched in number for every queue.
    return m_buttons.size() + m_inputs.size() + m_files.size() + m_folders.size() + m_fonts.size()
        + m_colors.size() + m_checked.size() + m_prints.size();
}

void ScriptedDialogService::clear()
{
    // Drops unused answers as well as the record, so a test that goes on must queue new ones.
    m_buttons.clear();
    m_inputs.clear();
    m_files.clear();
    m_folders.clear();
    m_fonts.clear();
    m_colors.clear();
    m_checked.clear();
    m_prints.clear();
    m_shown.clear();
    m_unscripted = 0;
}

} // namespace vantor
