# Every .cpp file below `directory`.
function(norvu_sources variable directory)
  file(GLOB_RECURSE found CONFIGURE_DEPENDS ${directory}/*.cpp)
  set(${variable} ${found} PARENT_SCOPE)
endfunction()

# norvu_layer(<name> <library>...)
# Makes the library norvu_<name> of the current folder. It links with the given libraries only,
# so a call against the layer order fails to link.
function(norvu_layer name)
  norvu_sources(sources ${CMAKE_CURRENT_SOURCE_DIR})
  if(NOT sources)
    add_library(norvu_${name} INTERFACE)
    target_link_libraries(norvu_${name} INTERFACE ${ARGN})
    return()
  endif()
  add_library(norvu_${name} STATIC ${sources})
  target_include_directories(norvu_${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(norvu_${name} PUBLIC ${ARGN})
endfunction()
