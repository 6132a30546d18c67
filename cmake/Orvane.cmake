# Build helpers shared by every layer.
#
# orvane_library(<name> DIRS <dir>... [DEPS <target>...] [QT])
#   A static library of every .cpp below the given folders. Sources are globbed
#   so that a new class file joins its layer without touching the build files.
function(orvane_library name)
  cmake_parse_arguments(A "QT" "" "DIRS;DEPS;EXCLUDE" ${ARGN})
  set(srcs "")
  foreach(d IN LISTS A_DIRS)
    file(GLOB_RECURSE found CONFIGURE_DEPENDS
         ${CMAKE_CURRENT_SOURCE_DIR}/${d}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/${d}/*.h)
    list(APPEND srcs ${found})
  endforeach()
  foreach(x IN LISTS A_EXCLUDE)
    list(FILTER srcs EXCLUDE REGEX "${x}")
  endforeach()
  if(NOT srcs)
    # An empty layer still gives a target so that higher layers can name it.
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${PROJECT_SOURCE_DIR})
    target_link_libraries(${name} INTERFACE ${A_DEPS})
    return()
  endif()
  add_library(${name} STATIC ${srcs})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC ${A_DEPS})
  if(NOT A_QT)
    set_target_properties(${name} PROPERTIES AUTOMOC OFF)
  endif()
endfunction()
