# Project helpers: one static library per source folder, one test program per test folder.

set(VASHTEL_PCH ${PROJECT_SOURCE_DIR}/src/platform/core/precompiled.h)

# vashtel_library(<target> DEPENDS <targets...>): a library of every .cpp in the calling folder.
function(vashtel_library target)
    cmake_parse_arguments(ARG "" "" "DEPENDS" ${ARGN})
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
    add_library(${target} STATIC ${sources})
    target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${target} PUBLIC ${ARG_DEPENDS})
    target_precompile_headers(${target} PRIVATE ${VASHTEL_PCH})
endfunction()

# vashtel_tests(<target> DEPENDS <targets...>): a GoogleTest program of every .cpp in the calling folder
# and its subfolders, leaving out a subfolder that is a test program of its own.
function(vashtel_tests target)
    cmake_parse_arguments(ARG "" "" "DEPENDS" ${ARGN})
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
    file(GLOB_RECURSE programs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*/CMakeLists.txt)
    foreach(program IN LISTS programs)
        get_filename_component(folder ${program} DIRECTORY)
        list(FILTER sources EXCLUDE REGEX "^${folder}/")
    endforeach()
    add_executable(${target} ${sources})
    target_link_libraries(${target} PRIVATE ${ARG_DEPENDS} project_root GTest::gtest GTest::gmock GTest::gtest_main)
    target_precompile_headers(${target} REUSE_FROM platform_core)
    gtest_discover_tests(${target} DISCOVERY_MODE PRE_TEST WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
                         PROPERTIES ENVIRONMENT "VASHTEL_ROOT=${PROJECT_SOURCE_DIR}")
endfunction()
