// SPDX-License-Identifier: GPL-3.0-or-later
// libFuzzer target for the update service's response and version texts.
//
//   build-fuzz/fuzz/fuzz_updateprotocol -max_total_time=600 NEW_DIR fuzz/corpus/updateprotocol
#include "core/UpdateProtocol.h"
#include "fuzz/FuzzSupport.h"

#include <string>

using namespace vantor;
using vantor::fuzz::require;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char *>(data), size);

    const std::string normalized = normalizeResponse(text);
    // Normalising twice changes nothing more.
    require(normalizeResponse(normalized) == normalized);
    isCompleteResponse(text);

    Products products = newProducts();
    if (parseVersionInfo(text, products)) {
        // The tags stay in their fixed order.
        const Products fresh = newProducts();
        for (int i = 0; i < kProductCount; ++i)
            require(products[static_cast<std::size_t>(i)].tag == fresh[static_cast<std::size_t>(i)].tag);
        upgradeText(products, size % 2 == 0, "example.invalid");
        for (const ProductRecord &p : products) {
            isNewer(p.latestVersion, p.installedVersion);
            downloadAddress("https://example.invalid/", p.downloadId);
        }
    }

    fuzz::Pieces pieces(data, size);
    const std::string_view a = pieces.next();
    const std::string_view b = pieces.next();
    versionNumber(a);
    // A version is never newer than itself.
    require(!isNewer(a, a));
    if (isNewer(a, b))
        require(!isNewer(b, a));
    reportsEndOfSupport(a);
    return 0;
}
