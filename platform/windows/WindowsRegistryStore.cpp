// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/windows/WindowsRegistryStore.h"

#include "platform/Windows1252.h"

#include <QString>

#include <windows.h>

#include <vector>

namespace vantor {

namespace {

// A key opened for one operation, closed when the scope ends.
class OpenKey
{
public:
    OpenKey() = default;
    ~OpenKey()
    {
        if (m_key)
            RegCloseKey(m_key);
    }
    OpenKey(const OpenKey &) = delete;
    OpenKey &operator=(const OpenKey &) = delete;
    HKEY *out() { return &m_key; }
    HKEY get() const { return m_key; }

private:
    HKEY m_key = nullptr;
};

std::wstring wide(const QString &text)
{
    return text.toStdWString();
}

// Key paths without the leading and trailing "\"; CR, LF and NUL are not
// allowed in names.
bool keyPath(const std::string &key, std::wstring &path)
{
    if (key.find_first_of(std::string("\r\n\0", 3)) != std::string::npos)
        return false;
    std::size_t begin = 0;
    std::size_t end = key.size();
    while (begin < end && key[begin] == '\\')
        ++begin;
    while (end > begin && key[end - 1] == '\\')
        --end;
    path = wide(fromWindows1252(std::string_view(key).substr(begin, end - begin)));
    return true;
}

bool valueName(const std::string &name, std::wstring &out)
{
    if (name.find_first_of(std::string("\r\n\0", 3)) != std::string::npos)
        return false;
    out = wide(fromWindows1252(name));
    return true;
}

RegStatus status(LSTATUS result)
{
    if (result == ERROR_SUCCESS)
        return RegStatus::Ok;
    if (result == ERROR_FILE_NOT_FOUND || result == ERROR_PATH_NOT_FOUND)
        return RegStatus::NotFound;
    return RegStatus::Failed;
}

RegStatus openKey(const std::string &key, REGSAM access, OpenKey &opened)
{
    std::wstring path;
    if (!keyPath(key, path))
        return RegStatus::Failed;
    return status(RegOpenKeyExW(HKEY_CURRENT_USER, path.c_str(), 0, access, opened.out()));
}

RegStatus openOrCreateKey(const std::string &key, REGSAM access, OpenKey &opened)
{
    std::wstring path;
    if (!keyPath(key, path))
        return RegStatus::Failed;
    return status(RegCreateKeyExW(HKEY_CURRENT_USER, path.c_str(), 0, nullptr, REG_OPTION_NON_VOLATILE, access,
                                  nullptr, opened.out(), nullptr));
}

// Checks the value's name and opens its key for one operation; `create`
// makes the key (and its parents) when it is missing.
RegStatus openValue(const std::string &key, const std::string &name, bool create, REGSAM access, OpenKey &opened,
                    std::wstring &wname)
{
    if (!valueName(name, wname))
        return RegStatus::Failed;
    const RegStatus s = create ? openOrCreateKey(key, access, opened) : openKey(key, access, opened);
    return create && s == RegStatus::NotFound ? RegStatus::Failed : s;
}

RegStatus setValue(const std::string &key, const std::string &name, DWORD type, const void *data, DWORD size)
{
    std::wstring wname;
    OpenKey opened;
    if (const RegStatus s = openValue(key, name, true, KEY_SET_VALUE, opened, wname); s != RegStatus::Ok)
        return s;
    return RegSetValueExW(opened.get(), wname.c_str(), 0, type, static_cast<const BYTE *>(data), size) == ERROR_SUCCESS
        ? RegStatus::Ok
        : RegStatus::Failed;
}

// The value's Unicode text, when it is a REG_SZ.
RegStatus readText(const std::string &key, const std::string &name, QString &text)
{
    std::wstring wname;
    OpenKey opened;
    if (const RegStatus s = openValue(key, name, false, KEY_QUERY_VALUE, opened, wname); s != RegStatus::Ok)
        return s;
    // Another program may write between the size query and the read: ask again.
    for (int attempt = 0; attempt < 4; ++attempt) {
        DWORD type = 0;
        DWORD size = 0;
        LSTATUS r = RegQueryValueExW(opened.get(), wname.c_str(), nullptr, &type, nullptr, &size);
        if (r != ERROR_SUCCESS)
            return status(r);
        if (type != REG_SZ)
            return RegStatus::WrongType;
        std::vector<wchar_t> data(size / sizeof(wchar_t) + 1, L'\0');
        DWORD got = static_cast<DWORD>(data.size() * sizeof(wchar_t));
        r = RegQueryValueExW(opened.get(), wname.c_str(), nullptr, &type, reinterpret_cast<BYTE *>(data.data()),
                             &got);
        if (r == ERROR_MORE_DATA)
            continue;
        if (r != ERROR_SUCCESS)
            return status(r);
        if (type != REG_SZ)
            return RegStatus::WrongType;
        std::size_t chars = got / sizeof(wchar_t);
        // The stored terminator (and anything after a NUL) is no part of the text.
        for (std::size_t i = 0; i < chars; ++i) {
            if (data[i] == L'\0') {
                chars = i;
                break;
            }
        }
        text = QString::fromWCharArray(data.data(), static_cast<qsizetype>(chars));
        return RegStatus::Ok;
    }
    return RegStatus::Failed;
}

RegStatus writeText(const std::string &key, const std::string &name, const QString &text)
{
    if (text.contains(QChar(0)))
        return RegStatus::Failed;
    const std::wstring data = wide(text);
    return setValue(key, name, REG_SZ, data.c_str(), static_cast<DWORD>((data.size() + 1) * sizeof(wchar_t)));
}

} // namespace

RegStatus WindowsRegistryStore::readString(const std::string &key, const std::string &name,
                                           std::string &value) const
{
    QString text;
    const RegStatus s = readText(key, name, text);
    if (s == RegStatus::Ok)
        value = toWindows1252(text);
    return s;
}

RegStatus WindowsRegistryStore::readPathString(const std::string &key, const std::string &name,
                                               std::string &value) const
{
    QString text;
    const RegStatus s = readText(key, name, text);
    if (s == RegStatus::Ok)
        value = text.toStdString();
    return s;
}

RegStatus WindowsRegistryStore::writeString(const std::string &key, const std::string &name,
                                            const std::string &value)
{
    if (value.find('\0') != std::string::npos)
        return RegStatus::Failed;
    return writeText(key, name, fromWindows1252(value));
}

RegStatus WindowsRegistryStore::writePathString(const std::string &key, const std::string &name,
                                                const std::string &value)
{
    if (value.find('\0') != std::string::npos)
        return RegStatus::Failed;
    return writeText(key, name, QString::fromStdString(value));
}

RegStatus WindowsRegistryStore::readDword(const std::string &key, const std::string &name,
                                          std::uint32_t &value) const
{
    std::wstring wname;
    OpenKey opened;
    if (const RegStatus s = openValue(key, name, false, KEY_QUERY_VALUE, opened, wname); s != RegStatus::Ok)
        return s;
    DWORD type = 0;
    DWORD data = 0;
    DWORD size = sizeof data;
    const LSTATUS r = RegQueryValueExW(opened.get(), wname.c_str(), nullptr, &type,
                                       reinterpret_cast<BYTE *>(&data), &size);
    if (r == ERROR_MORE_DATA)
        return RegStatus::WrongType;
    if (r != ERROR_SUCCESS)
        return status(r);
    if (type != REG_DWORD || size != sizeof data)
        return RegStatus::WrongType;
    value = data;
    return RegStatus::Ok;
}

RegStatus WindowsRegistryStore::writeDword(const std::string &key, const std::string &name, std::uint32_t value)
{
    const DWORD data = value;
    return setValue(key, name, REG_DWORD, &data, sizeof data);
}

RegStatus WindowsRegistryStore::deleteValue(const std::string &key, const std::string &name)
{
    std::wstring wname;
    OpenKey opened;
    if (const RegStatus s = openValue(key, name, false, KEY_SET_VALUE, opened, wname); s != RegStatus::Ok)
        return s;
    return status(RegDeleteValueW(opened.get(), wname.c_str()));
}

RegStatus WindowsRegistryStore::keyExists(const std::string &key) const
{
    OpenKey opened;
    return openKey(key, KEY_QUERY_VALUE, opened);
}

RegStatus WindowsRegistryStore::createKey(const std::string &key)
{
    OpenKey opened;
    const RegStatus s = openOrCreateKey(key, KEY_QUERY_VALUE, opened);
    return s == RegStatus::Ok ? s : RegStatus::Failed;
}

RegStatus WindowsRegistryStore::deleteKey(const std::string &key)
{
    std::wstring path;
    if (!keyPath(key, path) || path.empty())
        return RegStatus::Failed; // never HKEY_CURRENT_USER itself
    if (const RegStatus s = keyExists(key); s != RegStatus::Ok)
        return s;
    return status(RegDeleteTreeW(HKEY_CURRENT_USER, path.c_str())) == RegStatus::Ok
            && status(RegDeleteKeyW(HKEY_CURRENT_USER, path.c_str())) != RegStatus::Failed
        ? RegStatus::Ok
        : RegStatus::Failed;
}

RegStatus WindowsRegistryStore::listValues(const std::string &key, std::vector<std::string> &names) const
{
    OpenKey opened;
    if (const RegStatus s = openKey(key, KEY_QUERY_VALUE, opened); s != RegStatus::Ok)
        return s;
    std::vector<std::string> found;
    // Value names are at most 16,383 characters.
    std::vector<wchar_t> buffer(16384);
    for (DWORD index = 0;; ++index) {
        DWORD chars = static_cast<DWORD>(buffer.size());
        const LSTATUS r = RegEnumValueW(opened.get(), index, buffer.data(), &chars, nullptr, nullptr, nullptr,
                                        nullptr);
        if (r == ERROR_NO_MORE_ITEMS)
            break;
        if (r != ERROR_SUCCESS)
            return RegStatus::Failed;
        found.push_back(toWindows1252(QString::fromWCharArray(buffer.data(), static_cast<qsizetype>(chars))));
    }
    names = std::move(found);
    return RegStatus::Ok;
}

RegStatus WindowsRegistryStore::listSubkeys(const std::string &key, std::vector<std::string> &names) const
{
    OpenKey opened;
    if (const RegStatus s = openKey(key, KEY_ENUMERATE_SUB_KEYS, opened); s != RegStatus::Ok)
        return s;
    std::vector<std::string> found;
    // Key names are at most 255 characters.
    wchar_t buffer[256];
    for (DWORD index = 0;; ++index) {
        DWORD chars = 256;
        const LSTATUS r = RegEnumKeyExW(opened.get(), index, buffer, &chars, nullptr, nullptr, nullptr, nullptr);
        if (r == ERROR_NO_MORE_ITEMS)
            break;
        if (r != ERROR_SUCCESS)
            return RegStatus::Failed;
        found.push_back(toWindows1252(QString::fromWCharArray(buffer, static_cast<qsizetype>(chars))));
    }
    names = std::move(found);
    return RegStatus::Ok;
}

} // namespace vantor
