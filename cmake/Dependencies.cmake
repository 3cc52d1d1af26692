# The system libraries. tools/packages.txt names the Debian packages that hold them.

find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(fmt REQUIRED)
find_package(CLI11 REQUIRED)
find_package(CURL REQUIRED)
find_package(EXPAT REQUIRED)
# Reparse deferral came with expat 2.6 and with some distributions' updates of older ones; without it, nothing defers.
include(CheckSymbolExists)
set(CMAKE_REQUIRED_INCLUDES ${EXPAT_INCLUDE_DIRS})
set(CMAKE_REQUIRED_LIBRARIES ${EXPAT_LIBRARIES})
check_symbol_exists(XML_SetReparseDeferralEnabled expat.h VEXLO_EXPAT_HAS_REPARSE_DEFERRAL)
unset(CMAKE_REQUIRED_INCLUDES)
unset(CMAKE_REQUIRED_LIBRARIES)
find_package(OpenSSL 3 REQUIRED)
find_package(SQLite3 REQUIRED)
set(Python3_ROOT_DIR /usr) # The packaged one first: a version manager's shim would slow every build.
find_package(Python3 3.9 REQUIRED COMPONENTS Interpreter)
pkg_check_modules(SDL REQUIRED IMPORTED_TARGET sdl2 SDL2_image SDL2_ttf SDL2_mixer)
# Their feature macros add nothing to what g++ defines, and would keep the engine from sharing the precompiled headers.
set_target_properties(PkgConfig::SDL PROPERTIES INTERFACE_COMPILE_OPTIONS "")
pkg_check_modules(HTTPLIB REQUIRED IMPORTED_TARGET cpp-httplib)
