# Compile options shared by every target of the project.

add_compile_options(-Wall -Wextra -Wpedantic -Wno-unused-parameter)
# Debug information of every build type. Line tables are all that backtraces and sanitizer reports
# need, and they build much faster than full debug information (which a debugger session wants).
# Compile options come after the build type's flags, so the choice wins over their "-g".
set(VISTREL_DEBUG_INFO lines CACHE STRING "Debug information: none, lines (line tables) or full")
set_property(CACHE VISTREL_DEBUG_INFO PROPERTY STRINGS none lines full)
set(_vx_debug_info_flags none -g0 lines -g1 full -g)
list(FIND _vx_debug_info_flags "${VISTREL_DEBUG_INFO}" _vx_debug_info_at)
if(_vx_debug_info_at EQUAL -1 OR VISTREL_DEBUG_INFO MATCHES "^-")
    message(WARNING "VISTREL_DEBUG_INFO is \"${VISTREL_DEBUG_INFO}\"; it takes none, lines or full. Using lines.")
    set(_vx_debug_info_at 2)
endif()
math(EXPR _vx_debug_info_at "${_vx_debug_info_at} + 1")
list(GET _vx_debug_info_flags ${_vx_debug_info_at} _vx_debug_info_flag)
add_compile_options(${_vx_debug_info_flag})
# Warnings carry file and function context in release builds too. Only the Q_ macros name signals,
# slots and emissions: "emit", "signals", "slots" and "foreach" stay free words.
add_compile_definitions(QT_MESSAGELOGCONTEXT QT_NO_KEYWORDS)

# Linking: LLVM's lld (or else gold) links the many test programs several times faster than the
# default linker, sanitizer builds above all. VISTREL_LINKER picks one by name ("default": the
# compiler's own choice).
set(VISTREL_LINKER auto CACHE STRING "Linker: auto (lld, else gold, else the default), lld, gold, mold or default")
if(VISTREL_LINKER STREQUAL "auto")
    include(CheckLinkerFlag)
    foreach(linker lld gold)
        check_linker_flag(CXX -fuse-ld=${linker} VISTREL_LINKER_${linker}_WORKS)
        if(VISTREL_LINKER_${linker}_WORKS)
            add_link_options(-fuse-ld=${linker})
            break()
        endif()
    endforeach()
elseif(NOT VISTREL_LINKER STREQUAL "default")
    add_link_options(-fuse-ld=${VISTREL_LINKER})
endif()

# (tests/CMakeLists.txt leaves the instrumenting options out of the tests' own code.)
set(VISTREL_SANITIZE_INSTRUMENTING -fsanitize=address,undefined -fno-sanitize-recover=undefined)
if(VISTREL_SANITIZE)
    add_compile_options(${VISTREL_SANITIZE_INSTRUMENTING} -fno-omit-frame-pointer)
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

# ThreadSanitizer options of every test: the one shared suppressions file. Harmless in other builds.
set(VISTREL_TSAN_OPTIONS "suppressions=${PROJECT_SOURCE_DIR}/tests/tsan.supp second_deadlock_stack=1")

# The precompiled Qt headers of the libraries, modules, plug-ins, QML modules and the host (and of the
# benchmarks, which share their flags): every batch of theirs begins by parsing much the same Qt
# headers. A target whose flags differ from these (the tests, built without optimisation) could not use
# them: GCC would quietly parse the headers as before.
set(VISTREL_LIBRARY_PCH_HEADERS
    <QtCore/QObject> <QtCore/QString> <QtCore/QStringList> <QtCore/QList> <QtCore/QHash> <QtCore/QMap>
    <QtCore/QSet> <QtCore/QVariant> <QtCore/QVariantMap> <QtCore/QDebug> <QtCore/QLoggingCategory>
    <QtCore/QPointer> <QtCore/QSharedPointer> <QtCore/QUrl> <QtCore/QMutex> <QtCore/QThread>
    <QtCore/QMetaEnum> <QtCore/QMetaObject> <QtCore/QMetaProperty> <QtCore/QMetaType> <QtCore/QFile>
    <QtCore/QFileInfo> <QtCore/QDir> <QtCore/QCoreApplication> <QtCore/QJsonObject> <QtCore/QJsonArray>
    <QtCore/QJsonDocument> <QtCore/QXmlStreamReader> <QtCore/QDateTime> <QtCore/QTimer> <QtCore/QSettings>
    <QtCore/QtPlugin> <QtCore/QRegularExpression> <QtCore/QRect> <QtCore/QSize> <QtCore/QLocale>
    <QtGui/QGuiApplication> <QtGui/QScreen> <QtGui/QColor> <QtGui/QKeyEvent> <QtGui/QImage> <QtGui/QPainter>
    <QtGui/QRegion> <QtQml/QQmlEngine> <QtQml/QJSValue> <QtQml/QQmlListProperty> <QtQml/qqmlprivate.h>
    <QtQuick/QQuickItem> <QtQuick/QQuickWindow>
    <memory> <vector> <functional> <map> <algorithm>)

# _vistrel_make_library_pch(): the target that compiles them.
function(_vistrel_make_library_pch)
    if(NOT VISTREL_PRECOMPILED_HEADERS OR TARGET vistrel_library_pch)
        return()
    endif()
    add_library(vistrel_library_pch STATIC "${PROJECT_SOURCE_DIR}/cmake/LibraryPrecompiledHeaders.cpp")
    set_target_properties(vistrel_library_pch PROPERTIES AUTOMOC OFF AUTORCC OFF UNITY_BUILD OFF)
    # Qt's headers without the QT_<MODULE>_LIB definitions that linking the modules brings: GCC refuses
    # precompiled headers made with a definition that the compiled file lacks (the headers themselves
    # read none of these), and not every library uses every one of these modules.
    foreach(module Core Gui Network Qml QmlModels QmlIntegration OpenGL Quick)
        target_include_directories(vistrel_library_pch SYSTEM PRIVATE
            $<TARGET_PROPERTY:Qt6::${module},INTERFACE_INCLUDE_DIRECTORIES>)
    endforeach()
    target_compile_options(vistrel_library_pch PRIVATE $<TARGET_PROPERTY:Qt6::Core,INTERFACE_COMPILE_OPTIONS>)
    target_compile_definitions(vistrel_library_pch PRIVATE $<$<NOT:$<CONFIG:Debug>>:QT_NO_DEBUG>)
    target_precompile_headers(vistrel_library_pch PRIVATE ${VISTREL_LIBRARY_PCH_HEADERS})
endfunction()

# vistrel_use_library_pch(target): the target's own sources start from the libraries' precompiled
# headers. Sources that rcc and AUTOMOC generate keep without: they use few headers, and loading the
# whole set would cost more than it saves. So do the files kept out of the batches: such a file defines
# something before its first include (a package's plug-in class, QT_STATICPLUGIN), and the precompiled
# headers would come before that as a batch would.
function(vistrel_use_library_pch target)
    _vistrel_make_library_pch()
    if(NOT TARGET vistrel_library_pch)
        return()
    endif()
    target_precompile_headers(${target} REUSE_FROM vistrel_library_pch)
    get_target_property(binary_dir ${target} BINARY_DIR)
    set(skipped "${binary_dir}/${target}_autogen/mocs_compilation.cpp")
    get_target_property(source_dir ${target} SOURCE_DIR)
    get_target_property(sources ${target} SOURCES)
    foreach(source IN LISTS sources)
        get_filename_component(source "${source}" ABSOLUTE BASE_DIR "${source_dir}")
        get_source_file_property(own_file "${source}" TARGET_DIRECTORY ${target} SKIP_UNITY_BUILD_INCLUSION)
        if(source MATCHES "/qrc_[^/]*\\.cpp$" OR own_file)
            list(APPEND skipped "${source}")
        endif()
    endforeach()
    set_source_files_properties(${skipped} TARGET_DIRECTORY ${target} PROPERTIES SKIP_PRECOMPILE_HEADERS ON)
endfunction()

# _vistrel_links_qt(target): whether the target links Qt, itself or through a library of the project (a
# program without Qt, such as a build tool, has neither Qt's headers nor its compile options).
function(_vistrel_links_qt target)
    set(links_qt FALSE)
    get_target_property(libraries ${target} LINK_LIBRARIES)
    foreach(library IN LISTS libraries)
        if(library MATCHES "^Qt6::")
            set(links_qt TRUE)
        elseif(TARGET ${library})
            get_target_property(imported ${library} IMPORTED)
            if(NOT imported)
                set(links_qt TRUE)
            endif()
        endif()
    endforeach()
    set(_vistrel_links_qt_result ${links_qt} PARENT_SCOPE)
endfunction()

# _vistrel_use_library_pch_in(dir): every target made in `dir` and below that compiles source files of the
# project uses the libraries' precompiled headers.
function(_vistrel_use_library_pch_in dir)
    get_property(targets DIRECTORY "${dir}" PROPERTY BUILDSYSTEM_TARGETS)
    foreach(target IN LISTS targets)
        get_target_property(type ${target} TYPE)
        if(NOT type MATCHES "^(STATIC_LIBRARY|SHARED_LIBRARY|MODULE_LIBRARY|EXECUTABLE|OBJECT_LIBRARY)$"
                OR target STREQUAL "vistrel_library_pch")
            continue()
        endif()
        get_target_property(sources ${target} SOURCES)
        list(FILTER sources INCLUDE REGEX "\\.cpp$")
        list(FILTER sources EXCLUDE REGEX "/qrc_[^/]*\\.cpp$")
        _vistrel_links_qt(${target})
        if(sources AND _vistrel_links_qt_result)
            vistrel_use_library_pch(${target})
        endif()
    endforeach()
    get_property(subdirs DIRECTORY "${dir}" PROPERTY SUBDIRECTORIES)
    foreach(subdir IN LISTS subdirs)
        _vistrel_use_library_pch_in("${subdir}")
    endforeach()
endfunction()

# vistrel_use_library_pch_in(dirs...): once the whole project (and Qt's deferred set-up of its QML modules)
# has been read, every target in the folders uses the libraries' precompiled headers.
function(vistrel_use_library_pch_in)
    if(NOT VISTREL_PRECOMPILED_HEADERS)
        return()
    endif()
    _vistrel_make_library_pch()
    foreach(dir IN LISTS ARGN)
        cmake_language(EVAL CODE "cmake_language(DEFER DIRECTORY [[${CMAKE_SOURCE_DIR}]] CALL
            _vistrel_use_library_pch_in [[${CMAKE_SOURCE_DIR}/${dir}]])")
    endforeach()
endfunction()

# vistrel_use_test_pch(target): the target's sources start from the tests' precompiled Qt headers.
function(vistrel_use_test_pch target)
    if(NOT TARGET vistrel_test_pch)
        return()
    endif()
    target_precompile_headers(${target} REUSE_FROM vistrel_test_pch)
    # Resource files that rcc generates use no header, but GCC would still map the whole precompiled set
    # (a quarter of a gigabyte) for each: seconds of processor time per small file. The files that
    # qt_add_resources() gives the target are known only once its folder is read.
    cmake_language(EVAL CODE "cmake_language(DEFER CALL _vistrel_resources_skip_test_pch [[${target}]])")
    # A test that lists no header includes its own .moc, so AUTOMOC's collected file is empty; loading
    # the precompiled headers for it cost more than half a second per test and build.
    get_target_property(sources ${target} SOURCES)
    list(FILTER sources INCLUDE REGEX "\\.(h|hpp)$")
    if(NOT sources)
        set_source_files_properties("${CMAKE_CURRENT_BINARY_DIR}/${target}_autogen/mocs_compilation.cpp"
            TARGET_DIRECTORY ${target} PROPERTIES SKIP_PRECOMPILE_HEADERS ON)
    endif()
endfunction()

# _vistrel_resources_skip_test_pch(target): the target's rcc output compiles without the precompiled headers.
function(_vistrel_resources_skip_test_pch target)
    get_target_property(sources ${target} SOURCES)
    list(FILTER sources INCLUDE REGEX "/qrc_[^/]*\\.cpp$")
    if(sources)
        set_source_files_properties(${sources} TARGET_DIRECTORY ${target} PROPERTIES SKIP_PRECOMPILE_HEADERS ON)
    endif()
endfunction()

# vistrel_test_in_own_home(name): the test runs with a home folder of its own in the build folder
# (test-homes/<name>), its standard folders (configuration, data, cache, state, runtime) inside it:
# whatever a test or a program it starts writes outside its own temporary folders stays away from the
# user's home and from /tmp (without a runtime folder the audio client makes one there at every start).
function(vistrel_test_in_own_home name)
    set(home "${CMAKE_BINARY_DIR}/test-homes/${name}")
    file(MAKE_DIRECTORY "${home}/.runtime")
    file(CHMOD "${home}/.runtime" PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)
    set_property(TEST ${name} APPEND PROPERTY ENVIRONMENT "HOME=${home}" "XDG_CONFIG_HOME=${home}/.config"
        "XDG_DATA_HOME=${home}/.local/share" "XDG_CACHE_HOME=${home}/.cache" "XDG_STATE_HOME=${home}/.local/state"
        "XDG_RUNTIME_DIR=${home}/.runtime")
endfunction()

# vistrel_qtest_program(name): the tests that vistrel_add_qtest() declares after this call in the
# same folder go into one program `name`, compiled in batches (a unity build): each test file's
# includes, template instances and precompiled headers are paid once per batch instead of once
# per file, which halves a folder's build. ctest still runs each test class in a process of its
# own (`name <Class>`). The test files end with VISTREL_TEST_MAIN(Class) (TestProgram.h) instead
# of QTEST_MAIN; everything the tests link and every resource they carry is in the one program,
# so a folder keeps to one package name and to resource paths that mean the same for every test.
# Folders with a single test each may name the same program: the first makes it, the others join it.
function(vistrel_qtest_program name)
    get_property(made GLOBAL PROPERTY VISTREL_QTEST_PROGRAM_${name})
    if(NOT made)
        add_executable(${name})
        target_link_libraries(${name} PRIVATE vistrel_test_program Qt6::Test)
        set_target_properties(${name} PROPERTIES AUTOMOC ON AUTORCC ON UNITY_BUILD ${VISTREL_UNITY_BUILD}
            UNITY_BUILD_BATCH_SIZE 8)
        vistrel_use_test_pch(${name})
        set_property(GLOBAL PROPERTY VISTREL_QTEST_PROGRAM_${name} ON)
    endif()
    set_property(DIRECTORY PROPERTY VISTREL_QTEST_PROGRAM ${name})
endfunction()

# _vistrel_test_class(out sources...): the class that VISTREL_TEST_MAIN or VISTREL_TEST_GUILESS_MAIN
# names in one of the sources.
function(_vistrel_test_class out)
    foreach(source IN LISTS ARGN)
        if(NOT source MATCHES "\\.cpp$")
            continue()
        endif()
        get_filename_component(path "${source}" ABSOLUTE)
        file(STRINGS "${path}" lines REGEX "^VISTREL_TEST_(GUILESS_)?MAIN\\(")
        if(lines MATCHES "^VISTREL_TEST_(GUILESS_)?MAIN\\(([A-Za-z_][A-Za-z0-9_]*)\\)")
            set(${out} ${CMAKE_MATCH_2} PARENT_SCOPE)
            return()
        endif()
    endforeach()
    message(FATAL_ERROR "no VISTREL_TEST_MAIN(Class) in ${ARGN}")
endfunction()

# _vistrel_test_resources(program qrc...): the .qrc files compile apart, without the tests' precompiled
# headers (see vistrel_use_test_pch), into one object library per program (a file that several tests of
# the program list is compiled once); being objects of the program, they register their files at start.
function(_vistrel_test_resources program)
    set(resources ${program}_resources)
    get_property(made TARGET ${program} PROPERTY VISTREL_RESOURCES_MADE)
    if(NOT made)
        add_library(${resources} OBJECT)
        set_target_properties(${resources} PROPERTIES AUTORCC ON AUTOMOC OFF AUTOUIC OFF)
        target_link_libraries(${resources} PRIVATE Qt6::Core)
        target_link_libraries(${program} PRIVATE ${resources})
        set_property(TARGET ${program} PROPERTY VISTREL_RESOURCES_MADE ON)
    endif()
    target_sources(${resources} PRIVATE ${ARGN})
endfunction()

# vistrel_add_qtest(NAME name SOURCES ... LIBS ... [ENV ...] [LABELS ...] [TIMEOUT s] [OWN_PROGRAM]): one QtTest
# program registered with ctest (or, after vistrel_qtest_program(), one class of the folder's program unless
# OWN_PROGRAM), run offscreen in a home folder of its own (vistrel_test_in_own_home).
# Labels: "tsan" also runs the test in the ThreadSanitizer build (.ci/run builds and runs exactly those);
# "packages" marks a test that loads the packages themselves (their plug-ins, QML and the host): the
# sanitizer builds, which run QML interpreted, leave those out; "no-sanitizer" skips a test in the ASan build.
# A folder sets VISTREL_QTEST_LABELS to give every test in it (and in its sub-folders) a label; tests/modules
# does so for "tsan".
function(vistrel_add_qtest)
    cmake_parse_arguments(T "OWN_PROGRAM" "NAME;TIMEOUT" "SOURCES;LIBS;ENV;LABELS" ${ARGN})
    set(resources ${T_SOURCES})
    list(FILTER resources INCLUDE REGEX "\\.qrc$")
    list(FILTER T_SOURCES EXCLUDE REGEX "\\.qrc$")
    get_directory_property(program VISTREL_QTEST_PROGRAM)
    if(program AND NOT T_OWN_PROGRAM)
        _vistrel_test_class(test_class ${T_SOURCES})
        target_sources(${program} PRIVATE ${T_SOURCES})
        set(command ${program} ${test_class})
    else()
        set(program ${T_NAME})
        add_executable(${program} ${T_SOURCES})
        target_link_libraries(${program} PRIVATE vistrel_test_program)
        vistrel_use_test_pch(${program})
        set(command ${program})
    endif()
    target_link_libraries(${program} PRIVATE Qt6::Test ${T_LIBS})
    if(resources)
        _vistrel_test_resources(${program} ${resources})
    endif()
    add_test(NAME ${T_NAME} COMMAND ${command})
    set_property(GLOBAL APPEND PROPERTY VISTREL_TEST_PROGRAMS "${T_NAME} ${program}")
    if(NOT T_TIMEOUT)
        set(T_TIMEOUT 120)
    endif()
    set(environment "QT_QPA_PLATFORM=offscreen" "QT_QUICK_BACKEND=software" "ASAN_OPTIONS=detect_leaks=0")
    if(NOT "${T_ENV}" MATCHES "TSAN_OPTIONS=")
        list(APPEND environment "TSAN_OPTIONS=${VISTREL_TSAN_OPTIONS}")
    endif()
    set_tests_properties(${T_NAME} PROPERTIES TIMEOUT ${T_TIMEOUT} ENVIRONMENT "${environment};${T_ENV}")
    vistrel_test_in_own_home(${T_NAME})
    set(labels ${T_LABELS} ${VISTREL_QTEST_LABELS})
    list(REMOVE_DUPLICATES labels)
    if(labels)
        set_tests_properties(${T_NAME} PROPERTIES LABELS "${labels}")
    endif()
endfunction()
