# tarvolen_add_test(<name> [GUI] SOURCES <files...> LIBRARIES <targets...>)
#
# Builds a GoogleTest executable and registers it with CTest. Every test
# process runs in a fresh temporary working directory (the programs write their
# logs into the current one); GUI tests also get a QApplication on the
# offscreen platform, so no display is needed. In the sanitized build every
# test also runs with the sanitizers' options (TARVOLEN_SANITIZER_ENVIRONMENT).
function(tarvolen_add_test name)
  if(NOT TARVOLEN_TESTS)
    return()
  endif()
  cmake_parse_arguments(ARG "GUI" "" "SOURCES;LIBRARIES" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  if(ARG_GUI)
    target_link_libraries(${name} PRIVATE tarvolen_gui_test_main)
  else()
    target_link_libraries(${name} PRIVATE tarvolen_test_main)
  endif()
  target_link_libraries(${name} PRIVATE ${ARG_LIBRARIES})
  add_test(NAME ${name} COMMAND ${name})
  set(environment QT_QPA_PLATFORM=offscreen LC_ALL=C.UTF-8 ${TARVOLEN_SANITIZER_ENVIRONMENT})
  set_tests_properties(${name} PROPERTIES
    ENVIRONMENT "${environment}"
    TIMEOUT 600)
endfunction()
