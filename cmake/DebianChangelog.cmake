# Reads the newest entry of a Debian changelog (packaging/changelog):
#   debian_changelog_newest(FILE <prefix>) sets <prefix>_VERSION (1.0),
#   <prefix>_DATE (2027-01-02) and <prefix>_MONTH (January 2027), and stops
#   with an error on a file whose first entry does not read as one.
# As a script it checks that the newest version is the project's:
#   cmake -DCHANGELOG=packaging/changelog -DVERSION=1.0 -P DebianChangelog.cmake
function(debian_changelog_newest file prefix)
  file(STRINGS ${file} lines ENCODING UTF-8)
  set(version "")
  set(date "")
  foreach(line ${lines})
    if(version STREQUAL "")
      if(line MATCHES "^[a-z0-9][a-z0-9.+-]* \\(([^)]+)\\) ")
        set(version ${CMAKE_MATCH_1})
      elseif(NOT line STREQUAL "")
        break()
      endif()
    elseif(line MATCHES "^ -- .+ <.+>  [A-Z][a-z][a-z], ([0-9][0-9]) ([A-Z][a-z][a-z]) ([0-9][0-9][0-9][0-9]) ")
      set(date ${CMAKE_MATCH_1} ${CMAKE_MATCH_2} ${CMAKE_MATCH_3})
      break()
    endif()
  endforeach()
  if(version STREQUAL "" OR date STREQUAL "")
    message(FATAL_ERROR "${file}: the newest entry has no version line or no trailer line")
  endif()
  list(GET date 0 day)
  list(GET date 1 abbreviation)
  list(GET date 2 year)
  set(months January February March April May June July August September October
      November December)
  set(number 0)
  set(month "")
  foreach(name ${months})
    math(EXPR number "${number} + 1")
    string(SUBSTRING ${name} 0 3 short)
    if(short STREQUAL abbreviation)
      set(month ${name})
      break()
    endif()
  endforeach()
  if(month STREQUAL "")
    message(FATAL_ERROR "${file}: no month ${abbreviation} in the newest entry's date")
  endif()
  if(number LESS 10)
    set(number 0${number})
  endif()
  set(${prefix}_VERSION ${version} PARENT_SCOPE)
  set(${prefix}_DATE ${year}-${number}-${day} PARENT_SCOPE)
  set(${prefix}_MONTH "${month} ${year}" PARENT_SCOPE)
endfunction()

# The package is the project's version, and so is its changelog: a release
# that forgot one of the two stops the build.
function(debian_changelog_require_version file version)
  debian_changelog_newest(${file} newest)
  if(NOT newest_VERSION STREQUAL version)
    message(FATAL_ERROR "${file}: the newest entry is ${newest_VERSION}, the project is "
                        "${version}; add an entry for ${version}")
  endif()
endfunction()

if(CMAKE_SCRIPT_MODE_FILE STREQUAL CMAKE_CURRENT_LIST_FILE)
  debian_changelog_require_version(${CHANGELOG} ${VERSION})
endif()
