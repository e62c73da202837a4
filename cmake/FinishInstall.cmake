# Runs last at install time, when the prefix and the installed files are known.
get_filename_component(prefix "${CMAKE_INSTALL_PREFIX}/" ABSOLUTE)

# The desktop entry names the program in full, because a folder under the user's home is often not on the
# session's PATH. That of a release, which can lie anywhere, does not.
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

# The updater replaces a folder only if it holds nothing but the files that this description lists.
set(description "${prefix}/share/quillory/release.json")
message(STATUS "Installing: $ENV{DESTDIR}${description}")
list(APPEND CMAKE_INSTALL_MANIFEST_FILES "${description}")
set(files)
foreach(file IN LISTS CMAKE_INSTALL_MANIFEST_FILES)
    file(RELATIVE_PATH file "${prefix}" "${file}")
    list(APPEND files "\"${file}\"")
endforeach()
list(JOIN files ",\n    " files)
file(WRITE "$ENV{DESTDIR}${description}"
    "{\n  \"version\": \"${version}\",\n  \"build\": ${build},\n  \"files\": [\n    ${files}\n  ]\n}\n")
