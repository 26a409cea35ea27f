// Included ahead of every source of a combined test library (the compiler's
// -include), before the source's own includes. Several Qt Test programs are
// compiled into one library, each keeping its QTEST_MAIN line; here that line
// registers the test under its file name instead of defining main(), and each
// test's own small program, which cmake/VxTesting.cmake writes, runs it by
// that name.
#pragma once

#include <QtTest/qtest.h>

#include <memory>

namespace vx::test {

using TestMain = int (*)(int argc, char **argv);

// The application object the test's QTEST_MAIN line asks for.
enum class AppKind {
    Core, // QTEST_GUILESS_MAIN: always a QCoreApplication
    Program, // QTEST_MAIN: the richest kind the test's own program links (Widgets, Gui or Core)
};

struct Registration
{
    Registration(const char *sourceFile, TestMain main);
};

// Made with Qt Test's settings, like QTEST_MAIN's own application object.
std::unique_ptr<QCoreApplication> makeApplication(AppKind kind, int &argc, char **argv);

} // namespace vx::test

#define VX_TEST_CONCAT_(a, b) a##b
#define VX_TEST_CONCAT(a, b) VX_TEST_CONCAT_(a, b)

// The body is Qt Test's own main: initMain(), the application, the test
// object, qExec; only the application's class is chosen at run time.
#define VX_TEST_REGISTERED_MAIN(function, TestObject, ...)                                                             \
    static int function(int argc, char *argv[])                                                                        \
    {                                                                                                                  \
        QTest::Internal::callInitMain<TestObject>();                                                                   \
        __VA_ARGS__                                                                                                    \
        TestObject tc;                                                                                                 \
        QTEST_SET_MAIN_SOURCE_PATH                                                                                     \
        return QTest::qExec(&tc, argc, argv);                                                                          \
    }                                                                                                                  \
    static const ::vx::test::Registration VX_TEST_CONCAT(function, Registration)(__FILE__, function);

// Q_DECLARE_METATYPE inside a test's namespace (cmake/vx_test_unit.py): Qt's
// specialisation must be made at file scope, so the namespace is closed
// around it and the type is named through an alias that sees the test's own
// names.
#define VX_TEST_UNIT_METATYPE(unit, TYPE)                                                                              \
    }                                                                                                                  \
    }                                                                                                                  \
    namespace unit##_metatypes                                                                                         \
    {                                                                                                                  \
        using namespace unit;                                                                                          \
        using VX_TEST_CONCAT(MetaType, __LINE__) = TYPE;                                                               \
    }                                                                                                                  \
    Q_DECLARE_METATYPE_IMPL(unit##_metatypes::VX_TEST_CONCAT(MetaType, __LINE__))                                      \
    namespace unit {                                                                                                   \
    namespace {

// Q_INIT_RESOURCE declares the resource's initialiser in the scope it is
// used in, which inside a test's namespace is not the initialiser's. The
// resources the tests initialise are declared here, at file scope.
int qInitResources_vx_resources();
int qInitResources_vx_bowser();
#undef Q_INIT_RESOURCE
#define Q_INIT_RESOURCE(name)                                                                                          \
    do {                                                                                                               \
        ::qInitResources_##name();                                                                                     \
    } while (false)

#undef QTEST_MAIN_WRAPPER
#define QTEST_MAIN_WRAPPER(TestObject, ...)                                                                            \
    VX_TEST_REGISTERED_MAIN(VX_TEST_CONCAT(vxTestMain, __COUNTER__), TestObject, __VA_ARGS__)

// QUICK_TEST_MAIN_WITH_SETUP, put in place by the generated source after the
// test has included Qt Quick Test; QUICK_TEST_SOURCE_DIR is defined there.
#define VX_TEST_QUICK_MAIN(name, QuickTestSetupClass)                                                                  \
    VX_TEST_REGISTERED_QUICK_MAIN(VX_TEST_CONCAT(vxTestMain, __COUNTER__), name, QuickTestSetupClass)
#define VX_TEST_REGISTERED_QUICK_MAIN(function, name, QuickTestSetupClass)                                             \
    static int function(int argc, char *argv[])                                                                        \
    {                                                                                                                  \
        QTEST_SET_MAIN_SOURCE_PATH                                                                                     \
        QuickTestSetupClass setup;                                                                                     \
        return quick_test_main_with_setup(argc, argv, #name, QUICK_TEST_SOURCE_DIR, &setup);                           \
    }                                                                                                                  \
    static const ::vx::test::Registration VX_TEST_CONCAT(function, Registration)(__FILE__, function);

#undef QTEST_MAIN
#define QTEST_MAIN(TestObject)                                                                                         \
    QTEST_MAIN_WRAPPER(TestObject,                                                                                     \
                       const auto app = ::vx::test::makeApplication(::vx::test::AppKind::Program, argc, argv);)

#undef QTEST_GUILESS_MAIN
#define QTEST_GUILESS_MAIN(TestObject)                                                                                 \
    QTEST_MAIN_WRAPPER(TestObject, const auto app = ::vx::test::makeApplication(::vx::test::AppKind::Core, argc, argv);)
