# The print-assist pictures that tools/paimages draws at build time, light and "+dark/".
# The names are the ones the print-assist widget asks for.
set(_pa_tile_keys A3_v A3_h A4_h A4_v B5_h B5_v letter legal 1inch 05inch 1cm)
set(_pa_choice_keys a3-v a3-h a4-h a4-v b5-h b5-v letter legal 1inch 05inch 1cm)
set(_pa_hint_keys a3 a4 b5 letter legal 1inch 05inch 1cm)
set(LUDRA_PRINT_ASSIST_IMAGES)
foreach(_pa_scheme_folder "" "+dark/")
    foreach(_key IN LISTS _pa_tile_keys)
        list(APPEND LUDRA_PRINT_ASSIST_IMAGES "${_pa_scheme_folder}btn_PA_${_key}.svg"
                                              "${_pa_scheme_folder}btn_PA_${_key}_active.svg")
    endforeach()
    foreach(_key IN LISTS _pa_choice_keys)
        list(APPEND LUDRA_PRINT_ASSIST_IMAGES "${_pa_scheme_folder}ico48_pa_${_key}.svg"
                                              "${_pa_scheme_folder}ico48_pa_${_key}_active.svg")
    endforeach()
    foreach(_key IN LISTS _pa_hint_keys)
        list(APPEND LUDRA_PRINT_ASSIST_IMAGES "${_pa_scheme_folder}info_pa_${_key}.svg")
    endforeach()
    foreach(_name blue red black gary white thin middle strong btn_pa_x pa_switch btn_pa_move)
        list(APPEND LUDRA_PRINT_ASSIST_IMAGES "${_pa_scheme_folder}${_name}.svg")
    endforeach()
endforeach()

# ludra_add_print_assist_images(<target> <out-dir>): the bundle "images_printAssist" under
# "/LudraPackage/images/packages", drawn into <out-dir>/printAssist.
function(ludra_add_print_assist_images target out_dir)
    set(folder "${out_dir}/printAssist")
    list(TRANSFORM LUDRA_PRINT_ASSIST_IMAGES PREPEND "${folder}/" OUTPUT_VARIABLE outputs)
    add_custom_command(OUTPUT ${outputs}
        COMMAND vistrel_paimages --output "${folder}"
        DEPENDS vistrel_paimages
        COMMENT "Drawing the print-assist pictures"
        VERBATIM)
    qt_add_resources(${target} images_printAssist PREFIX "/LudraPackage/images/packages"
        BASE "${folder}" FILES ${outputs} OPTIONS --compress-algo zlib)
endfunction()
