# Cross build for 64-bit Windows with MinGW-w64 (Debian: g++-mingw-w64-x86-64-posix).
#   cmake -S . -B build-windows -G Ninja \
#       -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake \
#       -DCMAKE_PREFIX_PATH="C:/Qt/6.x/mingw_64;<hidapi install>" -DQT_HOST_PATH=/usr
# Qt for Windows (built with MinGW-w64) and a hidapi build with its CMake package are
# needed; neither is on these machines, so this file is used by people who have them.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(T6_MINGW_PREFIX x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${T6_MINGW_PREFIX}-gcc-posix)
set(CMAKE_CXX_COMPILER ${T6_MINGW_PREFIX}-g++-posix)
set(CMAKE_RC_COMPILER ${T6_MINGW_PREFIX}-windres)
set(CMAKE_FIND_ROOT_PATH /usr/${T6_MINGW_PREFIX} ${CMAKE_PREFIX_PATH})
# Programs (moc, rcc) from the host; libraries and headers only from the target.
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE BOTH)
