# find_package(zel) gives zel::core, zel::desktop, zel::pack and zel_add_module.

include(CMakeFindDependencyMacro)
find_dependency(glm)

include(${CMAKE_CURRENT_LIST_DIR}/compiler.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/modules.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/zel-targets.cmake)

# The start screen, for Host::builtInDataPath.
cmake_path(SET zel_LAUNCHER_DIR NORMALIZE ${CMAKE_CURRENT_LIST_DIR}/../launcher)
