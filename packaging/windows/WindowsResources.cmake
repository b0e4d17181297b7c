# What the Windows program carries inside it that Linux takes from the system.

# Qt's own texts in French (the edit boxes' menus, the calendar, the print dialog): Windows has
# no Qt translations, so Debian's file for this Qt version is built into the program.
find_file(PARCOVAL_QT_FRENCH qtbase_fr.qm PATHS /usr/share/qt6/translations NO_DEFAULT_PATH
    NO_CMAKE_FIND_ROOT_PATH REQUIRED)
set(PARCOVAL_QT_TRANSLATIONS_QRC ${CMAKE_BINARY_DIR}/qt-translations.qrc)
file(CONFIGURE OUTPUT ${PARCOVAL_QT_TRANSLATIONS_QRC} CONTENT [[<RCC>
  <qresource prefix="/translations">
    <file alias="qtbase_fr.qm">@PARCOVAL_QT_FRENCH@</file>
  </qresource>
</RCC>
]] @ONLY)

# The program's icon and version information, in its Windows resources.
function(parcoval_windows_resources target)
endfunction()
