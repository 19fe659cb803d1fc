# Device-matched profiles of every product model's "AppleColorSync" folder, in every package with
# Telcora (appleColorSync.sql's icc_mapping rows name them): file name | description | red x,y | green x,y | blue x,y |
# white x,y | tone curve. The description gets the model's name in front.
set(VX_ICC_DEVICE_PROFILES
    "Liquid Retina XDR.icc|Liquid Retina XDR match|0.6800,0.3200|0.2650,0.6900|0.1500,0.0600|0.3127,0.3290|srgb"
    "Liquid Retina.icc|Liquid Retina match|0.6790,0.3210|0.2660,0.6880|0.1500,0.0610|0.3127,0.3290|srgb"
    "Super Retina XDR.icc|Super Retina XDR match|0.6810,0.3190|0.2640,0.6910|0.1500,0.0590|0.3127,0.3290|srgb"
    "General.icc|General device match|0.6400,0.3300|0.3000,0.6000|0.1500,0.0600|0.3127,0.3290|gamma:2.2"
)
