# The controller pictures of the key setting pages, drawn at build time by tools/tvkgen: the same
# 15 pictures in the light finish ("tvk_gen3") and the black one ("tvk_gen3_black"). Included by
# vx_add_package_images() (cmake/VistrelPackages.cmake), which bundles what lands in `files`.
set(_tvk_picture_names
    tvk_gen3_front_original tvk_gen3_front_1 tvk_gen3_front_2 tvk_gen3_front_3
    tvk_gen3_front_12 tvk_gen3_front_12_active tvk_gen3_front_123 tvk_gen3_front_123_active
    tvk_gen3_front_dot tvk_gen3_front_dot_active tvk_gen3_front_o tvk_gen3_front_o_active
    tvk_gen3_channel_1 tvk_gen3_channel_2 tvk_gen3_channel_3)
foreach(_tvk_set IN ITEMS "tvk_gen3=light" "tvk_gen3_black=black")
    string(REPLACE "=" ";" _tvk_fields "${_tvk_set}")
    list(GET _tvk_fields 0 _tvk_folder)
    list(GET _tvk_fields 1 _tvk_body)
    set(_tvk_outputs)
    foreach(_tvk_name IN LISTS _tvk_picture_names)
        set(_tvk_output "${out_dir}/${_tvk_folder}/${_tvk_name}.png")
        set_source_files_properties("${_tvk_output}" PROPERTIES QT_RESOURCE_ALIAS "${_tvk_folder}/${_tvk_name}.png")
        list(APPEND _tvk_outputs "${_tvk_output}")
    endforeach()
    add_custom_command(OUTPUT ${_tvk_outputs}
        COMMAND vistrel_tvkgen --output-dir "${out_dir}/${_tvk_folder}" --body ${_tvk_body}
        DEPENDS vistrel_tvkgen
        COMMENT "Drawing the controller pictures ${_tvk_folder}"
        VERBATIM)
    list(APPEND files ${_tvk_outputs})
endforeach()
