; The Windows installer: installs the portable folder for the current user, without
; administrator rights, with a Start-menu shortcut, an uninstaller and an entry in the list of
; installed programs, and with the setup files (.bumpwalk) opened by the program for this user.
; /S installs silently, and so does /S for the uninstaller.
;
; makensis -DVERSION=1.0.0 -DFILES=<file lists> -DICON=<.ico> -DSIZE_KB=<size> -DOUTFILE=<setup.exe>
Unicode true
Target amd64-unicode
SetCompressor /SOLID lzma
RequestExecutionLevel user

!define APP "Bumpwalk"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\${APP}"
; The setup files' extension and their file type, the user's own.
!define EXTENSION_KEY "Software\Classes\.bumpwalk"
!define PROGID "Bumpwalk.Setup"
!define PROGID_KEY "Software\Classes\${PROGID}"
; SHCNE_ASSOCCHANGED: the shell shows the new file type at once.
!define ASSOCIATIONS_CHANGED "shell32::SHChangeNotify(i 0x08000000, i 0, p 0, p 0)"

Name "${APP} ${VERSION}"
OutFile "${OUTFILE}"
InstallDir "$LOCALAPPDATA\Programs\${APP}"
InstallDirRegKey HKCU "${UNINSTALL_KEY}" "InstallLocation"
Icon "${ICON}"
UninstallIcon "${ICON}"
ShowInstDetails show
ShowUninstDetails show

VIProductVersion "${VERSION}.0"
VIAddVersionKey "ProductName" "${APP}"
VIAddVersionKey "ProductVersion" "${VERSION}"
VIAddVersionKey "FileVersion" "${VERSION}"
VIAddVersionKey "FileDescription" "${APP} ${VERSION} installer"
VIAddVersionKey "CompanyName" "The Bumpwalk developers"
VIAddVersionKey "LegalCopyright" "GPL-3.0-or-later"

Page directory
Page instfiles
UninstPage uninstConfirm
UninstPage instfiles

Section "Install"
    SetShellVarContext current
    SetOutPath "$INSTDIR"
    !include "${FILES}/install.nsh"
    WriteUninstaller "$INSTDIR\Uninstall.exe"
    CreateShortCut "$SMPROGRAMS\${APP}.lnk" "$INSTDIR\Bumpwalk.exe"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayName" "${APP}"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\Bumpwalk.exe"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "Publisher" "The Bumpwalk developers"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\Uninstall.exe"'
    WriteRegStr HKCU "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\Uninstall.exe" /S'
    WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoModify" 1
    WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoRepair" 1
    WriteRegDWORD HKCU "${UNINSTALL_KEY}" "EstimatedSize" ${SIZE_KB}
    WriteRegStr HKCU "${EXTENSION_KEY}" "" "${PROGID}"
    WriteRegStr HKCU "${EXTENSION_KEY}" "Content Type" "application/x-bumpwalk"
    WriteRegStr HKCU "${PROGID_KEY}" "" "Bumpwalk setup"
    WriteRegStr HKCU "${PROGID_KEY}\DefaultIcon" "" "$INSTDIR\Bumpwalk.exe,0"
    WriteRegStr HKCU "${PROGID_KEY}\shell\open\command" "" '"$INSTDIR\Bumpwalk.exe" "%1"'
    System::Call '${ASSOCIATIONS_CHANGED}'
SectionEnd

; Only what the installer put there is removed, and the folders only once they are empty: a
; folder the user chose keeps whatever else it holds.
Section "Uninstall"
    SetShellVarContext current
    Delete "$SMPROGRAMS\${APP}.lnk"
    !include "${FILES}/uninstall.nsh"
    Delete "$INSTDIR\Uninstall.exe"
    RMDir "$INSTDIR"
    DeleteRegKey HKCU "${UNINSTALL_KEY}"
    ; The extension is left to a program that took it over since.
    ReadRegStr $0 HKCU "${EXTENSION_KEY}" ""
    StrCmp $0 "${PROGID}" 0 +2
        DeleteRegKey HKCU "${EXTENSION_KEY}"
    DeleteRegKey HKCU "${PROGID_KEY}"
    System::Call '${ASSOCIATIONS_CHANGED}'
SectionEnd
