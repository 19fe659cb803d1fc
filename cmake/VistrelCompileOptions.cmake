# Compile options shared by every target of the project.

add_compile_options(-Wall -Wextra -Wpedantic -Wno-unused-parameter)
# Warnings carry file and function context in release builds too.
add_compile_definitions(QT_MESSAGELOGCONTEXT QT_NO_KEYWORDS_FOR_SIGNALS_ONLY)

if(VISTREL_SANITIZE)
    add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
    add_link_options(-fsanitize=address,undefined)
endif()
# Sanitizer builds run the QML through the interpreter: compiling it to C++ there would only
# double the build time, since sanitizers see nothing of it.
set(VISTREL_QML_CACHEGEN_OPTION "")
if(VISTREL_SANITIZE OR VISTREL_TSAN)
    set(VISTREL_QML_CACHEGEN_OPTION NO_CACHEGEN)
endif()

if(VISTREL_TSAN)
    add_compile_options(-fsanitize=thread -fno-omit-frame-pointer)
    add_link_options(-fsanitize=thread)
endif()

# vistrel_add_subdirectories(): adds every direct sub-folder that has a CMakeLists.txt.
function(vistrel_add_subdirectories)
    file(GLOB children LIST_DIRECTORIES true RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR}/*)
    list(SORT children)
    foreach(child ${children})
        if(IS_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR}/${child} AND EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${child}/CMakeLists.txt)
            add_subdirectory(${child})
        endif()
    endforeach()
endfunction()

# vistrel_add_qtest(NAME name SOURCES ... LIBS ... [ENV ...] [LABELS ...] [TIMEOUT s]): one QtTest executable registered with ctest,
# run offscreen with settings and standard paths kept in a private folder.
function(vistrel_add_qtest)
    cmake_parse_arguments(T "" "NAME;TIMEOUT" "SOURCES;LIBS;ENV;LABELS" ${ARGN})
    add_executable(${T_NAME} ${T_SOURCES})
    target_link_libraries(${T_NAME} PRIVATE Qt6::Test ${T_LIBS})
    add_test(NAME ${T_NAME} COMMAND ${T_NAME})
    if(NOT T_TIMEOUT)
        set(T_TIMEOUT 120)
    endif()
    set_tests_properties(${T_NAME} PROPERTIES TIMEOUT ${T_TIMEOUT}
        ENVIRONMENT "QT_QPA_PLATFORM=offscreen;QT_QUICK_BACKEND=software;ASAN_OPTIONS=detect_leaks=0;${T_ENV}")
    if(T_LABELS)
        # "tsan": also run in the ThreadSanitizer build; "no-sanitizer": skipped in the ASan build.
        set_tests_properties(${T_NAME} PROPERTIES LABELS "${T_LABELS}")
    endif()
endfunction()
