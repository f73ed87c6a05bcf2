# The version block and icon of the Windows program file, from the project's version.
# tests/packaging compiles it on every platform, so a broken script shows at once.
set(PLOXEN_ICON_ICO "${PROJECT_SOURCE_DIR}/resources/icon/ploxen.ico")
set(PLOXEN_VERSION_BLOCK "${PROJECT_BINARY_DIR}/generated/resources/ploxen.rc")
configure_file(${PROJECT_SOURCE_DIR}/resources/ploxen.rc.in ${PLOXEN_VERSION_BLOCK} @ONLY)

if(WIN32)
    target_sources(ploxen PRIVATE ${PLOXEN_VERSION_BLOCK})
endif()
