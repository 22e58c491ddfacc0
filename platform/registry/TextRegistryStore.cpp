// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/registry/TextRegistryStore.h"

#include "platform/Windows1252.h"

#include <QFile>
#include <QStringList>

namespace vantor {

namespace {

// Turns byte-string registry calls into operations on a RegistryFile. A call's key passes through
// keyPath, then read() gets the contents from load(), or write() hands a change to update(), and a
// lambda runs the matching RegistryFile operation on the cleaned path. Texts are converted only at
// this edge: names and ordinary values as Windows-1252, path strings in the file name encoding. No
// state is held here between calls; caching and locking are left to the class that implements
// load() and update().
bool hasLineBreakOrNul(const std::string &text)
{
    // The length 3 keeps the NUL in the search set. Built from the literal alone, the string would
    // end before it and a NUL would pass.
    return text.find_first_of(std::string("\r\n\0", 3)) != std::string::npos;
}

// The key as a path below the root, or false when it cannot name a key.
bool keyPath(const std::string &key, QString &path)
{
    if (hasLineBreakOrNul(key))
        return false;
    // Outer separators are dropped first: "\Software\Vantor\" becomes "Software\Vantor", and "\"
    // becomes "", the root.
    path = fromWindows1252(key);
    while (path.startsWith(QLatin1Char('\\')))
        path.remove(0, 1);
    while (path.endsWith(QLatin1Char('\\')))
        path.chop(1);
    // A doubled separator still inside the path, as in "a\\b", would stand for a key with an empty
    // name, so it is refused.
    return !path.contains(QStringLiteral("\\\\"));
}

} // namespace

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
    // The local shared_ptr keeps the contents alive while `op` runs, even if the store swaps in
    // newer ones meanwhile.
    return op(*file, path);
}

RegStatus TextRegistryStore::write(const std::string &key,
                                   const std::function<RegStatus(RegistryFile &, const QString &)> &op)
{
    QString path;
    if (!keyPath(key, path))
        return RegStatus::Failed;
    // The key is checked before this point, so a bad one fails without starting an update.
    return update([&](RegistryFile &file) { return op(file, path); });
}

RegStatus TextRegistryStore::readString(const std::string &key, const std::string &name, std::string &value) const
{
    return read(key, [&](const RegistryFile &file, const QString &path) {
        QString text;
        const RegStatus status = file.readString(path, fromWindows1252(name), text);
        // `value` is assigned only on Ok, because callers may have put their default in it.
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
    // Line breaks are refused in the name but allowed in the value, which may span lines; NUL is
    // refused in both.
    if (hasLineBreakOrNul(name) || value.find('\0') != std::string::npos)
        return RegStatus::Failed;
    return write(key, [&](RegistryFile &file, const QString &path) {
        return file.writeString(path, fromWindows1252(name), fromWindows1252(value));
    });
}

RegStatus TextRegistryStore::readPathString(const std::string &key, const std::string &name, std::string &value) const
{
    return read(key, [&](const RegistryFile &file, const QString &path) {
        QString text;
        const RegStatus status = file.readString(path, fromWindows1252(name), text);
        // Encoded as a file name, not as Windows-1252, so characters outside that code page do not
        // turn into "?".
        if (status == RegStatus::Ok)
            value = QFile::encodeName(text).toStdString();
        return status;
    });
}

RegStatus TextRegistryStore::writePathString(const std::string &key, const std::string &name, const std::string &value)
{
    if (hasLineBreakOrNul(name) || value.find('\0') != std::string::npos)
        return RegStatus::Failed;
    // The counterpart of encodeName in readPathString; the two must stay a pair for names to come
    // back unchanged.
    const QString text = QFile::decodeName(QByteArray(value.data(), static_cast<qsizetype>(value.size())));
    return write(key, [&](RegistryFile &file, const QString &path) {
        return file.writeString(path, fromWindows1252(name), text);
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
            // Cleared only on Ok: a failed listing leaves the caller's list as it was, a
            // successful one replaces it.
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
