# The flags of everything built in this tree.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_POSITION_INDEPENDENT_CODE ON)

add_compile_options(
    -Wall -Wextra -Wpedantic -Wshadow -Wconversion -Wdouble-promotion -Wold-style-cast
    -Wimplicit-fallthrough -Wno-sign-conversion -Wno-missing-designated-field-initializers
    $<$<BOOL:${PROJECT_IS_TOP_LEVEL}>:-Werror>)
# Clang reports the deprecated calls inside libstdc++ 12's own std::stable_sort.
add_compile_options(-Wno-deprecated-declarations)
add_compile_definitions($<$<CONFIG:Debug>:_GLIBCXX_ASSERTIONS>)

# Phones use pages of up to 16 KB.
add_link_options(-fuse-ld=lld LINKER:-z,max-page-size=16384)

if(ZEL_SANITIZE)
    set(sanitizers -fsanitize=address,undefined,float-cast-overflow -fno-sanitize-recover=all)
    add_compile_options(${sanitizers} -fno-omit-frame-pointer)
    add_link_options(${sanitizers})
endif()

if(ZEL_BUILD_FUZZERS)
    add_compile_options(-fsanitize=fuzzer-no-link)
endif()
