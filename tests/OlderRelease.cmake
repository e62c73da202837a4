# bin/quillory-older: the same program with the product values of an earlier release, which updates itself and
# trusts a throwaway key. Its own BundleInfo takes the place of the library's.
function(quillory_older_release key)
    if(NOT EXISTS ${key})
        execute_process(COMMAND openssl genpkey -algorithm ed25519 -out ${key} COMMAND_ERROR_IS_FATAL ANY)
    endif()
    execute_process(COMMAND ${PROJECT_SOURCE_DIR}/scripts/release --public-key ${key}
        OUTPUT_VARIABLE QUILLORY_UPDATE_KEY OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
    set(QUILLORY_VERSION 0.9.0)
    set(QUILLORY_BUILD 0)
    set(QUILLORY_CHANNEL stable)

    set(src ${PROJECT_SOURCE_DIR}/src)
    configure_file(${src}/Platform/Product.h.in older/Product.h)
    add_executable(quillory-older ${src}/App/main.cpp ${src}/Platform/BundleInfo.cpp)
    target_include_directories(quillory-older PRIVATE ${CMAKE_CURRENT_BINARY_DIR}/older)
    target_link_libraries(quillory-older PRIVATE App)
endfunction()

set(key ${CMAKE_CURRENT_BINARY_DIR}/throwaway-update-key.pem)
quillory_older_release(${key})
add_dependencies(desktopTests quillory-older)
set_source_files_properties(desktop/SelfUpdateTest.cpp PROPERTIES COMPILE_DEFINITIONS
    "SOURCE_FOLDER=\"${PROJECT_SOURCE_DIR}\";BUILD_FOLDER=\"${PROJECT_BINARY_DIR}\";UPDATE_KEY=\"${key}\"")
