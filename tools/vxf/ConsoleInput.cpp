// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/vxf/ConsoleInput.h"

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
    bool m_quiet = false;
};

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
    const bool got = static_cast<bool>(std::getline(std::cin, line));
    echo.restore();
    if (terminal && secret)
        prompts << '\n';
    if (got && !line.empty() && line.back() == '\r')
        line.pop_back();
    return got;
}

} // namespace vantor::vxf
