# Makes a folder includable as "<its name>/...", without exposing its siblings: the include path is a folder of the
# build tree that holds nothing but a link to it.
function(brumvale_expose target folder)
    get_filename_component(name "${folder}" NAME)
    set(root "${PROJECT_BINARY_DIR}/include/${name}")
    file(MAKE_DIRECTORY "${root}")
    file(CREATE_LINK "${folder}" "${root}/${name}" SYMBOLIC)
    target_include_directories(${target} PUBLIC "${root}")
endfunction()

# brumvale_layer(<folder of src> [BELOW <layer>] [USES <libraries>...] [EXCEPT <files>...])
function(brumvale_layer name)
    cmake_parse_arguments(LAYER "" "BELOW" "USES;EXCEPT" ${ARGN})
    set(folder "${PROJECT_SOURCE_DIR}/src/${name}")
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${folder}/*.cpp")
    foreach(file IN LISTS LAYER_EXCEPT)
        list(REMOVE_ITEM sources "${folder}/${file}")
    endforeach()

    add_library(${name} STATIC ${sources})
    brumvale_expose(${name} "${folder}")
    target_link_libraries(${name} PUBLIC ${LAYER_BELOW} fmt::fmt Threads::Threads PRIVATE ${LAYER_USES})
    target_precompile_headers(${name} PRIVATE ${BRUMVALE_PRECOMPILED})
endfunction()

# A program on top of all the layers.
function(brumvale_program name)
    add_executable(${name} ${ARGN})
    target_link_libraries(${name} PRIVATE host)
endfunction()
