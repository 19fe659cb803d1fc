# Image bundles in registration order: each feature's folder (resources/images/<feature>, or the
# shared one shared-files.txt lists) names its pictures in its files.txt.
# Files go to "/OstraPackage/images/packages/<file>", dark-scheme twins from the feature's
# "+dark/" folder to "/OstraPackage/images/packages/+dark/<file>".
set(OSTRA_IMAGE_FEATURES
    autoPivot lumetraPlus brightness colorWeakness directSearch dpiScaling tandri focusMode hdr
    hidpi telcora lowBlueLight partition pipPbp resolution shortcuts kvm volume)
# Bundles stored without compression (small vector images gain little from it).
set(OSTRA_PLAIN_IMAGE_FEATURES
    lumetraPlus colorWeakness dpiScaling tandri focusMode hdr hidpi telcora lowBlueLight pipPbp
    resolution shortcuts volume)
