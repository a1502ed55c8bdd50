# Run by `cmake --install` (see CMakeLists.txt beside it): writes the manual page
# with the data and program folders of the prefix being installed to, and
# installs it. A Debian package's build compresses it (dh_compress).

foreach(dir MATHSOL_MAN_DIR MATHSOL_DATA_DIR MATHSOL_LIBEXEC_DIR)
  if(NOT IS_ABSOLUTE "${${dir}}")
    set(${dir} "${CMAKE_INSTALL_PREFIX}/${${dir}}")
  endif()
endforeach()

set(MATHSOL_INSTALLED_DATA_DIR "${MATHSOL_DATA_DIR}")
set(MATHSOL_INSTALLED_LIBEXEC_DIR "${MATHSOL_LIBEXEC_DIR}")
set(page "${MATHSOL_MAN_PAGE_STAGING}/mathsol.1")
configure_file("${MATHSOL_MAN_PAGE_IN}" "${page}" @ONLY)
file(INSTALL DESTINATION "${MATHSOL_MAN_DIR}" TYPE FILE FILES "${page}")
