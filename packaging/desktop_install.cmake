# A real install on a Linux desktop: the program, its menu entry, its icon in the hicolor
# theme and the AppStream metainfo that software centres read, each where the freedesktop
# specifications look for it.
set(linux_dir ${CMAKE_CURRENT_SOURCE_DIR}/linux)
set(icon_dir ${PROJECT_SOURCE_DIR}/resources/icon)

configure_file(${linux_dir}/ploxen.desktop.in
               ${CMAKE_CURRENT_BINARY_DIR}/${PLOXEN_APP_ID}.desktop @ONLY)
configure_file(${linux_dir}/ploxen.metainfo.xml.in
               ${CMAKE_CURRENT_BINARY_DIR}/${PLOXEN_APP_ID}.metainfo.xml @ONLY)

install(TARGETS ploxen RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/${PLOXEN_APP_ID}.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/${PLOXEN_APP_ID}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
foreach(side 16 32 48)
    install(FILES ${icon_dir}/ploxen-${side}.png
            DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${side}x${side}/apps
            RENAME ${PLOXEN_APP_ID}.png)
endforeach()
install(FILES ${icon_dir}/ploxen.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps
        RENAME ${PLOXEN_APP_ID}.svg)
