# The monitor models the Fenwel package serves, in the order the package lists them. Schema
# file names, profile folders and the profile database all follow these names.
set(FENWEL_MODELS FW27U3 FW32U6 FW40W4)
