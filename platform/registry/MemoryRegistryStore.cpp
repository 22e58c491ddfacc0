// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/registry/MemoryRegistryStore.h"

namespace vantor {

void MemoryRegistryStore::setContents(const QByteArray &contents)
{
    RegistryFile file;
    m_contents = file.parse(contents) ? contents : QByteArray();
}

RegStatus MemoryRegistryStore::load(RegistryFile &file) const
{
    if (m_failing)
        return RegStatus::Failed;
    return file.parse(m_contents) ? RegStatus::Ok : RegStatus::Failed;
}

RegStatus MemoryRegistryStore::update(const Change &change)
{
    RegistryFile file;
    if (load(file) != RegStatus::Ok)
        return RegStatus::Failed;
    const RegStatus status = change(file);
    if (status == RegStatus::Ok && file.changed()) {
        m_contents = file.serialize();
        ++m_changes;
    }
    return status;
}

} // namespace vantor
