# The monitor models the Zimba package serves, in the order the package lists them. Schema file
# names follow these names.
set(ZIMBA_MODELS ZB24F1 ZB27Q2 ZB27U3 ZB32U5)
