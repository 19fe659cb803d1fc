# Build helpers every package frame uses: its QML module, the files it takes from the shared
# source folder, and its generated resource bundles (schemas, profiles, databases, translations,
# images, animations). A package's CMakeLists names only what is its own; the rules live here.
#
# Shared files: packages/shared holds every QML file, image folder and data file that more than
# one package ships. A package lists the ones it ships in "<package dir>/shared-files.txt", one
# path relative to packages/shared per line ("qml/Widgets/VxVolumeWidget.qml", "images/volume",
# "lottie/<file>.json"; "#" starts a comment). A QML file lands in the package's module at the
# same path below "qml/"; the package's own folder qmldirs give it the package's types.
#
# No file is found by looking into a folder: every file a package ships is named in a CMake list or
# in a folder's "files.txt" (one path relative to that folder per line, "#" starts a comment).
# A named file that is missing stops the configure with its name; a file in a folder that no list
# names is not shipped.

include(${CMAKE_CURRENT_LIST_DIR}/VistrelFileLists.cmake)

# Cache entries, so folders outside packages/ (tests) see them too.
get_filename_component(_vx_shared_dir "${CMAKE_CURRENT_LIST_DIR}/../packages/shared" ABSOLUTE)
set(VISTREL_SHARED_PACKAGE_DIR "${_vx_shared_dir}" CACHE INTERNAL "")
set(VISTREL_PACKAGE_TEMPLATE_DIR "${CMAKE_CURRENT_LIST_DIR}" CACHE INTERNAL "")

# vx_package_shared_files(<package-dir> <prefix>)
# Reads <package-dir>/shared-files.txt and sets <prefix>_QML (paths below "qml/"),
# <prefix>_IMAGES (feature names) and <prefix>_FILES (other paths) in the caller's scope.
# A listed path that does not exist stops the configure with its name.
function(vx_package_shared_files package_dir prefix)
    set(qml)
    set(images)
    set(files)
    set(list_file "${package_dir}/shared-files.txt")
    vx_read_file_list(lines "${list_file}" "The package in ${package_dir}")
    foreach(line IN LISTS lines)
        if(NOT EXISTS "${VISTREL_SHARED_PACKAGE_DIR}/${line}")
            message(FATAL_ERROR "${list_file} names ${line}, which is not in ${VISTREL_SHARED_PACKAGE_DIR}")
        endif()
        if(line MATCHES "^qml/(.+)$")
            list(APPEND qml "${CMAKE_MATCH_1}")
        elseif(line MATCHES "^images/([^/]+)$")
            list(APPEND images "${CMAKE_MATCH_1}")
        else()
            list(APPEND files "${line}")
        endif()
    endforeach()
    set(${prefix}_QML "${qml}" PARENT_SCOPE)
    set(${prefix}_IMAGES "${images}" PARENT_SCOPE)
    set(${prefix}_FILES "${files}" PARENT_SCOPE)
endfunction()

# vx_shared_file(<out-var> <package-dir> <path>)
# The absolute source of shared file <path> ("lottie/x.json"); stops the configure when the
# package does not list it.
function(vx_shared_file out_var package_dir path)
    vx_package_shared_files("${package_dir}" listed)
    if(NOT path IN_LIST listed_FILES)
        message(FATAL_ERROR "${package_dir}/shared-files.txt does not list ${path}")
    endif()
    set(${out_var} "${VISTREL_SHARED_PACKAGE_DIR}/${path}" PARENT_SCOPE)
endfunction()

# vx_add_package_qml_module(<target> <Package> QML_FILES <files...> FOLDERS <folders...>)
# The QML module "<Package>" 1.0 of a package plug-in, under ":/<Package>/qml/<Package>/": the
# package's own QML files (QML_FILES, paths below qml/<Package>/ in its folder), the shared ones it
# lists, the hand-written module qmldir and the qmldir of each of FOLDERS (bundle
# "qmake_<Package>"). The plug-in is the package file.
function(vx_add_package_qml_module target package)
    cmake_parse_arguments(arg "" "" "QML_FILES;FOLDERS" ${ARGN})
    set(own_dir "${CMAKE_CURRENT_SOURCE_DIR}/qml/${package}")
    set(output "${CMAKE_CURRENT_BINARY_DIR}/qml/${package}")
    set(own_files ${arg_QML_FILES})
    list(SORT own_files)
    list(TRANSFORM own_files PREPEND "${own_dir}/" OUTPUT_VARIABLE own_sources)
    vx_require_files("The QML module ${package}" ${own_sources})
    vx_package_shared_files("${CMAKE_CURRENT_SOURCE_DIR}" shared)

    set(sources)
    foreach(file IN LISTS own_files)
        set_source_files_properties(qml/${package}/${file} PROPERTIES QT_RESOURCE_ALIAS ${file})
        list(APPEND sources qml/${package}/${file})
    endforeach()
    foreach(file IN LISTS shared_QML)
        if(file IN_LIST own_files)
            message(FATAL_ERROR "${package} has its own ${file} and also lists the shared one")
        endif()
        set(source "${VISTREL_SHARED_PACKAGE_DIR}/qml/${file}")
        set_source_files_properties("${source}" PROPERTIES QT_RESOURCE_ALIAS ${file})
        list(APPEND sources "${source}")
    endforeach()

    # The qmldir is written by hand (its lines are part of what the package ships); the copy in
    # the output folder serves the QML compiler.
    configure_file("${own_dir}/qmldir" "${output}/qmldir" COPYONLY)
    qt_add_qml_module(${target}
        ${VISTREL_QML_CACHEGEN_OPTION}
        URI ${package}
        VERSION 1.0
        RESOURCE_PREFIX /${package}/qml
        OUTPUT_DIRECTORY "${output}"
        NO_PLUGIN
        NO_GENERATE_QMLDIR
        QML_FILES ${sources})

    # Each folder's qmldir gives the files there (the shared ones too) the package's types.
    set(folder_qmldirs "${own_dir}/qmldir")
    foreach(folder IN LISTS arg_FOLDERS)
        list(APPEND folder_qmldirs "${own_dir}/${folder}/qmldir")
    endforeach()
    list(SORT folder_qmldirs)
    vx_require_files("The QML module ${package}" ${folder_qmldirs})
    qt_add_resources(${target} "qmake_${package}"
        PREFIX /${package}/qml/${package}
        BASE "${own_dir}"
        FILES ${folder_qmldirs})
endfunction()

# vx_add_package_models(<Series> <generic-identifier-or-""> <models...>)
# The interface target <series>_models (lower case) with "<Series>Models.h": the ordered model
# list of the package in C++ (<Series>Models::identifiers(), <Series>Models::genericIdentifier).
function(vx_add_package_models series generic)
    set(models ${ARGN})
    if(NOT generic STREQUAL "")
        list(PREPEND models "${generic}")
    endif()
    list(TRANSFORM models PREPEND "\"" OUTPUT_VARIABLE quoted)
    list(TRANSFORM quoted APPEND "\"")
    list(JOIN quoted ", " VX_MODELS_INITIALIZER)
    set(VX_SERIES "${series}")
    set(VX_GENERIC_MODEL "${generic}")
    string(TOLOWER "${series}_models" models_target)
    configure_file("${VISTREL_PACKAGE_TEMPLATE_DIR}/PackageModels.h.in"
                   "${CMAKE_CURRENT_BINARY_DIR}/include/${series}Models.h" @ONLY)
    add_library(${models_target} INTERFACE)
    target_include_directories(${models_target} INTERFACE "${CMAKE_CURRENT_BINARY_DIR}/include")
    target_link_libraries(${models_target} INTERFACE Qt6::Core)
endfunction()

# Shared resource roots: a file that two packages register under one of these must have the
# same bytes, since the first registered copy is the one every package reads.
set(VISTREL_SHARED_RESOURCE_ROOTS "/schema/" "/iccProfiles/" "/tolvaneKeys/" "/lottieAnimation/" "/NanoShape/"
    CACHE INTERNAL "")

# vx_register_shared_resource(<target> <resource-path> <source-file>)
# Records that <target> ships <source-file> as <resource-path>. When a package registered the
# same path from another file, the build fails naming the path unless both files are equal
# (compared when the later target builds, so generated files are covered too).
function(vx_register_shared_resource target path source)
    set(shared FALSE)
    foreach(root IN LISTS VISTREL_SHARED_RESOURCE_ROOTS)
        string(FIND "${path}" "${root}" at)
        if(at EQUAL 0)
            set(shared TRUE)
        endif()
    endforeach()
    if(NOT shared)
        return()
    endif()
    string(MAKE_C_IDENTIFIER "VX_SHARED_RESOURCE${path}" key)
    get_property(first GLOBAL PROPERTY ${key})
    if(NOT first)
        set_property(GLOBAL PROPERTY ${key} "${source}")
        return()
    endif()
    if(first STREQUAL source)
        return()
    endif()
    string(MAKE_C_IDENTIFIER "${target}${path}" stamp_name)
    set(stamp "${CMAKE_CURRENT_BINARY_DIR}/shared_resource_checks/${stamp_name}.checked")
    add_custom_command(OUTPUT "${stamp}"
        COMMAND ${CMAKE_COMMAND} -DPATH=${path} -DFIRST=${first} -DSECOND=${source} -DSTAMP=${stamp}
                -P "${VISTREL_PACKAGE_TEMPLATE_DIR}/CheckSharedResource.cmake"
        DEPENDS "${first}" "${source}" "${VISTREL_PACKAGE_TEMPLATE_DIR}/CheckSharedResource.cmake"
        COMMENT "Checking that the packages' copies of :${path} are the same"
        VERBATIM)
    target_sources(${target} PRIVATE "${stamp}")
endfunction()

# vx_add_sql_database(<target> <name> <sql> <version-file> <prefix> <out-dir>): builds "<name>.db"
# from SQL text and adds it with "<name>.version" to <target> under <prefix>.
function(vx_add_sql_database target name sql version prefix out_dir)
    set(db "${out_dir}/${name}.db")
    add_custom_command(OUTPUT "${db}"
        COMMAND ${CMAKE_COMMAND} -E make_directory "${out_dir}"
        COMMAND vistrel_sqldb --sql "${sql}" --output "${db}"
        DEPENDS vistrel_sqldb "${sql}"
        COMMENT "Building database ${name}.db"
        VERBATIM)
    configure_file("${version}" "${out_dir}/${name}.version" COPYONLY)
    string(MAKE_C_IDENTIFIER "${prefix}_${name}" bundle)
    qt_add_resources(${target} "${bundle}" PREFIX "${prefix}" BASE "${out_dir}"
        FILES "${db}" "${out_dir}/${name}.version")
endfunction()

# _vx_icc_profile(<out-var> <output> <entry> <description-prefix>): one generated profile from an
# entry "file | description | red x,y | green x,y | blue x,y | white x,y | tone curve".
function(_vx_icc_profile out_var output entry description_prefix)
    string(REPLACE "|" ";" fields "${entry}")
    list(LENGTH fields count)
    if(NOT count EQUAL 7)
        message(FATAL_ERROR "Profile parameters are incomplete: ${entry}")
    endif()
    list(GET fields 1 description)
    list(GET fields 2 red)
    list(GET fields 3 green)
    list(GET fields 4 blue)
    list(GET fields 5 white)
    list(GET fields 6 trc)
    get_filename_component(folder "${output}" DIRECTORY)
    add_custom_command(OUTPUT "${output}"
        COMMAND ${CMAKE_COMMAND} -E make_directory "${folder}"
        COMMAND vistrel_iccgen --output "${output}" --description "${description_prefix}${description}"
                --red ${red} --green ${green} --blue ${blue} --white ${white} --trc ${trc}
        DEPENDS vistrel_iccgen
        COMMENT "Generating display profile ${output}"
        VERBATIM)
    set(${out_var} "${output}" PARENT_SCOPE)
endfunction()

# vx_add_icc_profiles(<target> <out-dir> <var-prefix> <models...>)
# The bundle "iccProfiles": for every model ":/iccProfiles/<model>/" with the profiles of
# <var-prefix>_ICC_STANDARD_PROFILES, the model's own "<model>.icm" (<var-prefix>_ICC_NATIVE_<model>,
# without the file and description fields) and the "AppleColorSync" folder with the entries of
# <var-prefix>_ICC_DEVICE_PROFILES_<model>, or of <var-prefix>_ICC_DEVICE_PROFILES when the model
# has no list of its own. Generated at build time by tools/iccgen.
function(vx_add_icc_profiles target out_dir prefix)
    set(generated)
    foreach(model IN LISTS ARGN)
        set(entries ${${prefix}_ICC_STANDARD_PROFILES})
        list(APPEND entries "${model}.icm|${model}|${${prefix}_ICC_NATIVE_${model}}")
        foreach(entry IN LISTS entries)
            string(REPLACE "|" ";" fields "${entry}")
            list(GET fields 0 file)
            _vx_icc_profile(output "${out_dir}/iccProfiles/${model}/${file}" "${entry}" "")
            list(APPEND generated "${output}")
            vx_register_shared_resource(${target} "/iccProfiles/${model}/${file}" "${output}")
        endforeach()
        if(DEFINED ${prefix}_ICC_DEVICE_PROFILES_${model})
            set(device_entries ${${prefix}_ICC_DEVICE_PROFILES_${model}})
        else()
            set(device_entries ${${prefix}_ICC_DEVICE_PROFILES})
        endif()
        foreach(entry IN LISTS device_entries)
            string(REPLACE "|" ";" fields "${entry}")
            list(GET fields 0 file)
            _vx_icc_profile(output "${out_dir}/iccProfiles/${model}/AppleColorSync/${file}" "${entry}" "${model} ")
            list(APPEND generated "${output}")
            vx_register_shared_resource(${target} "/iccProfiles/${model}/AppleColorSync/${file}" "${output}")
        endforeach()
    endforeach()
    qt_add_resources(${target} "iccProfiles" PREFIX "/iccProfiles" BASE "${out_dir}/iccProfiles"
        FILES ${generated} OPTIONS --no-compress)
endfunction()

# vx_add_schemas(<target> <schema-dir> <out-dir>)
# The bundle "schema": every file "<schema-dir>/files.txt" names, at ":/schema/<path in the list>".
# Delay tables ("*_vcpDelay.xml") stay uncompressed, so the bundle is described by its own .qrc file.
function(vx_add_schemas target schema_dir out_dir)
    vx_read_file_list(files "${schema_dir}/files.txt" "The schema bundle of ${target}")
    list(SORT files)
    list(TRANSFORM files PREPEND "${schema_dir}/" OUTPUT_VARIABLE sources)
    vx_require_files("${schema_dir}/files.txt" ${sources})
    set(qrc "<RCC>\n  <qresource prefix=\"/schema\">\n")
    foreach(file IN LISTS files)
        set(attributes "alias=\"${file}\"")
        if(file MATCHES "_vcpDelay\\.xml$")
            string(APPEND attributes " compress-algo=\"none\"")
        endif()
        string(APPEND qrc "    <file ${attributes}>${schema_dir}/${file}</file>\n")
        vx_register_shared_resource(${target} "/schema/${file}" "${schema_dir}/${file}")
    endforeach()
    string(APPEND qrc "  </qresource>\n</RCC>\n")
    file(CONFIGURE OUTPUT "${out_dir}/schema.qrc" CONTENT "${qrc}" @ONLY)
    qt6_add_resources(schema_sources "${out_dir}/schema.qrc" OPTIONS --compress-algo zlib)
    target_sources(${target} PRIVATE ${schema_sources})
endfunction()

# vx_add_lottie_animations(<target> <files...>): the bundle "lottieAnimation" at
# ":/lottieAnimation/<file name>".
function(vx_add_lottie_animations target)
    set(files ${ARGN})
    list(SORT files)
    vx_require_files("The animation bundle of ${target}" ${files})
    foreach(file IN LISTS files)
        get_filename_component(name "${file}" NAME)
        set_source_files_properties("${file}" PROPERTIES QT_RESOURCE_ALIAS "${name}")
        vx_register_shared_resource(${target} "/lottieAnimation/${name}" "${file}")
    endforeach()
    qt_add_resources(${target} "lottieAnimation" PREFIX "/lottieAnimation"
        FILES ${files} OPTIONS --compress-algo zlib)
endfunction()

# vx_add_package_translations(<target> <Package> <ts-dir> <out-dir>)
# The bundle "<Package>_translations": one .qm per shipped language (VISTREL_LANGUAGES) from
# "<ts-dir>/<Package>_<language>.ts", built by lrelease, at ":/<Package>/translations/".
function(vx_add_package_translations target package ts_dir out_dir)
    vx_translation_files(ts_files "${ts_dir}/${package}")
    set_source_files_properties(${ts_files} PROPERTIES OUTPUT_LOCATION "${out_dir}/translations")
    qt_add_lrelease(${target} TS_FILES ${ts_files} QM_FILES_OUTPUT_VARIABLE qm_files)
    qt_add_resources(${target} "${package}_translations" PREFIX "/${package}/translations"
        BASE "${out_dir}/translations" FILES ${qm_files} OPTIONS --compress-algo zlib)
endfunction()

# vx_add_package_images(<target> <Package> <package-dir> FEATURES <f...> [PLAIN <f...>])
# One bundle "images_<feature>" per feature, in the order given, at
# ":/<Package>/images/packages/<file>" and dark-scheme twins from "+dark/" at ".../+dark/<file>".
# A feature's folder is the shared one when the package lists "images/<feature>" in its
# shared-files.txt, else the package's own (<package-dir>/resources/images/<feature>). The folder's
# "files.txt" names its pictures ("x.svg", "+dark/x.svg"). PLAIN features are stored uncompressed.
# Pictures drawn at build time: a list that names "generated.cmake" has that file of the folder
# included with `target`, `feature` and `out_dir` (a build folder of its own) set; it adds its
# build rules and appends the generated files to `files`, each with its place in the bundle as
# QT_RESOURCE_ALIAS.
function(vx_add_package_images target package package_dir)
    cmake_parse_arguments(arg "" "" "FEATURES;PLAIN" ${ARGN})
    set(own_dir "${package_dir}/resources/images")
    vx_package_shared_files("${package_dir}" shared)
    foreach(feature IN LISTS arg_FEATURES)
        if(feature IN_LIST shared_IMAGES)
            set(feature_dir "${VISTREL_SHARED_PACKAGE_DIR}/images/${feature}")
            if(IS_DIRECTORY "${own_dir}/${feature}")
                message(FATAL_ERROR "${package} has its own images/${feature} and also lists the shared one")
            endif()
        else()
            set(feature_dir "${own_dir}/${feature}")
        endif()
        vx_read_file_list(listed "${feature_dir}/files.txt" "The image feature ${feature} of ${package}")
        set(rules "")
        set(files)
        foreach(path IN LISTS listed)
            if(path STREQUAL "generated.cmake")
                set(rules "${feature_dir}/${path}")
            else()
                list(APPEND files "${feature_dir}/${path}")
            endif()
        endforeach()
        list(SORT files)
        vx_require_files("${feature_dir}/files.txt" ${files} ${rules})
        if(rules)
            set(out_dir "${CMAKE_CURRENT_BINARY_DIR}/${target}_images_${feature}")
            include("${rules}")
        endif()
        if(feature IN_LIST arg_PLAIN)
            set(compression --no-compress)
        else()
            set(compression --compress-algo zlib)
        endif()
        qt_add_resources(${target} "images_${feature}" PREFIX "/${package}/images/packages"
            BASE "${feature_dir}" FILES ${files} OPTIONS ${compression})
    endforeach()
endfunction()

# vx_add_resource_tools(): the build-machine generators the resource rules run.
macro(vx_add_resource_tools)
    get_filename_component(_vx_repo_root "${VISTREL_PACKAGE_TEMPLATE_DIR}/.." ABSOLUTE)
    if(NOT TARGET vistrel_iccgen)
        add_subdirectory(${_vx_repo_root}/tools/iccgen ${CMAKE_BINARY_DIR}/tools/iccgen)
    endif()
    if(NOT TARGET vistrel_sqldb)
        add_subdirectory(${_vx_repo_root}/tools/sqldb ${CMAKE_BINARY_DIR}/tools/sqldb)
    endif()
    if(NOT TARGET vistrel_tvkgen)
        add_subdirectory(${_vx_repo_root}/tools/tvkgen ${CMAKE_BINARY_DIR}/tools/tvkgen)
    endif()
endmacro()

# vx_package_modules(<target> <Series> <modules...>)
# Links the feature modules (module_<name>) into the package plug-in <target> and writes its
# "<Series>QmlTypes.h": one foreign-type registration per class the modules name in their QML
# lists (see vistrel_add_module()), which moc and the QML type registrar of the package's QML
# module read. QML reaches these objects as properties of the monitor model or of its modules,
# reads their enumerations and names their types.
function(vx_package_modules target series)
    set(includes)
    set(registrations)
    set(anonymous_done)
    foreach(module IN LISTS ARGN)
        set(library module_${module})
        if(NOT TARGET ${library})
            message(FATAL_ERROR "${target} links the module '${module}', which modules/CMakeLists.txt does not build")
        endif()
        target_link_libraries(${target} PRIVATE ${library})
        get_property(uncreatable TARGET ${library} PROPERTY VISTREL_QML_TYPES)
        get_property(creatable TARGET ${library} PROPERTY VISTREL_QML_CREATABLE_TYPES)
        get_property(anonymous TARGET ${library} PROPERTY VISTREL_QML_ANONYMOUS_TYPES)
        get_property(reasons TARGET ${library} PROPERTY VISTREL_QML_UNCREATABLE_REASONS)
        foreach(class IN LISTS uncreatable creatable)
            list(APPEND includes "#include <${class}.h>")
            set(reason "Internal class")
            list(FIND reasons ${class} reason_index)
            if(reason_index GREATER -1)
                math(EXPR reason_index "${reason_index} + 1")
                list(GET reasons ${reason_index} reason)
            endif()
            set(uncreatable_line "    QML_UNCREATABLE(\"${reason}\")\n")
            if(class IN_LIST creatable)
                set(uncreatable_line "")
            endif()
            string(APPEND registrations "\nstruct ${series}${class}Type\n{\n    Q_GADGET\n    QML_FOREIGN(${class})\n"
                                        "    QML_NAMED_ELEMENT(${class})\n${uncreatable_line}};\n")
        endforeach()
        foreach(class IN LISTS anonymous)
            if(class IN_LIST anonymous_done)
                continue()
            endif()
            list(APPEND anonymous_done ${class})
            list(APPEND includes "#include <${class}>")
            string(APPEND registrations "\nstruct ${series}${class}Type\n{\n    Q_GADGET\n    QML_FOREIGN(${class})\n"
                                        "    QML_ANONYMOUS\n};\n")
        endforeach()
    endforeach()
    list(SORT includes)
    list(REMOVE_DUPLICATES includes)
    list(JOIN includes "\n" includes)
    set(header "${CMAKE_CURRENT_BINARY_DIR}/include/${series}QmlTypes.h")
    # Written only when its text changes, so that a fresh configure rebuilds nothing.
    file(CONFIGURE OUTPUT "${header}" CONTENT
         "#pragma once\n\n// Generated by vx_package_modules() (cmake/VistrelPackages.cmake) from the package's module\n// list: the classes the package registers in its QML module, none creatable unless its module says so.\n\n${includes}\n\n#include <QtQml/qqml.h>\n${registrations}")
    target_sources(${target} PRIVATE "${header}")
    target_include_directories(${target} PRIVATE "${CMAKE_CURRENT_BINARY_DIR}/include")
endfunction()
