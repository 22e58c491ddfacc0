// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>

namespace vantor {

// The help contexts of the suite's own help pages. Every program that opens
// help names its context from here; each number is an anchor
// "context-" + number on one of the help pages (data/help/), and a test
// checks that every one of them exists. Keyword help ids (1 to 9999) come
// from the keyword file and are not listed here.
namespace help {
inline constexpr int kContents = 5000;         // "Vantor Help"
inline constexpr int kMainWindow = 6010;
inline constexpr int kToolbars = 6020;
inline constexpr int kConnectionTree = 6030;
inline constexpr int kMacroPage = 6050;        // also the macro editor's default context
inline constexpr int kPopupPage = 6060;
inline constexpr int kColorsPage = 6070;
inline constexpr int kSchedulePage = 6080;
inline constexpr int kPrintPreview = 6100;
inline constexpr int kSettingsGeneral = 6120;
inline constexpr int kSettingsConfigUtility = 6130;
inline constexpr int kSettingsTrayApplication = 6140;
inline constexpr int kSettingsMacroEditor = 6150;
inline constexpr int kSettingsHighlighter = 6160;
inline constexpr int kSettingsTemplates = 6170;
inline constexpr int kSettingsUpdates = 6180;
inline constexpr int kSettingsTeraTerm = 6190;
inline constexpr int kSettingsPenwright = 6200;
inline constexpr int kSettingsUserData = 6210;
inline constexpr int kSettingsLogins = 6220;
inline constexpr int kOptions = 9050;          // the option check boxes
inline constexpr int kWizard = 6300;           // F1 in the connection wizard
inline constexpr int kAdapterDetails = 6310;   // F1 in the adapter details
inline constexpr int kVersionDetails = 6320;   // F1 in the version details

inline constexpr std::array kAll{
    kContents,          kMainWindow,         kToolbars,           kConnectionTree,
    kMacroPage,         kPopupPage,          kColorsPage,         kSchedulePage,
    kPrintPreview,      kSettingsGeneral,    kSettingsConfigUtility, kSettingsTrayApplication,
    kSettingsMacroEditor, kSettingsHighlighter, kSettingsTemplates, kSettingsUpdates,
    kSettingsTeraTerm,  kSettingsPenwright,  kSettingsUserData,   kSettingsLogins,     kOptions,
    kWizard,            kAdapterDetails,     kVersionDetails,
};

// Tera Term's own help file opens at this context for "Tera Term Macro
// Help"; it is not one of our pages.
inline constexpr int kTeraTermMacroHelp = 90000;
} // namespace help

} // namespace vantor
