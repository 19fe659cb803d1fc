// The probe library holds no code of its own: the resource bundles that ostra_add_resources()
// compiles into it register themselves when the library is loaded.
