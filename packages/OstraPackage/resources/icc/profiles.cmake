# Parameters of the display profiles generated at build time for every model folder.
# Each entry: file name | description | red x,y | green x,y | blue x,y | white x,y | tone curve
# (tone curve: "srgb" for the sRGB transfer function, "gamma:<value>" for a pure power curve).

# Standard profiles that every model folder carries.
set(OSTRA_ICC_STANDARD_PROFILES
    "sRGB Profile.icc|sRGB Profile|0.6400,0.3300|0.3000,0.6000|0.1500,0.0600|0.3127,0.3290|srgb"
    "Display P3.icc|Display P3|0.6800,0.3200|0.2650,0.6900|0.1500,0.0600|0.3127,0.3290|srgb"
)

# The native profile of each model ("<model>.icm", described by the model's name):
# red x,y | green x,y | blue x,y | white x,y | tone curve, as measured on the panel type.
set(OSTRA_ICC_NATIVE_OS24F1 "0.6450,0.3350|0.3050,0.6150|0.1520,0.0580|0.3130,0.3290|gamma:2.2")
set(OSTRA_ICC_NATIVE_OS27Q1 "0.6820,0.3160|0.2680,0.6860|0.1510,0.0590|0.3127,0.3292|gamma:2.2")
set(OSTRA_ICC_NATIVE_OS27U2 "0.6780,0.3200|0.2720,0.6750|0.1500,0.0610|0.3125,0.3288|gamma:2.2")
set(OSTRA_ICC_NATIVE_OS32U1 "0.6950,0.3030|0.2180,0.7200|0.1480,0.0520|0.3127,0.3290|gamma:2.2")
set(OSTRA_ICC_NATIVE_OS34W1 "0.6600,0.3300|0.2900,0.6400|0.1510,0.0600|0.3131,0.3295|gamma:2.2")
set(OSTRA_ICC_NATIVE_OS40W2 "0.6850,0.3130|0.2650,0.6880|0.1500,0.0570|0.3128,0.3291|gamma:2.2")

# Device-matched profiles of every product model's "AppleColorSync" folder: the list the shared
# profile database names.
include(${CMAKE_CURRENT_LIST_DIR}/../../../shared/telcora/deviceProfiles.cmake)
set(OSTRA_ICC_DEVICE_PROFILES ${VX_ICC_DEVICE_PROFILES})
