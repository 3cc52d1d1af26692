# The shapes that the project's libraries, programs, tests and benchmarks share.

# vexlo_shared_headers(name headers...): precompiles the common headers and these, once, for other targets to reuse.
function(vexlo_shared_headers name)
    file(CONFIGURE OUTPUT ${name}.cpp CONTENT "")
    add_library(${name} OBJECT EXCLUDE_FROM_ALL ${CMAKE_CURRENT_BINARY_DIR}/${name}.cpp)
    target_link_libraries(${name} PRIVATE fmt::fmt)
    target_precompile_headers(${name} PRIVATE <algorithm> <chrono> <deque> <filesystem> <functional> <map> <memory>
        <mutex> <optional> <set> <string> <unordered_map> <vector> <fmt/format.h> ${ARGN})
endfunction()

vexlo_shared_headers(common_headers)

# Sets `result` to the sources under the given folders, less those under the paths of `except`.
function(vexlo_sources result folders except)
    list(TRANSFORM folders APPEND "/*.cpp")
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} ${folders})
    foreach(path IN LISTS except)
        list(FILTER sources EXCLUDE REGEX "^${path}(/|$)")
    endforeach()
    set(${result} ${sources} PARENT_SCOPE)
endfunction()

# vexlo_library(name FOLDERS ... [EXCEPT ...] [USES ...] [PUBLIC ...] [PRIVATE ...])
#
# Each folder is included by its last name ("model/Card.h"). The library's include path holds links to its own
# folders only, so that a header of a library it doesn't use can't be found.
function(vexlo_library name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "FOLDERS;EXCEPT;USES;PUBLIC;PRIVATE")
    vexlo_sources(sources "${arg_FOLDERS}" "${arg_EXCEPT}")
    add_library(${name} STATIC ${sources})

    set(includes ${PROJECT_BINARY_DIR}/include/${name})
    file(MAKE_DIRECTORY ${includes})
    foreach(folder IN LISTS arg_FOLDERS)
        cmake_path(ABSOLUTE_PATH folder NORMALIZE)
        cmake_path(GET folder FILENAME last)
        file(CREATE_LINK ${folder} ${includes}/${last} SYMBOLIC)
    endforeach()
    target_include_directories(${name} PUBLIC ${includes})
    target_link_libraries(${name} PUBLIC ${arg_USES} ${arg_PUBLIC} PRIVATE ${arg_PRIVATE})
    target_precompile_headers(${name} REUSE_FROM common_headers)
endfunction()

# Lets `target` write `#include "<name>.inc"` where it needs the text of `file` as a string literal.
function(vexlo_embed_text target file name)
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${file})
    file(READ ${file} text)
    file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/embedded/${name}.inc CONTENT "R\"embedded(@text@)embedded\"\n" @ONLY)
    target_include_directories(${target} PRIVATE ${PROJECT_BINARY_DIR}/embedded)
endfunction()

# vexlo_program(name source libraries...)
function(vexlo_program name source)
    add_executable(${name} ${source})
    target_link_libraries(${name} PRIVATE ${ARGN} CLI11::CLI11)
    target_compile_definitions(${name} PRIVATE VEXLO_VERSION="${PROJECT_VERSION}")
    set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${VEXLO_PROGRAM_DIR})
endfunction()

# vexlo_tests(name USES ... [EXCEPT ...]): the program `<name>_tests`, of the current folder's sources.
# ctest runs every test in a process of its own. Each test also leaves the process as it found it, so that the program
# run by itself, with its tests in one process, gives the same verdicts: see tests/support/main.
function(vexlo_tests name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "USES;EXCEPT")
    vexlo_sources(sources ${CMAKE_CURRENT_SOURCE_DIR} "${arg_EXCEPT}")
    add_executable(${name}_tests ${sources})
    target_link_libraries(${name}_tests PRIVATE ${arg_USES} support test_main)
    target_precompile_headers(${name}_tests REUSE_FROM test_headers)
    set_target_properties(${name}_tests PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})
    gtest_discover_tests(${name}_tests TEST_PREFIX ${name}. DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60
        NO_PRETTY_VALUES PROPERTIES TIMEOUT 600)
endfunction()

# vexlo_benchmark(name libraries...): the program `<name>_bench`, of the current folder's sources.
function(vexlo_benchmark name)
    vexlo_sources(sources ${CMAKE_CURRENT_SOURCE_DIR} "")
    add_executable(${name}_bench ${sources})
    target_link_libraries(${name}_bench PRIVATE ${ARGN} benchmark::benchmark_main)
    set_target_properties(${name}_bench PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})
endfunction()

# Adds every folder below the current one that has a CMakeLists.txt.
function(vexlo_subdirectories)
    file(GLOB lists CONFIGURE_DEPENDS */CMakeLists.txt)
    foreach(list IN LISTS lists)
        cmake_path(GET list PARENT_PATH folder)
        add_subdirectory(${folder})
    endforeach()
endfunction()
