# libxlsxwriter, which writes the .xlsx files, as the one target parcoval::xlsxwriter: on Linux
# Debian's libxlsxwriter-dev, through pkg-config; for Windows the static library that
# tools/windows-xlsxwriter builds from Debian's source of the same version, with MinGW's static
# zlib, so that the program still needs no DLL beside it.
if(WIN32)
    set(PARCOVAL_XLSXWRITER_ROOT "" CACHE PATH
        "libxlsxwriter built for Windows (the folder tools/windows-xlsxwriter prints)")
    # Named, not searched for: a search's result stays in CMake's cache, and would outlive a
    # change of the folder (a new version of the library, or of its options, is a new folder).
    set(parcoval_xlsxwriter_include ${PARCOVAL_XLSXWRITER_ROOT}/include)
    set(parcoval_xlsxwriter_library ${PARCOVAL_XLSXWRITER_ROOT}/lib/libxlsxwriter.a)
    if(NOT PARCOVAL_XLSXWRITER_ROOT OR NOT EXISTS ${parcoval_xlsxwriter_include}/xlsxwriter.h
            OR NOT EXISTS ${parcoval_xlsxwriter_library})
        message(FATAL_ERROR "libxlsxwriter pour Windows introuvable dans "
            "« ${PARCOVAL_XLSXWRITER_ROOT} » : donnez à PARCOVAL_XLSXWRITER_ROOT le dossier "
            "qu'affiche tools/windows-xlsxwriter (le préréglage windows le prend de "
            "PARCOVAL_WINDOWS_XLSXWRITER).")
    endif()
    # The archive by its file name: the bare name "z" would take the DLL's import library.
    find_library(PARCOVAL_ZLIB_STATIC_LIBRARY libz.a)
    if(NOT PARCOVAL_ZLIB_STATIC_LIBRARY)
        message(FATAL_ERROR "La zlib statique de MinGW (libz.a) est introuvable : "
            "installez libz-mingw-w64-dev (tools/ensure-packages windows).")
    endif()
    add_library(parcoval::xlsxwriter STATIC IMPORTED)
    set_target_properties(parcoval::xlsxwriter PROPERTIES
        IMPORTED_LOCATION ${parcoval_xlsxwriter_library}
        INTERFACE_INCLUDE_DIRECTORIES ${parcoval_xlsxwriter_include}
        INTERFACE_LINK_LIBRARIES ${PARCOVAL_ZLIB_STATIC_LIBRARY})
else()
    find_package(PkgConfig REQUIRED)
    pkg_check_modules(XLSXWRITER REQUIRED IMPORTED_TARGET xlsxwriter)
    add_library(parcoval::xlsxwriter ALIAS PkgConfig::XLSXWRITER)
endif()
