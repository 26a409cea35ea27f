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

# VX_OPTIMIZE    the optimisation of the program's and the benchmarks' own
#                code: empty (the build type's, -O2) or a level such as -Og.
#                CI builds use -Og (scripts/build.sh sets it when CI=true):
#                they are built to run the tests, whose own code is built at
#                -O0 already (VX_TEST_COMPILE_OPTIONS), and the program's
#                sources at -O2 were most of what is left of a build from an
#                empty cache (a batch of the service layer 44.7 s -> 29.4 s
#                of CPU time at -Og, the ui layer's moc unit 23.4 s -> 16.9 s).
#                Benchmark figures come from builds without it.
set(VX_OPTIMIZE "" CACHE STRING "Optimisation of the program's own code, after the build type's (empty: the build type's)")
if(VX_OPTIMIZE)
  if(NOT VX_OPTIMIZE MATCHES "^-O([0-3gsz]|fast)?$")
    message(FATAL_ERROR "VX_OPTIMIZE is empty or a level such as -Og, not '${VX_OPTIMIZE}'")
  endif()
  add_compile_options(${VX_OPTIMIZE})
endif()

# GCC collects the garbage of its own heap each time the heap has doubled
# since the last collection, starting at 128 MB; the batches and combined
# units here grow to 1-2 GB, and the collections were about a tenth of their
# CPU time (a combined test library's unit 25.9 s -> 23.0 s, a batch of the
# ui layer 43.5 s -> 40.3 s without them). The first collection waits for a
# heap of 1 GB: most units never collect, at some 30 % more peak memory.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  add_compile_options(--param=ggc-min-heapsize=1048576)
endif()

# Layer libraries compile their sources in batches of VX_BATCH_SIZE (one
# compiler run per batch): most of a source's compile time here is the Qt
# and protobuf headers every source of a layer includes, and a batch parses
# them once. Batches of 32 took less CPU time than of 16 (the service
# layer's 187 s -> 156 s, data 95 s -> 71 s, ui 166 s -> 155 s), at up to
# 2.1 GiB for the largest run of the ui layer; a changed source recompiles
# its batch, 20-65 s of CPU time. Sources keep file-local names apart (a helper
# in an anonymous namespace of one file must not clash with another's of the
# same batch); a file that cannot is listed with SKIP_UNITY_BUILD_INCLUSION.
set(VX_BATCH_SIZE 32 CACHE STRING "Sources of a layer library compiled in one compiler run")
function(vx_compile_in_batches target)
  set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE ${VX_BATCH_SIZE})
endfunction()

# moc reads every header a header includes, and the protobuf headers are
# most of what the tree's headers include: two thirds of moc's time went to
# them. Their classes are never QObjects or gadgets, so what moc writes does
# not depend on them. Every moc run first reads a file that defines the
# include guards of the generated protobuf headers (the project's and the
# well-known types'), and so skips their contents.
set(VX_MOC_PROTOBUF_GUARDS ${CMAKE_BINARY_DIR}/moc_protobuf_guards.h)
set(CMAKE_AUTOMOC_MOC_OPTIONS --include ${VX_MOC_PROTOBUF_GUARDS})

# CMake hands moc the compiler's own include folders too (the standard
# library's, /usr/include), so that moc finds every header the compiler
# would: each moc run read some 300 headers of the standard library and the
# C library the Qt headers include, and searched every folder for each of
# them; that was three quarters of moc's time (0.25 s -> 0.07 s a header),
# and nothing moc writes depends on those headers (its output for every
# header of the tree is the same byte for byte). moc runs through a script
# that leaves those folders out of its command line; Qt's folders and the
# tree's stay.
function(vx_moc_without_compiler_includes)
  if(NOT TARGET Qt6::moc OR NOT CMAKE_CXX_IMPLICIT_INCLUDE_DIRECTORIES)
    return()
  endif()
  get_target_property(moc Qt6::moc LOCATION)
  set(patterns "")
  foreach(dir ${CMAKE_CXX_IMPLICIT_INCLUDE_DIRECTORIES})
    if(dir MATCHES "[\"$`\\]")
      return()
    endif()
    string(APPEND patterns "|\"-I${dir}\"")
  endforeach()
  string(SUBSTRING "${patterns}" 1 -1 patterns)
  set(script ${CMAKE_BINARY_DIR}/vx-moc)
  file(CONFIGURE OUTPUT ${script} @ONLY CONTENT [[#!/bin/sh
# Written by CMake (cmake/VxBuildCost.cmake): moc without the compiler's own
# include folders.
for arg do
  shift
  case $arg in
    @patterns@) ;;
    *) set -- "$@" "$arg" ;;
  esac
done
exec "@moc@" "$@"
]])
  file(CHMOD ${script} PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
  get_target_property(configurations Qt6::moc IMPORTED_CONFIGURATIONS)
  set_property(TARGET Qt6::moc PROPERTY IMPORTED_LOCATION ${script})
  foreach(configuration ${configurations})
    set_property(TARGET Qt6::moc PROPERTY IMPORTED_LOCATION_${configuration} ${script})
  endforeach()
endfunction()
vx_moc_without_compiler_includes()

# Writes that file for the given .proto files (paths) and the well-known
# types installed with protobuf; protoc names a header's guard after the
# .proto file's import path, each character other than a letter or digit
# written as _ and its hex code ("_", "/", "." and "-" are the ones
# import paths here use; "_" first, as the others bring it in).
function(vx_write_moc_protobuf_guards)
  list(GET Protobuf_INCLUDE_DIRS 0 protobuf_include)
  file(GLOB well_known RELATIVE ${protobuf_include} ${protobuf_include}/google/protobuf/*.proto)
  set(imports ${well_known})
  foreach(proto ${ARGN})
    get_filename_component(name ${proto} NAME)
    list(APPEND imports ${name})
  endforeach()
  set(text "// Written by CMake for moc runs only (cmake/VxBuildCost.cmake).\n")
  foreach(import ${imports})
    string(REPLACE "_" "_5f" mangled "${import}")
    string(REPLACE "/" "_2f" mangled "${mangled}")
    string(REPLACE "." "_2e" mangled "${mangled}")
    string(REPLACE "-" "_2d" mangled "${mangled}")
    string(APPEND text "#define GOOGLE_PROTOBUF_INCLUDED_${mangled}\n")
  endforeach()
  file(CONFIGURE OUTPUT ${VX_MOC_PROTOBUF_GUARDS} CONTENT "${text}")
endfunction()

# Linking with lld: a test program's link took 0.8 s with the default linker
# and 0.17 s with lld, a layer library's 2.4 s and 0.8 s; a clean build links
# some 300 times.
include(CheckLinkerFlag)
check_linker_flag(CXX -fuse-ld=lld VX_HAVE_LLD)
# One thread per link: Debian's lld 14 can deadlock when one of its parallel
# loops runs another inside it (the relocation sections' writing), a link
# that then waits for ever with every worker idle, as a loaded machine showed.
# Ninja runs links side by side, so the build loses little by it.
if(VX_HAVE_LLD)
  add_link_options(-fuse-ld=lld LINKER:--threads=1)
endif()
