# Parameters of the display profiles generated at build time for every model folder.
# Each entry: file name | description | red x,y | green x,y | blue x,y | white x,y | tone curve
# (tone curve: "srgb" for the sRGB transfer function, "gamma:<value>" for a pure power curve).

# Standard profiles that every model folder carries.
set(FENWEL_ICC_STANDARD_PROFILES
    "DCI(P3) RGB.icc|DCI(P3) RGB|0.6800,0.3200|0.2650,0.6900|0.1500,0.0600|0.3140,0.3510|gamma:2.6"
    "Display P3.icc|Display P3|0.6800,0.3200|0.2650,0.6900|0.1500,0.0600|0.3127,0.3290|srgb"
    "ITU-RBT709ReferenceDisplay.icc|ITU-R BT.709 Reference Display|0.6400,0.3300|0.3000,0.6000|0.1500,0.0600|0.3127,0.3290|gamma:2.4"
    "sRGB Profile.icc|sRGB Profile|0.6400,0.3300|0.3000,0.6000|0.1500,0.0600|0.3127,0.3290|srgb"
)

# The native profile of each model ("<model>.icm", described by the model's name):
# red x,y | green x,y | blue x,y | white x,y | tone curve, as measured on the panel type.
set(FENWEL_ICC_NATIVE_FW27U3 "0.6810,0.3170|0.2670,0.6870|0.1500,0.0590|0.3127,0.3291|gamma:2.2")
set(FENWEL_ICC_NATIVE_FW32U6 "0.6960,0.3020|0.2170,0.7210|0.1480,0.0510|0.3127,0.3290|gamma:2.2")
set(FENWEL_ICC_NATIVE_FW40W4 "0.6840,0.3140|0.2660,0.6870|0.1500,0.0580|0.3128,0.3290|gamma:2.2")

# Device-matched profiles of every model's "AppleColorSync" folder: the list the shared profile
# database names.
include(${CMAKE_CURRENT_LIST_DIR}/../../../shared/telcora/deviceProfiles.cmake)
set(FENWEL_ICC_DEVICE_PROFILES ${VX_ICC_DEVICE_PROFILES})
