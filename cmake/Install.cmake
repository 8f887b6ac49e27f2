# What `cmake --install` delivers: the library, its headers, a CMake package and a pkg-config file.

include(CMakePackageConfigHelpers)
include(GNUInstallDirs)

set(package_dir ${CMAKE_INSTALL_LIBDIR}/cmake/TavroCore)

set_target_properties(TavroCore PROPERTIES EXPORT_NAME Core)
install(TARGETS TavroCore EXPORT TavroCoreTargets INCLUDES DESTINATION ${CMAKE_INSTALL_INCLUDEDIR})
install(DIRECTORY include/tavro TYPE INCLUDE)

install(EXPORT TavroCoreTargets NAMESPACE Tavro:: DESTINATION ${package_dir})
write_basic_package_version_file(TavroCoreConfigVersion.cmake COMPATIBILITY SameMajorVersion)
install(FILES cmake/TavroCoreConfig.cmake ${PROJECT_BINARY_DIR}/TavroCoreConfigVersion.cmake DESTINATION ${package_dir})

# Its paths are relative to the file itself, so that they hold under whatever prefix it is installed.
cmake_path(RELATIVE_PATH CMAKE_INSTALL_FULL_INCLUDEDIR BASE_DIRECTORY ${CMAKE_INSTALL_FULL_LIBDIR}
           OUTPUT_VARIABLE includedir_from_libdir)
configure_file(cmake/tavrocore.pc.in tavrocore.pc @ONLY)
install(FILES ${PROJECT_BINARY_DIR}/tavrocore.pc DESTINATION ${CMAKE_INSTALL_LIBDIR}/pkgconfig)
