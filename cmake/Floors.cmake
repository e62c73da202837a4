function(quillory_sources variable folder)
    file(GLOB_RECURSE files CONFIGURE_DEPENDS ${folder}/*.cpp ${folder}/*.h)
    set(${variable} ${files} PARENT_SCOPE)

    # moc looks for new files only after a CMake file has changed, so this one changes with the list.
    get_filename_component(name ${folder} NAME)
    file(CONFIGURE OUTPUT ${name}.sources.cmake CONTENT "# ${files}\n")
    include(${CMAKE_CURRENT_BINARY_DIR}/${name}.sources.cmake)
endfunction()

# quillory_floor(<Name> <libraries>...) makes src/<Name> a static library.
#
# src/ itself is on no include path. Each floor exports a folder that holds only a link to itself, so
# "Floor/File.h" resolves for the floors above it and an upward include does not compile.
function(quillory_floor name)
    set(folder ${PROJECT_SOURCE_DIR}/src/${name})
    set(exported ${PROJECT_BINARY_DIR}/floors/${name})
    file(MAKE_DIRECTORY ${exported})
    file(CREATE_LINK ${folder} ${exported}/${name} SYMBOLIC)

    quillory_sources(sources ${folder})
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$|/Modules/")
    add_library(${name} STATIC ${sources})
    set_target_properties(${name} PROPERTIES LINKER_LANGUAGE CXX)
    target_include_directories(${name} PUBLIC ${exported})
    target_link_libraries(${name} PUBLIC ${ARGN})
    target_precompile_headers(${name} PRIVATE <QtCore/QtCore> <QCoro/QCoroTask>)
endfunction()

# quillory_module(<name> <Folder> <libraries>...) makes src/Linux/Modules/<Folder> a module that the program
# opens only when it needs it, so that the libraries behind it stay out of the runs that don't. It uses
# the floors' headers alone, and the program finds it in lib/quillory.
function(quillory_module name folder)
    quillory_sources(sources ${PROJECT_SOURCE_DIR}/src/Linux/Modules/${folder})
    add_library(${name} MODULE ${sources})
    set_target_properties(${name} PROPERTIES PREFIX "" LIBRARY_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/lib/quillory)
    file(GLOB floors ${PROJECT_BINARY_DIR}/floors/*)
    target_include_directories(${name} PRIVATE ${floors})
    target_link_libraries(${name} PRIVATE Qt6::Core ${ARGN})
    # A sanitized module leaves the sanitizer's own functions to the program.
    if(NOT CMAKE_CXX_FLAGS MATCHES "sanitize")
        target_link_options(${name} PRIVATE -Wl,--no-undefined)
    endif()
    target_link_options(${name} PRIVATE -Wl,--as-needed)
    quillory_module_imports(${name})
    add_dependencies(Linux ${name} ${name}-imports)
endfunction()

# quillory_module_imports(<target>) has the target <target>-imports write NAME.imports beside the module:
# which library each symbol that it takes is found in (cmake/ModuleImports.cmake). It is written again
# whenever the module is linked anew, or the list is missing.
function(quillory_module_imports name)
    set(inputs ${CMAKE_CURRENT_BINARY_DIR}/${name}.inputs)
    target_link_options(${name} PRIVATE -Wl,--dependency-file=${inputs})
    get_target_property(folder ${name} LIBRARY_OUTPUT_DIRECTORY)
    set(listing ${folder}/${name}.imports)
    add_custom_command(OUTPUT ${listing}
        COMMAND ${CMAKE_COMMAND} -Dmodule=$<TARGET_FILE:${name}> -Dinputs=${inputs} -Dlisting=${listing}
            -Dnm=${CMAKE_NM} -Dreadelf=${CMAKE_READELF} -P ${PROJECT_SOURCE_DIR}/cmake/ModuleImports.cmake
        DEPENDS ${name} ${PROJECT_SOURCE_DIR}/cmake/ModuleImports.cmake
        # Where Ninja links, which the inputs that the linker lists are relative to.
        WORKING_DIRECTORY ${CMAKE_BINARY_DIR} VERBATIM)
    add_custom_target(${name}-imports ALL DEPENDS ${listing})
endfunction()
