// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/registry/MemoryRegistryStore.h"

namespace vantor {

// Keeps the registry as export text and parses it afresh in load and update, so that text is the
// one state the calls share; setContents stores an empty text when the given one does not parse.
void MemoryRegistryStore::setContents(const QByteArray &contents)
{
    RegistryFile file;
    m_contents = file.parse(contents) ? contents : QByteArray();
}

RegStatus MemoryRegistryStore::load(std::shared_ptr<const RegistryFile> &file) const
{
    if (m_failing)
        return RegStatus::Failed;
    auto parsed = std::make_shared<RegistryFile>();
    if (!parsed->parse(m_contents))
        return RegStatus::Failed;
    file = std::move(parsed);
    return RegStatus::Ok;
}

RegStatus MemoryRegistryStore::update(const Change &change)
{
    RegistryFile file;
    if (m_failing || !file.parse(m_contents))
        return RegStatus::Failed;
    const RegStatus status = change(file);
    // A failed change, or one that altered nothing, stays in the local copy.
    if (status == RegStatus::Ok && file.changed()) {
        m_contents = file.serialize();
        ++m_changes;
    }
    return status;
}

} // namespace vantor
