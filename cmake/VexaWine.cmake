# Tests of the Windows build, run under Wine in one prefix (VEXA_WINEPREFIX) that the
# first test creates. Most need no display; those that show windows run on a virtual
# X display of their own (xvfb-run). Wine's desktop lives in the prefix's server and keeps
# the display it started with, so each of those starts a server of its own and waits for
# it to end before its display goes; the tests of the prefix run one at a time.
find_program(VEXA_WINE NAMES wine REQUIRED)
find_program(VEXA_WINESERVER NAMES wineserver REQUIRED)
find_program(VEXA_XVFB_RUN NAMES xvfb-run REQUIRED)
set(VEXA_WINEPREFIX ${CMAKE_BINARY_DIR}/wine CACHE PATH "Wine prefix of the Windows tests")
set(VEXA_WINE_ENVIRONMENT WINEPREFIX=${VEXA_WINEPREFIX} WINEDEBUG=-all DISPLAY= WINEDLLOVERRIDES=mscoree,mshtml=)

add_test(NAME Wine.Prefix COMMAND ${CMAKE_COMMAND} -E env ${VEXA_WINE_ENVIRONMENT} sh -c "wineboot -i && wineserver -w")
set_tests_properties(Wine.Prefix PROPERTIES FIXTURES_SETUP WinePrefix TIMEOUT 300)

# vexa_wine_test(NAME COMMAND exe arg... [PASS regex] [PREFIX dir FIXTURE name] [ON_DISPLAY])
# Runs the command under Wine (see RunUnderWine.cmake), by default a GoogleTest program
# that must report its passed tests. PREFIX runs it in another Wine prefix, made by the
# test that sets up FIXTURE; ON_DISPLAY gives it a virtual display.
function(vexa_wine_test name)
  cmake_parse_arguments(ARG "ON_DISPLAY" "PASS;PREFIX;FIXTURE" "COMMAND" ${ARGN})
  list(POP_FRONT ARG_COMMAND program)
  set(pass "")
  if(ARG_PASS)
    set(pass -DPASS=${ARG_PASS})
  endif()
  set(display "")
  if(ARG_ON_DISPLAY)
    set(display ${VEXA_XVFB_RUN} -a)
    set(pass ${pass} -DWINESERVER=${VEXA_WINESERVER})
  endif()
  add_test(NAME ${name} COMMAND ${display} ${CMAKE_COMMAND} -DWINE=${VEXA_WINE} -DPROGRAM=${program} "-DARGS=${ARG_COMMAND}" ${pass}
                                 -P ${PROJECT_SOURCE_DIR}/cmake/RunUnderWine.cmake)
  set(environment ${VEXA_WINE_ENVIRONMENT})
  set(fixture WinePrefix)
  if(ARG_PREFIX)
    list(TRANSFORM environment REPLACE "^WINEPREFIX=.*" "WINEPREFIX=${ARG_PREFIX}")
    set(fixture ${ARG_FIXTURE})
  endif()
  # In the folder of the programs and the plug-in libraries.
  # One at a time in a prefix: a program on a display ends the server the others use.
  set_tests_properties(${name} PROPERTIES ENVIRONMENT "${environment}" FIXTURES_REQUIRED ${fixture} TIMEOUT 600
                                          WORKING_DIRECTORY ${CMAKE_RUNTIME_OUTPUT_DIRECTORY} RESOURCE_LOCK ${fixture})
endfunction()

# vexa_wine_prefix(DIR FIXTURE name): a test that makes the Wine prefix DIR (or brings it
# up to date), the setup of FIXTURE.
function(vexa_wine_prefix dir)
  cmake_parse_arguments(ARG "" "FIXTURE" "" ${ARGN})
  set(environment ${VEXA_WINE_ENVIRONMENT})
  list(TRANSFORM environment REPLACE "^WINEPREFIX=.*" "WINEPREFIX=${dir}")
  add_test(NAME Wine.${ARG_FIXTURE} COMMAND ${CMAKE_COMMAND} -E env ${environment}
                                          sh -c "wineboot -i && wineserver -w")
  set_tests_properties(Wine.${ARG_FIXTURE} PROPERTIES FIXTURES_SETUP ${ARG_FIXTURE} TIMEOUT 300)
endfunction()
