# The Debian package: `cpack -G DEB` in the build tree. It installs under /usr what
# `cmake --install` installs; the shared libraries the programs link are declared as
# dependencies by dpkg-shlibdeps, the fonts the style draws its text in by hand.

set(CPACK_PACKAGE_NAME kivrademo)
set(CPACK_PACKAGE_VENDOR "KivraDemo")
set(CPACK_PACKAGE_CONTACT "KivraDemo developers <kivrademo@localhost>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY
    "What the Kivra style pack does to an ordinary desktop application")
set(CPACK_PACKAGE_DESCRIPTION "KivraDemo opens one window with a gallery of standard controls, \
every one drawn by the Kivra pack's Sierra style sheet. The package also holds kivra, the tool \
that reads, writes, checks and draws object streams and style sheets.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION graphics)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-inter, fonts-dejavu-core")

include(CPack)
