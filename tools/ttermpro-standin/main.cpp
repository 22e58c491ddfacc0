// SPDX-License-Identifier: GPL-3.0-or-later
// Stand-in for Tera Term's ttermpro.exe, for tests and the demo. It takes the
// switches the suite passes (/F= configuration, /M= macro, /L= log; letter
// case ignored) and either
// - records the run: when VANTOR_STANDIN_RECORD names a file, one JSON object
//   per run is appended to it as one line and flushed, then it ends:
//     {"pid": n, "argv": [...], "cwd": "...",
//      "config": {"path": "...", "exists": bool, "text": "..."},
//      "macro": {...same...}, "log": "..." or null,
//      "vtColor": [text r, g, b, background r, g, b] or null}
//   File texts are the file's bytes, one character per byte (U+0000..U+00FF),
//   so a reader gets the exact bytes back with QString::toLatin1();
// - or shows a window with the macro text in the configuration's Normal
//   colours ("VTColor" in the section "Tera Term") when there is a display;
// - or, without a display, prints what it was given and ends.
#include "platform/Windows1252.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontDatabase>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPlainTextEdit>
#include <QTextStream>

#include <array>
#include <optional>

namespace {

struct Switches {
    std::optional<QString> config;
    std::optional<QString> macro;
    std::optional<QString> log;
};

// Tera Term drops quote characters from a value and reads "" as one quote;
// an argument list built by a Windows-style split has none left, a hand-made
// one may.
QString dequote(const QString &value)
{
    QString result;
    for (qsizetype i = 0; i < value.size(); ++i) {
        if (value.at(i) != u'"') {
            result.append(value.at(i));
        } else if (i + 1 < value.size() && value.at(i + 1) == u'"') {
            result.append(u'"');
            ++i;
        }
    }
    return result;
}

Switches parseSwitches(const QStringList &arguments)
{
    Switches s;
    for (const QString &argument : arguments) {
        const QString value = dequote(argument.mid(3));
        if (argument.startsWith(QLatin1String("/F="), Qt::CaseInsensitive))
            s.config = value;
        else if (argument.startsWith(QLatin1String("/M="), Qt::CaseInsensitive))
            s.macro = value;
        else if (argument.startsWith(QLatin1String("/L="), Qt::CaseInsensitive))
            s.log = value;
    }
    return s;
}

std::optional<QByteArray> readFile(const std::optional<QString> &path)
{
    if (!path)
        return std::nullopt;
    QFile file(*path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return file.readAll();
}

using Colors = std::array<int, 6>;

// "VTColor" of the section "Tera Term": six numbers 0..255 joined by ",".
// Names compare without letter case, as Windows reads INI files.
std::optional<Colors> normalColors(const QByteArray &ini)
{
    bool inSection = false;
    for (QByteArray line : ini.split('\n')) {
        line = line.trimmed();
        if (line.startsWith('[')) {
            const qsizetype end = line.lastIndexOf(']');
            inSection = end > 0 && line.mid(1, end - 1).trimmed().toLower() == "tera term";
            continue;
        }
        const qsizetype eq = line.indexOf('=');
        if (!inSection || eq < 0 || line.left(eq).trimmed().toLower() != "vtcolor")
            continue;
        const QList<QByteArray> parts = line.mid(eq + 1).split(',');
        if (parts.size() != 6)
            return std::nullopt;
        Colors colors{};
        for (std::size_t i = 0; i < colors.size(); ++i) {
            bool ok = false;
            const int value = parts.at(static_cast<qsizetype>(i)).trimmed().toInt(&ok);
            if (!ok || value < 0 || value > 255)
                return std::nullopt;
            colors[i] = value;
        }
        return colors;
    }
    return std::nullopt;
}

QJsonValue fileRecord(const std::optional<QString> &path, const std::optional<QByteArray> &bytes)
{
    if (!path)
        return QJsonValue::Null;
    QJsonObject o;
    o.insert(QStringLiteral("path"), *path);
    o.insert(QStringLiteral("exists"), bytes.has_value());
    o.insert(QStringLiteral("text"), bytes ? QString::fromLatin1(*bytes) : QString());
    return o;
}

bool appendRecord(const QString &recordPath, const QStringList &argv, const Switches &s)
{
    const auto config = readFile(s.config);
    const auto macro = readFile(s.macro);
    QJsonObject record;
    record.insert(QStringLiteral("pid"), QCoreApplication::applicationPid());
    record.insert(QStringLiteral("argv"), QJsonArray::fromStringList(argv));
    record.insert(QStringLiteral("cwd"), QDir::currentPath());
    record.insert(QStringLiteral("config"), fileRecord(s.config, config));
    record.insert(QStringLiteral("macro"), fileRecord(s.macro, macro));
    record.insert(QStringLiteral("log"), s.log ? QJsonValue(*s.log) : QJsonValue::Null);
    QJsonValue colors = QJsonValue::Null;
    if (config) {
        if (const auto c = normalColors(*config))
            colors = QJsonArray{c->at(0), c->at(1), c->at(2), c->at(3), c->at(4), c->at(5)};
    }
    record.insert(QStringLiteral("vtColor"), colors);

    // One write of one whole line, so that runs in parallel never interleave.
    QFile file(recordPath);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append))
        return false;
    const QByteArray line = QJsonDocument(record).toJson(QJsonDocument::Compact) + '\n';
    return file.write(line) == line.size() && file.flush();
}

// A window nobody can see would keep a detached stand-in alive for good.
bool hasDisplay()
{
    const QString platform = qEnvironmentVariable("QT_QPA_PLATFORM");
    if (platform.startsWith(QLatin1String("offscreen")) || platform.startsWith(QLatin1String("minimal")))
        return false;
    return !qEnvironmentVariableIsEmpty("DISPLAY") || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
}

QString macroText(const QByteArray &bytes)
{
    QString text = vantor::fromWindows1252(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    text.replace(u'\r', u'\n');
    return text;
}

int showWindow(int argc, char **argv, const Switches &s)
{
    QApplication app(argc, argv);
    const auto config = readFile(s.config);
    const auto macro = readFile(s.macro);
    // Tera Term's own default: black on white.
    Colors colors{0, 0, 0, 255, 255, 255};
    if (config) {
        if (const auto c = normalColors(*config))
            colors = *c;
    }

    QPlainTextEdit view;
    view.setReadOnly(true);
    view.setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    QPalette palette = view.palette();
    palette.setColor(QPalette::Text, QColor(colors[0], colors[1], colors[2]));
    palette.setColor(QPalette::Base, QColor(colors[3], colors[4], colors[5]));
    view.setPalette(palette);
    view.setPlainText(macro ? macroText(*macro) : QStringLiteral("(no macro)"));
    // The suite watches window titles for the macro file name.
    const QString macroName = s.macro ? QFileInfo(*s.macro).fileName() : QString();
    view.setWindowTitle(QStringLiteral("Tera Term stand-in - ") + macroName);
    view.resize(640, 400);
    view.show();
    return app.exec();
}

} // namespace

int main(int argc, char **argv)
{
    const QString recordPath = qEnvironmentVariable("VANTOR_STANDIN_RECORD");
    if (!recordPath.isEmpty() || !hasDisplay()) {
        QCoreApplication app(argc, argv);
        const QStringList arguments = app.arguments();
        const Switches s = parseSwitches(arguments.mid(1));
        if (recordPath.isEmpty()) {
            QTextStream(stdout) << "ttermpro stand-in: " << arguments.mid(1).join(u' ') << '\n';
            return 0;
        }
        if (!appendRecord(recordPath, arguments, s)) {
            QTextStream(stderr) << "ttermpro stand-in: cannot append to " << recordPath << '\n';
            return 1;
        }
        return 0;
    }
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    return showWindow(argc, argv, parseSwitches(arguments));
}
