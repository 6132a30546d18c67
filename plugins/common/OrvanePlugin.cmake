# orvane_plugin(<target> MANUFACTURER <folder> FILE <name> EXPORTS <symbol>... SOURCES <file>...
#               [SUBFOLDER <folder>] [OUTPUT_DIR <dir>])
#
# Builds one selection plug-in as a MODULE library at
#   <build>/bin/Selection/<folder>/<name>.so
# (the program folder's "Selection" folder, as the program looks for it), or
# in OUTPUT_DIR for the test fixtures, which the program must never find. The
# plug-in shows only its exports, carries the numeric core and the plug-in
# core compiled in, and links the C++ run time statically so that it needs no
# shared library but the C library.
function(orvane_plugin target)
  cmake_parse_arguments(P "" "MANUFACTURER;FILE;SUBFOLDER;OUTPUT_DIR" "EXPORTS;SOURCES" ${ARGN})
  add_library(${target} MODULE ${P_SOURCES}
    ${PROJECT_SOURCE_DIR}/platform/numeric/Numeric.cpp
    ${PROJECT_SOURCE_DIR}/plugins/common/PluginCore.cpp)
  target_include_directories(${target} PRIVATE ${PROJECT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
  set(script ${CMAKE_CURRENT_BINARY_DIR}/${target}.exports)
  string(REPLACE ";" "; " names "${P_EXPORTS}")
  file(WRITE ${script} "{\n  global: ${names};\n  local: *;\n};\n")
  set(folder ${PROJECT_BINARY_DIR}/bin/Selection/${P_MANUFACTURER})
  if(P_SUBFOLDER)
    set(folder ${folder}/${P_SUBFOLDER})
  endif()
  if(P_OUTPUT_DIR)
    set(folder ${P_OUTPUT_DIR})
  else()
    set_property(GLOBAL APPEND PROPERTY ORVANE_PLUGINS ${target})
  endif()
  set_target_properties(${target} PROPERTIES
    PREFIX "" SUFFIX ".so" OUTPUT_NAME "${P_FILE}"
    LIBRARY_OUTPUT_DIRECTORY ${folder}
    CXX_VISIBILITY_PRESET hidden VISIBILITY_INLINES_HIDDEN ON
    LINK_DEPENDS ${script})
  # The plug-ins run inside the program, instrumented or not: they are built
  # without the sanitizers so that they need no sanitizer run time.
  # No exceptions and no run-time type information: nothing may leave a
  # plug-in as an exception, and without them the C++ run time brings no
  # exception pool that would outlive each unload.
  target_compile_options(${target} PRIVATE -fno-sanitize=all -fno-exceptions -fno-rtti)
  target_link_options(${target} PRIVATE -fno-sanitize=all -static-libstdc++ -static-libgcc
    -Wl,--version-script=${script} -Wl,--no-undefined -Wl,-z,defs)
endfunction()
