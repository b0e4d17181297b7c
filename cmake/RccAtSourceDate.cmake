# rcc writes into the program the modification time of each file it embeds, which in a clone
# is the moment of the clone. Every AUTORCC target runs it through a script that gives it the
# moment the sources date from instead (rcc honours SOURCE_DATE_EPOCH). The script's name
# holds that moment: when a new commit changes it, AUTORCC sees another rcc and runs it again,
# so that a build made before the commit does not keep the former date.
# Usage: after every target is defined, parcoval_rcc_at_source_date(${PROJECT_SOURCE_DIR})

get_target_property(parcoval_rcc Qt6::rcc LOCATION)
set(parcoval_rcc_folder ${PROJECT_BINARY_DIR}/rcc-at-source-date)
set(PARCOVAL_RCC_AT_SOURCE_DATE ${parcoval_rcc_folder}/rcc-${PARCOVAL_SOURCE_DATE_EPOCH})
file(GLOB parcoval_former_rcc ${parcoval_rcc_folder}/rcc-*)
list(REMOVE_ITEM parcoval_former_rcc ${PARCOVAL_RCC_AT_SOURCE_DATE})
if(parcoval_former_rcc)
    file(REMOVE ${parcoval_former_rcc})
endif()
# The Qt of the Windows build has no zstd: its resources are compressed the older way.
set(parcoval_rcc_options "")
if(WIN32)
    set(parcoval_rcc_options "--no-zstd ")
endif()
file(CONFIGURE OUTPUT ${PARCOVAL_RCC_AT_SOURCE_DATE} @ONLY
    CONTENT "#!/bin/sh\nSOURCE_DATE_EPOCH=@PARCOVAL_SOURCE_DATE_EPOCH@ exec \"@parcoval_rcc@\" @parcoval_rcc_options@\"$@\"\n")
file(CHMOD ${PARCOVAL_RCC_AT_SOURCE_DATE}
    FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ
        WORLD_EXECUTE)

function(parcoval_rcc_at_source_date directory)
    get_property(targets DIRECTORY ${directory} PROPERTY BUILDSYSTEM_TARGETS)
    foreach(target IN LISTS targets)
        get_target_property(autorcc ${target} AUTORCC)
        if(autorcc)
            set_property(TARGET ${target} PROPERTY AUTORCC_EXECUTABLE ${PARCOVAL_RCC_AT_SOURCE_DATE})
        endif()
    endforeach()
    get_property(subdirectories DIRECTORY ${directory} PROPERTY SUBDIRECTORIES)
    foreach(subdirectory IN LISTS subdirectories)
        parcoval_rcc_at_source_date(${subdirectory})
    endforeach()
endfunction()
