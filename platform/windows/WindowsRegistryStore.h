// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/registry/RegistryStore.h"

namespace vantor {

// The real registry of the current user (HKEY_CURRENT_USER): every call
// opens the key it needs, does one thing and closes it again.
//
// Texts are Windows-1252 bytes, stored as the Unicode the registry holds (a
// character the code page lacks reads back as "?"); file names are UTF-8
// bytes and keep every character.
class WindowsRegistryStore : public RegistryStore
{
public:
    RegStatus readString(const std::string &key, const std::string &name, std::string &value) const override;
    RegStatus readDword(const std::string &key, const std::string &name, std::uint32_t &value) const override;
    RegStatus writeString(const std::string &key, const std::string &name, const std::string &value) override;
    RegStatus writeDword(const std::string &key, const std::string &name, std::uint32_t value) override;
    RegStatus readPathString(const std::string &key, const std::string &name, std::string &value) const override;
    RegStatus writePathString(const std::string &key, const std::string &name, const std::string &value) override;
    RegStatus deleteValue(const std::string &key, const std::string &name) override;
    RegStatus keyExists(const std::string &key) const override;
    RegStatus createKey(const std::string &key) override;
    RegStatus deleteKey(const std::string &key) override;
    RegStatus listValues(const std::string &key, std::vector<std::string> &names) const override;
    RegStatus listSubkeys(const std::string &key, std::vector<std::string> &names) const override;
};

} // namespace vantor
