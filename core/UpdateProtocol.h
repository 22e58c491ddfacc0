// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace vantor {

// The update service answers with one section per product:
//
//   [TeraTerm]
//   Version=4.7
//   Released=2024-01-31
//   DownloadId=17
//   change-log lines ...
//   [/TeraTerm]
//
// and the same for Vantor and Penwright. Texts are Windows-1252 bytes.

// Version data of one product.
struct ProductRecord {
    std::string tag;              // section name: "TeraTerm", "Vantor", "Penwright"
    std::string latestVersion;    // "Version=" of the section
    std::string installedVersion; // from the executable, "0" or "N/A"
    std::string releaseDate;      // "Released="
    std::string downloadId;       // "DownloadId="; empty: nothing to download
    std::string changeLog;        // the remaining lines, joined with CR LF

    bool operator==(const ProductRecord &) const = default;
};

enum ProductIndex { TeraTermProduct = 0, VantorProduct = 1, PenwrightProduct = 2 };
inline constexpr int kProductCount = 3;
using Products = std::array<ProductRecord, kProductCount>;

// The latest version shown while nothing is known about a product.
inline constexpr const char *kUnknownVersion = "Unknown";
// Installed version of a product that is not installed.
inline constexpr const char *kNotInstalledVersion = "N/A";

// The three records in their fixed order, tags set, latest versions
// "Unknown", everything else empty.
Products newProducts();

// Text of a file version: major, then ".minor" unless 0, then ".release"
// unless 0, else ".build" unless 0. 4.67.0.0 -> "4.67", 1.2.0.57 -> "1.2.57";
// a missing file (all 0) -> "0".
std::string installedVersionText(std::uint32_t major, std::uint32_t minor, std::uint32_t release,
                                 std::uint32_t build);

// Stores the three installed version texts; Penwright's "0" (not installed or
// unreadable) becomes "N/A". Build the request address before this, it sends
// the "0".
void setInstalledVersions(Products &products, const std::string &teraTerm, const std::string &vantor,
                          const std::string &penwright);

// Comparable number of a version text: digits make up components separated
// by "."; anything else is skipped; first * 1000000 + second * 1000 + third,
// later components ignored. "2.10-beta" -> 2010000, "Unknown" -> 0. -1 when a
// component does not fit a 32-bit integer.
std::int64_t versionNumber(std::string_view text);
// True when both numbers are 0 or more and the installed one is smaller.
bool isNewer(std::string_view available, std::string_view installed);

// Request address: serviceAddress (scheme and host, from the settings) +
// "/ver_info.php?t=" Tera Term "&l=" Vantor "&e=" Penwright installed
// versions. Query values are percent-encoded.
std::string buildRequestAddress(std::string_view serviceAddress, std::string_view teraTermVersion,
                                std::string_view vantorVersion, std::string_view penwrightVersion);
// What each request sends: the address + "&u=" + the tray menu's run counter.
std::string requestAddressWithCounter(std::string_view requestAddress, std::int32_t counter);

// All three sections present, each opening tag followed by its closing tag,
// and "Version=", "Released=" and "DownloadId=" between them. Sections may
// stand in any order, with other text around them.
bool isCompleteResponse(std::string_view text);

// CR LF, a lone CR and a lone LF all become CR LF.
std::string normalizeLineBreaks(std::string_view text);
// The form in which a response is compared with and stored as "VersionInfo":
// line breaks normalised and a CR LF after the last line (nothing for an
// empty text).
std::string normalizeResponse(std::string_view text);

// Fills LatestVersion, ReleaseDate, DownloadId and ChangeLog of the three
// records from their sections; the key lines are taken by position. A
// product whose section is missing, unclosed or shorter than four lines gets
// "Unknown", no release date, no download and no change log. Returns true
// when every section was whole.
bool parseVersionInfo(std::string_view text, Products &products);

// Notification text listing newer versions, or empty. siteHost names the
// product web site. Lines end with CR.
std::string upgradeText(const Products &products, bool penwrightNotInstalled, std::string_view siteHost);

// The service reported a Vantor major version above 2 (the end-of-support
// marker is to be set). A major part that is not a number counts as 2.
bool reportsEndOfSupport(std::string_view availableVantorVersion);

// Download page of a product on the web site: siteAddress +
// "/downloadfile.php?pvid=" + the percent-encoded identifier; empty when the
// identifier is empty (nothing to download).
std::string downloadAddress(std::string_view siteAddress, std::string_view downloadId);

} // namespace vantor
