# SPDX-License-Identifier: GPL-3.0-or-later
# The platform layer on Windows: the facilities the system itself offers.
add_library(vantor_platform STATIC
  Windows1252.h
  ProxyCipher.h ProxyCipher.cpp windows/ProxyCipherCng.cpp
  SafeFile.h SafeFileCommon.cpp windows/WindowsSafeFile.cpp
  windows/HiddenWindow.h windows/HiddenWindow.cpp
  registry/RegistryStore.h registry/RegistryFile.h registry/RegistryFile.cpp
  registry/TextRegistryStore.h registry/TextRegistryStore.cpp
  registry/MemoryRegistryStore.h registry/MemoryRegistryStore.cpp
  registry/RegistrySettingsKey.h registry/RegistrySettingsKey.cpp
  windows/WindowsRegistryStore.h windows/WindowsRegistryStore.cpp
  InstanceLock.h windows/WindowsInstanceLock.h windows/WindowsInstanceLock.cpp
  ProcessFinder.h ProcessFinder.cpp windows/WindowsProcessFinder.h windows/WindowsProcessFinder.cpp
  MessageBus.h MessageBus.cpp windows/WindowsMessageBus.h windows/WindowsMessageBus.cpp
  FileVersion.h windows/WindowsFileVersion.h windows/WindowsFileVersion.cpp
  AtomicFile.h AtomicFileCommon.cpp windows/WindowsAtomicFile.cpp
  SystemInfo.h windows/WindowsSystemInfo.h windows/WindowsSystemInfo.cpp
  CaseInsensitivePath.h CaseInsensitivePath.cpp LocalPath.h
  SuiteEnvironment.h SuiteEnvironment.cpp
  ExecutableName.h PlatformObjects.h windows/WindowsPlatformObjects.cpp
  ProgramStart.h ProgramStart.cpp
  BinaryFileVersionReader.h
  ShellIntegration.h windows/WindowsShellIntegration.h windows/WindowsShellIntegration.cpp
  GlobalHotkey.h windows/WindowsGlobalHotkey.h windows/WindowsGlobalHotkey.cpp
  NetworkAdapters.h windows/WindowsNetworkAdapters.h windows/WindowsNetworkAdapters.cpp
  ProgramLauncher.h ProgramLauncher.cpp windows/WindowsProgramLauncher.h windows/WindowsProgramLauncher.cpp
  FileDisplayName.h windows/WindowsFileDisplayName.cpp
  DataFolder.h DataFolderRule.cpp windows/WindowsDataFolder.cpp
  TerminationSignals.h windows/WindowsTerminationSignals.cpp
  DesktopActions.h WindowArranger.h windows/WindowsDesktop.h windows/WindowsDesktop.cpp
  LockKeys.h windows/WindowsLockKeys.cpp
  CoreDumps.h windows/WindowsCoreDumps.cpp
  ConnectionSources.h ConnectionSources.cpp
  FileChangeWatcher.h FileChangeWatcher.cpp
  LoginStore.h LoginStore.cpp
  FontFamilies.h FontFamilies.cpp
  IconTitleFont.h windows/WindowsIconTitleFont.cpp
)
add_library(vantor::platform ALIAS vantor_platform)
target_link_libraries(vantor_platform PUBLIC vantor::core Qt6::Core Qt6::Gui Qt6::Network PRIVATE vantor::warnings)
target_compile_definitions(vantor_platform PUBLIC UNICODE _UNICODE WIN32_LEAN_AND_MEAN NOMINMAX
  _WIN32_WINNT=0x0601)
# The registry and access tokens through advapi32, window messages through
# user32, adapters through IP Helper; the stored proxy password is encrypted
# with CNG.
target_link_libraries(vantor_platform PRIVATE gdi32 advapi32 user32 version shell32 ole32 oleaut32 uuid iphlpapi bcrypt)
# Logins live in the Credential Manager, reached through QtKeychain.
target_link_libraries(vantor_platform PRIVATE Qt6Keychain::Qt6Keychain)
