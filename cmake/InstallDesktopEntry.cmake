# Runs at install time, when the prefix is known. The entry names the program in full, because a folder
# under the user's home is often not on the session's PATH. A release, which can lie anywhere, does not.
get_filename_component(prefix "${CMAKE_INSTALL_PREFIX}/" ABSOLUTE)
if("$ENV{QUILLORY_RELOCATABLE}")
    set(command quillory)
else()
    # Escaped twice: as a quoted argument, then as a value of the file.
    string(REGEX REPLACE [[(["`$\])]] [[\\\1]] command "${prefix}/bin/quillory")
    string(REPLACE [[\]] [[\\]] command "${command}")
    string(REPLACE % %% command "\"${command}\"")
endif()

set(entry "${prefix}/share/applications/app.quillory.Quillory.desktop")
message(STATUS "Installing: $ENV{DESTDIR}${entry}")
configure_file("${CMAKE_CURRENT_LIST_DIR}/../packaging/app.quillory.Quillory.desktop.in" "$ENV{DESTDIR}${entry}"
    @ONLY NO_SOURCE_PERMISSIONS)
list(APPEND CMAKE_INSTALL_MANIFEST_FILES "${entry}")
