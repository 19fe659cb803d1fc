# The monitor models the Ostra package serves, in the order the package lists them:
# the series' generic identifier first, then the six models. Schema file names, profile
# folders and the delay table all follow these names, so they are kept in this one place.
set(OSTRA_GENERIC_MODEL "OS-Generic")
set(OSTRA_PRODUCT_MODELS OS24F1 OS27Q1 OS27U2 OS32U1 OS34W1 OS40W2)
set(OSTRA_MODELS ${OSTRA_GENERIC_MODEL} ${OSTRA_PRODUCT_MODELS})
# The generic identifier describes a representative model and borrows its profile folder.
set(OSTRA_GENERIC_PROFILE_MODEL "OS27Q1")
