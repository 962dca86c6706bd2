; SPDX-License-Identifier: MIT
; The installer of Vernalux for 64-bit Windows. It puts the program, its help book with the
; pictures and the licences into Program Files, makes a Start-menu shortcut that starts the
; program in the user's %APPDATA%\Vernalux (the program keeps its settings file norix.cfg in the
; folder it is started in), and registers an uninstaller that removes all of it again, the
; settings file included. /S installs or uninstalls without asking.
;
;   makensis -DVERSION=1.0 -DFILES=files.nsh -DUNFILES=unfiles.nsh -DICON=vernalux.ico
;            -DOUTFILE=vernalux-1.0-setup.exe vernalux.nsi
; FILES holds the File commands of the program's folder, UNFILES the Delete and RMDir commands
; that take exactly those files and folders away (cmake/windows/package.cmake writes both).

Unicode true
Target amd64-unicode
SetCompressor /SOLID lzma
RequestExecutionLevel admin
ManifestDPIAware true

!include "MUI2.nsh"
!include "FileFunc.nsh"

!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Vernalux"

Name "Vernalux"
OutFile "${OUTFILE}"
InstallDir "$PROGRAMFILES64\Vernalux"
InstallDirRegKey HKLM "${UNINSTALL_KEY}" "InstallLocation"
BrandingText "Vernalux ${VERSION}"

VIProductVersion "${VERSION}.0.0"
VIAddVersionKey "ProductName" "Vernalux"
VIAddVersionKey "ProductVersion" "${VERSION}"
VIAddVersionKey "FileVersion" "${VERSION}"
VIAddVersionKey "FileDescription" "Vernalux ${VERSION} Setup"
VIAddVersionKey "CompanyName" "The Vernalux developers"
VIAddVersionKey "LegalCopyright" "Copyright (c) 2026 The Vernalux developers, MIT licence"

!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
!define MUI_ABORTWARNING
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "English"

Section "Vernalux"
  ; The Start menu and the settings folder of the user who installs.
  SetShellVarContext current
  SetOutPath "$INSTDIR"
  !include "${FILES}"
  WriteUninstaller "$INSTDIR\uninstall.exe"

  ; The shortcut starts the program in the settings folder: CreateShortCut takes the output
  ; folder as the shortcut's working folder.
  CreateDirectory "$APPDATA\Vernalux"
  SetOutPath "$APPDATA\Vernalux"
  CreateShortCut "$SMPROGRAMS\Vernalux.lnk" "$INSTDIR\vernalux.exe" "" "$INSTDIR\vernalux.exe" 0 \
    SW_SHOWNORMAL "" "A slide rule on the desktop"
  SetOutPath "$INSTDIR"

  ${GetSize} "$INSTDIR" "/S=0K" $0 $1 $2
  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayName" "Vernalux"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "Publisher" "The Vernalux developers"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\vernalux.exe"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
  WriteRegStr HKLM "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S'
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "EstimatedSize" $0
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoRepair" 1
SectionEnd

Section "Uninstall"
  SetShellVarContext current
  Delete "$SMPROGRAMS\Vernalux.lnk"
  ; The settings file and what an interrupted save of it left; the folder goes if that leaves
  ; it empty.
  Delete "$APPDATA\Vernalux\norix.cfg"
  Delete "$APPDATA\Vernalux\norix.cfg.tmp"
  RMDir "$APPDATA\Vernalux"
  ; Exactly the files installed, then their folders if they are empty: nothing else in a folder
  ; the user chose is touched.
  !include "${UNFILES}"
  Delete "$INSTDIR\uninstall.exe"
  RMDir "$INSTDIR"
  DeleteRegKey HKLM "${UNINSTALL_KEY}"
SectionEnd
