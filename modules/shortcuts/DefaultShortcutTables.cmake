# vx_add_default_shortcut_tables(<target> <package>)
# Compiles the four series' default shortcut tables into <target> as the bundle
# "schema_shortcuts" under ":/<package>/schema/". Every package with the shortcuts module
# carries all four from this one source, so the files are the same bytes in each.
function(vx_add_default_shortcut_tables target package)
    set(tables_dir "${CMAKE_CURRENT_FUNCTION_LIST_DIR}/tables")
    set(tables
        "${tables_dir}/OstraDefaultShortcuts.xml"
        "${tables_dir}/FenwelDefaultShortcuts.xml"
        "${tables_dir}/ZimbaDefaultShortcuts.xml"
        "${tables_dir}/TarvoDefaultShortcuts.xml")
    qt_add_resources(${target} "schema_shortcuts" PREFIX "/${package}/schema"
        BASE "${tables_dir}" FILES ${tables} OPTIONS --compress-algo zlib)
endfunction()
