; The Windows installer of Mod Velinor, built by makensis (packaging/windows/CMakeLists.txt):
;   makensis -DVERSION=1.2.0.2 -DSTAGE=<folder with the files> -DOUTFILE=<setup.exe>
;            -DICON=<the program's icon, mod-velinor.ico> mod-velinor.nsi
; Installs for every user of the computer into Program Files\Mod Velinor. Unsigned.

; A 64-bit installer for a 64-bit program: it sees the 64-bit Program Files and registry itself.
Target amd64-unicode
SetCompressor /SOLID lzma
RequestExecutionLevel admin

!include "MUI2.nsh"

!define PRODUCT "Mod Velinor"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\${PRODUCT}"
!define FILE_TYPE "ModVelinor.SettingsFile"
; SHChangeNotify's event "file associations changed", with no item: Explorer forgets the icons it
; keeps for the suffixes, so settings files show the program's icon, or lose it, at once.
!define SHCNE_ASSOCCHANGED 0x08000000
!define SHCNF_IDLIST 0

Name "${PRODUCT} ${VERSION}"
OutFile "${OUTFILE}"
InstallDir "$PROGRAMFILES64\${PRODUCT}"
InstallDirRegKey HKLM "${UNINSTALL_KEY}" "InstallLocation"
VIProductVersion "${VERSION}"
VIAddVersionKey /LANG=0 "ProductName" "${PRODUCT}"
VIAddVersionKey /LANG=0 "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=0 "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=0 "FileDescription" "${PRODUCT} setup"
VIAddVersionKey /LANG=0 "LegalCopyright" ""

!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
!define MUI_ABORTWARNING
!define MUI_FINISHPAGE_TITLE_3LINES
!define MUI_FINISHPAGE_TEXT "$(CableDriverNote)"
!define MUI_FINISHPAGE_SHOWREADME "$INSTDIR\README.txt"
!define MUI_FINISHPAGE_SHOWREADME_NOTCHECKED

!insertmacro MUI_PAGE_WELCOME
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES

!insertmacro MUI_LANGUAGE "Polish"
!insertmacro MUI_LANGUAGE "English"
!insertmacro MUI_LANGUAGE "German"

; The program reaches the cable only through FTDI's D2XX driver, which this installer does not carry.
LangString CableDriverNote ${LANG_POLISH} "Mod Velinor jest zainstalowany.$\r$\n$\r$\nDo pracy z kablem Kesto-USB potrzebny jest sterownik USB firmy FTDI (D2XX, plik FTD2XX.dll): pobierz go ze strony producenta układu (ftdichip.com) i zainstaluj. Bez niego program powie „Install the USB driver!” i będzie działał tylko z plikami.$\r$\n$\r$\nBez kabla program można wypróbować na symulowanym module: „Mod Velinor (symulator, bez kabla)” w menu Start."
LangString CableDriverNote ${LANG_ENGLISH} "Mod Velinor is installed.$\r$\n$\r$\nThe Kesto-USB cable needs FTDI's USB driver (D2XX, the file FTD2XX.dll): download it from the chip maker's site (ftdichip.com) and install it. Without it the program says $\"Install the USB driver!$\" and works with files only.$\r$\n$\r$\nWithout a cable, try the program on a simulated module: $\"Mod Velinor (simulator, no cable)$\" in the Start menu."
LangString CableDriverNote ${LANG_GERMAN} "Mod Velinor ist installiert.$\r$\n$\r$\nDas Kesto-USB-Kabel braucht den USB-Treiber von FTDI (D2XX, die Datei FTD2XX.dll): laden Sie ihn von der Seite des Chipherstellers (ftdichip.com) herunter und installieren Sie ihn. Ohne ihn meldet das Programm „Install the USB driver!“ und arbeitet nur mit Dateien.$\r$\n$\r$\nOhne Kabel lässt sich das Programm an einem simulierten Modul ausprobieren: „Mod Velinor (Simulator, ohne Kabel)“ im Startmenü."
LangString SimulatorShortcut ${LANG_POLISH} "Mod Velinor (symulator, bez kabla)"
LangString SimulatorShortcut ${LANG_ENGLISH} "Mod Velinor (simulator, no cable)"
LangString SimulatorShortcut ${LANG_GERMAN} "Mod Velinor (Simulator, ohne Kabel)"
LangString SettingsFileType ${LANG_POLISH} "Ustawienia modułu Mod Velinor"
LangString SettingsFileType ${LANG_ENGLISH} "Mod Velinor module settings"
LangString SettingsFileType ${LANG_GERMAN} "Mod Velinor Moduleinstellungen"

Function .onInit
    !insertmacro MUI_LANGDLL_DISPLAY
FunctionEnd

Section "Install"
    SetShellVarContext all
    SetOutPath "$INSTDIR"
    File "${STAGE}\mod-velinor.exe"
    File "${STAGE}\velinor.exe"
    File "${STAGE}\kesto-sim.dll"
    File "${STAGE}\README.txt"
    WriteUninstaller "$INSTDIR\uninstall.exe"

    CreateDirectory "$SMPROGRAMS\${PRODUCT}"
    CreateShortcut "$SMPROGRAMS\${PRODUCT}\${PRODUCT}.lnk" "$INSTDIR\mod-velinor.exe"
    CreateShortcut "$SMPROGRAMS\${PRODUCT}\$(SimulatorShortcut).lnk" "$INSTDIR\mod-velinor.exe" "--driver kesto-sim.dll"
    CreateShortcut "$SMPROGRAMS\${PRODUCT}\README.lnk" "$INSTDIR\README.txt"

    ; Settings files, under both suffixes the program saves them with, are named as the program's,
    ; show its icon, and open in it on a double-click: the program opens a file named on its
    ; command line.
    WriteRegStr HKLM "Software\Classes\.kesto" "" "${FILE_TYPE}"
    WriteRegStr HKLM "Software\Classes\.velinor" "" "${FILE_TYPE}"
    WriteRegStr HKLM "Software\Classes\${FILE_TYPE}" "" "$(SettingsFileType)"
    WriteRegStr HKLM "Software\Classes\${FILE_TYPE}\DefaultIcon" "" '"$INSTDIR\mod-velinor.exe",0'
    WriteRegStr HKLM "Software\Classes\${FILE_TYPE}\shell\open\command" "" '"$INSTDIR\mod-velinor.exe" "%1"'
    System::Call 'shell32::SHChangeNotify(i ${SHCNE_ASSOCCHANGED}, i ${SHCNF_IDLIST}, p 0, p 0)'

    WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayName" "${PRODUCT}"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
    WriteRegStr HKLM "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S'
    WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoModify" 1
    WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoRepair" 1
SectionEnd

Section "Uninstall"
    SetShellVarContext all
    Delete "$SMPROGRAMS\${PRODUCT}\*.lnk"
    RMDir "$SMPROGRAMS\${PRODUCT}"

    ; Only the association this installer made; another program's claim on the suffix stays.
    ReadRegStr $0 HKLM "Software\Classes\.kesto" ""
    StrCmp $0 "${FILE_TYPE}" 0 +2
    DeleteRegKey HKLM "Software\Classes\.kesto"
    ReadRegStr $0 HKLM "Software\Classes\.velinor" ""
    StrCmp $0 "${FILE_TYPE}" 0 +2
    DeleteRegKey HKLM "Software\Classes\.velinor"
    DeleteRegKey HKLM "Software\Classes\${FILE_TYPE}"
    System::Call 'shell32::SHChangeNotify(i ${SHCNE_ASSOCCHANGED}, i ${SHCNF_IDLIST}, p 0, p 0)'
    DeleteRegKey HKLM "${UNINSTALL_KEY}"

    ; The program's files by name: settings files the user kept beside them stay.
    Delete "$INSTDIR\mod-velinor.exe"
    Delete "$INSTDIR\velinor.exe"
    Delete "$INSTDIR\kesto-sim.dll"
    Delete "$INSTDIR\README.txt"
    Delete "$INSTDIR\uninstall.exe"
    RMDir "$INSTDIR"
SectionEnd
