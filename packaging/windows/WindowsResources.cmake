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

# The program's icon, version information and manifest, in its Windows resources.
enable_language(RC)
find_program(PARCOVAL_PYTHON3 python3 REQUIRED NO_CMAKE_FIND_ROOT_PATH)
set(PARCOVAL_WINDOWS_DIR ${CMAKE_CURRENT_LIST_DIR})
# The program's icon, which its installer shows too.
set(PARCOVAL_ICO ${PROJECT_BINARY_DIR}/windows-resources/parcoval.ico)
set(PARCOVAL_DESCRIPTION
    "Dates de promotion d'échelon et ancienneté des professeurs des écoles et des instituteurs")
# "2026 Les auteurs de Parcoval", as the package's copyright file gives it.
file(STRINGS ${PROJECT_SOURCE_DIR}/packaging/copyright PARCOVAL_COPYRIGHT
    REGEX "^Copyright: " LIMIT_COUNT 1)
string(REGEX REPLACE "^Copyright: *" "" PARCOVAL_COPYRIGHT "${PARCOVAL_COPYRIGHT}")

function(parcoval_windows_resources target)
    get_filename_component(out ${PARCOVAL_ICO} DIRECTORY)
    set(PARCOVAL_MANIFEST ${out}/parcoval.exe.manifest)
    set(pngs)
    foreach(size 32 64 128)
        list(APPEND pngs ${PROJECT_SOURCE_DIR}/packaging/parcoval-${size}.png)
    endforeach()
    # Explorer's sizes: 16 and 48 are averaged down from the PNGs above.
    add_custom_command(OUTPUT ${PARCOVAL_ICO}
        COMMAND ${PARCOVAL_PYTHON3} ${PARCOVAL_WINDOWS_DIR}/make-ico.py ${PARCOVAL_ICO}
            16 32 48 64 128 -- ${pngs}
        DEPENDS ${PARCOVAL_WINDOWS_DIR}/make-ico.py ${pngs}
        VERBATIM)
    configure_file(${PARCOVAL_WINDOWS_DIR}/parcoval.exe.manifest ${PARCOVAL_MANIFEST} @ONLY)
    configure_file(${PARCOVAL_WINDOWS_DIR}/parcoval.rc.in ${out}/parcoval.rc @ONLY)
    set_source_files_properties(${out}/parcoval.rc PROPERTIES
        OBJECT_DEPENDS "${PARCOVAL_ICO};${PARCOVAL_MANIFEST}")
    target_sources(${target} PRIVATE ${out}/parcoval.rc ${PARCOVAL_ICO})
endfunction()
