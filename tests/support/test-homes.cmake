# Makes every test's home afresh, empty, with the private runtime folder (mode 0700) that Qt
# and D-Bus ask for, so that no run finds what an earlier one left.
# Usage: cmake -DHOMES=<folder> -DTESTS=<name,name,...> -P test-homes.cmake
file(REMOVE_RECURSE "${HOMES}")
string(REPLACE "," ";" tests "${TESTS}")
foreach(test IN LISTS tests)
    file(MAKE_DIRECTORY "${HOMES}/${test}/runtime")
    file(CHMOD "${HOMES}/${test}/runtime" DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)
endforeach()
