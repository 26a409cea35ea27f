# How much debug information the compiler writes.
#
# VX_DEBUG_INFO  full (-g, the default), lines (-g1: functions, files and
#                lines, enough for a backtrace) or none (-g0). CI builds use
#                "lines" (scripts/build.sh sets it when CI=true): CI reads
#                backtraces, never a debugger's view of every variable, and
#                the full form costs a tenth or more of every compile and
#                most of the size the linker has to move.
#
# Precompiled headers were measured and left out: with GCC 12 a header of
# the Qt and protobuf headers the tree uses is some 300 MB, and loading it
# cost each source file more than parsing its own includes (a sample of
# layer sources: +11 % to +140 % CPU time); the sources here spend their
# time in optimising and generating their own code, not in the headers.

set(VX_DEBUG_INFO full CACHE STRING "Debug information: full (-g), lines (-g1) or none (-g0)")
set_property(CACHE VX_DEBUG_INFO PROPERTY STRINGS full lines none)
if(VX_DEBUG_INFO STREQUAL "lines")
  # After the build type's -g on the command line, so this one wins.
  add_compile_options(-g1)
elseif(VX_DEBUG_INFO STREQUAL "none")
  add_compile_options(-g0)
elseif(NOT VX_DEBUG_INFO STREQUAL "full")
  message(FATAL_ERROR "VX_DEBUG_INFO is full, lines or none, not '${VX_DEBUG_INFO}'")
endif()

# Layer libraries compile their sources in batches of 16 (one compiler run
# per batch): most of a source's compile time here is the Qt and protobuf
# headers every source of a layer includes, and a batch parses them once.
# Sources keep file-local names apart (a helper in an anonymous namespace of
# one file must not clash with another's of the same batch); a file that
# cannot is listed with SKIP_UNITY_BUILD_INCLUSION.
function(vx_compile_in_batches target)
  set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE 16)
endfunction()
