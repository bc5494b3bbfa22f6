# Installs the build into a fresh prefix, then builds the C host against the
# installed files alone, once through pkg-config and once through the CMake
# package, and runs both. Arguments: BUILD_DIR, SOURCE_DIR, C_COMPILER.
set(prefix ${BUILD_DIR}/install-check)
file(REMOVE_RECURSE ${prefix})

function(run)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "failed (${rc}): ${ARGN}\n${out}\n${err}")
  endif()
  set(run_output "${out}" PARENT_SCOPE)
endfunction()

run(${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${prefix})

include(GNUInstallDirs)
set(libdir ${prefix}/${CMAKE_INSTALL_LIBDIR})
foreach(f include/zel_wsa.h include/pfm.h ${CMAKE_INSTALL_LIBDIR}/pkgconfig/zelwebservice.pc
          ${CMAKE_INSTALL_LIBDIR}/cmake/ZelWebService/ZelWebServiceConfig.cmake)
  if(NOT EXISTS ${prefix}/${f})
    message(FATAL_ERROR "not installed: ${f}")
  endif()
endforeach()

# versioned names, and each library finds the others beside it
foreach(lib ZelWebService PfmCore ZelSoapEnv)
  if(NOT EXISTS ${libdir}/lib${lib}.so OR NOT EXISTS ${libdir}/lib${lib}.so.1)
    message(FATAL_ERROR "lib${lib}.so and lib${lib}.so.1 are not both installed")
  endif()
  run(readelf -d ${libdir}/lib${lib}.so.1)
  if(NOT run_output MATCHES "Library soname: \\[lib${lib}\\.so\\.1\\]")
    message(FATAL_ERROR "lib${lib}: no versioned SONAME\n${run_output}")
  endif()
  if(NOT run_output MATCHES "(RUNPATH|RPATH)[^\n]*\\[\\$ORIGIN\\]")
    message(FATAL_ERROR "lib${lib}: the install RPATH is not $ORIGIN\n${run_output}")
  endif()
endforeach()

set(ENV{KDR_SERVICE_HOST} NO_HOST)
set(ENV{LD_LIBRARY_PATH} "")

# pkg-config
set(ENV{PKG_CONFIG_PATH} ${libdir}/pkgconfig)
set(ENV{PKG_CONFIG_LIBDIR} ${libdir}/pkgconfig)
run(pkg-config --cflags --libs zelwebservice)
string(STRIP "${run_output}" flags)
separate_arguments(flags UNIX_COMMAND "${flags}")
run(${C_COMPILER} ${SOURCE_DIR}/host.c ${flags} -Wl,-rpath,${libdir} -o ${prefix}/host_pc)
run(${prefix}/host_pc)
message(STATUS "pkg-config host: ${run_output}")

# CMake package
run(${CMAKE_COMMAND} -S ${SOURCE_DIR}/consumer -B ${prefix}/consumer-build
    -DCMAKE_PREFIX_PATH=${prefix} -DCMAKE_C_COMPILER=${C_COMPILER})
run(${CMAKE_COMMAND} --build ${prefix}/consumer-build)
run(${prefix}/consumer-build/zel_host_check)
message(STATUS "CMake package host: ${run_output}")
run(ldd ${prefix}/consumer-build/zel_host_check)
if(run_output MATCHES "${BUILD_DIR}/(code|services)")
  message(FATAL_ERROR "the host loads libraries of the build tree\n${run_output}")
endif()
