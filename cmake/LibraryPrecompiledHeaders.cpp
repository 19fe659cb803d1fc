// Compiles the precompiled Qt headers of the libraries, modules, plug-ins and the host (see
// cmake/VistrelCompileOptions.cmake).
