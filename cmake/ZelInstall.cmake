# Installation: the public headers, the three shared libraries (versioned
# SONAME, found next to each other through an RPATH of $ORIGIN), a
# pkg-config file and a CMake package with imported targets.
include(GNUInstallDirs)
include(CMakePackageConfigHelpers)

set(ZEL_SOVERSION ${PROJECT_VERSION_MAJOR})
foreach(lib ZelWebService PfmCore zel_soap_env)
  set_target_properties(${lib} PROPERTIES
    VERSION ${PROJECT_VERSION}
    SOVERSION ${ZEL_SOVERSION}
    INSTALL_RPATH "$ORIGIN")
endforeach()

install(TARGETS ZelWebService PfmCore zel_soap_env
  LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR})
install(FILES ${PROJECT_SOURCE_DIR}/code/zel/zel_wsa.h ${PROJECT_SOURCE_DIR}/code/pfm/pfm.h
  DESTINATION ${CMAKE_INSTALL_INCLUDEDIR})

set(ZEL_PACKAGE_DIR ${CMAKE_INSTALL_LIBDIR}/cmake/ZelWebService)
configure_file(${CMAKE_CURRENT_LIST_DIR}/zelwebservice.pc.in
  ${PROJECT_BINARY_DIR}/zelwebservice.pc @ONLY)
configure_package_config_file(${CMAKE_CURRENT_LIST_DIR}/ZelWebServiceConfig.cmake.in
  ${PROJECT_BINARY_DIR}/ZelWebServiceConfig.cmake
  INSTALL_DESTINATION ${ZEL_PACKAGE_DIR}
  PATH_VARS CMAKE_INSTALL_LIBDIR CMAKE_INSTALL_INCLUDEDIR)
write_basic_package_version_file(${PROJECT_BINARY_DIR}/ZelWebServiceConfigVersion.cmake
  VERSION ${PROJECT_VERSION} COMPATIBILITY SameMajorVersion)
install(FILES ${PROJECT_BINARY_DIR}/zelwebservice.pc
  DESTINATION ${CMAKE_INSTALL_LIBDIR}/pkgconfig)
install(FILES ${PROJECT_BINARY_DIR}/ZelWebServiceConfig.cmake
  ${PROJECT_BINARY_DIR}/ZelWebServiceConfigVersion.cmake
  DESTINATION ${ZEL_PACKAGE_DIR})
