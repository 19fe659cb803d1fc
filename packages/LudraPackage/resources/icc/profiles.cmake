# Parameters of the display profiles generated at build time for the Ludra models that ship
# profiles (LUDRA_PROFILED_MODELS in ../models.cmake).
# Each entry: file name | description | red x,y | green x,y | blue x,y | white x,y | tone curve.

# Standard profiles of every profiled model folder.
set(LUDRA_ICC_STANDARD_PROFILES
    "Display P3.icc|Display P3|0.6800,0.3200|0.2650,0.6900|0.1500,0.0600|0.3127,0.3290|srgb"
    "sRGB Profile.icc|sRGB Profile|0.6400,0.3300|0.3000,0.6000|0.1500,0.0600|0.3127,0.3290|srgb"
)

# Native profile ("<model>.icm") per panel family; every model of a family measures alike.
set(_ludra_native_standard "0.6790,0.3180|0.2660,0.6880|0.1500,0.0600|0.3127,0.3290|gamma:2.2")
set(_ludra_native_wide "0.6950,0.3030|0.2180,0.7200|0.1480,0.0520|0.3127,0.3290|gamma:2.2")
foreach(model IN LISTS LUDRA_PROFILED_MODELS)
    if(model MATCHES "^LD(25|27Q)")
        set(LUDRA_ICC_NATIVE_${model} "${_ludra_native_standard}")
    else()
        set(LUDRA_ICC_NATIVE_${model} "${_ludra_native_wide}")
    endif()
    # Only the models with Telcora's device match carry the device-matched folder.
    set(LUDRA_ICC_DEVICE_PROFILES_${model})
endforeach()

include(${CMAKE_CURRENT_LIST_DIR}/../../../shared/telcora/deviceProfiles.cmake)
set(LUDRA_ICC_DEVICE_MATCHED_MODELS LD27U2 LD27U3 LD31P1 LD32U5 LD32P2)
foreach(model IN LISTS LUDRA_ICC_DEVICE_MATCHED_MODELS)
    set(LUDRA_ICC_DEVICE_PROFILES_${model} ${VX_ICC_DEVICE_PROFILES})
endforeach()
set(LUDRA_ICC_DEVICE_PROFILES)
