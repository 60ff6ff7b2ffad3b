# What both Windows toolchain files share: Debian's mingw-w64 compilers with posix threads
# for the target VEXA_MINGW_TARGET, and its libraries and headers only.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_C_COMPILER ${VEXA_MINGW_TARGET}-gcc-posix)
set(CMAKE_CXX_COMPILER ${VEXA_MINGW_TARGET}-g++-posix)
set(CMAKE_RC_COMPILER ${VEXA_MINGW_TARGET}-windres)
set(CMAKE_FIND_ROOT_PATH /usr/${VEXA_MINGW_TARGET})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
