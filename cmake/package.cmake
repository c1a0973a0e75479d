# The Debian package (cpack -G DEB), built by tools/package.sh.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME ridgeline)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "The Ridgeline developers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "side-view off-road racing game over hills")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT) # ridgeline_VERSION_ARCH.deb
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "The Ridgeline developers <ridgeline@example.org>")
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# The summary above is the first line; this is the long description under it.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "Drive a sprung vehicle over hilly terrain with a gas and a brake pedal, keep
the tank from running dry, collect coins and race computer cars.")
# The shared libraries' packages come from dpkg-shlibdeps; the fonts are read at run time, and the
# GL driver is only wanted (the game falls back to software drawing without it).
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-dejavu-core")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "libgl1-mesa-dri")
include(CPack)
