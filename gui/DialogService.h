// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <optional>
#include <string>
#include <vector>

namespace vantor {

// The kinds of message box the suite shows; each has its icon and standard
// caption.
enum class MessageIcon { Error, Warning, Information, Confirmation };

enum class DialogButton {
    None,
    OK,
    Cancel,
    Yes,
    No,
    Abort,
    Retry,
    Ignore,
    All,
    NoToAll,
    YesToAll,
    Close,
};

// "Error", "Warning", "Information", "Confirm".
std::string standardCaption(MessageIcon icon);
// The button that Enter presses: OK, else Yes, else Retry, else the first.
DialogButton defaultButtonOf(const std::vector<DialogButton> &buttons);
// The answer when the box is closed or Escape is pressed: Cancel, else No,
// else OK, else the only button; None when there is no such button.
DialogButton escapeButtonOf(const std::vector<DialogButton> &buttons);

// Texts are Windows-1252 bytes, as the core holds them; a single CR breaks a
// line. Caption empty: the icon's standard caption.
struct MessageRequest {
    MessageIcon icon = MessageIcon::Information;
    std::string caption;
    std::string text;
    std::vector<DialogButton> buttons{DialogButton::OK};
    DialogButton defaultButton = DialogButton::None; // None: defaultButtonOf(buttons)

    bool operator==(const MessageRequest &) const = default;
};

struct InputRequest {
    std::string caption;
    std::string prompt;
    std::string defaultText;

    bool operator==(const InputRequest &) const = default;
};

// A file open or save dialog. Texts as above; paths are this system's paths.
struct FileRequest {
    std::string caption;
    // Pairs of description and patterns joined by "|", patterns separated by
    // ";": "Vantor file (*.VXF)|*.VXF|All files (*.*)|*.*".
    std::string filter;
    int filterIndex = 1;          // the pair selected first, from 1
    std::string defaultExtension; // added to a name typed without one ("vxf")
    QString initialFolder;
    QString fileName;
    bool overwritePrompt = false; // save: ask before replacing a file

    bool operator==(const FileRequest &) const = default;
};

// Every modal question the suite asks the user goes through this service, so
// that tests can script the answers and read what was shown.
class DialogService
{
public:
    virtual ~DialogService() = default;

    // Shows a message box and returns the button chosen (the escape button
    // when the box was closed).
    virtual DialogButton showMessage(const MessageRequest &request) = 0;
    // The text entered (Windows-1252), or nothing when cancelled.
    virtual std::optional<std::string> inputBox(const InputRequest &request) = 0;
    // The chosen file, or nothing when cancelled.
    virtual std::optional<QString> openFile(const FileRequest &request) = 0;
    virtual std::optional<QString> saveFile(const FileRequest &request) = 0;

    // Shorthand for showMessage with the standard caption.
    DialogButton message(MessageIcon icon, const std::string &text,
                         const std::vector<DialogButton> &buttons = {DialogButton::OK});
    void error(const std::string &text) { message(MessageIcon::Error, text); }
    void warning(const std::string &text) { message(MessageIcon::Warning, text); }
    void information(const std::string &text) { message(MessageIcon::Information, text); }
};

} // namespace vantor
