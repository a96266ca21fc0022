# A fontconfig configuration that shows the tests only the fonts the set-up installs: the font
# folders of the fonts-* packages in scripts/packages.txt, with the machine's rules (aliases,
# generic families) but none of its other font folders. A font installed on the machine by other
# means then cannot make a window's layout check pass that would fail on a freshly set-up one.
set(packages_file "${PROJECT_SOURCE_DIR}/scripts/packages.txt")
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${packages_file}")
file(STRINGS "${packages_file}" font_packages REGEX "^fonts-")

set(font_dirs)
foreach(package IN LISTS font_packages)
    execute_process(COMMAND dpkg-query -L ${package}
        OUTPUT_VARIABLE files RESULT_VARIABLE failed ERROR_QUIET)
    if(failed)
        message(WARNING "${package} is not installed (scripts/test installs it): the layout "
            "checks will find the windows drawn in another font.")
        continue()
    endif()
    string(REPLACE "\n" ";" files "${files}")
    foreach(file IN LISTS files)
        if(file MATCHES "\\.(otf|ttf|ttc|pfb|t1)$")
            get_filename_component(folder "${file}" DIRECTORY)
            list(APPEND font_dirs "${folder}")
        endif()
    endforeach()
endforeach()
list(REMOVE_DUPLICATES font_dirs)

# The rules, less those that bring in further folders or configurations (the user's fonts).
file(GLOB system_rules "/etc/fonts/conf.d/*.conf")
set(font_rules)
foreach(rules IN LISTS system_rules)
    file(READ "${rules}" text)
    if(NOT text MATCHES "<(dir|include)[ >]")
        list(APPEND font_rules "${rules}")
    endif()
endforeach()

set(FONT_ENTRIES "")
foreach(folder IN LISTS font_dirs)
    string(APPEND FONT_ENTRIES "    <dir>${folder}</dir>\n")
endforeach()
foreach(rules IN LISTS font_rules)
    string(APPEND FONT_ENTRIES "    <include ignore_missing=\"yes\">${rules}</include>\n")
endforeach()
set(FONT_CACHE "${CMAKE_CURRENT_BINARY_DIR}/fontconfig-cache")
set(KAVOLTA_TEST_FONTCONFIG "${CMAKE_CURRENT_BINARY_DIR}/fonts.conf")
configure_file("${CMAKE_CURRENT_LIST_DIR}/fonts.conf.in" "${KAVOLTA_TEST_FONTCONFIG}" @ONLY)
