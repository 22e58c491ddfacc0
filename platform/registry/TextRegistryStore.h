// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/registry/RegistryFile.h"
#include "platform/registry/RegistryStore.h"

#include <functional>
#include <memory>

namespace vantor {

// A registry kept as registry export text (see RegistryFile). Implements every
// operation over two steps that a storage provides: reading the current text,
// and changing it in one exclusive read-change-store step.
//
// The interface's Windows-1252 texts are turned into Unicode and back with
// platform/Windows1252.h, so that every byte round-trips. A stored character
// outside the code page reads as "?", as on Windows; the file keeps it
// unchanged.
class TextRegistryStore : public RegistryStore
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

protected:
    using Change = std::function<RegStatus(RegistryFile &)>;
    // Points `file` at the current contents; Failed when they cannot be read.
    // A store may hand out the same parsed contents again while they are
    // unchanged.
    virtual RegStatus load(std::shared_ptr<const RegistryFile> &file) const = 0;
    // Runs `change` on the current contents, excluding other writers, and
    // stores the result when the change returned Ok and altered the text.
    // Returns the change's status, or Failed when reading or storing failed.
    virtual RegStatus update(const Change &change) = 0;

private:
    RegStatus read(const std::string &key, const std::function<RegStatus(const RegistryFile &, const QString &)> &op) const;
    RegStatus write(const std::string &key, const std::function<RegStatus(RegistryFile &, const QString &)> &op);
};

} // namespace vantor
