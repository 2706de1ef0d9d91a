# Helpers that the folders' CMakeLists.txt files share.

find_package(PkgConfig REQUIRED)

# Adds every source file in and below the calling folder to a target.
function(zel_add_folder target)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS *.cpp)
    target_sources(${target} PRIVATE ${sources})
endfunction()

# Links a target privately to libraries named by their pkg-config modules.
function(zel_link_packages target)
    foreach(module IN LISTS ARGN)
        pkg_check_modules(zel_${module} REQUIRED QUIET IMPORTED_TARGET GLOBAL ${module})
        target_link_libraries(${target} PRIVATE PkgConfig::zel_${module})
    endforeach()
endfunction()

# Builds the tests in and below the calling folder as zel_<name>_tests. Their CTest label is the
# name, or what follows LABEL. Further arguments are libraries to link.
function(zel_add_test_suite name)
    cmake_parse_arguments(suite "" LABEL "" ${ARGN})
    if(NOT suite_LABEL)
        set(suite_LABEL ${name})
    endif()
    set(target zel_${name}_tests)
    add_executable(${target})
    zel_add_folder(${target})
    set_target_properties(${target} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/tests)
    target_link_libraries(${target}
        PRIVATE zel_test_support GTest::gmock GTest::gtest_main ${suite_UNPARSED_ARGUMENTS})
    gtest_discover_tests(${target}
        DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES PROPERTIES LABELS ${suite_LABEL})
endfunction()
