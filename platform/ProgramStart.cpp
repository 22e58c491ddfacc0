// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ProgramStart.h"

#include "core/Translate.h"
#include "platform/FileVersion.h"

#include <QFile>

#include <cstdio>
#include <cstring>
#ifdef _WIN32
#include <windows.h>
#else
#include <unistd.h>
#endif

namespace vantor {

namespace {

// Where the version is read from: the running executable itself.
QString ownExecutable()
{
#ifdef _WIN32
    wchar_t path[MAX_PATH];
    const DWORD length = GetModuleFileNameW(nullptr, path, MAX_PATH);
    // A return value of MAX_PATH means that the path was cut off, so it is given up as empty
    // rather than used as the name of some other file.
    return length > 0 && length < MAX_PATH ? QString::fromWCharArray(path, static_cast<qsizetype>(length)) : QString();
#else
    char buffer[4096];
    // The link names the file that is really running, also when the program was found through the
    // search path or started through a symbolic link, where argv[0] would not do.
    const ssize_t n = ::readlink("/proc/self/exe", buffer, sizeof buffer - 1);
    if (n <= 0)
        return QString();
    // readlink() writes no terminating NUL, so the length must come from `n`.
    return QFile::decodeName(QByteArray(buffer, static_cast<qsizetype>(n)));
#endif
}

// Returns the untranslated source text. QT_TRANSLATE_NOOP only marks the literal for the
// translation tools; the lookup happens in helpText(), whose context "ProgramStart" must stay the
// same as the one given here. Each text ends with its own newline, because check() prints it
// without adding one.
const char *usageOf(SuiteProgramId program)
{
    switch (program) {
    case SuiteProgramId::Vantor:
        return QT_TRANSLATE_NOOP("ProgramStart",
               "Usage: vantor [-startup | -open FILE | -edit FILE | -run NODEPATH]\n"
               "The tray launcher of the Vantor suite: its tray menu runs the TTL macros of\n"
               "a tree file's connections in Tera Term.\n"
               "\n"
               "  -startup     start at logon, after the configured start-up delay\n"
               "  -open FILE   make the tree file FILE the current one\n"
               "  -edit FILE   the same, then open it in the configuration utility\n"
               "  -run NODEPATH  run that node of the current tree (\\Servers\\Web 1 or\n"
               "               /Servers/Web 1) as its menu item does\n"
               "  --help       show this help and end\n"
               "  --version    show the version and end\n"
               "\n"
               "A second start replaces the running copy, or hands the file to it when the\n"
               "setting \"Kill2ndInstance\" is off. \"-run\" always goes to the running copy;\n"
               "a path that names no node there ends with exit status 1.\n");
    case SuiteProgramId::Vantorc:
        return QT_TRANSLATE_NOOP("ProgramStart",
               "Usage: vantorc -open FILE | -new_file\n"
               "The configuration utility of the Vantor suite: edits the tree file, its\n"
               "macros and the settings. It runs only beside the tray launcher of the same\n"
               "user, which starts it from its menu (\"Configure ...\"); it opens the tree\n"
               "file the tray launcher uses, whatever follows \"-open\".\n"
               "\n"
               "  --help       show this help and end\n"
               "  --version    show the version and end\n");
    case SuiteProgramId::Vantori:
        return QT_TRANSLATE_NOOP("ProgramStart",
               "Usage: vantori -show INDEX\n"
               "Shows the details of the network adapter with that index. The tray\n"
               "launcher starts it from its IP menu; it runs only beside the tray launcher\n"
               "of the same user.\n"
               "\n"
               "  --help       show this help and end\n"
               "  --version    show the version and end\n");
    case SuiteProgramId::Vantorv:
        return QT_TRANSLATE_NOOP("ProgramStart",
               "Usage: vantorv -show\n"
               "Shows installed and available versions of Tera Term, Vantor and Penwright\n"
               "with their change logs. The tray launcher starts it; it runs only beside the\n"
               "tray launcher of the same user.\n"
               "\n"
               "  --help       show this help and end\n"
               "  --version    show the version and end\n");
    case SuiteProgramId::Scriptsmith:
        return QT_TRANSLATE_NOOP("ProgramStart",
               "Usage: scriptsmith\n"
               "A wizard that writes a TTL login macro for a Telnet, SSH or serial\n"
               "connection and adds it to a tree file of the Vantor suite.\n"
               "\n"
               "  --help       show this help and end\n"
               "  --version    show the version and end\n");
    }
    // Reached only for a value outside the cases above. The switch has no default, so that a
    // compiler can warn when a new program is added to the enumeration without a usage text.
    return "";
}

} // namespace

QString ProgramStart::helpText(SuiteProgramId program)
{
    // The text from usageOf() is itself the lookup key, so changing a word there also calls for a
    // change in the translations.
    return QString::fromStdString(translate("ProgramStart", usageOf(program)));
}

QString ProgramStart::versionLine(const QString &executable, const QString &path)
{
    const FileVersion v = readFileVersion(path);
    QString text = QStringLiteral("%1 %2.%3.%4").arg(executable).arg(v.major).arg(v.minor).arg(v.release);
    if (v.build != 0)
        text += QStringLiteral(".%1").arg(v.build);
    return text;
}

bool ProgramStart::displayAvailable(int argc, char **argv)
{
#ifdef _WIN32
    // Every Windows session has its desktop.
    (void)argc;
    (void)argv;
    return true;
#endif
    // One variable with a value is enough. This only looks at the environment and opens no
    // connection, so a DISPLAY that names an unreachable server still counts as available.
    for (const char *name : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"}) {
        const char *value = std::getenv(name);
        // A variable that is set but empty counts as not set.
        if (value && *value)
            return true;
    }
    // Qt's own "-platform NAME" argument chooses a platform as QT_QPA_PLATFORM does.
    for (int i = 1; i + 1 < argc; ++i) {
        // The loop stops one short of the end because the switch needs a name after it: "-platform
        // offscreen" counts, a lone "-platform" as the last argument does not.
        if (std::strcmp(argv[i], "-platform") == 0 || std::strcmp(argv[i], "--platform") == 0)
            return true;
    }
    return false;
}

QString ProgramStart::noDisplayMessage(const QString &executable)
{
    // Only the sentence is translated; the executable name stays in front, as command line tools
    // usually report errors.
    return executable + QStringLiteral(": ")
        + QString::fromStdString(translate("ProgramStart", "no display to show windows on: neither DISPLAY nor WAYLAND_DISPLAY is set"));
}

std::optional<int> ProgramStart::check(int argc, char **argv, SuiteProgramId program)
{
    // Taken from the suite's table and not from argv[0], so the output is the same however the
    // program was started.
    const QString executable = QString::fromLatin1(suiteProgramOf(program).executable);
    // Only the first argument is examined, so "--help" after another switch goes on to the normal
    // start. Both switches are answered before the display test and therefore work on a console or
    // over a remote login without a display.
    if (argc >= 2) {
        if (std::strcmp(argv[1], "--help") == 0) {
            std::fputs(helpText(program).toLocal8Bit().constData(), stdout);
            // Output to a file or pipe is buffered, so a full disk may show only when flushing;
            // the exit status then tells a calling script that the text did not arrive.
            return std::fflush(stdout) == 0 ? 0 : 1;
        }
        if (std::strcmp(argv[1], "--version") == 0) {
            std::printf("%s\n", versionLine(executable, ownExecutable()).toLocal8Bit().constData());
            return std::fflush(stdout) == 0 ? 0 : 1;
        }
    }
    if (!displayAvailable(argc, argv)) {
        // Goes to standard error so that a caller capturing standard output does not take it for a
        // result.
        std::fprintf(stderr, "%s\n", noDisplayMessage(executable).toLocal8Bit().constData());
        return 1;
    }
    return std::nullopt;
}

} // namespace vantor
