// SPDX-License-Identifier: GPL-3.0-or-later
#include "run/NodeRunner.h"

#include "platform/AtomicFile.h"
#include "platform/CaseInsensitivePath.h"
#include "platform/LocalPath.h"
#include "core/ColorSet.h"
#include "platform/DataFolder.h"
#include "core/IniText.h"
#include "core/LoginMarkers.h"
#include "platform/LoginStore.h"
#include "platform/ProgramLauncher.h"
#include "core/SettingsStore.h"
#include "platform/SystemInfo.h"
#include "platform/Windows1252.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QSocketNotifier>
#include <QTimer>

#include <map>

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
#if defined(__linux__)
#include <sys/inotify.h>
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

// What starting Tera Term on a run's files takes; it outlives the node,
// which may be deleted while the run waits for its files.
struct NodeRunner::Launch {
    QString teraTerm;
    QString configFile;
    QString macroFile;
    QString parameters;
    std::string nodePath;
    // The macro holds secrets of the login store.
    bool secret = false;
};

// A run assembled in memory, nothing written yet: what is left once the
// logins its markers name are known.
struct NodeRunner::Prepared {
    QString teraTerm;
    QString tempFolder;
    std::string macroBytes; // after the variables; the login markers go last
    std::string configText;
    QString macroFile;
    QString configFile;
    bool macroWritten = false;
    std::optional<std::string> logFile;
    std::string nodePath;
    bool batch = false;
    bool secret = false; // the markers are replaced
};

// Reads the logins a run's markers name from the store, one after the
// other, then hands them on; the first one the store cannot give ends it
// with the store's message.
class NodeRunner::LoginRead final : public QObject
{
public:
    using Done = std::function<void(std::optional<std::map<std::string, LoginSecret>>, const QString &message)>;

    LoginRead(QObject *parent, LoginStore &store, std::vector<std::string> names, Done done)
        : QObject(parent), m_store(store), m_names(std::move(names)), m_done(std::move(done))
    {
        next();
    }

private:
    void next()
    {
        if (m_index == m_names.size()) {
            finish(std::move(m_logins), QString());
            return;
        }
        const QString name = QString::fromStdString(m_names[m_index]);
        QPointer<LoginRead> self(this);
        m_store.readLogin(name, [self, name](LoginStoreStatus status, const Login &login, const QString &error) {
            if (!self)
                return;
            if (status != LoginStoreStatus::Ok) {
                self->finish(std::nullopt, loginStoreMessage(status, name, error));
                return;
            }
            // A macro file is Windows-1252: a secret it cannot carry would
            // reach Tera Term as question marks, and so log in with the wrong text.
            // The characters are not named: they are part of a secret.
            if (!unstorableCharacters(login.userName + login.password).isEmpty()) {
                self->finish(std::nullopt, QCoreApplication::translate("NodeRunner",
                                                                      "The login \"%1\" holds characters a Tera Term macro cannot "
                                                                      "carry; change them in the login store.")
                                               .arg(name));
                return;
            }
            self->m_logins[self->m_names[self->m_index]] = {toWindows1252(login.userName), toWindows1252(login.password)};
            ++self->m_index;
            self->next();
        });
    }
    void finish(std::optional<std::map<std::string, LoginSecret>> logins, const QString &message)
    {
        Done done = std::move(m_done);
        deleteLater();
        if (done)
            done(std::move(logins), message);
    }

    LoginStore &m_store;
    std::vector<std::string> m_names;
    std::size_t m_index = 0;
    std::map<std::string, LoginSecret> m_logins;
    Done m_done;
};

// Removes a temporary macro holding secrets as soon as a reader (Tera Term)
// has opened and closed it again. Where that cannot be watched, or the
// runner ends first, the next clean-up removes it.
class NodeRunner::ReadWatch final : public QObject
{
public:
    ReadWatch(QObject *parent, const QString &path) : QObject(parent), m_path(QFile::encodeName(path))
    {
#if defined(__linux__)
        m_fd = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
        if (m_fd < 0 || ::inotify_add_watch(m_fd, m_path.constData(), IN_CLOSE | IN_DELETE_SELF | IN_MOVE_SELF) < 0) {
            deleteLater();
            return;
        }
        m_notifier = new QSocketNotifier(m_fd, QSocketNotifier::Read, this);
        connect(m_notifier, &QSocketNotifier::activated, this, [this] { onEvents(); });
#else
        deleteLater();
#endif
    }
    ~ReadWatch() override
    {
#if defined(__linux__)
        if (m_fd >= 0)
            ::close(m_fd);
#endif
    }

private:
#if defined(__linux__)
    void onEvents()
    {
        alignas(inotify_event) char buffer[4096];
        bool gone = false;
        bool read = false;
        for (;;) {
            const ssize_t n = ::read(m_fd, buffer, sizeof buffer);
            if (n <= 0)
                break;
            for (ssize_t at = 0; at < n;) {
                const auto *event = reinterpret_cast<const inotify_event *>(buffer + at);
                if (event->mask & IN_CLOSE)
                    read = true;
                if (event->mask & (IN_DELETE_SELF | IN_MOVE_SELF | IN_IGNORED))
                    gone = true;
                at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
            }
        }
        if (!read && !gone)
            return;
        m_notifier->setEnabled(false);
        if (read && !gone)
            ::unlink(m_path.constData());
        deleteLater();
    }

    int m_fd = -1;
    QSocketNotifier *m_notifier = nullptr;
#endif
    QByteArray m_path;
};

// A run whose files were written but did not show yet: looks again when
// their folder changes and every kFileCheckMs, then starts Tera Term or
// reports the missing file.
class NodeRunner::FileWait final : public QObject
{
public:
    FileWait(NodeRunner &runner, Launch launch, Finished finished)
        : QObject(runner.m_waits.get())
        , m_runner(runner)
        , m_launch(std::move(launch))
        , m_finished(std::move(finished))
    {
        m_watcher.addPath(QFileInfo(m_launch.macroFile).absolutePath());
        connect(&m_watcher, &QFileSystemWatcher::directoryChanged, this, [this] { check(false); });
        m_timer.setInterval(kFileCheckMs);
        connect(&m_timer, &QTimer::timeout, this, [this] {
            m_waitedMs += kFileCheckMs;
            check(m_waitedMs >= m_runner.m_fileWaitMs);
        });
        m_timer.start();
    }

private:
    void check(bool last)
    {
        if (m_done)
            return;
        const bool present = m_runner.filesPresent(m_launch);
        if (!present && !last)
            return;
        m_done = true;
        m_timer.stop();
        const RunResult result = present ? m_runner.launch(m_launch) : m_runner.reportMissing(m_launch, true, true);
        deleteLater();
        if (m_finished)
            m_finished(result);
    }

    NodeRunner &m_runner;
    Launch m_launch;
    Finished m_finished;
    QFileSystemWatcher m_watcher;
    QTimer m_timer;
    int m_waitedMs = 0;
    bool m_done = false;
};

NodeRunner::NodeRunner(RunnerProgram program, const SystemInfo &system, DialogService &dialogs,
                       ProgramLauncher &launcher, Clock clock, SettingsStore *settingsStore)
    : m_program(program)
    , m_system(system)
    , m_dialogs(dialogs)
    , m_launcher(launcher)
    , m_clock(std::move(clock))
    , m_settingsStore(settingsStore)
    , m_filePresent(isFile)
    , m_waits(std::make_unique<QObject>())
    , m_logPixelsY(screenLogPixelsY)
    , m_counter(program)
{
}

NodeRunner::~NodeRunner() = default;

RunResult NodeRunner::runNode(const TreeNode *node, const ConfigRunOptions &options, const Settings &settings,
                              const QString &treeFile, Finished finished)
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
    return run(request, settings, treeFile, std::move(finished));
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
    return run(request, settings, treeFile, {});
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

RunResult NodeRunner::run(const Request &request, const Settings &settings, const QString &treeFile,
                          Finished finished)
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
    Prepared prepared;
    try {
        macro = buildRunMacro(request.lineage, request.withAncestors, request.source, env, m_program, prompt);
        if (macro.tooLarge) {
            showError(macroTooLargeMessage(request.lineage.path(0)));
            return RunResult::Failed;
        }
        prepared.macroBytes = macroFileContent(macro.text);
    } catch (const std::bad_alloc &) {
        showError(macroOutOfMemoryMessage(request.lineage.path(0)));
        return RunResult::Failed;
    } catch (const std::length_error &) {
        showError(macroOutOfMemoryMessage(request.lineage.path(0)));
        return RunResult::Failed;
    }

    if (request.targetFile) {
        // An export keeps the login markers as written. It may hold
        // passwords: a new file is the user's alone; a file that is replaced
        // keeps its mode.
        const QString &macroFile = *request.targetFile;
        AtomicWriteOptions options;
        options.newFileMode = 0600;
        const AtomicWriteResult written = writeFileAtomically(pathBytes(macroFile), prepared.macroBytes, options);
        if (!written.ok) {
            showError(QCoreApplication::translate("NodeRunner", "Cannot create file \"%1\". %2")
                          .arg(macroFile, QString::fromLocal8Bit(std::strerror(written.error))));
            return RunResult::Failed;
        }
        return RunResult::Exported;
    }

    prepared.teraTerm = teraTerm;
    prepared.tempFolder = temp.path;
    if (macro.logRequest)
        prepared.logFile = pathBytes(logs.path) + logFileName(macro.stem, env.now);
    prepared.nodePath = request.lineage.path(0);
    // Only the configuration utility runs batches.
    prepared.batch = configurator && m_batch;

    std::vector<std::string> loginNames = loginNamesIn(prepared.macroBytes);
    if (loginNames.empty()) {
        // The macro file is written first: it stays until the next clean-up
        // when Tera Term's configuration cannot be read.
        writeMacroFile(prepared);
        if (!prepareConfig(request, settings, prepared.batch, prepared.configText))
            return RunResult::ConfigUnreadable;
        return writeConfigAndStart(std::move(prepared), std::move(finished));
    }

    // A macro with secrets is written only once everything else is ready:
    // the logins its markers name come from the store first, and the run goes
    // on when it has answered. Without a store nothing can give them.
    if (!m_loginStore) {
        showError(loginStoreMessage(LoginStoreStatus::NoStore, QString::fromStdString(loginNames.front()), QString()));
        return RunResult::Failed;
    }
    if (!prepareConfig(request, settings, prepared.batch, prepared.configText))
        return RunResult::ConfigUnreadable;
    auto pending = std::make_shared<Prepared>(std::move(prepared));
    new LoginRead(m_waits.get(), *m_loginStore, std::move(loginNames),
                  [this, pending, finished = std::move(finished)](
                      std::optional<std::map<std::string, LoginSecret>> logins, const QString &message) mutable {
                      const RunResult result = afterLogins(*pending, logins, message, finished);
                      if (result != RunResult::Waiting && finished)
                          finished(result);
                  });
    return RunResult::Waiting;
}

RunResult NodeRunner::afterLogins(Prepared &prepared, const std::optional<std::map<std::string, LoginSecret>> &logins,
                                  const QString &message, Finished finished)
{
    if (!logins) {
        showError(message);
        return RunResult::Failed;
    }
    try {
        const std::vector<std::string> missing = substituteLogins(prepared.macroBytes, *logins);
        if (!missing.empty()) {
            showError(loginStoreMessage(LoginStoreStatus::NotFound, QString::fromStdString(missing.front()), QString()));
            return RunResult::Failed;
        }
    } catch (const std::bad_alloc &) {
        showError(macroOutOfMemoryMessage(prepared.nodePath));
        return RunResult::Failed;
    } catch (const std::length_error &) {
        showError(macroOutOfMemoryMessage(prepared.nodePath));
        return RunResult::Failed;
    }
    prepared.secret = true;
    writeMacroFile(prepared);
    return writeConfigAndStart(std::move(prepared), std::move(finished));
}

bool NodeRunner::prepareConfig(const Request &request, const Settings &settings, bool batch, std::string &configText)
{
    const bool configurator = m_program == RunnerProgram::Configurator;
    std::string iniText;
    if (batch && m_batchConfigText) {
        iniText = *m_batchConfigText;
    } else {
        if (!readTeraTermConfig(resolvePathNoCase(pathFromLocalBytes(teraTermConfigFile(settings.Path2TeraTerm.bytes()))),
                                iniText))
            return false;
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
    configText = joinIniLines(lines);
    return true;
}

void NodeRunner::writeMacroFile(Prepared &prepared)
{
    const TempFileNames names = tempFileNamesFor(m_program, m_counter.take());
    prepared.macroFile = prepared.tempFolder + QString::fromLatin1(names.macro.c_str());
    prepared.configFile = prepared.tempFolder + QString::fromLatin1(names.config.c_str());
    if (prepared.batch)
        m_batchMacroFiles.push_back(names.macro);
    if (m_program != RunnerProgram::Configurator && m_settingsStore) // a failed write changes nothing for the run
        writeSettingInteger(*m_settingsStore, "RunVXFfn", m_counter.next());
    prepared.macroWritten = writePrivateFile(prepared.macroFile, prepared.macroBytes);
}

RunResult NodeRunner::writeConfigAndStart(Prepared prepared, Finished finished)
{
    const bool configWritten = writePrivateFile(prepared.configFile, prepared.configText);
    const std::string parameters =
        teraTermParameters(pathBytes(prepared.configFile), pathBytes(prepared.macroFile), prepared.logFile);
    Launch start{prepared.teraTerm, prepared.configFile, prepared.macroFile,
                 QFile::decodeName(QByteArray(parameters.data(), static_cast<qsizetype>(parameters.size()))),
                 prepared.nodePath, prepared.secret};

    // A file whose write failed counts as missing even when an older file of
    // that name is still there: Tera Term must not run on stale contents.
    if (!configWritten || !prepared.macroWritten)
        return reportMissing(start, configWritten, prepared.macroWritten);
    // The tray launcher starts Tera Term on what it wrote; the configuration
    // utility makes sure the files are there, looking again for a while
    // without holding up its window.
    if (m_program != RunnerProgram::Configurator || filesPresent(start))
        return launch(start);
    new FileWait(*this, std::move(start), std::move(finished));
    return RunResult::Waiting;
}

bool NodeRunner::filesPresent(const Launch &launch) const
{
    return m_filePresent(launch.configFile) && m_filePresent(launch.macroFile);
}

RunResult NodeRunner::launch(const Launch &launch)
{
    // Watched before Tera Term starts, so that its read is not missed.
    if (launch.secret)
        new ReadWatch(m_waits.get(), launch.macroFile);
    // Whether Tera Term came up is not checked: it reports its own errors.
    m_launcher.startProgram(QLatin1Char('"') + launch.teraTerm + QLatin1Char('"'), launch.parameters);
    return RunResult::Started;
}

RunResult NodeRunner::reportMissing(const Launch &launch, bool configWritten, bool macroWritten)
{
    // Secrets do not stay behind for a run that does not start.
    if (launch.secret)
        ::unlink(QFile::encodeName(launch.macroFile).constData());
    const bool configMissing = !configWritten || (macroWritten && !m_filePresent(launch.configFile));
    const std::string &nodePath = launch.nodePath;
    showError(withFileName([&nodePath](const std::string &f) { return fileNotCreatedMessage(f, nodePath); },
                           configMissing ? launch.configFile : launch.macroFile));
    return RunResult::Failed;
}

bool NodeRunner::readTeraTermConfig(const QString &path, std::string &text)
{
    const FileReadResult read = readFileBytes(pathBytes(path));
    if (read.outcome == FileReadOutcome::Ok) {
        text = read.bytes;
        return true;
    }
    showError(QCoreApplication::translate("NodeRunner", "Cannot read Tera Term's configuration file \"%1\".\r%2")
                  .arg(path, QString::fromLocal8Bit(std::strerror(read.error))));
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
