# What the installed program brings besides itself: the CMake package a firmware build finds with
# find_package(Dotwright), and the Debian packages `cpack -G DEB` makes of the installation: the
# command line (dotwright-cli, its man page and the CMake package; no Qt, so a firmware build
# image installs only FreeType and fontconfig with it) and the window (dotwright), which needs it.
include(GNUInstallDirs)
include(CMakePackageConfigHelpers)

set(DOTWRIGHT_CMAKE_DIR ${CMAKE_INSTALL_DATADIR}/cmake/Dotwright)
set(DOTWRIGHT_CLI_PATH ${CMAKE_INSTALL_BINDIR}/dotwright-cli)
configure_package_config_file(${CMAKE_CURRENT_LIST_DIR}/DotwrightConfig.cmake.in
  ${CMAKE_BINARY_DIR}/cmake/DotwrightConfig.cmake
  INSTALL_DESTINATION ${DOTWRIGHT_CMAKE_DIR}
  PATH_VARS DOTWRIGHT_CLI_PATH)
write_basic_package_version_file(${CMAKE_BINARY_DIR}/cmake/DotwrightConfigVersion.cmake
  COMPATIBILITY SameMajorVersion ARCH_INDEPENDENT)
install(FILES ${CMAKE_BINARY_DIR}/cmake/DotwrightConfig.cmake
              ${CMAKE_BINARY_DIR}/cmake/DotwrightConfigVersion.cmake
              ${CMAKE_CURRENT_LIST_DIR}/DotwrightFont.cmake
        DESTINATION ${DOTWRIGHT_CMAKE_DIR} COMPONENT cli)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME dotwright)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Kelvora")
set(CPACK_PACKAGE_CONTACT "Kelvora <support@kelvora.com>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Bitmap font editor for monochrome graphic LCDs and HD44780 characters")
set(CPACK_PACKAGE_DESCRIPTION "Draw a font or rasterize an installed one, edit it pixel by pixel with
a live dot-matrix preview and export it as C, Pascal or Basic source for display libraries.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION graphics)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "http://www.kelvora.com")
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_ALL cli window)
set(CPACK_DEBIAN_CLI_PACKAGE_NAME dotwright-cli)
# Debian puts the one summary above each package's own text.
set(CPACK_COMPONENT_CLI_DESCRIPTION "The command-line tool: dotwright-cli creates, transforms, imports and
exports font projects (.lcd) as the window does, and a CMake package lets a firmware build
regenerate its fonts from the projects.")
set(CPACK_DEBIAN_WINDOW_PACKAGE_NAME dotwright)
set(CPACK_COMPONENT_WINDOW_DESCRIPTION "${CPACK_PACKAGE_DESCRIPTION}
The command line comes with it, in the package dotwright-cli.")
# The libraries the programs link are found by dpkg-shlibdeps; Qt's plugins for SVG icons are
# loaded at run time, so that package is named here. Help opens the manual through xdg-open.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_WINDOW_PACKAGE_DEPENDS "libqt6svg6, dotwright-cli (= ${PROJECT_VERSION})")
set(CPACK_DEBIAN_WINDOW_PACKAGE_RECOMMENDS "xdg-utils")
include(CPack)
