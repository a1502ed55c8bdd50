# The latest entry of debian/changelog: its version must be the project's, and
# its date is the man page's, so that every build of one source writes the
# same page. Sets MATHSOL_RELEASE_DATE (YYYY-MM-DD).

set(changelog ${PROJECT_SOURCE_DIR}/debian/changelog)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${changelog})
file(STRINGS ${changelog} entry_lines REGEX "^(mathsol \\(| -- )")
list(GET entry_lines 0 heading)
list(GET entry_lines 1 trailer)
if(NOT heading MATCHES "^mathsol \\(${PROJECT_VERSION}\\) ")
  message(FATAL_ERROR "debian/changelog's latest entry is not for version ${PROJECT_VERSION}: ${heading}")
endif()

# The trailer's date is RFC 5322's: "Tue, 22 Dec 2026 18:00:00 +0000".
set(date_pattern "  [A-Z][a-z][a-z], ([0-9]?[0-9]) ([A-Z][a-z][a-z]) ([0-9][0-9][0-9][0-9]) ")
if(NOT trailer MATCHES "${date_pattern}")
  message(FATAL_ERROR "debian/changelog's latest entry has no date: ${trailer}")
endif()
set(day ${CMAKE_MATCH_1})
set(year ${CMAKE_MATCH_3})
set(months Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
list(FIND months ${CMAKE_MATCH_2} month)
if(month LESS 0)
  message(FATAL_ERROR "debian/changelog's latest entry has no month: ${trailer}")
endif()
math(EXPR month "${month} + 1")
foreach(part month day)
  string(LENGTH "${${part}}" length)
  if(length EQUAL 1)
    set(${part} 0${${part}})
  endif()
endforeach()
set(MATHSOL_RELEASE_DATE ${year}-${month}-${day})
