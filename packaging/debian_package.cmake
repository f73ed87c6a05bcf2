# `make package` builds a .deb of the install above. Its library dependencies come from
# dpkg-shlibdeps, so they name the packages of the Qt and C++ runtime the build linked.
set(CPACK_GENERATOR "DEB")
set(CPACK_PACKAGE_NAME "ploxen")
set(CPACK_PACKAGE_VENDOR "${PLOXEN_COMPANY}")
set(CPACK_PACKAGE_VERSION "${PROJECT_VERSION}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "small desktop unit converter")
string(CONCAT CPACK_PACKAGE_DESCRIPTION
    "Ploxen converts a measured value from one unit to another: 37 units of length, mass,\n"
    "volume, temperature, time and pressure, picked from two lists.")
set(CPACK_PACKAGING_INSTALL_PREFIX "/usr")
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${PLOXEN_COMPANY} <halvorsk@example.com>")
set(CPACK_DEBIAN_PACKAGE_SECTION "utils")
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${PLOXEN_HOME_PAGE}")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The program draws its About box in Arial's metrics; Liberation Sans has them.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-liberation")

include(CPack)
