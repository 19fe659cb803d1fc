# Named file lists instead of folder searches: every source file a bundle or QML module ships is
# named in a CMake list or in a list file, so the build never depends on what else lies in a
# folder, and a named file that is missing stops the configure with its name.

# vx_read_file_list(<out-var> <list-file> <what>)
# The paths <list-file> names, one a line, blank lines and "#" comments left out, relative to the
# list's folder. A change to the list re-runs the configure; a missing list stops it, saying it is
# <what> that needs the list.
function(vx_read_file_list out_var list_file what)
    if(NOT EXISTS "${list_file}")
        message(FATAL_ERROR "${what} needs the file list ${list_file}, which does not exist")
    endif()
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${list_file}")
    file(STRINGS "${list_file}" lines)
    set(paths)
    foreach(line IN LISTS lines)
        string(STRIP "${line}" line)
        if(line STREQUAL "" OR line MATCHES "^#")
            continue()
        endif()
        list(APPEND paths "${line}")
    endforeach()
    set(${out_var} "${paths}" PARENT_SCOPE)
endfunction()

# vx_require_files(<what> <files...>)
# Stops the configure, naming each one, when any of the listed source files <what> ships is missing.
function(vx_require_files what)
    set(missing)
    foreach(file IN LISTS ARGN)
        if(NOT EXISTS "${file}")
            list(APPEND missing "${file}")
        endif()
    endforeach()
    if(missing)
        list(JOIN missing "\n  " missing_text)
        message(FATAL_ERROR "${what} lists files that do not exist:\n  ${missing_text}")
    endif()
endfunction()

# The languages the host and every package ship, in file-name form ("zh_TW"): each translation
# folder holds "<name>_<language>.ts" for every one of them. A new language joins here, with its
# translation memory (tools/translations/<language>.json) and the .ts files that
# tools/update-translations.sh fills.
# A cache entry, so every folder that builds translations (tests, benchmarks) sees it.
set(VISTREL_LANGUAGES cs de en es fr hr hu it ja ko nl pl pt ro ru sv zh zh_TW CACHE INTERNAL "")

# vx_translation_files(<out-var> <path-prefix>)
# "<path-prefix>_<language>.ts" for every shipped language, in file-name order; stops the configure
# naming each one that is missing.
function(vx_translation_files out_var prefix)
    set(ts_files ${VISTREL_LANGUAGES})
    list(TRANSFORM ts_files PREPEND "${prefix}_")
    list(TRANSFORM ts_files APPEND ".ts")
    list(SORT ts_files)
    vx_require_files("VISTREL_LANGUAGES (cmake/VistrelFileLists.cmake)" ${ts_files})
    set(${out_var} "${ts_files}" PARENT_SCOPE)
endfunction()
