# Debian package: `cpack -G DEB` in the build folder makes zorvex_<version>_<arch>.deb
# from the install rules, under /usr. The programs' own shared libraries come
# from dpkg-shlibdeps; the packages named here are those that the programs
# zorvex builds need: the compiler and the libraries that zorlib links.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME zorvex)
set(CPACK_PACKAGE_VERSION ${ZV_VERSION})
set(CPACK_PACKAGE_CONTACT "zorvex <support@zorvex.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "M to C++ compiler and the runtime matrix library zorlib")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION devel)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "g++, make, liblapack-dev, libblas-dev, libfftw3-dev, libpcre2-dev, liblapacke-dev, libsuitesparse-dev, zlib1g-dev, libpng-dev, pkg-config")
include(CPack)
