// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/registry/RegistryStore.h"
#include "core/SettingsStore.h"

#include <string>

namespace vantor {

// The settings key of the suite ("Software\Vantor" under the current user)
// as the settings code sees it: one key of typed values on a registry store.
class RegistrySettingsKey : public SettingsStore
{
public:
    static constexpr const char *kSettingsKey = "Software\\Vantor";

    explicit RegistrySettingsKey(RegistryStore &store, std::string key = kSettingsKey)
        : m_store(store), m_key(std::move(key)) {}

    bool keyExists() override;
    ReadStatus readString(std::string_view name, std::string &value) override;
    ReadStatus readDword(std::string_view name, std::uint32_t &value) override;
    bool writeString(std::string_view name, std::string_view value) override;
    bool writeDword(std::string_view name, std::uint32_t value) override;
    bool deleteValue(std::string_view name) override;

    RegistryStore &store() { return m_store; }
    const std::string &key() const { return m_key; }

private:
    RegistryStore &m_store;
    std::string m_key;
};

} // namespace vantor
