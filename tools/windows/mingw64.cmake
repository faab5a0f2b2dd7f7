# Cross-building for 64-bit Windows with MinGW-w64 (posix threads) on Debian.
# GANGFLUR_WINDOWS_QT names the folder a Qt for Windows was installed into (tools/windows/build
# makes it); Qt's host tools (moc, rcc, uic) come from the build machine's own Qt.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(GANGFLUR_MINGW_PREFIX x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${GANGFLUR_MINGW_PREFIX}-gcc-posix)
set(CMAKE_CXX_COMPILER ${GANGFLUR_MINGW_PREFIX}-g++-posix)
set(CMAKE_RC_COMPILER ${GANGFLUR_MINGW_PREFIX}-windres)

# The cache variable survives try_compile(), which sees only what the toolchain file sets.
set(GANGFLUR_WINDOWS_QT "$ENV{GANGFLUR_WINDOWS_QT}" CACHE PATH "Qt for Windows, installed")
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES GANGFLUR_WINDOWS_QT)

set(CMAKE_FIND_ROOT_PATH /usr/${GANGFLUR_MINGW_PREFIX})
if(GANGFLUR_WINDOWS_QT)
    list(APPEND CMAKE_FIND_ROOT_PATH "${GANGFLUR_WINDOWS_QT}")
    list(APPEND CMAKE_PREFIX_PATH "${GANGFLUR_WINDOWS_QT}")
endif()
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE BOTH)

set(QT_HOST_PATH /usr CACHE PATH "The build machine's Qt, for its tools")
set(QT_HOST_PATH_CMAKE_DIR /usr/lib/x86_64-linux-gnu/cmake CACHE PATH "Its CMake packages")
