# Cross build for 32-bit Windows with Debian's mingw-w64 (posix threads).
set(VEXA_MINGW_TARGET i686-w64-mingw32)
set(CMAKE_SYSTEM_PROCESSOR i686)
include(${CMAKE_CURRENT_LIST_DIR}/mingw-w64.cmake)
# Doubles in SSE registers, as on 64-bit: the x87 unit's wider intermediate results
# would change figures (every processor the host runs on has SSE2).
set(CMAKE_C_FLAGS_INIT "-msse2 -mfpmath=sse")
set(CMAKE_CXX_FLAGS_INIT "-msse2 -mfpmath=sse")
