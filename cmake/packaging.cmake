# The Debian package, made by CPack's DEB generator from the install rules:
# scripts/package.sh configures build-package/ (Release, prefix /usr,
# MATHSOL_DEBIAN_LAYOUT on) and runs cpack there.
#
# With MATHSOL_DEBIAN_LAYOUT on, the install rules lay the files out as a
# Debian package has them: the man page gzip -9n'd (doc/install_man_page.cmake),
# and in share/doc/mathsol the copyright file (LICENSE, then the fonts' terms
# from NOTICE) and the changelog, gzip'd. The version is the project's; the
# changelog's latest entry must name it. Only such a build has CPack set up
# (cpack elsewhere finds no CPackConfig.cmake).

set(MATHSOL_PACKAGE_MAINTAINER "The mathsol developers <mathsol@developers.invalid>"
  CACHE STRING "The Debian package's Maintainer field (a name and a mail address)")

# Installed as it is, and made into the copyright file in a package.
if(NOT MATHSOL_DEBIAN_LAYOUT)
  install(FILES ${PROJECT_SOURCE_DIR}/LICENSE DESTINATION ${CMAKE_INSTALL_DOCDIR})
  return()
endif()

set(changelog ${PROJECT_SOURCE_DIR}/doc/changelog)
file(STRINGS ${changelog} latest LIMIT_COUNT 1)
if(NOT latest MATCHES "^mathsol \\(${PROJECT_VERSION}\\) ")
  message(FATAL_ERROR "doc/changelog's latest entry is not for version ${PROJECT_VERSION}: ${latest}")
endif()

set(package_doc ${PROJECT_BINARY_DIR}/package-doc)
file(READ ${PROJECT_SOURCE_DIR}/LICENSE license)
file(READ ${PROJECT_SOURCE_DIR}/NOTICE notice)
file(CONFIGURE OUTPUT ${package_doc}/copyright CONTENT "${license}\n\n${notice}" @ONLY)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS
  ${PROJECT_SOURCE_DIR}/LICENSE ${PROJECT_SOURCE_DIR}/NOTICE ${changelog})

add_custom_command(OUTPUT ${package_doc}/changelog.gz
  COMMAND gzip -9nc ${changelog} > ${package_doc}/changelog.gz
  DEPENDS ${changelog}
  COMMENT "Compressing the package's changelog")
add_custom_target(mathsol_package_doc ALL DEPENDS ${package_doc}/changelog.gz)
install(FILES ${package_doc}/copyright ${package_doc}/changelog.gz
  DESTINATION ${CMAKE_INSTALL_DOCDIR})

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME mathsol)
set(CPACK_PACKAGE_VENDOR "The mathsol developers")
set(CPACK_PACKAGE_CONTACT "${MATHSOL_PACKAGE_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${MATHSOL_PACKAGE_MAINTAINER}")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION math)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY
  "worked exercises in elementary mathematics from an old PC program")
# The synopsis comes first in the Description field, then this.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "A menu-driven collection of small worked exercises, ported faithfully from a
PC console program: integer arithmetic, simple and compound interest, areas,
a multiplication table, Armstrong and prime checks, a Fibonacci series,
sorting, 2x2 and 3x3 matrices, string exercises, a stack and a queue in
linked lists, and decimal/binary conversion. It opens with two title screens
drawn in graphics mode.
.
In a terminal it shows the PC's 80x25 screen, with the title screens as
pictures where the terminal can show them (sixel, kitty or iTerm2 images).
On pipes and files every byte is fixed, for scripts.")
# Dependencies as dpkg-shlibdeps finds them in the program. A Debian package
# embeds no copies of libraries (Debian Policy 4.13; lintian's embedded-library),
# so scripts/package.sh links the program with the shared ones, not statically.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_STRIP_FILES ON)
# Install with DESTDIR, so that the install rules see the package's own prefix
# (the man page names its files) rather than CPack's staging folder.
set(CPACK_SET_DESTDIR ON)
set(CPACK_PACKAGING_INSTALL_PREFIX ${CMAKE_INSTALL_PREFIX})
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
  OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
include(CPack)
