// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace vantor {

enum class RegStatus {
    Ok,
    // The key or the value does not exist.
    NotFound,
    // The value exists with another type than the one asked for.
    WrongType,
    // Anything else: the store cannot be read or written, a stored value is
    // malformed, or a key or value name is not allowed.
    Failed,
};

// The user's registry (HKEY_CURRENT_USER): keys holding typed values.
//
// Keys are paths below HKEY_CURRENT_USER with "\" between the key names
// ("Software\\Vantor\\TrayController"); "" is HKEY_CURRENT_USER itself, and a
// leading or trailing "\" is ignored. The empty value name is the key's
// default (unnamed) value. Key and value names are compared without letter
// case. Names and texts are Windows-1252 bytes; names and keys cannot hold
// CR, LF or NUL, and string values cannot hold NUL.
//
// Every call is one complete operation on the store: nothing is kept that
// could be stale, so a value written by another process is seen by the next
// read, and a write
// changes only its own value. Reads leave their output untouched unless they
// return Ok, so a caller can put the default there first.
class RegistryStore
{
public:
    virtual ~RegistryStore() = default;

    // REG_SZ.
    virtual RegStatus readString(const std::string &key, const std::string &name,
                                 std::string &value) const = 0;
    // REG_DWORD.
    virtual RegStatus readDword(const std::string &key, const std::string &name,
                                std::uint32_t &value) const = 0;

    // Write a value, creating the key and its parents when they are missing. A
    // value of another type under the same name is replaced.
    virtual RegStatus writeString(const std::string &key, const std::string &name,
                                  const std::string &value) = 0;
    virtual RegStatus writeDword(const std::string &key, const std::string &name,
                                 std::uint32_t value) = 0;

    // REG_SZ values that hold file names. A file name here is bytes of the
    // local 8-bit encoding (UTF-8), and any name the system allows must come
    // back unchanged, so these are stored as that text instead of being taken
    // as Windows-1252. Stores that keep bytes as they are need not override.
    virtual RegStatus readPathString(const std::string &key, const std::string &name, std::string &value) const
    {
        return readString(key, name, value);
    }
    virtual RegStatus writePathString(const std::string &key, const std::string &name, const std::string &value)
    {
        return writeString(key, name, value);
    }

    // NotFound when the value does not exist.
    virtual RegStatus deleteValue(const std::string &key, const std::string &name) = 0;

    // Ok when the key exists, NotFound when not.
    virtual RegStatus keyExists(const std::string &key) const = 0;
    // Ok also when the key existed already.
    virtual RegStatus createKey(const std::string &key) = 0;
    // Deletes the key with all its values and subkeys; NotFound when it does
    // not exist.
    virtual RegStatus deleteKey(const std::string &key) = 0;

    // The names of the key's values, in stored order ("" for the default
    // value); NotFound when the key does not exist.
    virtual RegStatus listValues(const std::string &key, std::vector<std::string> &names) const = 0;
    // The names of the key's direct subkeys, in stored order.
    virtual RegStatus listSubkeys(const std::string &key, std::vector<std::string> &names) const = 0;
};

} // namespace vantor
