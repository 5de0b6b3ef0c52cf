# The Debian package: cmake --build build --target package
# Its library dependencies come from dpkg-shlibdeps; Qt's platform plugins
# are a package of their own that nothing links against.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME kavrelix)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "The Kavrelix developers")
set(CPACK_PACKAGE_CONTACT "Kavrelix developers <kavrelix@users.noreply.github.com>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "channel list editor for Kavrel satellite receivers")
set(CPACK_PACKAGE_DESCRIPTION
    "Kavrelix edits the channel lists of the Kavrel KR 410/411 and KR 411 ST
satellite receivers: satellites, transponders, TV and radio channels, their
order, names and flags. It reads the receiver's channel memory over its serial
port and writes the list back, keeps lists as .cch files, builds lists from
SatcoDX listings, checks, exports and prints lists, updates the receiver's
firmware and has an on-screen remote control.
.
kavrelix-cli does the same from the command line; kavrel-sim plays a receiver
on a pseudo-terminal, for trying the program without one.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION electronics)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE https://github.com/kavrelix/kavrelix)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS qt6-qpa-plugins)
# Qt's own dialogs and buttons in Polish.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS qt6-translations-l10n)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
include(CPack)
