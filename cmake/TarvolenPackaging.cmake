# Installation of the suite and its Debian package.
#
#   cmake --install build            the six programs, a desktop entry, icons
#                                    and a manual page each, the copyright, the
#                                    changelog and the AppStream component,
#                                    under CMAKE_INSTALL_PREFIX
#   cd build && cpack -G DEB         tarvolen_<version>_<arch>.deb for /usr
#
# The programs find nothing at run time but Qt, Qwt and the fonts: their task
# pictures are compiled in, and they write their logs into the working
# directory.
include(GNUInstallDirs)

set(TARVOLEN_PROGRAMS approxbench odebench heatbench wavebench laplacebench heat2dbench)
set(TARVOLEN_ICON_SIZES 32 48 64 128 256)
set(packaging ${PROJECT_SOURCE_DIR}/packaging)

install(TARGETS ${TARVOLEN_PROGRAMS} RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
foreach(program ${TARVOLEN_PROGRAMS})
  install(FILES ${packaging}/tarvolen-${program}.desktop
          DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
  foreach(size ${TARVOLEN_ICON_SIZES})
    install(FILES ${packaging}/icons/${size}x${size}/${program}.png
            DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
  endforeach()
endforeach()
install(FILES ${PROJECT_SOURCE_DIR}/README.md DESTINATION ${CMAKE_INSTALL_DOCDIR})

# What Debian expects beside the programs: the copyright, the changelog of a
# native package and a manual page each, both gzip'd without a name or a time
# stamp (-n) so that a build repeats byte for byte, and the suite's AppStream
# component. The newest changelog entry dates the manual pages and the
# release, and must be the project's version.
include(DebianChangelog)
set(changelog ${packaging}/changelog)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${changelog})
debian_changelog_require_version(${changelog} ${PROJECT_VERSION})
debian_changelog_newest(${changelog} TARVOLEN_RELEASE)
find_program(TARVOLEN_GZIP gzip REQUIRED)
set(debian ${PROJECT_BINARY_DIR}/debian)
function(tarvolen_gzip source)
  get_filename_component(name ${source} NAME)
  add_custom_command(OUTPUT ${debian}/${name}.gz
                     COMMAND ${CMAKE_COMMAND} -E copy ${source} ${debian}/${name}
                     COMMAND ${TARVOLEN_GZIP} -9nf ${debian}/${name}
                     DEPENDS ${source} VERBATIM)
  set_property(GLOBAL APPEND PROPERTY TARVOLEN_GZIPPED ${debian}/${name}.gz)
endfunction()

tarvolen_gzip(${changelog})
install(FILES ${packaging}/copyright ${debian}/changelog.gz DESTINATION ${CMAKE_INSTALL_DOCDIR})

# One template, one line of the table per program; each page names the
# other five.
function(tarvolen_program program number log name_line solves log_lines)
  set(PROGRAM ${program})
  string(TOUPPER ${program} PROGRAM_UPPER)
  set(PROGRAM_NUMBER ${number})
  set(PROGRAM_LOG ${log})
  set(PROGRAM_NAME_LINE "Tarvolen ${number}: ${name_line}")
  set(PROGRAM_SOLVES "${solves}")
  set(PROGRAM_LOG_LINES "${log_lines}")
  set(PROGRAM_SEE_ALSO "")
  foreach(other ${TARVOLEN_PROGRAMS})
    if(NOT other STREQUAL program)
      string(APPEND PROGRAM_SEE_ALSO ".BR ${other} (1),\n")
    endif()
  endforeach()
  string(STRIP "${PROGRAM_SEE_ALSO}" PROGRAM_SEE_ALSO)
  configure_file(${packaging}/program.1.in ${PROJECT_BINARY_DIR}/man/${program}.1 @ONLY)
  tarvolen_gzip(${PROJECT_BINARY_DIR}/man/${program}.1)
  install(FILES ${debian}/${program}.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
  set_property(GLOBAL APPEND PROPERTY TARVOLEN_MANUAL_PAGES ${program})
endfunction()
include(${packaging}/programs.cmake)
get_property(manual_pages GLOBAL PROPERTY TARVOLEN_MANUAL_PAGES)
get_property(gzipped GLOBAL PROPERTY TARVOLEN_GZIPPED)
if(NOT manual_pages STREQUAL TARVOLEN_PROGRAMS)
  message(FATAL_ERROR "packaging/programs.cmake describes ${manual_pages}, "
                      "the suite is ${TARVOLEN_PROGRAMS}")
endif()
add_custom_target(debian_files ALL DEPENDS ${gzipped})

# One component for the suite: the six programs come in one package and
# install and remove together, so a software centre shows them as one thing
# to install, which starts any of the six desktop entries.
set(TARVOLEN_APPSTREAM_ID org.example.tarvolen)
set(launchables "")
set(binaries "")
foreach(program ${TARVOLEN_PROGRAMS})
  list(APPEND launchables "<launchable type=\"desktop-id\">tarvolen-${program}.desktop</launchable>")
  list(APPEND binaries "<binary>${program}</binary>")
endforeach()
string(JOIN "\n  " TARVOLEN_APPSTREAM_LAUNCHABLES ${launchables})
string(JOIN "\n    " TARVOLEN_APPSTREAM_BINARIES ${binaries})
configure_file(${packaging}/tarvolen.metainfo.xml.in
               ${debian}/${TARVOLEN_APPSTREAM_ID}.metainfo.xml @ONLY)
install(FILES ${debian}/${TARVOLEN_APPSTREAM_ID}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

if(TARVOLEN_TESTS)
  add_test(NAME packaging_install_check
           COMMAND ${CMAKE_COMMAND} -DBUILD=${PROJECT_BINARY_DIR}
                   "-DPROGRAMS=${TARVOLEN_PROGRAMS}" "-DSIZES=${TARVOLEN_ICON_SIZES}"
                   -P ${PROJECT_SOURCE_DIR}/cmake/CheckInstall.cmake)
  set_tests_properties(packaging_install_check PROPERTIES RESOURCE_LOCK tarvolen_install)
  # The package as Debian's tools see it, and proof that the check catches
  # what it is for. Packages come from the plain build only.
  if(NOT TARVOLEN_SANITIZE)
    add_test(NAME packaging_debian_check
             COMMAND sh ${PROJECT_SOURCE_DIR}/tools/check_debian_metadata.sh
                     ${PROJECT_BINARY_DIR} ${PROJECT_BINARY_DIR}/debian-check)
    # Every install of the build tree rewrites its install_manifest.txt.
    set_tests_properties(packaging_debian_check PROPERTIES
                         RESOURCE_LOCK tarvolen_install FIXTURES_SETUP debian_package)
    add_test(NAME packaging_debian_check_bites
             COMMAND sh ${PROJECT_SOURCE_DIR}/tools/check_debian_metadata_bites.sh
                     ${PROJECT_BINARY_DIR}/debian-check/package
                     ${PROJECT_BINARY_DIR}/debian-check-bites ${PROJECT_VERSION})
    set_tests_properties(packaging_debian_check_bites PROPERTIES
                         FIXTURES_REQUIRED debian_package)
  endif()
endif()

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME tarvolen)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Tarvolen")
set(CPACK_PACKAGE_CONTACT "Tarvolen developers <tarvolen@example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY
    "six desktop programs for a course in numerical methods")
# The long description; lines that begin with a space are shown as they are.
set(CPACK_PACKAGE_DESCRIPTION
"Students type the functions of a problem as formulas, pick a method and
compare the numerical solution with the analytic one, as curves, numbers and
a plain-text log.
.
 approxbench   interpolation, spline, least squares, differentiation and
               integration of a function given by a table or a formula
 odebench      Cauchy and boundary-value problems of second-order ODEs
 heatbench     the one-dimensional parabolic equation
 wavebench     the one-dimensional hyperbolic equation
 laplacebench  the two-dimensional elliptic equation
 heat2dbench   the two-dimensional parabolic equation
.
Each program writes the log of a calculation into its working directory.")
set(CPACK_DEBIAN_PACKAGE_SECTION math)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
# Qt and Qwt come from the libraries the programs link (dpkg-shlibdeps);
# the fonts are chosen by name: TeX Gyre Heros for the symbol labels, DejaVu
# for the rest.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-texgyre, fonts-dejavu-core")
include(CPack)
