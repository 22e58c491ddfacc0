// SPDX-License-Identifier: GPL-3.0-or-later
// libFuzzer target for the network adapter readings of system texts: the
// route table, systemd-networkd's and dhclient's lease files, nmcli's output
// and a udev entry. Input: an interface name NUL the text.
// Gateways are dotted IPv4 addresses, listed once per interface under a name
// without blanks; a DHCP server read is a piece of one line of the text; a
// model name holds no line break and is no longer than the text.
//
//   build-fuzz/fuzz/fuzz_networktexts -max_total_time=600 NEW_DIR fuzz/corpus/networktexts
#include "fuzz/FuzzSupport.h"
#include "platform/linux/LinuxNetworkAdapters.h"

#include <QSet>

#include <algorithm>

using namespace vantor;
using vantor::fuzz::require;

namespace {

bool dottedAddress(const QString &text)
{
    const QStringList parts = text.split(u'.');
    if (parts.size() != 4)
        return false;
    for (const QString &part : parts) {
        bool ok = false;
        const int value = part.toInt(&ok);
        if (!ok || value < 0 || value > 255 || part.isEmpty() || part.size() > 3
            || !std::all_of(part.begin(), part.end(), [](QChar c) { return c >= u'0' && c <= u'9'; }))
            return false;
    }
    return true;
}

// A value taken from one line of the text.
void requirePieceOfLine(const QString &value, const QByteArray &text)
{
    if (value.isEmpty())
        return;
    const QByteArray bytes = value.toLatin1();
    require(!bytes.contains('\n') && text.contains(bytes));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    fuzz::Pieces pieces(data, size);
    const std::string_view nameBytes = pieces.next();
    const QString interfaceName = QString::fromLocal8Bit(nameBytes.data(), static_cast<qsizetype>(nameBytes.size()));
    const QByteArray text(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));

    const QMap<QString, QStringList> gateways = defaultGateways(text);
    for (auto it = gateways.begin(); it != gateways.end(); ++it) {
        require(!it.key().isEmpty() && !it.key().contains(u' '));
        require(QSet<QString>(it.value().begin(), it.value().end()).size() == it.value().size());
        for (const QString &gateway : it.value())
            require(dottedAddress(gateway));
    }
    requirePieceOfLine(networkdLeaseServer(text), text);
    requirePieceOfLine(dhclientLeaseServer(text, interfaceName), text);
    requirePieceOfLine(nmcliDhcpServer(text), text);
    const QString model = udevModelName(text);
    require(!model.contains(u'\n') && model.size() <= text.size());
    return 0;
}
