// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/registry/RegistrySettingsKey.h"

#include "core/Settings.h"

namespace vantor {
namespace {

// Passes settings calls on to the one key held in m_key and folds the store's status into what the
// settings code takes: three outcomes for a read, a bool for the rest. Both reads end in
// toReadStatus, which has to know whether the key exists to tell a missing value from a missing
// key. Names that isPathSetting accepts use the path-string calls in both directions, so a file
// name is read back by the same route it was written.
SettingsStore::ReadStatus toReadStatus(RegStatus s, bool keyThere)
{
    switch (s) {
    case RegStatus::Ok: return SettingsStore::ReadStatus::Ok;
    // A value that is not there is Missing only while the key itself exists:
    // on a missing key every read fails, as opening the key would.
    case RegStatus::NotFound:
        return keyThere ? SettingsStore::ReadStatus::Missing : SettingsStore::ReadStatus::Failed;
    case RegStatus::WrongType:
    case RegStatus::Failed: return SettingsStore::ReadStatus::Failed;
    }
    return SettingsStore::ReadStatus::Failed;
}

} // namespace

bool RegistrySettingsKey::keyExists()
{
    return m_store.keyExists(m_key) == RegStatus::Ok;
}

SettingsStore::ReadStatus RegistrySettingsKey::readString(std::string_view name, std::string &value)
{
    const std::string key(name);
    const RegStatus s = isPathSetting(name) ? m_store.readPathString(m_key, key, value)
                                            : m_store.readString(m_key, key, value);
    // The key is looked up only after NotFound. For other statuses the short circuit passes true,
    // which toReadStatus then ignores.
    return toReadStatus(s, s != RegStatus::NotFound || keyExists());
}

SettingsStore::ReadStatus RegistrySettingsKey::readDword(std::string_view name, std::uint32_t &value)
{
    const RegStatus s = m_store.readDword(m_key, std::string(name), value);
    return toReadStatus(s, s != RegStatus::NotFound || keyExists());
}

bool RegistrySettingsKey::writeString(std::string_view name, std::string_view value)
{
    const std::string key(name);
    const RegStatus s = isPathSetting(name) ? m_store.writePathString(m_key, key, std::string(value))
                                            : m_store.writeString(m_key, key, std::string(value));
    return s == RegStatus::Ok;
}

bool RegistrySettingsKey::writeDword(std::string_view name, std::uint32_t value)
{
    return m_store.writeDword(m_key, std::string(name), value) == RegStatus::Ok;
}

bool RegistrySettingsKey::deleteValue(std::string_view name)
{
    const RegStatus s = m_store.deleteValue(m_key, std::string(name));
    // A value that was not there counts as deleted, since the state the caller asked for already
    // holds.
    return s == RegStatus::Ok || s == RegStatus::NotFound;
}

} // namespace vantor
