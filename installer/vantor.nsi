; SPDX-License-Identifier: GPL-3.0-or-later
; The Windows installer of the suite (NSIS 3, Unicode). Built by
; `cmake --build --preset windows --target installer` (installer/Installer.cmake),
; which stages `cmake --install` into STAGE and writes the two file lists
; that this script includes: files.nsh (what is installed) and
; unfiles.nsh (exactly that, removed again).
;
; Per user: no administrator rights, everything under the user's own
; folders and HKEY_CURRENT_USER. The uninstaller removes what this installer
; added and nothing else: never the user's trees, the data folder or the
; settings key HKCU\Software\Vantor.
;
; Silent mode: setup.exe /S [/D=C:\path]  with the choices
;   /STARTMENU=0|1  /ASSOCIATE=0|1  /AUTOSTART=0|1   (all 1 by default)
; and uninstall.exe /S.

!ifndef VERSION
  !error "VERSION is not defined (installer/Installer.cmake passes it)"
!endif
!ifndef STAGE
  !error "STAGE is not defined (installer/Installer.cmake passes it)"
!endif
!ifndef OUTFILE
  !define OUTFILE "vantor-${VERSION}-setup.exe"
!endif

Unicode true
; The programs are 64-bit, and so is the installer: it runs where they run.
Target amd64-unicode
SetCompressor /SOLID lzma
RequestExecutionLevel user
ManifestDPIAware true

!define PRODUCT "Vantor"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Vantor"
!define RUN_KEY "Software\Microsoft\Windows\CurrentVersion\Run"
!define RUN_VALUE "Vantor.exe"
!define CLASSES "Software\Classes"
!define PROGID "vxffile"

Name "${PRODUCT} ${VERSION}"
OutFile "${OUTFILE}"
InstallDir "$LOCALAPPDATA\Programs\${PRODUCT}"
InstallDirRegKey HKCU "${UNINSTALL_KEY}" "InstallLocation"
BrandingText "${PRODUCT} ${VERSION}"

VIProductVersion "${VERSION}.0"
VIAddVersionKey /LANG=0 "ProductName" "${PRODUCT}"
VIAddVersionKey /LANG=0 "CompanyName" "${PRODUCT}"
VIAddVersionKey /LANG=0 "FileDescription" "${PRODUCT} setup"
VIAddVersionKey /LANG=0 "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=0 "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=0 "LegalCopyright" "GPL-3.0-or-later"

!include "MUI2.nsh"
!include "FileFunc.nsh"
!include "LogicLib.nsh"

!define MUI_ICON "${STAGE}/vxf-file.ico"
!define MUI_UNICON "${STAGE}/vxf-file.ico"
!define MUI_COMPONENTSPAGE_SMALLDESC
!insertmacro MUI_PAGE_WELCOME
!insertmacro MUI_PAGE_COMPONENTS
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!define MUI_FINISHPAGE_RUN "$INSTDIR\vantor.exe"
!define MUI_FINISHPAGE_RUN_TEXT "Start the Vantor tray launcher"
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "English"

; The launcher's command as the programs themselves write it: the path,
; quoted when it holds a space (platform/windows/WindowsShellIntegration).
Var Launcher

!macro LauncherCommand
  StrCpy $Launcher "$INSTDIR\vantor.exe"
  Push $0
  Push $1
  StrCpy $0 0
  ${Do}
    StrCpy $1 $Launcher 1 $0
    ${IfThen} $1 == "" ${|} ${ExitDo} ${|}
    ${If} $1 == " "
      StrCpy $Launcher '"$Launcher"'
      ${ExitDo}
    ${EndIf}
    IntOp $0 $0 + 1
  ${Loop}
  Pop $1
  Pop $0
!macroend

Section "!${PRODUCT}" SecProgram
  SectionIn RO
  SetOutPath "$INSTDIR"
  !include "files.nsh"
  WriteUninstaller "$INSTDIR\uninstall.exe"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayName" "${PRODUCT}"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "Publisher" "${PRODUCT}"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\vantor.exe,0"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
  WriteRegStr HKCU "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S'
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoRepair" 1
  ${GetSize} "$INSTDIR" "/S=0K" $0 $1 $2
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "EstimatedSize" $0
SectionEnd

Section "Start menu entries" SecStartMenu
  CreateDirectory "$SMPROGRAMS\${PRODUCT}"
  !if /FileExists "${STAGE}/vantor.exe"
    CreateShortcut "$SMPROGRAMS\${PRODUCT}\Vantor.lnk" "$INSTDIR\vantor.exe"
  !endif
  !if /FileExists "${STAGE}/vantorc.exe"
    CreateShortcut "$SMPROGRAMS\${PRODUCT}\Vantor Configuration.lnk" "$INSTDIR\vantorc.exe"
  !endif
  !if /FileExists "${STAGE}/scriptsmith.exe"
    CreateShortcut "$SMPROGRAMS\${PRODUCT}\ScriptSmith.lnk" "$INSTDIR\scriptsmith.exe"
  !endif
  CreateShortcut "$SMPROGRAMS\${PRODUCT}\Uninstall Vantor.lnk" "$INSTDIR\uninstall.exe"
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "StartMenu" 1
SectionEnd

Section "Open .vxf files with Vantor" SecAssociate
  !insertmacro LauncherCommand
  WriteRegStr HKCU "${CLASSES}\.vxf" "" "${PROGID}"
  WriteRegStr HKCU "${CLASSES}\${PROGID}\DefaultIcon" "" "$Launcher,0"
  WriteRegStr HKCU "${CLASSES}\${PROGID}\Shell\Open\Command" "" '$Launcher -open "%1"'
  WriteRegStr HKCU "${CLASSES}\${PROGID}\Shell\Edit\Command" "" '$Launcher -edit "%1"'
  ; SHCNE_ASSOCCHANGED, SHCNF_IDLIST
  System::Call 'shell32::SHChangeNotify(i 0x08000000, i 0, p 0, p 0)'
SectionEnd

Section "Start the tray launcher when you log on" SecAutostart
  !insertmacro LauncherCommand
  WriteRegStr HKCU "${RUN_KEY}" "${RUN_VALUE}" "$Launcher -startup"
SectionEnd

LangString DESC_Program ${LANG_ENGLISH} "The programs, Qt and the help."
LangString DESC_StartMenu ${LANG_ENGLISH} "Entries for Vantor, its configuration utility and ScriptSmith."
LangString DESC_Associate ${LANG_ENGLISH} "Double-clicking a .vxf tree opens it in the tray launcher."
LangString DESC_Autostart ${LANG_ENGLISH} "Vantor starts in the notification area at log-on."
!insertmacro MUI_FUNCTION_DESCRIPTION_BEGIN
  !insertmacro MUI_DESCRIPTION_TEXT ${SecProgram} $(DESC_Program)
  !insertmacro MUI_DESCRIPTION_TEXT ${SecStartMenu} $(DESC_StartMenu)
  !insertmacro MUI_DESCRIPTION_TEXT ${SecAssociate} $(DESC_Associate)
  !insertmacro MUI_DESCRIPTION_TEXT ${SecAutostart} $(DESC_Autostart)
!insertmacro MUI_FUNCTION_DESCRIPTION_END

; /NAME=0 leaves a choice out, /NAME=1 keeps it.
!macro ChoiceFromCommandLine option section
  ClearErrors
  ${GetOptions} $R0 "/${option}=" $R1
  ${IfNot} ${Errors}
  ${AndIf} $R1 == "0"
    !insertmacro UnselectSection ${section}
  ${EndIf}
!macroend

!include "Sections.nsh"
Function .onInit
  ${GetParameters} $R0
  !insertmacro ChoiceFromCommandLine "STARTMENU" ${SecStartMenu}
  !insertmacro ChoiceFromCommandLine "ASSOCIATE" ${SecAssociate}
  !insertmacro ChoiceFromCommandLine "AUTOSTART" ${SecAutostart}
FunctionEnd

Section "Uninstall"
  ; The association and the autostart entry go only while they still name
  ; this installation: the user may have pointed them elsewhere since.
  !insertmacro LauncherCommand
  ReadRegStr $0 HKCU "${CLASSES}\${PROGID}\Shell\Open\Command" ""
  ${If} $0 == '$Launcher -open "%1"'
    ReadRegStr $1 HKCU "${CLASSES}\.vxf" ""
    ${If} $1 == "${PROGID}"
      DeleteRegKey HKCU "${CLASSES}\.vxf"
    ${EndIf}
    DeleteRegKey HKCU "${CLASSES}\${PROGID}"
    System::Call 'shell32::SHChangeNotify(i 0x08000000, i 0, p 0, p 0)'
  ${EndIf}
  ReadRegStr $0 HKCU "${RUN_KEY}" "${RUN_VALUE}"
  ${If} $0 == "$Launcher -startup"
  ${OrIf} $0 == "$Launcher"
    DeleteRegValue HKCU "${RUN_KEY}" "${RUN_VALUE}"
  ${EndIf}

  Delete "$SMPROGRAMS\${PRODUCT}\Vantor.lnk"
  Delete "$SMPROGRAMS\${PRODUCT}\Vantor Configuration.lnk"
  Delete "$SMPROGRAMS\${PRODUCT}\ScriptSmith.lnk"
  Delete "$SMPROGRAMS\${PRODUCT}\Uninstall Vantor.lnk"
  RMDir "$SMPROGRAMS\${PRODUCT}"

  ; Only the files this installer put there; folders go when empty, so a
  ; tree the user saved beside the programs stays.
  !include "unfiles.nsh"
  Delete "$INSTDIR\uninstall.exe"
  RMDir "$INSTDIR"
  DeleteRegKey HKCU "${UNINSTALL_KEY}"
SectionEnd
