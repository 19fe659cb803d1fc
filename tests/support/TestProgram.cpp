/*
 * Collects test classes in a registry while static objects are initialised, then lets main() pick
 * one by name and run it. A program with a single class falls back to that class, and otherwise
 * the usage text is printed.
 */
#include "TestProgram.h"

#include <cstdio>
#include <cstring>
#include <vector>

namespace {

struct TestClass {
    const char *name;
    TestProgram::Runner run;
};

// A function-local static is built on first use, so add() works whatever order the test files'
// static objects are initialised in.
std::vector<TestClass> &testClasses()
{
    static std::vector<TestClass> classes;
    return classes;
}

const TestClass *testClassNamed(const char *name)
{
    for (const TestClass &testClass : testClasses()) {
        if (std::strcmp(testClass.name, name) == 0)
            return &testClass;
    }
    return nullptr;
}

int printUsage(const char *program)
{
    std::fprintf(stderr, "Usage: %s <test class> [QTest options]\nTest classes:\n", program);
    for (const TestClass &testClass : testClasses())
        std::fprintf(stderr, "  %s\n", testClass.name);
    return 2;
}

} // namespace

bool TestProgram::add(const char *className, Runner run)
{
    testClasses().push_back({className, run});
    // The constant result lets a macro call add() from a variable's initialiser.
    return true;
}

int main(int argc, char *argv[])
{
    if (argc >= 2) {
        if (const TestClass *testClass = testClassNamed(argv[1])) {
            // QTest sees the program name and the arguments after the class name.
            std::vector<char *> arguments(argv, argv + argc + 1);
            // The copy includes argv's closing null, so {program, TstBrightness, -functions, null}
            // becomes {program, -functions, null}, with argc going from 3 to 2.
            arguments.erase(arguments.begin() + 1);
            return testClass->run(argc - 1, arguments.data());
        }
    }
    if (testClasses().size() == 1)
        return testClasses().front().run(argc, argv);
    return printUsage(argv[0]);
}
