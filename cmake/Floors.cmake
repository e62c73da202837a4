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
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    add_library(${name} STATIC ${sources})
    set_target_properties(${name} PROPERTIES LINKER_LANGUAGE CXX)
    target_include_directories(${name} PUBLIC ${exported})
    target_link_libraries(${name} PUBLIC ${ARGN})
    target_precompile_headers(${name} PRIVATE <QtCore/QtCore> <QCoro/QCoroTask>)
endfunction()
