# Sets `variable` to every source file under `folder`, which is relative to the calling CMakeLists.txt.
function(quillane_sources variable folder)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${folder}/*.cpp)
    set(${variable} ${sources} PARENT_SCOPE)
endfunction()

# Makes the folder `name` the library `quillane_<name>`. The other arguments go to target_link_libraries.
function(quillane_library name)
    quillane_sources(sources ${name})
    add_library(quillane_${name} STATIC ${sources})
    target_include_directories(quillane_${name} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
    target_link_libraries(quillane_${name} ${ARGN})
endfunction()
