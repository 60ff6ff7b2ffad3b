# Runs one Windows test program under Wine and fails unless it both exits with 0 and
# says that it passed: Wine may exit with 0 for a program that never ran.
#   cmake -DWINE=<wine> -DPROGRAM=<exe> [-DARGS=<a;b>] [-DPASS=<regex>] [-DWINESERVER=<wineserver>]
#         -P RunUnderWine.cmake
# With WINESERVER (a program on a display of its own), the prefix's server is ended before
# and awaited after, so that the program's Wine desktop is on its display.
if(NOT DEFINED PASS)
  set(PASS "\\[  PASSED  \\] [1-9][0-9]* tests?\\.")
endif()
if(WINESERVER)
  execute_process(COMMAND ${WINESERVER} -k OUTPUT_QUIET ERROR_QUIET)
  execute_process(COMMAND ${WINESERVER} -w)
endif()
execute_process(COMMAND ${WINE} ${PROGRAM} ${ARGS} RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(WINESERVER)
  execute_process(COMMAND ${WINESERVER} -w)
endif()
message("${out}")
if(err)
  message("${err}")
endif()
if(NOT rc STREQUAL "0")
  message(FATAL_ERROR "${PROGRAM} ended with ${rc}")
endif()
if(NOT out MATCHES "${PASS}")
  message(FATAL_ERROR "${PROGRAM} did not say that it passed (${PASS})")
endif()
