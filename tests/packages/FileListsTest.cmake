# The file-list rules of cmake/VistrelFileLists.cmake, run as a script (cmake -P) in a scratch
# folder: a list reads its paths, leaving comments, blank lines and unlisted files out, and every
# named file that is missing (a picture, the list itself, a shipped language's .ts) stops the
# configure with a message naming it.
# -DSCRATCH=<folder> -DFILE_LISTS=<cmake/VistrelFileLists.cmake>

file(REMOVE_RECURSE "${SCRATCH}")
file(MAKE_DIRECTORY "${SCRATCH}/feature/+dark")
file(TOUCH "${SCRATCH}/feature/a.svg" "${SCRATCH}/feature/+dark/a.svg" "${SCRATCH}/feature/unlisted.svg")
file(WRITE "${SCRATCH}/feature/files.txt" "# pictures\n\n  a.svg  \n+dark/a.svg\n# unlisted.svg\n")

include("${FILE_LISTS}")
vx_read_file_list(listed "${SCRATCH}/feature/files.txt" "The test feature")
if(NOT listed STREQUAL "a.svg;+dark/a.svg")
    message(FATAL_ERROR "files.txt read as '${listed}', expected 'a.svg;+dark/a.svg'")
endif()

# expect_stop(<name> <text the message must hold> <script lines>): the lines, run after including
# the rules, must stop cmake and name <text>.
function(expect_stop name text code)
    set(script "${SCRATCH}/${name}.cmake")
    file(WRITE "${script}" "include(\"${FILE_LISTS}\")\n${code}\n")
    execute_process(COMMAND "${CMAKE_COMMAND}" -P "${script}" RESULT_VARIABLE result ERROR_VARIABLE error)
    string(REGEX REPLACE "[ \n]+" " " error "${error}")
    if(result EQUAL 0)
        message(FATAL_ERROR "${name}: went on although ${text} is missing")
    endif()
    string(FIND "${error}" "${text}" at)
    if(at EQUAL -1)
        message(FATAL_ERROR "${name}: the message does not name ${text}: ${error}")
    endif()
endfunction()

file(WRITE "${SCRATCH}/feature/broken.txt" "a.svg\ngone.svg\n")
expect_stop(missing_picture "${SCRATCH}/feature/gone.svg" "
vx_read_file_list(files \"${SCRATCH}/feature/broken.txt\" \"The test feature\")
list(TRANSFORM files PREPEND \"${SCRATCH}/feature/\")
vx_require_files(\"${SCRATCH}/feature/broken.txt\" \${files})")
expect_stop(missing_list "${SCRATCH}/nowhere/files.txt" "
vx_read_file_list(files \"${SCRATCH}/nowhere/files.txt\" \"The test feature\")")
foreach(language IN LISTS VISTREL_LANGUAGES)
    file(TOUCH "${SCRATCH}/Test_${language}.ts")
endforeach()
file(REMOVE "${SCRATCH}/Test_zh_TW.ts")
expect_stop(missing_language "${SCRATCH}/Test_zh_TW.ts" "
vx_translation_files(ts \"${SCRATCH}/Test\")")
