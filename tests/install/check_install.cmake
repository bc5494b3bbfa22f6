# Installs the build into a fresh prefix, then builds hosts against the
# installed files alone and runs them: the smallest host of README.md, built
# with the README's own commands and run against the fake service with each
# mode's smallest settings (run_with_fake.sh); the C host through pkg-config
# with LD_LIBRARY_PATH; both through the CMake package.
# Arguments: BUILD_DIR, SOURCE_DIR, README, C_COMPILER, CXX_COMPILER.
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

set(ENV{LD_LIBRARY_PATH} "")
unset(ENV{PKG_CONFIG_PATH})
unset(ENV{PKG_CONFIG_LIBDIR})

# README.md: the block of code after a marker comment
file(READ ${README} readme)
function(readme_block marker var)
  string(FIND "${readme}" "<!-- ${marker}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "README.md has no block marked '${marker}'")
  endif()
  string(SUBSTRING "${readme}" ${at} -1 rest)
  if(NOT rest MATCHES "^<!--[^\n]*-->\n```[a-z]*\n(.*)")
    message(FATAL_ERROR "README.md: no code after the marker '${marker}'")
  endif()
  set(rest "${CMAKE_MATCH_1}")
  string(FIND "${rest}" "\n```" end)
  string(SUBSTRING "${rest}" 0 ${end} block)
  set(${var} "${block}\n" PARENT_SCOPE)
endfunction()

# the smallest host, built with the README's commands (the prefix in place of
# /opt/kulva/zel) and run from outside the loader's path
readme_block("host.cpp:" host_source)
readme_block("the build:" build_commands)
set(readme_host ${prefix}/readme-host)
file(MAKE_DIRECTORY ${readme_host})
file(WRITE ${readme_host}/host.cpp "${host_source}")
string(REPLACE "/opt/kulva/zel" "${prefix}" build_commands "${build_commands}")
run(sh -e -c "cd '${readme_host}'\n${build_commands}")
run(bash ${SOURCE_DIR}/run_with_fake.sh ${readme_host}/host)
message(STATUS "README host:\n${run_output}")
run(ldd ${readme_host}/host)
if(run_output MATCHES "${BUILD_DIR}/(code|services)")
  message(FATAL_ERROR "the README host loads libraries of the build tree\n${run_output}")
endif()

# the C host (offline): without an rpath it needs LD_LIBRARY_PATH
set(ENV{KDR_SERVICE_HOST} NO_HOST)
set(ENV{PKG_CONFIG_PATH} ${libdir}/pkgconfig)
run(pkg-config --cflags --libs zelwebservice)
string(STRIP "${run_output}" flags)
separate_arguments(flags UNIX_COMMAND "${flags}")
run(${C_COMPILER} ${SOURCE_DIR}/host.c ${flags} -o ${prefix}/host_pc)
execute_process(COMMAND ${prefix}/host_pc RESULT_VARIABLE rc ERROR_VARIABLE err OUTPUT_QUIET)
if(rc EQUAL 0 OR NOT err MATCHES "libZelWebService\\.so\\.1: cannot open shared object file")
  message(FATAL_ERROR "the C host without rpath ran from outside the loader's path (${rc}): ${err}")
endif()
run(pkg-config --variable=libdir zelwebservice)
string(STRIP "${run_output}" pc_libdir)
run(${CMAKE_COMMAND} -E env LD_LIBRARY_PATH=${pc_libdir} ${prefix}/host_pc)
message(STATUS "pkg-config C host with LD_LIBRARY_PATH: ${run_output}")

# CMake package: the C host and the README host
run(${CMAKE_COMMAND} -S ${SOURCE_DIR}/consumer -B ${prefix}/consumer-build
    -DCMAKE_PREFIX_PATH=${prefix} -DCMAKE_C_COMPILER=${C_COMPILER}
    -DCMAKE_CXX_COMPILER=${CXX_COMPILER} -DREADME_HOST=${readme_host}/host.cpp)
run(${CMAKE_COMMAND} --build ${prefix}/consumer-build)
run(${prefix}/consumer-build/zel_host_check)
message(STATUS "CMake package host: ${run_output}")
unset(ENV{KDR_SERVICE_HOST})
run(bash ${SOURCE_DIR}/run_with_fake.sh ${prefix}/consumer-build/readme_host)
foreach(exe zel_host_check readme_host)
  run(ldd ${prefix}/consumer-build/${exe})
  if(run_output MATCHES "${BUILD_DIR}/(code|services)")
    message(FATAL_ERROR "${exe} loads libraries of the build tree\n${run_output}")
  endif()
endforeach()
