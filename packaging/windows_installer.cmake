# The Windows installer, Ploxen-<version>-setup.exe at the top of the build folder: NSIS
# packs Ploxen.exe, a Start-menu shortcut and an uninstaller (packaging/windows/ploxen.nsi.in).
# It is part of the build, so the installer test always finds the one that matches the
# program; `make package-windows` names it as its own target.
find_program(PLOXEN_MAKENSIS makensis)
if(NOT PLOXEN_MAKENSIS)
    message(FATAL_ERROR "No makensis found to build the Windows installer (Debian: nsis)")
endif()

set(PLOXEN_INSTALLER_NAME "${PLOXEN_PRODUCT}-${PROJECT_VERSION}-setup.exe")
set(PLOXEN_INSTALLER "${PROJECT_BINARY_DIR}/${PLOXEN_INSTALLER_NAME}")
# The year of the release, as LICENSE names it.
string(SUBSTRING "${PLOXEN_RELEASE_DATE}" 0 4 PLOXEN_COPYRIGHT_YEAR)
set(installer_script "${CMAKE_CURRENT_BINARY_DIR}/windows/ploxen.nsi")
configure_file(windows/ploxen.nsi.in ${installer_script} @ONLY)

# Users get the program without symbols: a build with debug information makes a Ploxen.exe
# three times the size. A release build links it so already (ui/win32), and the installer
# then holds that very file, the bare Ploxen.exe byte for byte. Other builds strip a copy;
# strip would write the moment into the PE header, which the zero epoch keeps out, as the
# linker's --no-insert-timestamp does.
set(PLOXEN_INSTALLER_PROGRAM "${CMAKE_CURRENT_BINARY_DIR}/windows/Ploxen.exe")
set(copy_program ${CMAKE_COMMAND} -E copy $<TARGET_FILE:ploxen> ${PLOXEN_INSTALLER_PROGRAM})
set(strip_program ${CMAKE_COMMAND} -E env SOURCE_DATE_EPOCH=0
    ${CMAKE_STRIP} --strip-all -o ${PLOXEN_INSTALLER_PROGRAM} $<TARGET_FILE:ploxen>)
# An empty generator expression would reach makensis as an empty argument, which it takes
# for the script's name; an empty variable adds none.
set(makensis_strict "")
if(PLOXEN_WERROR)
    set(makensis_strict -WX)
endif()
add_custom_command(OUTPUT ${PLOXEN_INSTALLER}
    COMMAND "$<IF:$<CONFIG:Release,MinSizeRel>,${copy_program},${strip_program}>"
    COMMAND ${PLOXEN_MAKENSIS} -V2 ${makensis_strict}
        -DPLOXEN_PROGRAM=${PLOXEN_INSTALLER_PROGRAM} ${installer_script}
    DEPENDS ploxen ${installer_script} ${PLOXEN_ICON_ICO}
    COMMENT "Building the installer ${PLOXEN_INSTALLER_NAME}"
    COMMAND_EXPAND_LISTS
    VERBATIM)
add_custom_target(package-windows ALL DEPENDS ${PLOXEN_INSTALLER})
