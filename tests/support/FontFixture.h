// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A fontconfig setup of the test's own, as a system where two packages
// provide one family has it: "DejaVu Serif" from two foundries (the
// distribution's file and a copy whose OS/2 vendor is "VTST") and
// "DejaVu Sans" from one. Point FONTCONFIG_FILE at configFile() before the
// QGuiApplication is made. Needs the DejaVu fonts (fonts-dejavu-core).

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QTemporaryDir>
#include <QtEndian>

#include <optional>

namespace vantor::testsupport {

inline constexpr const char *kDejaVuFolder = "/usr/share/fonts/truetype/dejavu/";

// Every family name "fc-list : family" prints (each of a face's names) once,
// with env's fontconfig setup; nullopt when fc-list cannot run.
inline std::optional<QStringList> fontconfigFamilies(const QProcessEnvironment &env)
{
    QProcess fcList;
    fcList.setProcessEnvironment(env);
    fcList.start(QStringLiteral("fc-list"), {QStringLiteral(":"), QStringLiteral("family")});
    if (!fcList.waitForStarted() || !fcList.waitForFinished())
        return std::nullopt;
    QStringList names;
    for (const QByteArray &line : fcList.readAllStandardOutput().split('\n'))
        for (const QByteArray &name : line.split(','))
            if (!name.trimmed().isEmpty() && !names.contains(QString::fromUtf8(name.trimmed())))
                names << QString::fromUtf8(name.trimmed());
    return names;
}

class TwoFoundryFonts
{
public:
    TwoFoundryFonts()
    {
        const QString fonts = m_dir.filePath(QStringLiteral("fonts"));
        if (!m_dir.isValid() || !QDir().mkpath(fonts))
            return;
        QFile serif(QLatin1String(kDejaVuFolder) + QStringLiteral("DejaVuSerif.ttf"));
        if (!serif.open(QIODevice::ReadOnly))
            return;
        const QByteArray original = serif.readAll();
        QByteArray other = original;
        if (!setVendor(other, "VTST"))
            return;
        if (!write(fonts + QStringLiteral("/serif-a.ttf"), original) || !write(fonts + QStringLiteral("/serif-b.ttf"), other)
            || !QFile::copy(QLatin1String(kDejaVuFolder) + QStringLiteral("DejaVuSans.ttf"),
                            fonts + QStringLiteral("/sans.ttf")))
            return;
        const QByteArray conf = "<?xml version=\"1.0\"?>\n<!DOCTYPE fontconfig SYSTEM \"fonts.dtd\">\n<fontconfig>\n  <dir>"
                              + QFile::encodeName(fonts) + "</dir>\n  <cachedir>"
                              + QFile::encodeName(m_dir.filePath(QStringLiteral("cache"))) + "</cachedir>\n</fontconfig>\n";
        m_ok = write(configFile(), conf);
    }

    bool ok() const { return m_ok; }
    QString configFile() const { return m_dir.filePath(QStringLiteral("fonts.conf")); }

private:
    // Rewrites the vendor of the font's OS/2 table (fontconfig's foundry).
    static bool setVendor(QByteArray &font, const char (&vendor)[5])
    {
        if (font.size() < 12)
            return false;
        const auto *bytes = reinterpret_cast<const uchar *>(font.constData());
        const int tables = qFromBigEndian<quint16>(bytes + 4);
        for (int i = 0; i < tables && 12 + 16 * (i + 1) <= font.size(); ++i) {
            const uchar *entry = bytes + 12 + 16 * i;
            if (QByteArray(reinterpret_cast<const char *>(entry), 4) != "OS/2")
                continue;
            const quint32 offset = qFromBigEndian<quint32>(entry + 8);
            if (offset + 62 > static_cast<quint32>(font.size()))
                return false;
            font.replace(static_cast<qsizetype>(offset + 58), 4, QByteArray(vendor, 4));
            return true;
        }
        return false;
    }

    static bool write(const QString &path, const QByteArray &bytes)
    {
        QFile f(path);
        return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
    }

    QTemporaryDir m_dir;
    bool m_ok = false;
};

} // namespace vantor::testsupport
