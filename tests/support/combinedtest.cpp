// The registry of the tests in combined test libraries, and the entry point
// each test's own program calls.
#include "combinedtest.h"

#include <QApplication>
#include <QGuiApplication>

#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>

namespace {

// Filled by the libraries' static initialisers, before main() runs.
std::map<std::string, vx::test::TestMain> &registry()
{
    static std::map<std::string, vx::test::TestMain> tests;
    return tests;
}

// What the test's own program links: 2 Widgets, 1 Gui, 0 neither.
int programKind = 0;

// "…/tests/ui/tst_toasts.cpp" is registered as "tst_toasts".
std::string testName(const char *sourceFile)
{
    std::string name = sourceFile;
    if (const auto slash = name.find_last_of('/'); slash != std::string::npos)
        name.erase(0, slash + 1);
    if (const auto dot = name.find_last_of('.'); dot != std::string::npos)
        name.erase(dot);
    return name;
}

} // namespace

namespace vx::test {

Registration::Registration(const char *sourceFile, TestMain main)
{
    // Two tests of one name in a library would run one in place of the other.
    const auto [it, added] = registry().emplace(testName(sourceFile), main);
    if (!added) {
        std::fprintf(stderr, "combined tests: %s is registered twice\n", it->first.c_str());
        std::abort();
    }
}

std::unique_ptr<QCoreApplication> makeApplication(AppKind kind, int &argc, char **argv)
{
    std::unique_ptr<QCoreApplication> app;
    if (kind == AppKind::Program && programKind == 2)
        app = std::make_unique<QApplication>(argc, argv);
    else if (kind == AppKind::Program && programKind == 1)
        app = std::make_unique<QGuiApplication>(argc, argv);
    else
        app = std::make_unique<QCoreApplication>(argc, argv);
    app->setAttribute(Qt::AA_Use96Dpi, true);
    return app;
}

} // namespace vx::test

extern "C" int vx_run_combined_test(const char *name, int kind, int argc, char **argv)
{
    const auto it = registry().find(name);
    if (it == registry().end()) {
        std::fprintf(stderr, "combined tests: no test %s in this program; it has:", name);
        for (const auto &[registered, main] : registry())
            std::fprintf(stderr, " %s", registered.c_str());
        std::fprintf(stderr, "\n");
        return 2;
    }
    programKind = kind;
    return it->second(argc, argv);
}
