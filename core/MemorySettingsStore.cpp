// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/MemorySettingsStore.h"

#include "core/Ascii.h"

namespace vantor {

namespace {
// Value names ignore ASCII letter case, as the registry's do.
std::string lowerKey(std::string_view name) { return asciiLower(name); }
} // namespace

const MemorySettingsStore::Value *MemorySettingsStore::find(std::string_view name) const
{
    const auto it = m_values.find(lowerKey(name));
    return it == m_values.end() ? nullptr : &it->second;
}

// Both the counted writes and the uncounted set-up calls end here, so either kind brings a removed
// key back into being.
void MemorySettingsStore::put(std::string_view name, Kind kind, std::string_view text, std::uint32_t number)
{
    m_exists = true;
    auto [it, inserted] = m_values.try_emplace(lowerKey(name));
    if (inserted)
        it->second.name = std::string(name); // the registry keeps the first spelling
    // All three fields are replaced, so a string rewritten as a dword keeps no old text.
    it->second.kind = kind;
    it->second.text = std::string(text);
    it->second.number = number;
}

// Must run once per write, before anything changes, since the call itself advances the count. The
// first write is compared as 1, so an m_failAt of 0 does not match it. After failWriteAt(2) the
// first write passes, the second fails and the third passes again.
bool MemorySettingsStore::writeAllowed()
{
    ++m_writeCount;
    return m_writeCount != m_failAt;
}

// The name is logged before any check, so failed and missing reads appear in the log too. An
// absent key gives Failed, an absent value in an existing key gives Missing, and a value of
// another kind gives Failed.
SettingsStore::ReadStatus MemorySettingsStore::lookup(std::string_view name, Kind kind, const Value *&value)
{
    m_readLog.emplace_back(name);
    if (!m_exists)
        return ReadStatus::Failed;
    value = find(name);
    if (!value)
        return ReadStatus::Missing;
    return value->kind == kind ? ReadStatus::Ok : ReadStatus::Failed;
}

// value is assigned only on Ok, so a default put there by the caller survives Missing and Failed.
SettingsStore::ReadStatus MemorySettingsStore::readString(std::string_view name, std::string &value)
{
    const Value *v = nullptr;
    const ReadStatus status = lookup(name, Kind::String, v);
    if (status == ReadStatus::Ok)
        value = v->text;
    return status;
}

SettingsStore::ReadStatus MemorySettingsStore::readDword(std::string_view name, std::uint32_t &value)
{
    const Value *v = nullptr;
    const ReadStatus status = lookup(name, Kind::Dword, v);
    if (status == ReadStatus::Ok)
        value = v->number;
    return status;
}

bool MemorySettingsStore::writeString(std::string_view name, std::string_view value)
{
    if (!writeAllowed())
        return false;
    put(name, Kind::String, value, 0);
    m_writeLog.emplace_back(name);
    return true;
}

bool MemorySettingsStore::writeDword(std::string_view name, std::uint32_t value)
{
    if (!writeAllowed())
        return false;
    put(name, Kind::Dword, {}, value);
    m_writeLog.emplace_back(name);
    return true;
}

// Deleting a name that is not there still counts, is logged and returns true unless this write is
// the one set to fail. The key stays even when its last value goes.
bool MemorySettingsStore::deleteValue(std::string_view name)
{
    if (!writeAllowed())
        return false;
    m_values.erase(lowerKey(name));
    m_writeLog.emplace_back(name);
    return true;
}

void MemorySettingsStore::putString(std::string_view name, std::string_view value) { put(name, Kind::String, value, 0); }
void MemorySettingsStore::putDword(std::string_view name, std::uint32_t value) { put(name, Kind::Dword, {}, value); }
void MemorySettingsStore::putBinary(std::string_view name, std::string_view bytes) { put(name, Kind::Binary, bytes, 0); }

// The logs, the write count and a pending failure outlast the key.
void MemorySettingsStore::removeKey()
{
    m_values.clear();
    m_exists = false;
}

void MemorySettingsStore::failWriteAt(int n)
{
    m_failAt = n;
    m_writeCount = 0;
}

void MemorySettingsStore::clearLogs()
{
    m_writeLog.clear();
    m_readLog.clear();
}

bool MemorySettingsStore::contains(std::string_view name) const { return find(name) != nullptr; }

std::optional<MemorySettingsStore::Kind> MemorySettingsStore::kind(std::string_view name) const
{
    const Value *v = find(name);
    return v ? std::optional<Kind>(v->kind) : std::nullopt;
}

std::string MemorySettingsStore::stringValue(std::string_view name) const
{
    const Value *v = find(name);
    return v && v->kind == Kind::String ? v->text : std::string();
}

std::uint32_t MemorySettingsStore::dwordValue(std::string_view name) const
{
    const Value *v = find(name);
    return v && v->kind == Kind::Dword ? v->number : 0;
}

// The order is that of the lower-cased map keys, not of creation: putting "beta" and then "Alpha"
// gives "Alpha", "beta".
std::vector<std::string> MemorySettingsStore::names() const
{
    std::vector<std::string> out;
    out.reserve(m_values.size());
    for (const auto &[key, value] : m_values)
        out.push_back(value.name);
    return out;
}

} // namespace vantor
