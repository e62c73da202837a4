# cmake -Dmodule=<file> -Dinputs=<the linker's dependency file> -Dlisting=<file> -Dnm=<nm> -Dreadelf=<readelf>
#     -P ModuleImports.cmake
#
# Writes the listing, NAME.imports beside the module NAME.so: a line "SYMBOL LIBRARY" for each symbol that
# it takes from a shared library, which is named as the loader names it. Where a library that the module
# needs lacks one, the loader names only the symbol and the module that wants it; this tells the library.

file(READ ${inputs} linked)
# After the module itself, the inputs in the order in which the linker took them, which is the order in which
# it looked for symbols.
string(FIND "${linked}" ":" start)
math(EXPR start "${start} + 1")
string(SUBSTRING "${linked}" ${start} -1 linked)
string(REGEX MATCHALL "[^ \t\r\n\\\\]+\\.so(\\.[0-9]+)*" libraries "${linked}")
list(REMOVE_DUPLICATES libraries)

execute_process(COMMAND ${nm} -D --undefined-only ${module} OUTPUT_VARIABLE wanted COMMAND_ERROR_IS_FATAL ANY)
string(REGEX MATCHALL "[Uvw] [^ \t\r\n@]+" wanted "${wanted}")
list(TRANSFORM wanted REPLACE "^. " "")

set(imports "")
foreach(library IN LISTS libraries)
    # Some inputs are linker scripts, which name the libraries that they stand for.
    execute_process(COMMAND ${readelf} -d ${library} OUTPUT_VARIABLE dynamic ERROR_QUIET RESULT_VARIABLE failed)
    if(failed OR NOT dynamic MATCHES "Library soname: \\[([^]]+)\\]")
        continue()
    endif()
    set(soname ${CMAKE_MATCH_1})
    execute_process(COMMAND ${nm} -D --defined-only ${library} OUTPUT_VARIABLE defined COMMAND_ERROR_IS_FATAL ANY)
    string(REGEX REPLACE "@[^\n]*" "" defined "\n${defined}")
    set(remaining "")
    foreach(symbol IN LISTS wanted)
        string(FIND "${defined}" " ${symbol}\n" found)
        if(found EQUAL -1)
            list(APPEND remaining ${symbol})
        else()
            string(APPEND imports "${symbol} ${soname}\n")
        endif()
    endforeach()
    set(wanted ${remaining})
endforeach()

file(WRITE ${listing} "${imports}")
