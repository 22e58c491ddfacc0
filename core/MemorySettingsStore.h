// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/SettingsStore.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vantor {

// A settings key held in memory, for tests and for tools that work on a
// snapshot. It records the names it was asked to read and write, in order,
// and can be told to fail one particular write.
class MemorySettingsStore final : public SettingsStore
{
public:
    enum class Kind { String, Dword, Binary };

    bool keyExists() override { return m_exists; }
    ReadStatus readString(std::string_view name, std::string &value) override;
    ReadStatus readDword(std::string_view name, std::uint32_t &value) override;
    bool writeString(std::string_view name, std::string_view value) override;
    bool writeDword(std::string_view name, std::uint32_t value) override;
    bool deleteValue(std::string_view name) override;

    // Setting up a key: these create the key, are not counted as writes and
    // are not logged.
    void putString(std::string_view name, std::string_view value);
    void putDword(std::string_view name, std::uint32_t value);
    // A value of a type the suite never uses (REG_BINARY).
    void putBinary(std::string_view name, std::string_view bytes);
    // Removes the whole key with its values.
    void removeKey();

    // The n-th write from now (1-based; writeString, writeDword and
    // deleteValue count) fails and changes nothing; 0 switches this off.
    void failWriteAt(int n);
    // Write calls since construction or the last failWriteAt, failed ones included.
    int writeCount() const { return m_writeCount; }

    // Names of successful writes and deletions, in order, as the caller spelt them.
    const std::vector<std::string> &writeLog() const { return m_writeLog; }
    // Names asked for by readString and readDword, in order.
    const std::vector<std::string> &readLog() const { return m_readLog; }
    void clearLogs();

    bool contains(std::string_view name) const;
    std::optional<Kind> kind(std::string_view name) const;
    // The stored text (empty for a missing or non-string value).
    std::string stringValue(std::string_view name) const;
    // The stored number (0 for a missing or non-dword value).
    std::uint32_t dwordValue(std::string_view name) const;
    // Value names as first created.
    std::vector<std::string> names() const;
    std::size_t size() const { return m_values.size(); }

private:
    struct Value {
        std::string name;
        Kind kind = Kind::String;
        std::string text;
        std::uint32_t number = 0;
    };
    const Value *find(std::string_view name) const;
    // A read of name as kind, logged: Ok with value set, Missing or Failed.
    ReadStatus lookup(std::string_view name, Kind kind, const Value *&value);
    void put(std::string_view name, Kind kind, std::string_view text, std::uint32_t number);
    bool writeAllowed();

    std::map<std::string, Value> m_values; // by lower-cased name
    bool m_exists = false;
    int m_failAt = 0;
    int m_writeCount = 0;
    std::vector<std::string> m_writeLog;
    std::vector<std::string> m_readLog;
};

} // namespace vantor
