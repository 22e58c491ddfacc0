// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/registry/TextRegistryStore.h"

#include <QByteArray>

namespace vantor {

// A registry in memory for tests, behaving like the file-based one: the same
// text format, types, letter-case rules and import order. Tests can start it
// from an export, read back its text, and make every operation fail.
class MemoryRegistryStore : public TextRegistryStore
{
public:
    MemoryRegistryStore() = default;
    // `contents` is a registry export; text that is not one starts empty, as
    // the file-based registry does after setting such a file aside.
    explicit MemoryRegistryStore(const QByteArray &contents) { setContents(contents); }

    void setContents(const QByteArray &contents);
    // The registry as export text (empty while nothing was ever stored).
    QByteArray contents() const { return m_contents; }
    // While true, every operation returns Failed and changes nothing.
    void setFailing(bool failing) { m_failing = failing; }
    // Number of operations that changed the contents.
    int changeCount() const { return m_changes; }

protected:
    RegStatus load(std::shared_ptr<const RegistryFile> &file) const override;
    RegStatus update(const Change &change) override;

private:
    QByteArray m_contents;
    bool m_failing = false;
    int m_changes = 0;
};

} // namespace vantor
