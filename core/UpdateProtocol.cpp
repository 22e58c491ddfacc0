// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/UpdateProtocol.h"

#include "core/Translate.h"

#include <limits>
#include <vector>

namespace vantor {

namespace {

// Builds the addresses sent to the update service and turns its text answers into product records,
// version comparisons and notification text. No state is kept here: the caller owns the Products
// array and passes it along. newProducts must come first, because parseVersionInfo finds each
// section by the tag stored in its record. A response is meant to pass isCompleteResponse before
// parseVersionInfo, which takes the key lines by position and does not look at their names.
// upgradeText then compares the parsed versions with those stored by setInstalledVersions. The
// order of the tags here must match ProductIndex, which upgradeText and setInstalledVersions use
// as index.
constexpr const char *kProductTags[kProductCount] = {"TeraTerm", "Vantor", "Penwright"};

// Prefix lengths of the three key lines; the keys are found by position, not
// compared again once the response was found complete.
constexpr std::size_t kVersionKeyLength = 8;     // "Version="
constexpr std::size_t kReleasedKeyLength = 9;    // "Released="
constexpr std::size_t kDownloadIdKeyLength = 11; // "DownloadId="

std::string OpeningTag(std::string_view tag) { return "[" + std::string(tag) + "]"; }
std::string ClosingTag(std::string_view tag) { return "[/" + std::string(tag) + "]"; }

// An empty line counts as blank too. The cast matters where char is signed: Windows-1252 bytes
// from 0x80 up would be negative there and pass for blanks.
bool IsBlankLine(std::string_view s)
{
    for (char c : s) {
        if (static_cast<unsigned char>(c) > ' ')
            return false;
    }
    return true;
}

// The check is needed because substr throws when the position lies beyond the end. A line that
// stops right after its key, such as "Version=", gives an empty value.
std::string From(std::string_view line, std::size_t position)
{
    return position < line.size() ? std::string(line.substr(position)) : std::string();
}

// Query values come from files and the settings: encode everything but the
// unreserved characters so that no value can add parameters or change the
// address.
void AppendEncoded(std::string &out, std::string_view value)
{
    static constexpr char kHex[] = "0123456789ABCDEF";
    for (char ch : value) {
        // The unsigned value keeps the shift below within 0..15. Byte 0xE9 gives index 14 and then
        // 9, so "%E9"; a negative char would index outside kHex.
        const auto c = static_cast<unsigned char>(ch);
        const bool unreserved = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9')
            || c == '-' || c == '.' || c == '_' || c == '~';
        if (unreserved) {
            out += ch;
        } else {
            out += '%';
            out += kHex[c >> 4];
            out += kHex[c & 0x0F];
        }
    }
}

// The callers append paths that start with "/", so a slash left here would be doubled. The result
// is a view into the caller's text.
std::string_view WithoutTrailingSlash(std::string_view address)
{
    while (!address.empty() && address.back() == '/')
        address.remove_suffix(1);
    return address;
}

// Tag and installed version stay as they are. "Unknown" has no digits and so counts as version 0,
// which isNewer can never find newer than anything.
void MarkUnknown(ProductRecord &product)
{
    product.latestVersion = kUnknownVersion;
    product.releaseDate.clear();
    product.downloadId.clear();
    product.changeLog.clear();
}

// Lines of a CR LF text; a final CR LF ends the last line instead of starting
// an empty one.
std::vector<std::string_view> SplitLines(std::string_view text)
{
    // The views point into text, which must outlive them. Text after the last CR LF is still a
    // line, and an empty text gives no lines at all.
    std::vector<std::string_view> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find("\r\n", start);
        if (end == std::string_view::npos) {
            lines.push_back(text.substr(start));
            break;
        }
        lines.push_back(text.substr(start, end - start));
        start = end + 2;
    }
    return lines;
}

} // namespace

Products newProducts()
{
    Products products;
    for (int i = 0; i < kProductCount; ++i) {
        products[static_cast<std::size_t>(i)].tag = kProductTags[i];
        products[static_cast<std::size_t>(i)].latestVersion = kUnknownVersion;
    }
    return products;
}

std::string installedVersionText(std::uint32_t major, std::uint32_t minor, std::uint32_t release,
                                 std::uint32_t build)
{
    std::string text = std::to_string(major);
    if (minor != 0)
        text += "." + std::to_string(minor);
    if (release != 0)
        text += "." + std::to_string(release);
    else if (build != 0)
        text += "." + std::to_string(build);
    return text;
}

void setInstalledVersions(Products &products, const std::string &teraTerm, const std::string &vantor,
                          const std::string &penwright)
{
    products[TeraTermProduct].installedVersion = teraTerm;
    products[VantorProduct].installedVersion = vantor;
    // upgradeText skips records marked this way. A plain "0" would compare as version 0 and make
    // any positive Penwright version look like an upgrade.
    products[PenwrightProduct].installedVersion = penwright == "0" ? std::string(kNotInstalledVersion) : penwright;
}

std::int64_t versionNumber(std::string_view text)
{
    constexpr std::int64_t kLimit = std::numeric_limits<std::int32_t>::max();
    std::int64_t parts[3] = {0, 0, 0};
    std::size_t part = 0;
    for (char c : text) {
        if (c == '.') {
            // Stops at the third dot, before part could index past the array.
            if (++part == 3)
                break;
        } else if (c >= '0' && c <= '9') {
            parts[part] = parts[part] * 10 + (c - '0');
            // Checked after each digit, so the 64-bit value is at most ten times the limit plus 9
            // and cannot overflow however long the text is.
            if (parts[part] > kLimit)
                return -1;
        }
    }
    return parts[0] * 1000000 + parts[1] * 1000 + parts[2];
}

// Compares numbers, not text: "4.10" gives 4010000 and "4.9" gives 4009000, so 4.10 is newer. If
// either side is -1 (a component too large), the answer is false.
bool isNewer(std::string_view available, std::string_view installed)
{
    const std::int64_t a = versionNumber(available);
    const std::int64_t i = versionNumber(installed);
    return a >= 0 && i >= 0 && i < a;
}

std::string buildRequestAddress(std::string_view serviceAddress, std::string_view teraTermVersion,
                                std::string_view vantorVersion, std::string_view penwrightVersion)
{
    std::string address(WithoutTrailingSlash(serviceAddress));
    address += "/ver_info.php?t=";
    AppendEncoded(address, teraTermVersion);
    address += "&l=";
    AppendEncoded(address, vantorVersion);
    address += "&e=";
    AppendEncoded(address, penwrightVersion);
    return address;
}

// Expects an address that already has a query, as buildRequestAddress returns. The counter needs
// no encoding, since digits and a minus sign are unreserved.
std::string requestAddressWithCounter(std::string_view requestAddress, std::int32_t counter)
{
    return std::string(requestAddress) + "&u=" + std::to_string(counter);
}

bool isCompleteResponse(std::string_view text)
{
    for (const char *tag : kProductTags) {
        const std::string opening = OpeningTag(tag);
        const std::size_t open = text.find(opening);
        if (open == std::string_view::npos)
            return false;
        const std::size_t bodyStart = open + opening.size();
        // Searching from the end of the opening tag ignores a closing tag that stands earlier in
        // the text.
        const std::size_t close = text.find(ClosingTag(tag), bodyStart);
        if (close == std::string_view::npos)
            return false;
        // The keys are looked for in this section only, so a key of a neighbouring section cannot
        // stand in for a missing one.
        const std::string_view body = text.substr(bodyStart, close - bodyStart);
        for (std::string_view key : {"Version=", "Released=", "DownloadId="}) {
            if (body.find(key) == std::string_view::npos)
                return false;
        }
    }
    return true;
}

std::string normalizeLineBreaks(std::string_view text)
{
    std::string out;
    out.reserve(text.size() + text.size() / 16);
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '\r') {
            out += "\r\n";
            // Consumes the LF of a CR LF pair; otherwise one line break would come out as two.
            if (i + 1 < text.size() && text[i + 1] == '\n')
                ++i;
        } else if (c == '\n') {
            out += "\r\n";
        } else {
            out += c;
        }
    }
    return out;
}

// Normalising a text that is already in this form changes nothing, so a stored response and a
// fresh one can be compared directly.
std::string normalizeResponse(std::string_view text)
{
    std::string out = normalizeLineBreaks(text);
    if (!out.empty() && !out.ends_with("\r\n"))
        out += "\r\n";
    return out;
}

bool parseVersionInfo(std::string_view text, Products &products)
{
    bool whole = true;
    // A bad section does not stop the loop: the other products are still filled, and only the
    // return value tells that something was missing.
    for (ProductRecord &product : products) {
        const std::size_t open = text.find(OpeningTag(product.tag));
        if (open == std::string_view::npos) {
            MarkUnknown(product);
            whole = false;
            continue;
        }
        const std::string rest = normalizeLineBreaks(text.substr(open));
        const std::size_t close = rest.find(ClosingTag(product.tag));
        if (close == std::string::npos) {
            MarkUnknown(product);
            whole = false;
            continue;
        }
        const std::vector<std::string_view> lines = SplitLines(std::string_view(rest).substr(0, close));
        // Four lines are the opening tag and the three key lines, so lines[1] to lines[3] exist
        // below.
        if (lines.size() < 4) {
            MarkUnknown(product);
            whole = false;
            continue;
        }
        product.latestVersion = From(lines[1], kVersionKeyLength);
        product.releaseDate = From(lines[2], kReleasedKeyLength);
        product.downloadId = From(lines[3], kDownloadIdKeyLength);

        std::size_t end = lines.size();
        // Drops blank lines at the end of the change log but never reaches back into the key
        // lines. With "fix" and an empty line after DownloadId there are 6 lines, end becomes 5
        // and the log is "fix". Blank lines before or between entries stay.
        while (end > 4 && IsBlankLine(lines[end - 1]))
            --end;
        // The record may still hold the log of an earlier response, and the loop below only
        // appends.
        product.changeLog.clear();
        for (std::size_t i = 4; i < end; ++i) {
            if (i > 4)
                product.changeLog += "\r\n";
            product.changeLog += lines[i];
        }
    }
    return whole;
}

std::string upgradeText(const Products &products, bool penwrightNotInstalled, std::string_view siteHost)
{
    std::string lines;
    int count = 0;
    for (std::size_t i = 0; i < products.size(); ++i) {
        const ProductRecord &p = products[i];
        if (p.installedVersion == kNotInstalledVersion)
            continue;
        if (i == PenwrightProduct && penwrightNotInstalled)
            continue;
        if (!isNewer(p.latestVersion, p.installedVersion))
            continue;
        lines += "  " + formatText(translate("UpdateProtocol", "%1 %2 released on %3"), {p.tag, p.latestVersion, p.releaseDate})
               + "\r";
        ++count;
    }
    if (count == 0)
        return {};
    return formatText(count == 1 ? translate("UpdateProtocol", "Upgrade available from %1")
                                 : translate("UpdateProtocol", "Upgrades available from %1"),
                      {siteHost})
         + "\r\r" + lines;
}

bool reportsEndOfSupport(std::string_view availableVantorVersion)
{
    // Without a dot, find returns npos and substr takes the whole text. "3.1" gives "3" and so
    // true; "2.9" and "Unknown" give false.
    const std::string_view major = availableVantorVersion.substr(0, availableVantorVersion.find('.'));
    // Anything but a plain decimal number counts as 2; so does a number too
    // large for an integer.
    std::string_view digits = major;
    bool negative = false;
    if (!digits.empty() && (digits.front() == '-' || digits.front() == '+')) {
        negative = digits.front() == '-';
        digits.remove_prefix(1);
    }
    // Ten digits are enough for the 32-bit maximum, 2147483647, and keep the sum below far inside
    // 64 bits.
    if (digits.empty() || digits.size() > 10)
        return false;
    std::int64_t value = 0;
    for (char c : digits) {
        if (c < '0' || c > '9')
            return false;
        value = value * 10 + (c - '0');
    }
    if (negative || value > std::numeric_limits<std::int32_t>::max())
        return false;
    return value > 2;
}

std::string downloadAddress(std::string_view siteAddress, std::string_view downloadId)
{
    // MarkUnknown leaves the identifier empty, so a product without a usable section gets no
    // address.
    if (downloadId.empty())
        return {};
    std::string address(WithoutTrailingSlash(siteAddress));
    address += "/downloadfile.php?pvid=";
    AppendEncoded(address, downloadId);
    return address;
}

} // namespace vantor
