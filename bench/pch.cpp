// The host of the benchmarks' shared precompiled header (bench/CMakeLists.txt).
int main()
{
    return 0;
}
