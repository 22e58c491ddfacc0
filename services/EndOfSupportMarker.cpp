// SPDX-License-Identifier: GPL-3.0-or-later
#include "services/EndOfSupportMarker.h"

#include "platform/registry/RegistryStore.h"

#include <string>

namespace vantor {

EndOfSupportMarker::EndOfSupportMarker(RegistryStore &registry)
    : m_registry(registry)
{
}

bool EndOfSupportMarker::isSet() const
{
    std::string value;
    return m_registry.readString(kKey, std::string(), value) == RegStatus::Ok && !value.empty();
}

bool EndOfSupportMarker::set()
{
    return m_registry.writeString(kKey, std::string(), kValue) == RegStatus::Ok;
}

} // namespace vantor
