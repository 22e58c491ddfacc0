// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/NodeRunner.h"

#include "platform/AtomicFile.h"
#include "platform/CaseInsensitivePath.h"
#include "platform/LocalPath.h"
#include "core/ColorSet.h"
#include "platform/DataFolder.h"
#include "core/IniText.h"
#include "platform/ProgramLauncher.h"
#include "core/SettingsStore.h"
#include "platform/SystemInfo.h"
#include "platform/Windows1252.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QScreen>
#include <QThread>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <new>
#include <stdexcept>

#ifndef _WIN32
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace vantor {

namespace {

// Paths go into the parameter string as the file system spells them.
std::string pathBytes(const QString &path)
{
    const QByteArray bytes = QFile::encodeName(path);
    return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

bool isFile(const QString &path) { return !path.isEmpty() && QFileInfo(path).isFile(); }

#ifndef _WIN32
bool writeAll(int fd, const std::string &bytes)
{
    const char *p = bytes.data();
    std::size_t left = bytes.size();
    while (left > 0) {
        const ssize_t n = ::write(fd, p, left);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        if (n == 0)
            return false;
        p += n;
        left -= static_cast<std::size_t>(n);
    }
    return true;
}
#endif

// Writes a temporary file that only its owner may read: a fresh file is
// created exclusively beside it (so no existing file or link is ever opened)
// and renamed over path, which replaces an old file or link of that name
// instead of writing through it. The fresh name matches the same clean-up
// pattern as path ("~macro7-Ab12Cd.ttl"), so a crash leaves nothing behind
// for good.
bool writePrivateFile(const QString &path, const std::string &bytes)
{
#ifdef _WIN32
    // The data folder lies in the user's own profile, which others cannot read.
    return writeFileAtomically(QDir::toNativeSeparators(path).toStdString(), bytes).ok;
#else
    const QByteArray target = QFile::encodeName(path);
    const qsizetype slash = target.lastIndexOf('/');
    qsizetype dot = target.lastIndexOf('.');
    if (dot <= slash)
        dot = target.size();
    QByteArray temp = target.left(dot) + "-XXXXXX" + target.mid(dot);
    const int fd = ::mkostemps(temp.data(), static_cast<int>(target.size() - dot), O_CLOEXEC);
    if (fd < 0)
        return false;
    bool ok = ::fchmod(fd, S_IRUSR | S_IWUSR) == 0 && writeAll(fd, bytes);
    ok = ::close(fd) == 0 && ok;
    if (ok)
        ok = ::rename(temp.constData(), target.constData()) == 0;
    if (!ok)
        ::unlink(temp.constData());
    return ok;
#endif
}

int screenLogPixelsY()
{
    if (qobject_cast<QGuiApplication *>(QCoreApplication::instance())) {
        if (const QScreen *screen = QGuiApplication::primaryScreen())
            return qRound(screen->logicalDotsPerInchY());
    }
    return 96;
}

void processEventsAndSleep(int ms)
{
    QCoreApplication::processEvents();
    QThread::msleep(static_cast<unsigned long>(ms));
}

// The tray launcher takes the editor font from the settings; a part it
// lacks keeps the settings table's default. Nothing at all set: Tera Term
// keeps its own font.
std::optional<std::string> trayFontValue(const Settings &settings, int logPixelsY)
{
    const bool hasName = !settings.Font1Name.empty();
    const bool hasSize = settings.Font1Size > 0;
    const bool hasCharSet = settings.Font1CharSet > 0;
    if (!hasName && !hasSize && !hasCharSet)
        return std::nullopt;
    const SettingDef *name = findSetting("Font1Name");
    const SettingDef *size = findSetting("Font1Size");
    const SettingDef *charSet = findSetting("Font1CharSet");
    return teraTermFontValue(hasName ? settings.Font1Name : std::string(name ? name->defaultText : ""),
                             hasSize ? settings.Font1Size : (size ? size->defaultNumber : 0), logPixelsY,
                             hasCharSet ? settings.Font1CharSet : (charSet ? charSet->defaultNumber : 0));
}

// A folder named in Tera Term's configuration on this system: a path of
// ours as it is, a Windows drive path through Wine's drive links.
QString localFolder(const QString &configured)
{
    if (configured.startsWith(u'/'))
        return configured;
    if (configured.size() >= 2 && configured.at(0).isLetter() && configured.at(1) == u':') {
        QString prefix = qEnvironmentVariable("WINEPREFIX");
        if (prefix.isEmpty())
            prefix = QDir::homePath() + QStringLiteral("/.wine");
        QString rest = configured.mid(2);
        rest.replace(u'\\', u'/');
        if (!rest.startsWith(u'/'))
            rest.prepend(u'/');
        return prefix + QStringLiteral("/dosdevices/") + configured.at(0).toLower() + u':' + rest;
    }
    return QString();
}

} // namespace

struct NodeRunner::Request {
    Request(const MacroLineage &l, const NodeRecord &n)
        : lineage(l), node(n) {}

    const MacroLineage &lineage;
    const NodeRecord &node;
    bool withAncestors = true;
    OwnTextSource source;
    bool askFirst = false;
    bool unappliedEdits = false;
    std::optional<QString> targetFile;
    EditorFont editorFont;
};

NodeRunner::NodeRunner(RunnerProgram program, const SystemInfo &system, DialogService &dialogs,
                       ProgramLauncher &launcher, Clock clock, SettingsStore *settingsStore)
    : m_program(program)
    , m_system(system)
    , m_dialogs(dialogs)
    , m_launcher(launcher)
    , m_clock(std::move(clock))
    , m_settingsStore(settingsStore)
    , m_pause(processEventsAndSleep)
    , m_logPixelsY(screenLogPixelsY)
    , m_counter(program)
{
}

RunResult NodeRunner::runNode(const TreeNode *node, const ConfigRunOptions &options, const Settings &settings,
                              const QString &treeFile)
{
    if (!node || node->isTop())
        return RunResult::Failed;
    const TreeLineage lineage(node);
    Request request(lineage, node->record());
    request.withAncestors = options.withAncestors;
    request.source = options.source;
    request.unappliedEdits = options.unappliedEdits;
    request.targetFile = options.targetFile;
    request.editorFont = options.editorFont;
    return run(request, settings, treeFile);
}

RunResult NodeRunner::runNode(const NodeList &data, int index, bool askFirst, const Settings &settings,
                              const QString &treeFile)
{
    if (index < 0 || index >= static_cast<int>(data.size()))
        return RunResult::Failed;
    const FlatLineage lineage(data, index);
    Request request(lineage, data[static_cast<std::size_t>(index)]);
    request.withAncestors = true;
    request.askFirst = askFirst;
    return run(request, settings, treeFile);
}

void NodeRunner::beginBatch()
{
    m_batch = true;
    m_batchConfigText.reset();
    m_batchMacroFiles.clear();
}

void NodeRunner::endBatch()
{
    // The list of macro files outlives the batch: tiling waits for them.
    m_batch = false;
    m_batchConfigText.reset();
}

RunResult NodeRunner::run(const Request &request, const Settings &settings, const QString &treeFile)
{
    const bool configurator = m_program == RunnerProgram::Configurator;

    const QString teraTerm = resolvePathNoCase(fromFilePath(settings.Path2TeraTerm));
    if (!isFile(teraTerm)) {
        showError(teraTermMissingMessage(m_program));
        return RunResult::Failed;
    }
    if (!configurator && request.askFirst && !request.node.popup.empty()) {
        MessageRequest question;
        question.icon = MessageIcon::Information;
        question.caption = standardCaption(question.icon);
        question.text = popupQuestion(request.node.popup);
        question.buttons = {DialogButton::OK, DialogButton::Cancel};
        if (m_dialogs.showMessage(question) != DialogButton::OK)
            return RunResult::Cancelled;
    }

    const DataFolderResult logs = dataFolder(m_system, QStringLiteral("Logs"));
    if (logs.path.isEmpty()) {
        showError(logs.message);
        return RunResult::Failed;
    }
    const DataFolderResult temp = dataFolder(m_system, QStringLiteral("Temp_TTL"));
    if (temp.path.isEmpty()) {
        showError(temp.message);
        return RunResult::Failed;
    }

    QString macroFile;
    QString configFile;
    if (request.targetFile) {
        macroFile = *request.targetFile;
    } else {
        const TempFileNames names = tempFileNamesFor(m_program, m_counter.take());
        macroFile = temp.path + QString::fromLatin1(names.macro.c_str());
        configFile = temp.path + QString::fromLatin1(names.config.c_str());
        if (configurator && m_batch)
            m_batchMacroFiles.push_back(names.macro);
        if (!configurator && m_settingsStore) // a failed write changes nothing for the run
            writeSettingInteger(*m_settingsStore, "RunVXFfn", m_counter.next());
    }

    const MacroEnvironment env = makeMacroEnvironment(m_system, settings, logs.path, treeFile, m_clock());
    VariablePrompt prompt;
    if (configurator) {
        prompt = [this](const std::string &caption, const std::string &text) {
            return m_dialogs.inputBox({caption, text, std::string()}).value_or(std::string());
        };
    }
    // A hostile tree file must not end the program: a macro past the size
    // limit is refused, and running out of memory anyway is reported the
    // same way. Nothing is written or started then.
    MacroRun macro;
    std::string macroBytes;
    try {
        macro = buildRunMacro(request.lineage, request.withAncestors, request.source, env, m_program, prompt);
        if (macro.tooLarge) {
            showError(macroTooLargeMessage(request.lineage.path(0)));
            return RunResult::Failed;
        }
        macroBytes = macroFileContent(macro.text);
    } catch (const std::bad_alloc &) {
        showError(macroOutOfMemoryMessage(request.lineage.path(0)));
        return RunResult::Failed;
    } catch (const std::length_error &) {
        showError(macroOutOfMemoryMessage(request.lineage.path(0)));
        return RunResult::Failed;
    }

    if (request.targetFile) {
        // The export may hold passwords: a new file is the user's alone; a
        // file that is replaced keeps its mode.
        AtomicWriteOptions options;
        options.newFileMode = 0600;
        const AtomicWriteResult written = writeFileAtomically(pathBytes(macroFile), macroBytes, options);
        if (!written.ok) {
            showError(QStringLiteral("Cannot create file \"") + macroFile + QStringLiteral("\". ")
                      + QString::fromLocal8Bit(std::strerror(written.error)));
            return RunResult::Failed;
        }
        return RunResult::Exported;
    }
    const bool macroWritten = writePrivateFile(macroFile, macroBytes);

    // Only the configuration utility runs batches.
    const bool batch = configurator && m_batch;
    std::string iniText;
    if (batch && m_batchConfigText) {
        iniText = *m_batchConfigText;
    } else {
        if (!readTeraTermConfig(resolvePathNoCase(pathFromLocalBytes(teraTermConfigFile(settings.Path2TeraTerm.bytes()))),
                                iniText))
            return RunResult::ConfigUnreadable;
        if (batch)
            m_batchConfigText = iniText;
    }
    std::vector<std::string> lines = splitIniLines(iniText);

    if (!settings.NoColors) {
        ColorSet colors{};
        if (configurator) {
            // Always colours: the node's effective ones, or its stored ones
            // (scheme 1 when they do not parse) while the editor holds edits.
            parseColorString(kFallbackColorString, colors);
            ColorSet stored{};
            if (parseColorString(request.node.colors, stored))
                colors = stored;
            if (!request.unappliedEdits) {
                const std::string defaultColors = defaultColorString(iniText);
                colors = resolveColorSet(effectiveColorString(&request.node, defaultColors), defaultColors);
            }
            writeColorsToIni(lines, colors, m_program);
        } else if (parseColorString(request.node.colors, colors)) {
            // Unusable node colours leave the configuration's own.
            writeColorsToIni(lines, colors, m_program);
        }
    }
    setIniValue(lines, "BGEnable", "off");
    if (settings.UseAsTTFont) {
        std::optional<std::string> font;
        if (configurator) {
            font = teraTermFontValue(request.editorFont.name, request.editorFont.sizePoints, m_logPixelsY(),
                                     request.editorFont.charSet);
        } else {
            font = trayFontValue(settings, m_logPixelsY());
        }
        if (font)
            setIniValue(lines, "VTFont", *font);
    }
    if (batch && settings.DoNotPrompt)
        setIniValue(lines, "ConfirmDisconnect", "off");
    const bool configWritten = writePrivateFile(configFile, joinIniLines(lines));

    // A file whose write failed counts as missing even when an older file of
    // that name is still there: Tera Term must not run on stale contents.
    // The wait below processes events: the node may be deleted meanwhile,
    // so its path is taken now for the message.
    const std::string nodePath = request.lineage.path(0);
    const bool present = configurator ? waitForFiles(configFile, configWritten, macroFile, macroWritten)
                                      : configWritten && macroWritten;
    if (!present) {
        const bool configMissing = !configWritten || !isFile(configFile);
        showError(withFileName([&nodePath](const std::string &f) { return fileNotCreatedMessage(f, nodePath); },
                               configMissing ? configFile : macroFile));
        return RunResult::Failed;
    }

    std::optional<std::string> logFile;
    if (macro.logRequest)
        logFile = pathBytes(logs.path) + logFileName(macro.stem, env.now);
    const std::string parameters = teraTermParameters(pathBytes(configFile), pathBytes(macroFile), logFile);
    // Whether Tera Term came up is not checked: it reports its own errors.
    m_launcher.startProgram(QLatin1Char('"') + teraTerm + QLatin1Char('"'),
                            QFile::decodeName(QByteArray(parameters.data(), static_cast<qsizetype>(parameters.size()))));
    return RunResult::Started;
}

bool NodeRunner::readTeraTermConfig(const QString &path, std::string &text)
{
    const FileReadResult read = readFileBytes(pathBytes(path));
    if (read.outcome == FileReadOutcome::Ok) {
        text = read.bytes;
        return true;
    }
    showError(QStringLiteral("Cannot read Tera Term's configuration file \"") + path + QStringLiteral("\".\r")
              + QString::fromLocal8Bit(std::strerror(read.error)));
    return false;
}

bool NodeRunner::waitForFiles(const QString &configFile, bool configWritten, const QString &macroFile,
                              bool macroWritten)
{
    // Up to 25 checks 200 ms apart, keeping the window responsive.
    for (int attempt = 0; attempt < 25; ++attempt) {
        if (configWritten && macroWritten && isFile(configFile) && isFile(macroFile))
            return true;
        m_pause(200);
    }
    return false;
}

void NodeRunner::cleanTempFiles()
{
    const DataFolderResult temp = dataFolder(m_system, QStringLiteral("Temp_TTL"));
    if (temp.path.isEmpty()) {
        showError(temp.message);
        return;
    }
    const QDir folder(temp.path);
    // System: broken links are listed too; a link is removed, never its target.
    const QStringList names = folder.entryList(QDir::Files | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QString &name : names) {
        if (!isTempFileName(m_program, toWindows1252(name)))
            continue;
        // A file that cannot be deleted stays until the next clean-up.
#ifdef _WIN32
        QFile::remove(folder.filePath(name));
#else
        ::unlink(QFile::encodeName(folder.filePath(name)).constData());
#endif
    }
}

bool NodeRunner::cygwinInstalled(const std::string &teraTermPath)
{
    const std::string iniPath = teraTermConfigFile(teraTermPath);
    if (iniPath.empty())
        return false;
    const FileReadResult read = readFileBytes(pathBytes(resolvePathNoCase(pathFromLocalBytes(iniPath))));
    if (read.outcome != FileReadOutcome::Ok)
        return false;
    const std::string configured = getIniValue(read.bytes, "Tera Term", "CygwinDirectory");
    // An empty value names no folder (it would make "bin" of the root count).
    if (configured.empty())
        return false;
    QString folder = localFolder(fromWindows1252(configured));
    if (folder.isEmpty())
        return false;
    if (!folder.endsWith(u'/'))
        folder += u'/';
    return QFileInfo(folder + QStringLiteral("bin")).isDir();
}

void NodeRunner::showError(const std::string &text) { m_dialogs.error(text); }

void NodeRunner::showError(const QString &text) { m_dialogs.error(text); }

} // namespace vantor
