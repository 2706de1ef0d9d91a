# Routines are compiled in every program that uses the library, so this holds for those too.
if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang" OR CMAKE_CXX_COMPILER_VERSION VERSION_LESS 19)
    message(FATAL_ERROR
        "Zel core needs Clang 19 or later, not ${CMAKE_CXX_COMPILER_ID} "
        "${CMAKE_CXX_COMPILER_VERSION}: GCC 12 frees the temporaries of a co_await expression "
        "twice. Use a preset (cmake --preset debug) or pass -DCMAKE_CXX_COMPILER=clang++-19.")
endif()
