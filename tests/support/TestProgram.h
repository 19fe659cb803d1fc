#pragma once

// Several QtTest classes in one program. A test file ends with VISTREL_TEST_MAIN(Class) (or
// VISTREL_TEST_GUILESS_MAIN) where it would end with QTEST_MAIN; the program's main() runs the
// class that its first argument names and hands the other arguments to QTest:
//     tests_modules_brightness TstBrightness -functions
// A program of a single class also runs it without the name, as a QTEST_MAIN program does.
// Each class still runs in a process of its own (ctest starts one per test), with its own
// application object, exactly as under QTEST_MAIN.

#include <QtTest/QtTest>

namespace TestProgram {

/** Runs one test class: creates the application object and calls QTest::qExec. */
using Runner = int (*)(int argc, char *argv[]);

/** Adds the class `className` to the program; called by the macros below at start-up. */
bool add(const char *className, Runner run);

} // namespace TestProgram

// The body is QTEST_MAIN's: the application type follows the Qt modules the program links.
#define VISTREL_TEST_RUNNER(TestObject, ...)                                                                 \
    namespace {                                                                                             \
    int runTestClass_##TestObject(int argc, char *argv[])                                                   \
    {                                                                                                       \
        QT_PREPEND_NAMESPACE(QTest::Internal::callInitMain)<TestObject>();                                  \
        __VA_ARGS__                                                                                         \
        TestObject tc;                                                                                      \
        QTEST_SET_MAIN_SOURCE_PATH                                                                          \
        return QTest::qExec(&tc, argc, argv);                                                               \
    }                                                                                                       \
    const bool testClassAdded_##TestObject = TestProgram::add(#TestObject, runTestClass_##TestObject);     \
    }

#define VISTREL_TEST_MAIN(TestObject) VISTREL_TEST_RUNNER(TestObject, QTEST_MAIN_SETUP())
#define VISTREL_TEST_GUILESS_MAIN(TestObject) VISTREL_TEST_RUNNER(TestObject, QTEST_QAPP_SETUP(QCoreApplication))
