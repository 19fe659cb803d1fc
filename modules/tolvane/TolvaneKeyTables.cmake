# tolvane_add_key_tables(<target> MODELS <model>=<table> ...)
# Compiles the controller key tables into <target> as the bundle "tolvaneKeys": for every
# <model>, ":/tolvaneKeys/<model>_tvk.xml" holds keytables/<table>.xml. Every package (and
# every model) that uses a table takes it from this one source, so the copies under the shared
# root are the same bytes in each package.
#
#   tolvane_add_key_tables(FenwelPackage_Qml MODELS FW27U1=fenwel_common FW32U1=fenwel_common
#                                                    FW27Q1=fenwel_alt)
function(tolvane_add_key_tables target)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "MODELS")
    if(NOT arg_MODELS)
        message(FATAL_ERROR "tolvane_add_key_tables(${target}): no MODELS given")
    endif()
    set(tables_dir "${CMAKE_CURRENT_FUNCTION_LIST_DIR}/keytables")
    set(staged_dir "${CMAKE_CURRENT_BINARY_DIR}/${target}_tolvaneKeys")
    set(files)
    foreach(pair IN LISTS arg_MODELS)
        if(NOT pair MATCHES "^([A-Za-z0-9.-]+)=([A-Za-z0-9_.-]+)$")
            message(FATAL_ERROR "tolvane_add_key_tables(${target}): \"${pair}\" is not <model>=<table>")
        endif()
        set(model "${CMAKE_MATCH_1}")
        set(source "${tables_dir}/${CMAKE_MATCH_2}.xml")
        if(NOT EXISTS "${source}")
            message(FATAL_ERROR "tolvane_add_key_tables(${target}): no key table ${source}")
        endif()
        # Staged under the name the module asks for; the bytes stay those of the source.
        configure_file("${source}" "${staged_dir}/${model}_tvk.xml" COPYONLY)
        list(APPEND files "${staged_dir}/${model}_tvk.xml")
    endforeach()
    qt_add_resources(${target} "tolvaneKeys" PREFIX "/tolvaneKeys"
        BASE "${staged_dir}" FILES ${files} OPTIONS --compress-algo zlib)
endfunction()
