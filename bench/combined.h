// Included ahead of every benchmark compiled into a combined benchmark
// library (bench/CMakeLists.txt, cmake/vx_bench_unit.py). Each benchmark's
// source sits in a namespace of its own with its main() renamed; the library
// registers that function under the program's name, and the program's own
// main() runs it by that name.
#pragma once

#include <QtGlobal>

#include <map>
#include <string>
#include <type_traits>

namespace vx::bench {

using Main = int (*)(int argc, char **argv);

inline std::map<std::string, Main> &programs()
{
    static std::map<std::string, Main> registered;
    return registered;
}

struct Registration
{
    Registration(const char *program, Main main) { programs()[program] = main; }
};

// A benchmark's main() takes the program's arguments or none.
template<typename Function> int callMain(Function main, int argc, char **argv)
{
    if constexpr (std::is_invocable_v<Function, int, char **>)
        return main(argc, argv);
    else
        return main();
}

} // namespace vx::bench

#define VX_BENCH_CONCAT_(a, b) a##b
#define VX_BENCH_CONCAT(a, b) VX_BENCH_CONCAT_(a, b)

#define VX_BENCH_REGISTER(unit, program)                                                                               \
    static const ::vx::bench::Registration unit##Registration(                                                         \
            program, [](int argc, char **argv) { return ::vx::bench::callMain(&unit::vx_bench_main, argc, argv); });

// Q_DECLARE_METATYPE inside a benchmark's namespace: Qt's specialisation must
// be made at file scope (as for the combined tests, tests/support/combinedtest.h).
#define VX_BENCH_UNIT_METATYPE(unit, TYPE)                                                                             \
    }                                                                                                                  \
    }                                                                                                                  \
    namespace unit##_metatypes                                                                                         \
    {                                                                                                                  \
        using namespace unit;                                                                                          \
        using VX_BENCH_CONCAT(MetaType, __LINE__) = TYPE;                                                              \
    }                                                                                                                  \
    Q_DECLARE_METATYPE_IMPL(unit##_metatypes::VX_BENCH_CONCAT(MetaType, __LINE__))                                     \
    namespace unit {                                                                                                   \
    namespace {

// Q_INIT_RESOURCE declares the resource's initialiser in the scope it is used
// in, which inside a benchmark's namespace is not the initialiser's.
int qInitResources_vx_resources();
#undef Q_INIT_RESOURCE
#define Q_INIT_RESOURCE(name)                                                                                          \
    do {                                                                                                               \
        ::qInitResources_##name();                                                                                     \
    } while (false)
