// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/windows/WindowsNetworkAdapters.h"

#include <winsock2.h>
#include <windows.h>

#include <iphlpapi.h>

#include <cstring>
#include <vector>

namespace vantor {

namespace {

void addresses(const IP_ADDR_STRING *list, std::vector<std::string> &out)
{
    for (const IP_ADDR_STRING *a = list; a; a = a->Next) {
        const std::string text(a->IpAddress.String, strnlen(a->IpAddress.String, sizeof a->IpAddress.String));
        if (!text.empty())
            out.push_back(text);
    }
}

std::string fixed(const char *text, std::size_t size)
{
    return std::string(text, strnlen(text, size));
}

unsigned long systemLease(LeaseCommand command, std::int32_t index, const std::wstring &name)
{
    IP_ADAPTER_INDEX_MAP map {};
    map.Index = static_cast<ULONG>(index);
    wcsncpy(map.Name, name.c_str(), MAX_ADAPTER_NAME - 1);
    return command == LeaseCommand::Release ? IpReleaseAddress(&map) : IpRenewAddress(&map);
}

} // namespace

WindowsNetworkAdapters::WindowsNetworkAdapters(LeaseCall lease)
    : m_lease(lease ? std::move(lease) : LeaseCall(systemLease))
{
}

std::optional<std::vector<NetworkAdapter>> WindowsNetworkAdapters::adapters(Detail detail)
{
    ULONG size = 16 * 1024;
    std::vector<unsigned char> buffer;
    DWORD result = ERROR_BUFFER_OVERFLOW;
    // The list can grow between the calls: ask again with the size it names.
    for (int attempt = 0; attempt < 4 && result == ERROR_BUFFER_OVERFLOW; ++attempt) {
        buffer.assign(size, 0);
        result = GetAdaptersInfo(reinterpret_cast<IP_ADAPTER_INFO *>(buffer.data()), &size);
    }
    if (result == ERROR_NO_DATA)
        return std::vector<NetworkAdapter>{};
    if (result != ERROR_SUCCESS)
        return std::nullopt;
    std::vector<NetworkAdapter> list;
    for (auto *info = reinterpret_cast<const IP_ADAPTER_INFO *>(buffer.data()); info; info = info->Next) {
        NetworkAdapter a;
        a.index = static_cast<std::int32_t>(info->Index);
        a.name = fixed(info->AdapterName, sizeof info->AdapterName);
        a.description = fixed(info->Description, sizeof info->Description);
        const UINT length = info->AddressLength < sizeof info->Address ? info->AddressLength : sizeof info->Address;
        a.hardwareAddress.assign(info->Address, info->Address + length);
        addresses(&info->IpAddressList, a.ipAddresses);
        if (detail == Detail::Full) {
            addresses(&info->GatewayList, a.gateways);
            a.dhcpEnabled = info->DhcpEnabled != 0;
            if (a.dhcpEnabled)
                addresses(&info->DhcpServer, a.dhcpServers);
            a.haveWins = info->HaveWins != 0;
            if (a.haveWins) {
                addresses(&info->PrimaryWinsServer, a.primaryWins);
                addresses(&info->SecondaryWinsServer, a.secondaryWins);
            }
        }
        list.push_back(std::move(a));
    }
    return list;
}

std::optional<std::vector<std::pair<std::int32_t, std::wstring>>> WindowsNetworkAdapters::interfaces()
{
    ULONG size = 0;
    DWORD result = GetInterfaceInfo(nullptr, &size);
    if (result == ERROR_NO_DATA)
        return std::vector<std::pair<std::int32_t, std::wstring>>{};
    std::vector<unsigned char> buffer;
    for (int attempt = 0; attempt < 4 && result == ERROR_INSUFFICIENT_BUFFER; ++attempt) {
        buffer.assign(size, 0);
        result = GetInterfaceInfo(reinterpret_cast<IP_INTERFACE_INFO *>(buffer.data()), &size);
    }
    if (result == ERROR_NO_DATA)
        return std::vector<std::pair<std::int32_t, std::wstring>>{};
    if (result != NO_ERROR || buffer.size() < sizeof(LONG))
        return std::nullopt;
    const auto *info = reinterpret_cast<const IP_INTERFACE_INFO *>(buffer.data());
    // Never read past what the system filled in.
    const std::size_t room = (buffer.size() - offsetof(IP_INTERFACE_INFO, Adapter)) / sizeof(IP_ADAPTER_INDEX_MAP);
    const std::size_t count = info->NumAdapters < 0 ? 0 : static_cast<std::size_t>(info->NumAdapters);
    std::vector<std::pair<std::int32_t, std::wstring>> list;
    for (std::size_t i = 0; i < count && i < room; ++i) {
        const IP_ADAPTER_INDEX_MAP &map = info->Adapter[i];
        list.emplace_back(static_cast<std::int32_t>(map.Index),
                          std::wstring(map.Name, wcsnlen(map.Name, MAX_ADAPTER_NAME)));
    }
    return list;
}

bool WindowsNetworkAdapters::releaseRenew(std::int32_t index, LeaseCommand command)
{
    const auto list = interfaces();
    if (!list)
        return false;
    for (const auto &[i, name] : *list) {
        if (i == index)
            return m_lease(command, index, name) == NO_ERROR;
    }
    return false;
}

} // namespace vantor
