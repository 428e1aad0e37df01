# The Debian package, built by cpack from the install rules: mod-velinor_<version>_<arch>.deb.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME mod-velinor)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR Tarvel)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "Tarvel <obsluga@tarvel.example>")
set(CPACK_DEBIAN_PACKAGE_SECTION electronics)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${VELINOR_HOMEPAGE})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "configure the call-button modules of door-intercom lines")
set(CPACK_PACKAGE_DESCRIPTION
    "Mod Velinor configures the call-button modules of door-intercom lines (Duo, Hexa,
Nona, Deka, Deka-S) through the Kesto-USB cable: it reads a module's settings,
lets the installer set the apartment number each button calls, writes them back,
and keeps settings in small files. It speaks Polish, English and German.
.
The package brings the cable driver for the kernel's USB serial ports, a udev
rule that lets the user at the seat open the cable, and a simulated cable and
module for trying the program without hardware, and velinor, a command line
that shows, edits and converts settings files (to and from JSON and CSV)
without the window.")

# The libraries the program links come from the shared-library dependencies; these are what
# Qt loads for it by name: the SVG icon engine (libqt6svg6, named although the link brings it
# today), the platform plugins besides xcb, Qt's own texts in Polish and German, and the
# fonts the windows are drawn in.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libqt6svg6, qt6-qpa-plugins, qt6-translations-l10n, fonts-dejavu-core")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS fonts-roboto-unhinted)
# Native on a Wayland desktop; without it the program runs there through XWayland.
set(CPACK_DEBIAN_PACKAGE_SUGGESTS qt6-wayland)

set(CPACK_DEBIAN_PACKAGE_CONTROL_EXTRA ${CMAKE_CURRENT_SOURCE_DIR}/postinst ${CMAKE_CURRENT_SOURCE_DIR}/postrm)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)

include(CPack)
