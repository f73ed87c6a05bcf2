# The manual page, ploxen(1), with this build's version and date written in: the date of
# the commit where SOURCE_DATE_EPOCH gives it (make package, make release), else today's.
string(TIMESTAMP PLOXEN_MANUAL_DATE "%Y-%m-%d" UTC)
configure_file(${CMAKE_CURRENT_SOURCE_DIR}/linux/ploxen.1.in
               ${CMAKE_CURRENT_BINARY_DIR}/ploxen.1 @ONLY)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/ploxen.1 DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
