# Checks one plug-in library: it exports Vexa_Starter and nothing else, it holds the
# class identifier of its own host version and not the other one's, and it carries its
# version number.
#   cmake -DLIB=<file> -DOWN=<class id> -DOTHER=<class id> -P CheckSharedLibrary.cmake
execute_process(COMMAND nm -D --defined-only ${LIB} OUTPUT_VARIABLE symbols RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "nm failed on ${LIB}")
endif()
string(REGEX MATCHALL "[^\n]+" lines "${symbols}")
set(exported "")
foreach(line IN LISTS lines)
  string(REGEX REPLACE "^[0-9a-fA-F]* *[A-Za-z] " "" name "${line}")
  list(APPEND exported ${name})
endforeach()
if(NOT exported STREQUAL "Vexa_Starter")
  message(FATAL_ERROR "${LIB} exports [${exported}], expected only Vexa_Starter")
endif()

file(STRINGS ${LIB} own REGEX "${OWN}")
file(STRINGS ${LIB} other REGEX "${OTHER}")
if(NOT own)
  message(FATAL_ERROR "${LIB} does not hold its class id ${OWN}")
endif()
if(other)
  message(FATAL_ERROR "${LIB} holds the other version's class id ${OTHER}")
endif()

# The about window reads the library's version from its note.
execute_process(COMMAND readelf -n ${LIB} OUTPUT_VARIABLE notes RESULT_VARIABLE rc)
if(NOT rc EQUAL 0 OR NOT notes MATCHES "Vexa[ \t]+0x00000010")
  message(FATAL_ERROR "${LIB} carries no version note")
endif()
