// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/registry/TextRegistryStore.h"

#include <QStringList>

namespace vantor {

namespace {

// Unicode of the Windows-1252 bytes 0x80 to 0x9F.
constexpr char16_t kHighControls[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

bool hasLineBreakOrNul(const std::string &text)
{
    return text.find_first_of(std::string("\r\n\0", 3)) != std::string::npos;
}

// The key as a path below the root, or false when it cannot name a key.
bool keyPath(const std::string &key, QString &path)
{
    if (hasLineBreakOrNul(key))
        return false;
    path = TextRegistryStore::fromWindows1252(key);
    while (path.startsWith(QLatin1Char('\\')))
        path.remove(0, 1);
    while (path.endsWith(QLatin1Char('\\')))
        path.chop(1);
    return !path.contains(QStringLiteral("\\\\"));
}

} // namespace

QString TextRegistryStore::fromWindows1252(const std::string &bytes)
{
    QString text(static_cast<qsizetype>(bytes.size()), Qt::Uninitialized);
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        const auto b = static_cast<unsigned char>(bytes[i]);
        text[static_cast<qsizetype>(i)] = QChar(b >= 0x80 && b < 0xA0 ? kHighControls[b - 0x80] : char16_t(b));
    }
    return text;
}

std::string TextRegistryStore::toWindows1252(const QString &text)
{
    std::string bytes;
    bytes.reserve(static_cast<std::size_t>(text.size()));
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) {
            bytes += static_cast<char>(c);
            continue;
        }
        char out = '?';
        for (int k = 0; k < 32; ++k)
            if (kHighControls[k] == c)
                out = static_cast<char>(0x80 + k);
        // One "?" for a character outside the basic plane, not two.
        if (QChar::isHighSurrogate(c) && i + 1 < text.size() && text[i + 1].isLowSurrogate())
            ++i;
        bytes += out;
    }
    return bytes;
}

RegStatus TextRegistryStore::read(const std::string &key,
                                  const std::function<RegStatus(const RegistryFile &, const QString &)> &op) const
{
    QString path;
    if (!keyPath(key, path))
        return RegStatus::Failed;
    std::shared_ptr<const RegistryFile> file;
    const RegStatus loaded = load(file);
    if (loaded != RegStatus::Ok)
        return loaded;
    return op(*file, path);
}

RegStatus TextRegistryStore::write(const std::string &key,
                                   const std::function<RegStatus(RegistryFile &, const QString &)> &op)
{
    QString path;
    if (!keyPath(key, path))
        return RegStatus::Failed;
    return update([&](RegistryFile &file) { return op(file, path); });
}

RegStatus TextRegistryStore::readString(const std::string &key, const std::string &name, std::string &value) const
{
    return read(key, [&](const RegistryFile &file, const QString &path) {
        QString text;
        const RegStatus status = file.readString(path, fromWindows1252(name), text);
        if (status == RegStatus::Ok)
            value = toWindows1252(text);
        return status;
    });
}

RegStatus TextRegistryStore::readDword(const std::string &key, const std::string &name, std::uint32_t &value) const
{
    return read(key, [&](const RegistryFile &file, const QString &path) {
        return file.readDword(path, fromWindows1252(name), value);
    });
}

RegStatus TextRegistryStore::writeString(const std::string &key, const std::string &name, const std::string &value)
{
    if (hasLineBreakOrNul(name) || value.find('\0') != std::string::npos)
        return RegStatus::Failed;
    return write(key, [&](RegistryFile &file, const QString &path) {
        return file.writeString(path, fromWindows1252(name), fromWindows1252(value));
    });
}

RegStatus TextRegistryStore::writeDword(const std::string &key, const std::string &name, std::uint32_t value)
{
    if (hasLineBreakOrNul(name))
        return RegStatus::Failed;
    return write(key, [&](RegistryFile &file, const QString &path) {
        return file.writeDword(path, fromWindows1252(name), value);
    });
}

RegStatus TextRegistryStore::deleteValue(const std::string &key, const std::string &name)
{
    return write(key, [&](RegistryFile &file, const QString &path) {
        return file.deleteValue(path, fromWindows1252(name));
    });
}

RegStatus TextRegistryStore::keyExists(const std::string &key) const
{
    return read(key, [](const RegistryFile &file, const QString &path) { return file.keyExists(path); });
}

RegStatus TextRegistryStore::createKey(const std::string &key)
{
    return write(key, [](RegistryFile &file, const QString &path) { return file.createKey(path); });
}

RegStatus TextRegistryStore::deleteKey(const std::string &key)
{
    return write(key, [](RegistryFile &file, const QString &path) { return file.deleteKey(path); });
}

RegStatus TextRegistryStore::listValues(const std::string &key, std::vector<std::string> &names) const
{
    return read(key, [&](const RegistryFile &file, const QString &path) {
        QStringList list;
        const RegStatus status = file.listValues(path, list);
        if (status == RegStatus::Ok) {
            names.clear();
            for (const QString &n : list)
                names.push_back(toWindows1252(n));
        }
        return status;
    });
}

RegStatus TextRegistryStore::listSubkeys(const std::string &key, std::vector<std::string> &names) const
{
    return read(key, [&](const RegistryFile &file, const QString &path) {
        QStringList list;
        const RegStatus status = file.listSubkeys(path, list);
        if (status == RegStatus::Ok) {
            names.clear();
            for (const QString &n : list)
                names.push_back(toWindows1252(n));
        }
        return status;
    });
}

} // namespace vantor
