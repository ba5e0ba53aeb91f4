# The Debian package, oskel_<version>_<arch>.deb: `cpack -G DEB` in the build folder
# (scripts/package.sh builds and makes it).
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME oskel)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${PROJECT_DESCRIPTION}")
# The long description, in paragraphs of lines that fit 80 columns.
file(READ ${CMAKE_CURRENT_SOURCE_DIR}/description.txt CPACK_PACKAGE_DESCRIPTION)
set(CPACK_PACKAGE_CONTACT "The Oskel developers <maintainers@oskel.example.org>")
# Stripped as Debian's own tools strip, the compiler's .comment and .note sections too.
set(CPACK_STRIP_FILES ON)
set(CPACK_PRE_BUILD_SCRIPTS ${CMAKE_CURRENT_SOURCE_DIR}/strip_notes.cmake)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION math)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${OSKEL_HOMEPAGE})
# The linked libraries give the dependencies; Qt's plugins are loaded at run time, so Wayland's
# is recommended, and the SVG one named where the window draws its icon from the SVG (when the
# icon's pixels could not be made at build time, see resources/icons).
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
if(NOT TARGET render_icon)
    set(CPACK_DEBIAN_PACKAGE_DEPENDS libqt6svg6)
endif()
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS qt6-wayland)
include(CPack)
