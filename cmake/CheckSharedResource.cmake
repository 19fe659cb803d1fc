# Fails when two packages' copies of a resource under a shared root differ (see
# vx_register_shared_resource). Called with -DPATH=<resource path> -DFIRST=<file> -DSECOND=<file>
# -DSTAMP=<file written on success>.
execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files "${FIRST}" "${SECOND}" RESULT_VARIABLE differs)
if(differs)
    message(FATAL_ERROR "Two packages ship different files as :${PATH} (the first registered copy "
                        "wins for every package): ${FIRST} and ${SECOND}. Give them one source.")
endif()
file(WRITE "${STAMP}" "${PATH}\n")
