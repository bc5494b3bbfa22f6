# Source places in log lines (__FILE__) name the path inside the source tree,
# not the path on the build machine. The absolute source path is cut from
# every compile; zel_relative_source_paths() also cuts the relative path to
# the source tree that ccache (with base_dir) makes of it, which starts at the
# directory the compiler runs in.
add_compile_options(-fmacro-prefix-map=${PROJECT_SOURCE_DIR}/=)

function(zel_relative_source_paths dir)
  if(CMAKE_GENERATOR MATCHES "Ninja")
    set(cwd ${PROJECT_BINARY_DIR})
  else()
    get_property(cwd DIRECTORY ${dir} PROPERTY BINARY_DIR)
  endif()
  file(RELATIVE_PATH up ${cwd} ${PROJECT_SOURCE_DIR})
  if(NOT up STREQUAL "" AND NOT up MATCHES "/$")
    string(APPEND up "/")
  endif()
  if(NOT up STREQUAL "")
    get_property(targets DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
    foreach(target IN LISTS targets)
      get_target_property(type ${target} TYPE)
      if(type MATCHES "^(EXECUTABLE|STATIC_LIBRARY|SHARED_LIBRARY|MODULE_LIBRARY|OBJECT_LIBRARY)$")
        target_compile_options(${target} PRIVATE -fmacro-prefix-map=${up}=)
      endif()
    endforeach()
  endif()
  get_property(subdirs DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
  foreach(sub IN LISTS subdirs)
    zel_relative_source_paths(${sub})
  endforeach()
endfunction()
