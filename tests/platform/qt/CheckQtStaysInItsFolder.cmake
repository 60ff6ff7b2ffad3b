# Fails when a source outside the Qt face's folders includes a Qt header, so the core
# keeps building without Qt. A program's file that starts the face itself (it includes
# the face's header, QtFace.h, and is built only with it) may use Qt too, as the --gui
# run and the list view benchmark do, and so may the tests of the --gui run, which are
# built only with the face. Run with -DROOT=<source dir>.
file(GLOB_RECURSE sources ${ROOT}/src/*.h ${ROOT}/src/*.cpp ${ROOT}/apps/*.h ${ROOT}/apps/*.cpp
     ${ROOT}/tests/*.h ${ROOT}/tests/*.cpp ${ROOT}/bench/*.cpp ${ROOT}/fuzz/*.cpp)
set(offenders "")
foreach(source IN LISTS sources)
  if(source MATCHES "/src/platform/qt/" OR source MATCHES "/tests/platform/qt/"
     OR source MATCHES "/tests/apps/vexa/gui/")
    continue()
  endif()
  file(STRINGS ${source} includes REGEX "^[ \t]*#[ \t]*include[ \t]*<Q[A-Za-z]*>")
  file(STRINGS ${source} startsTheFace REGEX "^[ \t]*#[ \t]*include[ \t]*\"platform/qt/QtFace.h\"")
  if(includes AND NOT startsTheFace)
    list(APPEND offenders ${source})
  endif()
endforeach()
if(offenders)
  message(FATAL_ERROR "Qt headers outside src/platform/qt: ${offenders}")
endif()
