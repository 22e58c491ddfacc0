// SPDX-License-Identifier: GPL-3.0-or-later
// libFuzzer target for setting values: what a user types for a setting, what
// a settings key holds (the loaders' rules), and the stored proxy password.
//
//   build-fuzz/fuzz/fuzz_settings -max_total_time=600 NEW_DIR fuzz/corpus/settings
#include "core/MemorySettingsStore.h"
#include "core/Settings.h"
#include "fuzz/FuzzSupport.h"

#include <string>

using namespace vantor;
using vantor::fuzz::require;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size == 0)
        return 0;
    const std::span<const SettingDef> table = settingsTable();
    const SettingDef &def = table[data[0] % table.size()];
    const std::string_view text(reinterpret_cast<const char *>(data) + 1, size - 1);

    SettingsEnvironment env;
    env.fileExists = [](const std::string &) { return false; };
    env.fontInstalled = [](const std::string &) { return true; };
    const SettingCheck check = checkSettingValue(def.name, text, env);
    MemorySettingsStore store;
    if (check.ok()) {
        // What is accepted is written, read back and shown the same way.
        require(writeSettingValue(store, def, check.value));
        const SettingRead read = readSettingValue(store, def);
        require(read.status == SettingsStore::ReadStatus::Ok);
        require(settingValueText(def, read.value) == settingValueText(def, check.value));
    }
    isProxyPwdWellFormed(text);
    dblClickActionIndex(text);
    isValidServiceAddress(text);
    serviceHostName(text);

    // Every value of the key holding this text (or this number), loaded.
    fuzz::Pieces pieces(data + 1, size - 1);
    std::uint32_t number = 0;
    for (std::size_t i = 1; i < size && i < 5; ++i)
        number = number << 8 | data[i];
    for (const SettingDef &d : table) {
        if (data[0] & 0x80)
            store.putDword(d.name, number);
        else
            store.putString(d.name, pieces.empty() ? text : pieces.next());
    }
    loadSettings(store, env);
    loadTraySettings(store, env);
    loadVersionWindowSettings(store, env);
    return 0;
}
