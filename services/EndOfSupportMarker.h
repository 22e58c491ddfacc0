// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace vantor {

class RegistryStore;

// The hidden mark that the update service has announced a Vantor major
// version above 2: the default value "300" of a key among the user's class
// registrations, outside the settings key. Once written it stays; the suite
// never removes it and never shows it.
class EndOfSupportMarker
{
public:
    static constexpr const char *kKey =
        "Software\\Classes\\CLSID\\{6D3C1E52-0B7A-4F19-9C2E-57A8D40B9E61}\\MiscStatus\\1";
    static constexpr const char *kValue = "300";

    explicit EndOfSupportMarker(RegistryStore &registry);

    // The key can be opened and its default value is a non-empty string.
    bool isSet() const;
    // Creates the key and writes "300" as its default value.
    bool set();

private:
    RegistryStore &m_registry;
};

} // namespace vantor
