# Fails when a source outside the Qt face's folders includes a Qt header, so the core
# keeps building without Qt. Run with -DROOT=<source dir>.
file(GLOB_RECURSE sources ${ROOT}/src/*.h ${ROOT}/src/*.cpp ${ROOT}/apps/*.h ${ROOT}/apps/*.cpp
     ${ROOT}/tests/*.h ${ROOT}/tests/*.cpp ${ROOT}/bench/*.cpp ${ROOT}/fuzz/*.cpp)
set(offenders "")
foreach(source IN LISTS sources)
  if(source MATCHES "/src/platform/qt/" OR source MATCHES "/tests/platform/qt/")
    continue()
  endif()
  file(STRINGS ${source} includes REGEX "^[ \t]*#[ \t]*include[ \t]*<Q[A-Za-z]*>")
  if(includes)
    list(APPEND offenders ${source})
  endif()
endforeach()
if(offenders)
  message(FATAL_ERROR "Qt headers outside src/platform/qt: ${offenders}")
endif()
