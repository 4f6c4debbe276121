# recolino_subsystem(NAME DIR [DEPS ...]): a static library of every .cpp in DIR (not recursing
# into sub-folders), linked only against the listed subsystems. A subsystem that includes a
# header of a library it does not list fails to build, which keeps the layering honest.
function(recolino_subsystem name dir)
  file(GLOB sources CONFIGURE_DEPENDS ${dir}/*.cpp)
  if(sources)
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${name} PUBLIC ${ARGN} PRIVATE recolino_flags)
  else()
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${name} INTERFACE ${ARGN})
  endif()
endfunction()
