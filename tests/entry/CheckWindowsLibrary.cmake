# Checks one Windows plug-in library: it exports Vexa_Starter, undecorated, and nothing
# else, imports only system DLLs (COM's for the host link; GDI and the common controls
# and dialogs for its windows), carries a version resource, and (32-bit) its Vexa_Starter
# removes its 8 bytes of arguments as the standard calling convention asks.
#   cmake -DLIB=<dll> -DOBJDUMP=<objdump> -P CheckWindowsLibrary.cmake
execute_process(COMMAND ${OBJDUMP} -p ${LIB} OUTPUT_VARIABLE headers RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "objdump failed on ${LIB}")
endif()

# The name table lists "[   0] Vexa_Starter" lines after "[Ordinal/Name Pointer] Table".
string(REGEX MATCH "\\[Ordinal/Name Pointer\\] Table\n([^\n]+\n)*" names "${headers}")
string(REGEX MATCHALL "\\[ *[0-9]+\\] [^\n]+" exports "${names}")
if(NOT exports MATCHES "^\\[ *0\\] Vexa_Starter$")
  message(FATAL_ERROR "${LIB} exports [${exports}], expected only Vexa_Starter")
endif()

string(REGEX MATCHALL "DLL Name: [^\n]+" imports "${headers}")
foreach(import IN LISTS imports)
  string(TOLOWER "${import}" import)
  if(NOT import MATCHES "dll name: (kernel32|msvcrt|version|user32|advapi32|ole32|oleaut32|gdi32|comctl32|comdlg32)\\.dll")
    message(FATAL_ERROR "${LIB} imports a DLL the host does not have: ${import}")
  endif()
endforeach()

if(NOT headers MATCHES "Resource Directory")
  message(FATAL_ERROR "${LIB} has no resources (no version)")
endif()

if(headers MATCHES "file format pei-i386")
  # The export's address, then its code up to the first return.
  string(REGEX MATCH "ImageBase\t+([0-9a-fA-F]+)" ignored "${headers}")
  set(base ${CMAKE_MATCH_1})
  string(REGEX MATCH "\\[ *0\\] \\+base\\[ *1\\] ([0-9a-fA-F]+) Export RVA" ignored "${headers}")
  set(rva ${CMAKE_MATCH_1})
  math(EXPR start "0x${base} + 0x${rva}" OUTPUT_FORMAT HEXADECIMAL)
  math(EXPR stop "${start} + 0x400" OUTPUT_FORMAT HEXADECIMAL)
  execute_process(COMMAND ${OBJDUMP} -d --start-address=${start} --stop-address=${stop} ${LIB}
                  OUTPUT_VARIABLE code RESULT_VARIABLE rc)
  string(REGEX MATCH "\tret[^\n]*" return "${code}")
  if(NOT rc EQUAL 0 OR NOT return MATCHES "ret +\\$0x8")
    message(FATAL_ERROR "${LIB}: Vexa_Starter returns with [${return}], expected ret $0x8")
  endif()
endif()
