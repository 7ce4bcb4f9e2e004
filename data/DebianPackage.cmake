# The Debian package (cpack -G DEB): its dependencies come from the libraries
# the binaries link (dpkg-shlibdeps), so it installs with apt on Debian 12.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME morvanta)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "${MORVANTA_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "print Polish text on a dot-matrix printer in text mode")
set(CPACK_PACKAGE_DESCRIPTION "Morvanta_PL (A) prints plain Polish text on a dot-matrix printer in text
mode. Each Polish letter is printed as its Latin base letter; the head
returns to the start of the line and a second pass strikes the accent
marks. The fixed-pitch editor wraps the text exactly where the printer's
lines end, in normal or condensed pitch, and the program writes raw bytes
to the parallel port, a USB printer, a file or a FIFO.")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION text)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The sample settings suit the editor font's advance in Liberation Mono,
# which stands in for "Courier New".
set(CPACK_DEBIAN_PACKAGE_DEPENDS fonts-liberation)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGING_INSTALL_PREFIX ${CMAKE_INSTALL_PREFIX})
include(CPack)
