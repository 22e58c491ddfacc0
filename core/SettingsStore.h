// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace vantor {

// One registry-like key of named, typed values: the suite's settings key.
// Strings are REG_SZ, integers and booleans REG_DWORD. Value names compare
// without regard to ASCII letter case, as the registry does.
//
// Every call stands on its own (the key is opened for one operation and
// closed again), so that programs running side by side see each other's
// writes; the last writer wins. Reads never create the key; writes create it
// when it does not exist yet.
class SettingsStore
{
public:
    enum class ReadStatus {
        Ok,
        Missing, // the key exists but holds no value of that name
        Failed,  // the key does not exist, the value has another type, or I/O failed
    };

    virtual ~SettingsStore() = default;

    // Whether the key can be opened without creating it.
    virtual bool keyExists() = 0;

    // A value of another type than REG_SZ is Failed. The caller decides what
    // Missing means (for strings: the empty text, not a failure).
    virtual ReadStatus readString(std::string_view name, std::string &value) = 0;
    // A value of another type than REG_DWORD is Failed.
    virtual ReadStatus readDword(std::string_view name, std::uint32_t &value) = 0;

    virtual bool writeString(std::string_view name, std::string_view value) = 0;
    virtual bool writeDword(std::string_view name, std::uint32_t value) = 0;
    // Removing a value that is not there succeeds.
    virtual bool deleteValue(std::string_view name) = 0;

protected:
    SettingsStore() = default;
    SettingsStore(const SettingsStore &) = default;
    SettingsStore &operator=(const SettingsStore &) = default;
};

} // namespace vantor
