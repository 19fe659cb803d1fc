// Compiles the precompiled Qt headers every test shares (see tests/CMakeLists.txt).
