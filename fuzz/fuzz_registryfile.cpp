// SPDX-License-Identifier: GPL-3.0-or-later
// libFuzzer target for the registry file (HKCU.reg): reading, and writing
// back. What parses is written back byte for byte; a value written reads back
// as written, no other value changes, and the result parses again.
//
//   build-fuzz-qt/fuzz/fuzz_registryfile -max_total_time=600 NEW_DIR fuzz/corpus/registryfile
#include "fuzz/FuzzSupport.h"
#include "platform/registry/RegistryFile.h"

#include <QStringList>

using namespace vantor;
using vantor::fuzz::require;

namespace {

// Every value of the keys the file lists, as (key, name, kind, text).
QStringList snapshot(const RegistryFile &file)
{
    QStringList out;
    QStringList pending{QString()};
    int keys = 0;
    while (!pending.isEmpty() && ++keys < 200) {
        const QString key = pending.takeLast();
        QStringList subkeys;
        if (file.listSubkeys(key, subkeys) == RegStatus::Ok)
            for (const QString &sub : subkeys)
                pending << (key.isEmpty() ? sub : key + QLatin1Char('\\') + sub);
        QStringList names;
        if (file.listValues(key, names) != RegStatus::Ok)
            continue;
        for (const QString &name : names) {
            QString text;
            std::uint32_t number = 0;
            const RegStatus s = file.readString(key, name, text);
            const RegStatus d = file.readDword(key, name, number);
            out << key.toLower() + QLatin1Char('|') + name.toLower() + QLatin1Char('|')
                    + QString::number(int(s)) + QString::number(int(d)) + QLatin1Char('|') + text
                    + QLatin1Char('|') + QString::number(number);
        }
    }
    return out;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    RegistryFile file;
    RegistryFile::ParseError error;
    if (!file.parse(bytes, &error)) {
        require(error.offset >= 0 && error.offset <= bytes.size());
        return 0;
    }
    // Unchanged contents are written back as they were.
    require(bytes.isEmpty() || file.serialize() == bytes);
    const QStringList before = snapshot(file);

    // Writes to the settings key and to a new key.
    const QString settings = QStringLiteral("Software\\Vantor");
    const QString other = QStringLiteral("Software\\Vantor\\Fuzz");
    require(file.writeDword(settings, QStringLiteral("TreeWidth"), 41) == RegStatus::Ok);
    require(file.writeString(other, QStringLiteral("Text"), QStringLiteral("a\\\"b")) == RegStatus::Ok);
    RegistryFile again;
    require(again.parse(file.serialize()));
    std::uint32_t width = 0;
    require(again.readDword(settings, QStringLiteral("TreeWidth"), width) == RegStatus::Ok && width == 41);
    QString text;
    require(again.readString(other, QStringLiteral("Text"), text) == RegStatus::Ok
            && text == QStringLiteral("a\\\"b"));

    // No other value changed.
    QStringList after = snapshot(again);
    after.removeIf([](const QString &v) {
        return v.startsWith(QLatin1String("software\\vantor|treewidth|"))
            || v.startsWith(QLatin1String("software\\vantor\\fuzz|text|"));
    });
    QStringList expected = before;
    expected.removeIf([](const QString &v) {
        return v.startsWith(QLatin1String("software\\vantor|treewidth|"))
            || v.startsWith(QLatin1String("software\\vantor\\fuzz|text|"));
    });
    require(after == expected);

    // Removing them again leaves the file as readable as before.
    again.deleteValue(settings, QStringLiteral("TreeWidth"));
    again.deleteKey(other);
    RegistryFile third;
    require(third.parse(again.serialize()));
    return 0;
}
