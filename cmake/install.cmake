# What `cmake --install` puts in place for find_package(zel).

include(CMakePackageConfigHelpers)
include(GNUInstallDirs)

set(targets core pack)
if(ZEL_BUILD_DESKTOP)
    list(APPEND targets desktop)
endif()

file(RELATIVE_PATH libraries ${CMAKE_INSTALL_FULL_BINDIR} ${CMAKE_INSTALL_FULL_LIBDIR})
foreach(name IN LISTS targets)
    set_target_properties(zel_${name} PROPERTIES
        EXPORT_NAME ${name} INSTALL_RPATH "$ORIGIN;$ORIGIN/${libraries}")
    install(TARGETS zel_${name} EXPORT zel INCLUDES DESTINATION ${CMAKE_INSTALL_INCLUDEDIR})
endforeach()

set(shared ${CMAKE_INSTALL_DATADIR}/zel)
write_basic_package_version_file(zel-config-version.cmake COMPATIBILITY SameMinorVersion)

install(DIRECTORY src/zel TYPE INCLUDE FILES_MATCHING PATTERN *.h)
install(DIRECTORY assets/launcher DESTINATION ${shared})
install(EXPORT zel FILE zel-targets.cmake NAMESPACE zel:: DESTINATION ${shared}/cmake)
install(
    FILES cmake/compiler.cmake cmake/modules.cmake cmake/zel-config.cmake
          ${PROJECT_BINARY_DIR}/zel-config-version.cmake
    DESTINATION ${shared}/cmake)
