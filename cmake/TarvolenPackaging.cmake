# Installation of the suite and its Debian package.
#
#   cmake --install build            the six programs, a desktop entry each
#                                    and their icons, under CMAKE_INSTALL_PREFIX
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

if(TARVOLEN_TESTS)
  add_test(NAME packaging_install_check
           COMMAND ${CMAKE_COMMAND} -DBUILD=${PROJECT_BINARY_DIR}
                   "-DPROGRAMS=${TARVOLEN_PROGRAMS}" "-DSIZES=${TARVOLEN_ICON_SIZES}"
                   -P ${PROJECT_SOURCE_DIR}/cmake/CheckInstall.cmake)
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
