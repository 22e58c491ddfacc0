// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/vxf/NetCommands.h"

#include "core/AdapterList.h"
#include "core/Settings.h"
#include "core/SuitePrograms.h"
#include "core/Translate.h"
#include "platform/linux/LinuxNetworkAdapters.h"
#include "platform/linux/SystemProgramLauncher.h"
#include "platform/registry/FileRegistryStore.h"
#include "platform/registry/RegistrySettingsKey.h"
#include "tools/vxf/SettingsCommands.h"
#include "tools/vxf/VxfCommand.h"

#include <QCoreApplication>

#include <algorithm>
#include <memory>
#include <ostream>

// The same list, texts and commands as the tray launcher's "IP Addresses"
// submenu: the adapters are read and filtered with "ShowVirtualNICs", the
// lease commands go to the DHCP client through the same platform code, and
// the results are the balloon texts the launcher would show.

namespace vantor::vxf {
namespace {

// "--help" only alone: "vxf net list --help" has always been a wrong argument.
const ArgumentSpec kNet{QT_TRANSLATE_NOOP("vxf",
                                          "usage: vxf net list\n"
                                          "       vxf net release INDEX | renew INDEX\n"
                                          "       vxf net release-all | renew-all\n"
                                          "INDEX is the adapter's interface index (the second column of list).\n"),
                        1, 2, {}, {}, true};

struct NetSettings {
    bool showNICs = true;
    bool showVirtualNICs = false;
};

NetSettings readNetSettings()
{
    FileRegistryStore file;
    RegistrySettingsKey key(file);
    SettingsEnvironment env;
    // The loader takes answers about files and fonts from its caller. Fixed ones do here, because
    // just two flags are taken from the result and listing real fonts would need a GUI
    // application.
    env.fileExists = [](const std::string &) { return false; };
    env.fontInstalled = [](const std::string &) { return true; };
    const TraySettings tray = loadTraySettings(key, env);
    return {tray.values.ShowNICs, tray.values.ShowVirtualNICs};
}

// A balloon or menu text for the terminal: CR as line break.
std::string shown(const std::string &text)
{
    std::string lines = text;
    for (char &c : lines) {
        if (c == '\r')
            c = '\n';
    }
    return terminalText(lines, false);
}

class Net
{
public:
    Net() : m_adapters(m_launcher), m_settings(readNetSettings()) {}

    // Nothing when the system cannot report its adapters.
    bool refresh()
    {
        const auto adapters = m_adapters.adapters(NetworkAdapters::Detail::Addresses);
        // A failed read empties the list instead of leaving the previous one, so one() then finds
        // no index and all() has no outdated adapters to work on.
        m_list = adapters ? selectAdapters(*adapters, m_settings.showVirtualNICs) : std::vector<NetworkAdapterInfo>{};
        return adapters.has_value();
    }

    int list(std::ostream &out)
    {
        refresh();
        const IpSubmenuState state = ipSubmenuState(m_list, m_settings.showNICs);
        out << "submenu\t" << (state.visible ? "shown" : "hidden") << '\n';
        for (std::size_t i = 0; i < m_list.size(); ++i) {
            const NetworkAdapterInfo &entry = m_list[i];
            // Entries past the eighth are only in the summary and the "All" commands.
            const bool inMenu = i < state.items.size() && state.items[i].visible;
            // Columns: position in the submenu counted from 0, or "-" without a visible item;
            // interface index; the lease command that fits; description; addresses. An adapter
            // with a usable address is offered release, the others renew.
            out << (inMenu ? std::to_string(i) : std::string("-")) << '\t' << entry.index << '\t'
                << (isUsableAddress(entry.addresses) ? "release" : "renew") << '\t'
                << terminalText(shortDescription(entry.description), true) << '\t'
                << terminalText(entry.addresses, true) << '\n';
        }
        const std::string summary = addressSummary(m_list);
        std::string line;
        // CR separates the lines of the summary, and each becomes a row of its own: "A\rB" gives
        // one row for A and one for B. The text behind the last CR is written after the loop.
        for (char c : summary.empty() ? std::string("None") : summary) {
            if (c == '\r') {
                out << "summary\t" << terminalText(line, true) << '\n';
                line.clear();
            } else {
                line += c;
            }
        }
        out << "summary\t" << terminalText(line, true) << '\n';
        return ExitOk;
    }

    int one(LeaseCommand command, std::int32_t index, std::ostream &out, std::ostream &err)
    {
        refresh();
        const bool listed = std::any_of(m_list.begin(), m_list.end(),
                                        [index](const NetworkAdapterInfo &e) { return e.index == index; });
        if (!listed) {
            err << "vxf: net: "
                << formatText(translate("vxf", "no listed adapter has the index %1 (see vxf net list)"),
                              {std::to_string(index)})
                << '\n';
            return ExitFailed;
        }
        const bool ok = m_adapters.releaseRenew(index, command);
        refresh();
        const NetworkAdapterInfo *entry = nullptr;
        for (const NetworkAdapterInfo &e : m_list) {
            if (e.index == index) {
                entry = &e;
                break;
            }
        }
        out << shown(leaseResultText(command, ok, entry)) << '\n';
        return ok ? ExitOk : ExitFailed;
    }

    int all(LeaseCommand command, std::ostream &out)
    {
        refresh();
        for (std::int32_t index : leaseAllIndexes(m_list))
            m_adapters.releaseRenew(index, command);
        refresh();
        const std::string text = leaseAllResultText(command, m_list);
        out << shown(text) << '\n';
        return text.find(translate("AdapterList", "Completed Successfully.")) != std::string::npos ? ExitOk : ExitFailed;
    }

private:
    // Members are built in this order, and m_adapters is constructed from m_launcher, so
    // m_launcher has to stay first.
    SystemProgramLauncher m_launcher;
    LinuxNetworkAdapters m_adapters;
    NetSettings m_settings;
    std::vector<NetworkAdapterInfo> m_list;
};

} // namespace

int runNet(const std::vector<std::string> &args, std::ostream &out, std::ostream &err)
{
    Arguments a;
    if (const std::optional<int> done = parseArguments(kNet, args, a, out, err))
        return *done;
    const std::string &verb = a.plain[0];
    const bool withIndex = verb == "release" || verb == "renew";
    const bool plain = verb == "list" || verb == "release-all" || verb == "renew-all";
    if ((!withIndex && !plain) || a.plain.size() != (withIndex ? 2u : 1u))
        return usageError(kNet, err);
    std::int32_t index = 0;
    if (withIndex) {
        const std::optional<std::int32_t> parsed = parseAdapterIndex(args[1]);
        if (!parsed || *parsed <= 0) {
            err << "vxf: net: " << formatText(translate("vxf", "\"%1\" is no adapter index"), {terminalBytes(args[1])})
                << '\n' << usageText(kNet);
            return ExitUsage;
        }
        index = *parsed;
    }
    // The lease commands run other programs and wait for them.
    std::unique_ptr<QCoreApplication> app;
    if (!QCoreApplication::instance()) {
        static int argc = 1;
        static char name[] = "vxf";
        static char *argv[] = {name, nullptr};
        app = std::make_unique<QCoreApplication>(argc, argv);
    }
    Net net;
    if (verb == "list")
        return net.list(out);
    if (withIndex)
        return net.one(verb == "release" ? LeaseCommand::Release : LeaseCommand::Renew, index, out, err);
    return net.all(verb == "release-all" ? LeaseCommand::Release : LeaseCommand::Renew, out);
}

} // namespace vantor::vxf
