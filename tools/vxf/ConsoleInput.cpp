// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/vxf/ConsoleInput.h"

#include <algorithm>
#include <iostream>
#include <ostream>

#ifdef _WIN32
#include <windows.h>

#include <io.h>
#else
#include <termios.h>
#include <unistd.h>
#endif

namespace vantor::vxf {

namespace {

// The terminal's echo, off while a secret is typed and restored after.
class QuietInput
{
public:
#ifdef _WIN32
    static bool terminal() { return ::_isatty(::_fileno(stdin)) != 0; }
    // m_quiet turns true only if the old mode was both read and changed, so restore() never writes
    // back a mode that was not saved.
    void off()
    {
        if (GetConsoleMode(m_input, &m_saved))
            m_quiet = SetConsoleMode(m_input, m_saved & ~static_cast<DWORD>(ENABLE_ECHO_INPUT)) != 0;
    }
    void restore()
    {
        if (m_quiet)
            SetConsoleMode(m_input, m_saved);
    }

private:
    HANDLE m_input = GetStdHandle(STD_INPUT_HANDLE);
    DWORD m_saved = 0;
#else
    static bool terminal() { return ::isatty(STDIN_FILENO) == 1; }
    void off()
    {
        if (::tcgetattr(STDIN_FILENO, &m_saved) == 0) {
            termios quiet = m_saved;
            quiet.c_lflag &= ~static_cast<tcflag_t>(ECHO);
            // TCSAFLUSH also discards input that was typed but not yet read, so keys pressed
            // before the echo went off do not become part of the secret.
            m_quiet = ::tcsetattr(STDIN_FILENO, TCSAFLUSH, &quiet) == 0;
        }
    }
    void restore()
    {
        if (m_quiet)
            ::tcsetattr(STDIN_FILENO, TCSAFLUSH, &m_saved);
    }

private:
    termios m_saved{};
#endif
    // Stays false when off() was not called or failed, which lets the caller run restore()
    // unconditionally.
    bool m_quiet = false;
};

#ifdef _WIN32
// A console hands over its characters in UTF-16 whatever its code page is;
// the line is kept in UTF-8, as a pipe's bytes are.
bool readConsoleLine(std::string &line)
{
    // Reads one UTF-16 unit at a time up to the line feed. A carriage return before it stays in
    // the line and is removed by readInputLine.
    const HANDLE input = GetStdHandle(STD_INPUT_HANDLE);
    std::wstring wide;
    for (;;) {
        wchar_t c = 0;
        DWORD read = 0;
        if (!ReadConsoleW(input, &c, 1, &read, nullptr) || read == 0)
            return false;
        if (c == L'\n')
            break;
        wide.push_back(c);
    }
    // The first call only measures: "é" is one UTF-16 unit but needs 2 bytes. An empty line gives
    // size 0 and leaves `line` empty.
    const int size = WideCharToMultiByte(CP_UTF8, 0, wide.data(), static_cast<int>(wide.size()), nullptr, 0,
                                         nullptr, nullptr);
    line.assign(static_cast<std::size_t>(size > 0 ? size : 0), '\0');
    if (size > 0)
        WideCharToMultiByte(CP_UTF8, 0, wide.data(), static_cast<int>(wide.size()), line.data(), size, nullptr,
                            nullptr);
    std::fill(wide.begin(), wide.end(), L'\0');
    return true;
}
#endif

} // namespace

bool readInputLine(const char *prompt, bool secret, std::string &line, std::ostream &prompts)
{
    const bool terminal = QuietInput::terminal();
    QuietInput echo;
    if (terminal) {
        prompts << prompt << std::flush;
        if (secret)
            echo.off();
    }
#ifdef _WIN32
    // _isatty is also true for character devices such as NUL, which ReadConsoleW cannot read. Only
    // a handle with a console mode takes that path; others go through std::getline.
    DWORD mode = 0;
    const bool got = terminal && GetConsoleMode(GetStdHandle(STD_INPUT_HANDLE), &mode)
                         ? readConsoleLine(line)
                         : static_cast<bool>(std::getline(std::cin, line));
#else
    const bool got = static_cast<bool>(std::getline(std::cin, line));
#endif
    // Runs before the result is looked at, so the echo comes back after a failed read too.
    echo.restore();
    // The user's Enter was not echoed either, so the cursor is still on the prompt's line.
    if (terminal && secret)
        prompts << '\n';
    if (got && !line.empty() && line.back() == '\r')
        line.pop_back();
    return got;
}

} // namespace vantor::vxf
