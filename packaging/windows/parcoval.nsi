; The Windows installer of Parcoval, made by makensis (Debian's nsis) from the build:
;   makensis -INPUTCHARSET UTF8 -DVERSION=1.1.0 -DPROGRAM=parcoval.exe -DGUIDE=Lisez-moi.pdf
;     -DICON=parcoval.ico -DLICENCE=GPL-3 -DCOPYRIGHT=copyright
;     "-DCOPYRIGHT_HOLDER=2026 Les auteurs de Parcoval" -DOUTFILE=setup.exe parcoval.nsi
;
; Installed for the user who runs it, in their own folders and without administrator rights;
; for every user of the computer when it runs as administrator (unless /CURRENTUSER is given).
; The program keeps its records in the folder it starts in: its Start-menu entry starts it in
; the user's Documents\Parcoval, which nothing here ever deletes. /S installs and uninstalls
; without a question.

Unicode true
Target amd64-unicode
; The same sources give the same installer: no file's date is stored in it.
SetDateSave off
SetCompressor /SOLID lzma
RequestExecutionLevel user
ManifestSupportedOS all
ManifestDPIAware true

!include MUI2.nsh
!include LogicLib.nsh
!include FileFunc.nsh

!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Parcoval"
; Run once at each user's next logon, it makes their data folder for the all-users entry.
!define ACTIVE_SETUP_KEY "Software\Microsoft\Active Setup\Installed Components\Parcoval"
!define UNINSTALLER "desinstaller.exe"
!define PUBLISHER "Les auteurs de Parcoval"
; The all-users entry names the folder the same way for everyone; the shell expands it when
; the program starts.
!define SHARED_DATA_FOLDER "%USERPROFILE%\Documents\Parcoval"
; Active Setup compares versions written with commas.
!searchreplace ACTIVE_SETUP_VERSION "${VERSION}" "." ","

Name "Parcoval"
OutFile "${OUTFILE}"
BrandingText "Parcoval ${VERSION}"
ShowInstDetails nevershow
ShowUninstDetails nevershow

VIProductVersion "${VERSION}.0"
VIAddVersionKey /LANG=1036 "ProductName" "Parcoval"
VIAddVersionKey /LANG=1036 "FileDescription" "Installation de Parcoval ${VERSION}"
VIAddVersionKey /LANG=1036 "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=1036 "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=1036 "LegalCopyright" "© ${COPYRIGHT_HOLDER}"

!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
!define MUI_ABORTWARNING

!insertmacro MUI_PAGE_WELCOME
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "French"

LangString FilesInUse ${LANG_FRENCH} "Parcoval n'a pas pu être installé dans « $INSTDIR » : un de ses fichiers est en cours d'utilisation. Fermez Parcoval et son guide, puis relancez l'installation."
LangString UninstallFilesInUse ${LANG_FRENCH} "Parcoval n'a pas pu être désinstallé : le programme ou son guide est encore ouvert. Fermez-les, puis relancez la désinstallation."
LangString AdministratorNeeded ${LANG_FRENCH} "Parcoval est installé pour tous les utilisateurs de cet ordinateur : seul un administrateur peut le désinstaller. Relancez la désinstallation en tant qu'administrateur."

Var AllUsers

Function .onInit
    ${GetParameters} $0
    ClearErrors
    ${GetOptions} $0 "/CURRENTUSER" $1
    ${IfNot} ${Errors}
        StrCpy $AllUsers 0
    ${Else}
        UserInfo::GetAccountType
        Pop $1
        ${If} $1 == "Admin"
            StrCpy $AllUsers 1
        ${Else}
            StrCpy $AllUsers 0
        ${EndIf}
    ${EndIf}
    ; /D=folder on the command line comes before, and wins.
    ${If} $INSTDIR == ""
        ${If} $AllUsers == 1
            StrCpy $INSTDIR "$PROGRAMFILES64\Parcoval"
        ${Else}
            StrCpy $INSTDIR "$LOCALAPPDATA\Programs\Parcoval"
        ${EndIf}
    ${EndIf}
    ${If} $AllUsers == 1
        SetShellVarContext all
    ${EndIf}
FunctionEnd

Section
    SetOutPath "$INSTDIR"
    ClearErrors
    File "/oname=parcoval.exe" "${PROGRAM}"
    File "/oname=Lisez-moi.pdf" "${GUIDE}"
    File "/oname=Licence.txt" "${LICENCE}"
    File "/oname=Copyright.txt" "${COPYRIGHT}"
    ; A file Windows will not let us replace (the program left open, its guide in a PDF
    ; reader) is skipped without a word in a silent installation: never report it installed.
    ${If} ${Errors}
        MessageBox MB_OK|MB_ICONSTOP "$(FilesInUse)" /SD IDOK
        SetErrorLevel 2
        Abort
    ${EndIf}
    WriteUninstaller "$INSTDIR\${UNINSTALLER}"

    ; The Start-menu entry starts the program in the data folder; CreateShortcut takes it from
    ; $OUTDIR. The installing user's folder is made here.
    SetShellVarContext current
    ${If} $AllUsers == 1
        CreateDirectory "$PROFILE\Documents\Parcoval"
        SetShellVarContext all
        StrCpy $OUTDIR "${SHARED_DATA_FOLDER}"
        WriteRegStr HKLM "${ACTIVE_SETUP_KEY}" "" "Parcoval"
        WriteRegStr HKLM "${ACTIVE_SETUP_KEY}" "Version" "${ACTIVE_SETUP_VERSION}"
        WriteRegDWORD HKLM "${ACTIVE_SETUP_KEY}" "IsInstalled" 1
        WriteRegStr HKLM "${ACTIVE_SETUP_KEY}" "StubPath" \
            '"$SYSDIR\cmd.exe" /d /c if not exist "${SHARED_DATA_FOLDER}\" mkdir "${SHARED_DATA_FOLDER}"'
    ${Else}
        ; Their own Documents, wherever it is.
        SetOutPath "$DOCUMENTS\Parcoval"
    ${EndIf}
    CreateShortcut "$SMPROGRAMS\Parcoval.lnk" "$INSTDIR\parcoval.exe" "" "$INSTDIR\parcoval.exe" 0
    SetOutPath "$INSTDIR"

    ; The entry of "Programs and features", in the installing user's registry or the machine's.
    WriteRegStr SHCTX "${UNINSTALL_KEY}" "DisplayName" "Parcoval"
    WriteRegStr SHCTX "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
    WriteRegStr SHCTX "${UNINSTALL_KEY}" "Publisher" "${PUBLISHER}"
    WriteRegStr SHCTX "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\parcoval.exe,0"
    WriteRegStr SHCTX "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
    WriteRegStr SHCTX "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\${UNINSTALLER}"'
    WriteRegStr SHCTX "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\${UNINSTALLER}" /S'
    WriteRegDWORD SHCTX "${UNINSTALL_KEY}" "NoModify" 1
    WriteRegDWORD SHCTX "${UNINSTALL_KEY}" "NoRepair" 1
    ${GetSize} "$INSTDIR" "/S=0K" $0 $1 $2
    WriteRegDWORD SHCTX "${UNINSTALL_KEY}" "EstimatedSize" $0
SectionEnd

Function un.onInit
    ; The installation the uninstaller belongs to is the machine's when the machine's entry
    ; names its folder.
    ReadRegStr $0 HKLM "${UNINSTALL_KEY}" "InstallLocation"
    ${If} $0 == $INSTDIR
        UserInfo::GetAccountType
        Pop $1
        ${If} $1 != "Admin"
            ; Windows starts uninstallers without elevation, even an administrator's: ask
            ; for it, by starting the uninstaller again. A silent uninstall cannot ask, and
            ; says so by its exit code (ERROR_ELEVATION_REQUIRED).
            ${IfNot} ${Silent}
                ClearErrors
                ExecShell "runas" "$INSTDIR\${UNINSTALLER}"
                ${IfNot} ${Errors}
                    Quit
                ${EndIf}
            ${EndIf}
            MessageBox MB_OK|MB_ICONSTOP "$(AdministratorNeeded)" /SD IDOK
            SetErrorLevel 740
            Quit
        ${EndIf}
        StrCpy $AllUsers 1
        SetShellVarContext all
    ${Else}
        StrCpy $AllUsers 0
    ${EndIf}
FunctionEnd

; Only what the installer put there goes: the records (DatProf.pcv, DatProf-carriere.json and
; their lock companions) and the Documents\Parcoval folder stay, and so does the program's
; folder if anything else is left in it.
Section "Uninstall"
    ; The program or its guide still open: nothing else is removed, and the entry stays for a
    ; later try.
    ClearErrors
    Delete "$INSTDIR\Lisez-moi.pdf"
    Delete "$INSTDIR\parcoval.exe"
    ${If} ${Errors}
        MessageBox MB_OK|MB_ICONSTOP "$(UninstallFilesInUse)" /SD IDOK
        SetErrorLevel 2
        Abort
    ${EndIf}
    Delete "$SMPROGRAMS\Parcoval.lnk"
    Delete "$INSTDIR\Licence.txt"
    Delete "$INSTDIR\Copyright.txt"
    Delete "$INSTDIR\${UNINSTALLER}"
    RMDir "$INSTDIR"
    DeleteRegKey SHCTX "${UNINSTALL_KEY}"
    ${If} $AllUsers == 1
        DeleteRegKey HKLM "${ACTIVE_SETUP_KEY}"
    ${EndIf}
SectionEnd
