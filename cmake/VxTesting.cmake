# vx_add_test(<name> SOURCES <files...> [LIBS <targets...>] [ENV <VAR=value...>]
#             [TIMEOUT <s>] [LABELS <labels...>] [NO_OFFSCREEN] [BUSY]
#             [REAL_TIME] [COMMAND_PREFIX <cmd...>] [SYSTEM_TRUST]
#             [PIECES <function>:<tag>...] [CASES <tag>=<path>...])
#
# Builds a Qt Test executable and registers it with CTest. Every test process
# gets its own private XDG_RUNTIME_DIR (mode 0700, see vx_test_folder) and no
# D-Bus autolaunch;
# GUI tests run on the offscreen platform unless NO_OFFSCREEN is given (then
# the test sets up its own display, e.g. through xvfb-run).
#
# A SYSTEM_TRUST test meets its TLS servers as a deployment with a private CA
# does: it puts their CAs into the system trust store (tests/support/
# systemtruststore.h), which needs a mount namespace of its own. The test runs
# through tests/support/in-mountns.sh, last of its command prefixes, unless
# one of them gives it a mount namespace already (in-loopback-netns.sh,
# tests/service/auth/in-netns.sh: a namespace nested in theirs could not
# bind the ports of their network).
#
# Most tests spend most of their run waiting (on a server, a peer, a timer),
# so scripts/test runs twice as many tests at once as there are processors,
# and two more.
# A BUSY test keeps a processor busy for most of its run (views drawn in
# software); a REAL_TIME test checks sound or media as it plays (tone
# cadences, touch tones, a call's audio). Both start before the other tests
# and hold CTest resources that keep them apart (see "Tests side by side").
#
# PIECES splits a long data-driven test into CTest entries that run side by
# side: <name>_<tag> runs the one row <tag> of the test function (Qt Test's
# "<function>:<tag>" argument), each in its own process with the settings of
# the whole.
#
# CASES runs a Qt Quick Test runner once per folder or file of QML test
# cases: <name>_<tag> runs the cases under <path>, each in its own process
# with the settings of the whole. One runner thus serves the view tests of
# several areas, each kept in its area's folder. The entry names the path in
# VX_QML_CASES, which the runner reads (tests/view/main/tst_qml.cpp): the
# runner's own "-input" would reach the program's command line, whose
# settings store refuses options it does not know.
#
# Sanitizer builds run several times slower: their build folder raises every
# test's time-out by this factor.
set(VX_TEST_TIMEOUT_FACTOR 1 CACHE STRING "Factor applied to every test's time-out")

# Qt's test library hands every test its absolute build and source folders as
# compile definitions (for QFINDTESTDATA, which no test here uses). Those put
# the checkout's path into each test's command line, so the compiler cache
# never matched a test compiled in another checkout; the tests find their
# data through VX_TEST_SOURCE_DIR instead.
set_property(TARGET Qt6::Test PROPERTY INTERFACE_COMPILE_DEFINITIONS QT_TESTLIB_LIB)

# The tests' own code is compiled without optimisation: it halves their
# compile, and what they test, the layers, keeps the build type's.
set(VX_TEST_COMPILE_OPTIONS -O0 CACHE STRING "Compile options of the test programs' own sources")

# The test programs that are not combined (their own main(), several
# sources) and the tests' helper programs and libraries (the journey
# harness, the SIP phones, ...): compiled with the tests' compile options
# and, once it is made, the combined tests' precompiled header (see
# vx_make_test_pch). The helpers had the build type's optimisation before:
# five of them took 42 s of CPU time, 22 s now.
function(vx_test_code target)
  target_compile_options(${target} PRIVATE ${VX_TEST_COMPILE_OPTIONS})
  set_property(GLOBAL APPEND PROPERTY VX_TEST_PCH_USERS ${target})
endfunction()

function(vx_add_test name)
  cmake_parse_arguments(T "NO_OFFSCREEN;BUSY;REAL_TIME;SYSTEM_TRUST" "TIMEOUT" "SOURCES;LIBS;ENV;LABELS;COMMAND_PREFIX;PIECES;CASES" ${ARGN})
  vx_combinable_test(combinable main_file ${T_SOURCES})
  if(combinable)
    vx_add_combined_test(${name} ${main_file} SOURCES ${T_SOURCES} LIBS Qt6::Test ${T_LIBS})
  else()
    qt_add_executable(${name} ${T_SOURCES})
    target_link_libraries(${name} PRIVATE Qt6::Test ${T_LIBS})
    vx_test_code(${name})
  endif()
  if(T_SYSTEM_TRUST AND NOT T_COMMAND_PREFIX MATCHES "in-(mountns|loopback-netns|netns)\\.sh")
    list(APPEND T_COMMAND_PREFIX ${PROJECT_SOURCE_DIR}/tests/support/in-mountns.sh)
  endif()
  vx_test_folder()
  set(entries)
  if(T_PIECES)
    foreach(piece ${T_PIECES})
      string(REGEX REPLACE "^[^:]*:" "" tag ${piece})
      string(MAKE_C_IDENTIFIER ${tag} tag)
      add_test(NAME ${name}_${tag} COMMAND ${T_COMMAND_PREFIX} $<TARGET_FILE:${name}> ${piece})
      list(APPEND entries ${name}_${tag})
    endforeach()
  elseif(T_CASES)
    foreach(cases ${T_CASES})
      string(REGEX REPLACE "=.*$" "" tag ${cases})
      string(REGEX REPLACE "^[^=]*=" "" path ${cases})
      get_filename_component(path ${path} ABSOLUTE)
      add_test(NAME ${name}_${tag} COMMAND ${T_COMMAND_PREFIX} $<TARGET_FILE:${name}>)
      set_property(TEST ${name}_${tag} APPEND PROPERTY ENVIRONMENT_MODIFICATION "VX_QML_CASES=set:${path}")
      list(APPEND entries ${name}_${tag})
    endforeach()
  else()
    add_test(NAME ${name} COMMAND ${T_COMMAND_PREFIX} $<TARGET_FILE:${name}>)
    set(entries ${name})
  endif()
  set(env "DBUS_SESSION_BUS_ADDRESS=disabled:" "QT_LOGGING_TO_CONSOLE=1"
          "VX_TEST_SOURCE_DIR=${CMAKE_SOURCE_DIR}" "VX_TEST_BINARY_DIR=${CMAKE_BINARY_DIR}"
          # The media backend the program chooses (desktop-app/main.cpp).
          "QT_MEDIA_BACKEND=ffmpeg")
  if(NOT T_NO_OFFSCREEN)
    list(APPEND env "QT_QPA_PLATFORM=offscreen")
  endif()
  list(APPEND env ${T_ENV})
  if(NOT T_TIMEOUT)
    set(T_TIMEOUT 120)
  endif()
  math(EXPR T_TIMEOUT "${T_TIMEOUT} * ${VX_TEST_TIMEOUT_FACTOR}")
  # Qt Test's own watchdog ends a single test function after five minutes,
  # whatever the test's time-out: a function that keeps making progress in a
  # slow (sanitizer) build may use the whole of it.
  math(EXPR function_ms "${T_TIMEOUT} * 1000")
  list(PREPEND env "QTEST_FUNCTION_TIMEOUT=${function_ms}")
  set_tests_properties(${entries} PROPERTIES ENVIRONMENT "${env}" TIMEOUT ${T_TIMEOUT})
  if(T_LABELS)
    set_tests_properties(${entries} PROPERTIES LABELS "${T_LABELS}")
  endif()
  if(T_REAL_TIME)
    vx_test_is_real_time(${entries})
  elseif(T_BUSY)
    vx_test_is_busy(${entries})
  endif()
  vx_test_cost(${entries})
endfunction()

# Runtime folders
# ---------------
# Every CTest entry has a runtime folder of its own, <build>/test-runtime/
# <entry> (mode 0700), as its XDG_RUNTIME_DIR: a keyring's control socket, a
# D-Bus or sound server and the client's private files live there, and two
# entries side by side must not meet in one. It is set at the end of each
# folder that registers tests, for every entry of the folder, whoever added
# it and whatever environment it copied from another entry (the entries of
# PIECES, the scenarios of one program, the time zone runs); it overrides
# an XDG_RUNTIME_DIR of the entry's environment. A folder that adds tests
# with add_test() alone calls vx_test_folder() once; tst_runtime_folders
# (tests/tools) fails when an entry is left without a folder of its own.
function(vx_own_runtime_folders)
  get_property(tests DIRECTORY PROPERTY TESTS)
  foreach(test ${tests})
    set(rt ${CMAKE_BINARY_DIR}/test-runtime/${test})
    file(MAKE_DIRECTORY ${rt})
    file(CHMOD ${rt} DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)
    set_property(TEST ${test} APPEND PROPERTY ENVIRONMENT_MODIFICATION "XDG_RUNTIME_DIR=set:${rt}")
  endforeach()
endfunction()

function(vx_test_folder)
  get_property(deferred DIRECTORY PROPERTY VX_RUNTIME_FOLDERS)
  if(NOT deferred)
    set_property(DIRECTORY PROPERTY VX_RUNTIME_FOLDERS TRUE)
    cmake_language(DEFER CALL vx_own_runtime_folders)
  endif()
endfunction()

# Tests side by side
# ------------------
# CTest holds back a test until the resources it names are free (its
# RESOURCE_GROUPS; what there is, the build's resource file
# Testing/resources.json, written by tests/support/test-resources.sh when the
# build is configured and by scripts/test before each run):
# - "busy", one unit per processor: a busy test holds one, so no more of
#   them run at once than there are processors. A browser test (headless
#   Chromium, vx_test_runs_browser) is busy too.
# - "browsers", VX_TEST_BROWSERS units: a browser test holds one, a
#   real-time test all of them and one unit of "busy". A real-time test thus
#   runs beside no browser and no other real-time test, and beside at most
#   one other busy test: beside two browsers from the start the audio test's
#   ringback, busy and call waiting tones stalled on two loaded processors.
# Each of these tests takes one of CTest's slots like any other. A busy
# test took two of them before; but CTest gives a slot that comes free to
# the first test of its order that fits, and one slot always fitted a short
# test: the long busy tests waited for two slots at once and ran last, two at
# a time, with the processors half idle.
#
# They start before the other tests: the real-time tests first, one after
# the other, while the other busy tests take turns beside them; then the
# browsers, two at a time; then the busy tests that are left (the order's
# classes are VX_TEST_CLASS_COST apart, see vx_test_cost).
#
# The browsers' units, as tests/support/test-resources.sh offers them.
set(VX_TEST_BROWSERS 2)
set(VX_TEST_CLASS_COST 1000)
set(VX_TEST_RESOURCES_BUSY "busy:1")
set(VX_TEST_RESOURCES_BROWSER "busy:1,browsers:1")
set(VX_TEST_RESOURCES_REAL_TIME "busy:1,browsers:${VX_TEST_BROWSERS}")
set(CTEST_RESOURCE_SPEC_FILE ${CMAKE_BINARY_DIR}/Testing/resources.json)
execute_process(COMMAND ${PROJECT_SOURCE_DIR}/tests/support/test-resources.sh ${CTEST_RESOURCE_SPEC_FILE}
  COMMAND_ERROR_IS_FATAL ANY)

# Marks tests that keep a processor busy for most of their run (see BUSY
# above), for tests not made by vx_add_test.
function(vx_test_is_busy)
  vx_test_folder()
  set_tests_properties(${ARGN} PROPERTIES RESOURCE_GROUPS ${VX_TEST_RESOURCES_BUSY})
  vx_test_cost(${ARGN})
endfunction()

# Marks tests that run a browser.
function(vx_test_runs_browser)
  vx_test_folder()
  set_tests_properties(${ARGN} PROPERTIES RESOURCE_GROUPS ${VX_TEST_RESOURCES_BROWSER})
  vx_test_cost(${ARGN})
endfunction()

# Marks tests that check sound or media as it plays (see REAL_TIME above).
function(vx_test_is_real_time)
  vx_test_folder()
  set_tests_properties(${ARGN} PROPERTIES RESOURCE_GROUPS ${VX_TEST_RESOURCES_REAL_TIME})
  vx_test_cost(${ARGN})
endfunction()

# CTest starts the tests that took longest in earlier runs first (the times
# in Testing/Temporary/CTestCostData.txt), so that a long test does not start
# last and run on alone. A fresh build folder has no times yet: these are the
# longest tests' seconds on two cores (the run of 2026-12-30), as their COST (which CTest prefers to
# the times it measured). Tests not named here take their turn after them;
# the real-time, browser and busy tests come before all others, in that
# order (VX_TEST_CLASS_COST added to their seconds three, two and one times).
set(VX_TEST_COSTS
  tst_signin_e2e=218 tst_chatviews=138 tst_videoapp_screen=121 tst_chatservice=115 tst_videoapp_background=93
  tst_videoapp_media=85 tst_exit_e2e=80 tst_callviews=78 tst_phonebookviews=76 tst_sipaudio=73
  tst_journalviews=72 tst_rosterviews=64 tst_sipreachability=62 tst_qml_main=57 tst_desktopaudiocontroller=54
  tst_connection=50 tst_calls_e2e=44 tst_videoapp_start=36 tst_sipcalls=35 tst_softphonecalls=34
  tst_filetransferservice=33 tst_contactservice=31 tst_languages_e2e_en_de=31
  tst_languages_e2e_en_es_it_nl=29 tst_telephonesystem=29 tst_callviewsserver=26 tst_languages_e2e_en_fr=22
  tst_office_e2e=21 tst_headsetcontroller=20 tst_messagemodels=20 tst_chat_e2e=19 tst_journalsearch=18
  tst_pdfwatchercontroller=18 tst_proxy=18 tst_testserverevents=18 tst_phonecallservice=17
  tst_kuandobusylight=16 tst_usbmonitor=15 tst_journalaudio=13 tst_bowserservice=12 tst_migrationmanager=12
  tst_owncontact_e2e=12 tst_secretstore_locked_keyring=12 tst_videoapp_e2e=12 tst_authv3handler=11
  tst_qtaudioplayer=11 tst_sessionstart=11 tst_websocketadapter=11 tst_chatserverviews=10
  tst_journalsearchprovider=10 tst_phonecall=10 tst_videoapp_client=10 tst_announcementcontroller=9
  tst_httpservice=9 tst_pdfwatcher=9 tst_testserveridentity=9 tst_headsetviews=8 tst_kxsoftphone=8
  tst_oauthservice=8 tst_storeservice=8)
function(vx_test_cost)
  foreach(test ${ARGN})
    set(cost 0)
    foreach(entry ${VX_TEST_COSTS})
      if(entry MATCHES "^${test}=(.*)$")
        set(cost ${CMAKE_MATCH_1})
      endif()
    endforeach()
    get_test_property(${test} RESOURCE_GROUPS groups)
    set(class 0)
    if(groups STREQUAL VX_TEST_RESOURCES_REAL_TIME)
      set(class 3)
    elseif(groups STREQUAL VX_TEST_RESOURCES_BROWSER)
      set(class 2)
    elseif(groups STREQUAL VX_TEST_RESOURCES_BUSY)
      set(class 1)
    endif()
    math(EXPR cost "${cost} + ${class} * ${VX_TEST_CLASS_COST}")
    if(cost GREATER 0)
      set_tests_properties(${test} PROPERTIES COST ${cost})
    endif()
  endforeach()
endfunction()

# Runs a test defined with vx_add_test once more under each further system
# time zone; the test itself runs under TZ=Europe/Berlin.
function(vx_add_time_zone_runs name)
  get_test_property(${name} ENVIRONMENT env)
  get_test_property(${name} TIMEOUT timeout)
  foreach(zone UTC Etc/GMT-1)
    string(REPLACE "/" "_" tag ${zone})
    add_test(NAME ${name}_${tag} COMMAND $<TARGET_FILE:${name}>)
    set_tests_properties(${name}_${tag} PROPERTIES ENVIRONMENT "${env};TZ=${zone}" TIMEOUT ${timeout})
  endforeach()
  set_tests_properties(${name} PROPERTIES ENVIRONMENT "${env};TZ=Europe/Berlin")
endfunction()

# Combined tests
# --------------
# Most of a test's compile time is the Qt, protobuf and layer headers it
# includes, and each test program used to pay it alone. A test whose one
# source ends in one of Qt Test's main macros is instead compiled into a
# shared library with the other tests of its part of the tree (tests/ui,
# tests/service, ...): one compiler run over up to VX_TESTS_PER_LIBRARY test
# sources, one link. The test keeps its own program, of the same name and in
# the same folder: a generated main() that runs the test by name
# (tests/support/combinedtest.h), with the application object the test's own
# link libraries call for. Its CTest entry, environment and arguments are
# unchanged. Include folders and link libraries set on the test's target
# after vx_add_test are moved to its library, compile definitions to its
# place in the library's source.
#
# The library compiles one generated source (cmake/vx_test_unit.py) that
# includes each test inside a namespace of its own, after the headers the
# test includes: file-local names of different tests do not meet. What a
# test must not do there: name its own helpers from the file scope
# (`::helper()`), declare a type's metatype that a header of another test
# declares too, or include a header for the first time after its code has
# begun.
option(VX_COMBINE_TESTS "Compile Qt Test programs in shared libraries of several tests" ON)
# Each library's unit also pays a share that does not grow with its tests
# (the templates and inline functions of the headers they all use, the moc
# run and compile of the shared fixtures, one link): 24 tests to a library
# took a clean build's combined units, their moc output and links from
# 312 s to 229 s of CPU time against 12, at about 1.6 GiB per unit.
set(VX_TESTS_PER_LIBRARY 24 CACHE STRING "Tests compiled together in one combined test library")

# A test can be combined when it has one source file (headers aside), in
# tests/, that ends in QTEST_MAIN, QTEST_GUILESS_MAIN or
# QUICK_TEST_MAIN_WITH_SETUP. (A layer's source built into one test must not
# be built into the library of others that link the layer.)
function(vx_combinable_test out_combinable out_main)
  set(${out_combinable} FALSE PARENT_SCOPE)
  if(NOT VX_COMBINE_TESTS)
    return()
  endif()
  set(main "")
  foreach(source ${ARGN})
    get_filename_component(path ${source} ABSOLUTE)
    if(NOT path MATCHES "\\.cpp$")
      continue()
    endif()
    if(main OR NOT path MATCHES "^${PROJECT_SOURCE_DIR}/tests/")
      return()
    endif()
    set(main ${path})
  endforeach()
  if(NOT main OR NOT EXISTS ${main})
    return()
  endif()
  file(STRINGS ${main} lines REGEX "^(QTEST_MAIN|QTEST_GUILESS_MAIN|QUICK_TEST_MAIN_WITH_SETUP)\\(")
  list(LENGTH lines count)
  if(count EQUAL 1)
    set(${out_combinable} TRUE PARENT_SCOPE)
    set(${out_main} ${main} PARENT_SCOPE)
  endif()
endfunction()

function(vx_add_combined_test name main)
  cmake_parse_arguments(C "" "" "SOURCES;LIBS" ${ARGN})
  set(sources)
  foreach(source ${C_SOURCES})
    get_filename_component(path ${source} ABSOLUTE)
    list(APPEND sources ${path})
  endforeach()
  get_filename_component(test_name ${main} NAME_WE)
  # The main() is written once the test's libraries are known.
  set(stub ${CMAKE_CURRENT_BINARY_DIR}/combined/${name}_main.cpp)
  set_source_files_properties(${stub} PROPERTIES GENERATED TRUE)
  add_executable(${name} ${stub})
  set_target_properties(${name} PROPERTIES AUTOMOC OFF AUTOUIC OFF AUTORCC OFF
    VX_TEST_SOURCES "${sources}" VX_TEST_LIBS "${C_LIBS}" VX_TEST_NAME ${test_name} VX_TEST_MAIN ${main})
  file(RELATIVE_PATH area ${PROJECT_SOURCE_DIR}/tests ${CMAKE_CURRENT_SOURCE_DIR})
  string(REGEX REPLACE "/.*" "" area "${area}")
  set_property(TARGET ${name} PROPERTY VX_TEST_AREA ${area})
  set_property(GLOBAL APPEND PROPERTY VX_COMBINED_TESTS ${name})
endfunction()

# 2 when the libraries' usage requirements bring in Qt Widgets, 1 Qt Gui,
# 0 neither: what decides the application object of QTEST_MAIN.
function(vx_qt_application_kind out)
  set(kind 0)
  set(pending ${ARGN})
  set(seen)
  while(pending)
    list(POP_FRONT pending lib)
    if(lib MATCHES "^\\$<LINK_ONLY:" OR lib IN_LIST seen OR NOT TARGET ${lib})
      continue()
    endif()
    list(APPEND seen ${lib})
    get_target_property(aliased ${lib} ALIASED_TARGET)
    if(aliased)
      set(lib ${aliased})
    endif()
    if(lib STREQUAL "Qt6::Widgets")
      set(kind 2)
      break()
    elseif(lib STREQUAL "Qt6::Gui")
      set(kind 1)
    endif()
    get_target_property(interface ${lib} INTERFACE_LINK_LIBRARIES)
    if(interface)
      list(APPEND pending ${interface})
    endif()
  endwhile()
  set(${out} ${kind} PARENT_SCOPE)
endfunction()

# A source of a combined unit in the unit's listing, with the definitions
# set on its target, which the unit defines around that source alone.
function(vx_list_combined_source listing_var main target)
  set(text "${${listing_var}}source ${main}\n")
  get_target_property(definitions ${target} COMPILE_DEFINITIONS)
  if(definitions)
    foreach(definition ${definitions})
      string(APPEND text "define ${definition}\n")
    endforeach()
  endif()
  set(${listing_var} "${text}" PARENT_SCOPE)
endfunction()

# The headers among the given sources (and the headers beside the given
# sources of the same name) that moc compiles into a target's moc unit.
function(vx_moc_headers out)
  set(found)
  foreach(source ${ARGN})
    get_filename_component(path ${source} ABSOLUTE)
    set(candidates)
    if(path MATCHES "\\.(h|hh|hpp|hxx)$")
      list(APPEND candidates ${path})
    else()
      string(REGEX REPLACE "\\.[^./]*$" "" base ${path})
      list(APPEND candidates ${base}.h ${base}_p.h ${base}.hpp)
    endif()
    foreach(header ${candidates})
      if(EXISTS ${header})
        file(STRINGS ${header} macros REGEX "Q_(OBJECT|GADGET|NAMESPACE)")
        if(macros)
          list(APPEND found ${header})
        endif()
      endif()
    endforeach()
  endforeach()
  set(${out} ${found} PARENT_SCOPE)
endfunction()

function(vx_flush_combined_tests area index)
  cmake_parse_arguments(G "" "" "TESTS;SOURCES;LIBS;INCLUDES" ${ARGN})
  set(lib vx_tests_${area}_${index})
  list(REMOVE_DUPLICATES G_SOURCES)
  # Each test's source with the definitions set on its target, which the
  # unit defines around that source alone.
  set(mains)
  set(listing)
  foreach(test ${G_TESTS})
    get_target_property(main ${test} VX_TEST_MAIN)
    list(APPEND mains ${main})
    vx_list_combined_source(listing ${main} ${test})
  endforeach()
  set(unit ${CMAKE_BINARY_DIR}/tests/combined/${lib}_unit.cpp)
  set(unit_listing ${CMAKE_BINARY_DIR}/tests/combined/${lib}_unit.txt)
  file(GENERATE OUTPUT ${unit_listing} CONTENT "${listing}")
  add_custom_command(OUTPUT ${unit}
    COMMAND ${Python3_EXECUTABLE} ${PROJECT_SOURCE_DIR}/cmake/vx_test_unit.py ${unit} ${unit_listing}
      ${PROJECT_SOURCE_DIR}/tests/support/combinedtest.h
    DEPENDS ${PROJECT_SOURCE_DIR}/cmake/vx_test_unit.py ${unit_listing} ${mains}
    COMMENT "Combined test unit ${lib}" VERBATIM)
  # The test sources are compiled only through the generated unit; they stay
  # sources of the library for moc.
  set_source_files_properties(${mains} PROPERTIES HEADER_FILE_ONLY ON)
  add_library(${lib} SHARED ${unit} ${G_SOURCES})
  target_compile_options(${lib} PRIVATE ${VX_TEST_COMPILE_OPTIONS})
  if(TARGET vx_test_pch)
    target_precompile_headers(${lib} REUSE_FROM vx_test_pch)
    target_compile_options(${lib} PRIVATE -Winvalid-pch)
    vx_moc_headers(moc_headers ${G_SOURCES} ${mains})
    if(NOT moc_headers)
      # Loading the precompiled header cost each library's empty moc unit
      # some 2.5 s of CPU time. (Should a header take a Q_OBJECT before
      # CMake runs again, its moc output compiles without the header.)
      set_source_files_properties(${CMAKE_CURRENT_BINARY_DIR}/${lib}_autogen/mocs_compilation.cpp
        PROPERTIES SKIP_PRECOMPILE_HEADERS ON)
    endif()
  endif()
  target_link_libraries(${lib} PRIVATE vx_combinedtest ${G_LIBS})
  target_include_directories(${lib} PRIVATE ${G_INCLUDES})
  # Every symbol resolved at link time, as in a test program of its own.
  target_link_options(${lib} PRIVATE LINKER:--no-undefined)
  set_target_properties(${lib} PROPERTIES LIBRARY_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests/combined)
  if(VX_TEST_UNIT_POOL)
    set_property(TARGET ${lib} PROPERTY JOB_POOL_COMPILE vx_test_units)
  endif()
  foreach(test ${G_TESTS})
    get_target_property(test_name ${test} VX_TEST_NAME)
    get_target_property(test_libs ${test} VX_TEST_LIBS)
    get_target_property(linked ${test} LINK_LIBRARIES)
    if(linked)
      list(APPEND test_libs ${linked})
    endif()
    vx_qt_application_kind(kind ${test_libs})
    get_target_property(binary_dir ${test} BINARY_DIR)
    file(GENERATE OUTPUT ${binary_dir}/combined/${test}_main.cpp CONTENT
"// Generated: runs ${test_name} from its combined test library.
extern \"C\" int vx_run_combined_test(const char *name, int kind, int argc, char **argv);
int main(int argc, char **argv) { return vx_run_combined_test(\"${test_name}\", ${kind}, argc, argv); }
")
    target_link_libraries(${test} PRIVATE vx_combinedtest ${lib})
    # The program uses nothing of its library by name: the tests register
    # themselves when it is loaded.
    target_link_options(${test} PRIVATE LINKER:--no-as-needed)
  endforeach()
endfunction()

# Most of a combined test library's compile time is still parsing the Qt,
# protobuf and layer headers its tests include. The libraries share one
# precompiled header of the most used of them, made once by a program of its
# own with the tests' compile options. It is made with the include folders
# of what it holds but with the definitions of Qt Core alone: the compiler
# takes it only where every definition it was made with is set too (every
# test links Qt Core), and a test that links less still reads it. It holds
# no Qt Test header and no test fixture (those include Qt Test): Qt Test's
# headers depend on the Qt modules each test links. The headers are named
# as the sources include them, so the header reads the same in every
# checkout.
option(VX_TEST_PCH "Combined test libraries share one precompiled header" ON)
function(vx_make_test_pch)
  set(source ${CMAKE_BINARY_DIR}/tests/combined/vx_test_pch.cpp)
  file(CONFIGURE OUTPUT ${source} CONTENT "// The host of the combined tests' precompiled header.\nint main() { return 0; }\n")
  add_executable(vx_test_pch ${source})
  # Made by the compiler itself, never taken from the compiler cache: a
  # header made in another checkout of the same sources broke the units that
  # read it ("redefinition of ..."). The units themselves are still cached.
  set_target_properties(vx_test_pch PROPERTIES EXCLUDE_FROM_ALL ON AUTOMOC OFF CXX_COMPILER_LAUNCHER "")
  target_compile_options(vx_test_pch PRIVATE ${VX_TEST_COMPILE_OPTIONS})
  target_link_libraries(vx_test_pch PRIVATE Qt6::Core)
  foreach(lib vx_ui vx_service vx_data vx_util vx_cmd vx_proto vx_testserver
      Qt6::Gui Qt6::Qml Qt6::Quick Qt6::Sql Qt6::Network)
    target_include_directories(vx_test_pch SYSTEM PRIVATE $<TARGET_PROPERTY:${lib},INTERFACE_INCLUDE_DIRECTORIES>)
  endforeach()
  add_dependencies(vx_test_pch vx_ui vx_testserver)
  target_precompile_headers(vx_test_pch PRIVATE
    <QCoreApplication> <QDir> <QElapsedTimer> <QFile> <QGuiApplication> <QImage> <QJsonArray> <QJsonDocument>
    <QJsonObject> <QPointer> <QProcess> <QQmlContext> <QQmlEngine> <QQuickItem> <QQuickWindow> <QSqlDatabase>
    <QSqlQuery> <QTcpServer> <QTcpSocket> <QTemporaryDir> <QTimer> <memory>
    [["message.pb.h"]] [["contact.pb.h"]] [["proto/metatypes.h"]]
    [["data/account.h"]] [["data/rosterlist.h"]] [["data/call/phonecalllist.h"]] [["data/call/phonecall.h"]]
    [["data/rosteruser.h"]] [["data/telephony/devicelist.h"]] [["data/chat/group.h"]]
    [["data/chat/conversation.h"]] [["cmd/xmppuser/userinfo.h"]] [["service/registry.h"]]
    [["service/connectionservice.h"]] [["service/storeservice.h"]] [["service/store/rolestore.h"]]
    [["service/calls/phonecallservice.h"]] [["service/contacts/contactservice.h"]] [["ui/toastmodel.h"]]
    [["ui/textconverter.h"]] [["ui/uiloader.h"]] [["ui/mainformcontroller.h"]] [["testserver.h"]])
endfunction()

# Run at the end of the top folder, when every test and its settings are known.
function(vx_finish_combined_tests)
  if(VX_TEST_PCH AND TARGET vx_ui AND TARGET vx_testserver)
    vx_make_test_pch()
    get_property(users GLOBAL PROPERTY VX_TEST_PCH_USERS)
    foreach(target ${users})
      target_precompile_headers(${target} REUSE_FROM vx_test_pch)
      target_compile_options(${target} PRIVATE -Winvalid-pch)
      get_target_property(sources ${target} SOURCES)
      get_target_property(source_dir ${target} SOURCE_DIR)
      set(paths)
      foreach(source ${sources})
        get_filename_component(path ${source} ABSOLUTE BASE_DIR ${source_dir})
        list(APPEND paths ${path})
      endforeach()
      vx_moc_headers(moc_headers ${paths})
      if(NOT moc_headers)
        # Its moc unit is empty or holds what its sources include themselves
        # (a .moc file): not worth loading the header for.
        get_target_property(binary_dir ${target} BINARY_DIR)
        set_source_files_properties(${binary_dir}/${target}_autogen/mocs_compilation.cpp
          TARGET_DIRECTORY ${target} PROPERTIES SKIP_PRECOMPILE_HEADERS ON)
      endif()
    endforeach()
  endif()
  get_property(tests GLOBAL PROPERTY VX_COMBINED_TESTS)
  set(areas)
  foreach(test ${tests})
    get_target_property(area ${test} VX_TEST_AREA)
    list(APPEND areas ${area})
    list(APPEND tests_of_${area} ${test})
  endforeach()
  list(REMOVE_DUPLICATES areas)
  foreach(area ${areas})
    string(MAKE_C_IDENTIFIER ${area} area_id)
    set(index 1)
    set(group_tests)
    set(group_mains)
    set(group_sources)
    set(group_libs)
    set(group_includes)
    foreach(test ${tests_of_${area}})
      get_target_property(main ${test} VX_TEST_MAIN)
      get_target_property(test_sources ${test} VX_TEST_SOURCES)
      get_target_property(test_libs ${test} VX_TEST_LIBS)
      foreach(property LINK_LIBRARIES INCLUDE_DIRECTORIES)
        get_target_property(value_${property} ${test} ${property})
        if(NOT value_${property})
          set(value_${property})
        endif()
      endforeach()
      # A full library, or one that has the test's source already (one
      # source built as two tests with other definitions), opens the next.
      list(LENGTH group_tests count)
      if(count GREATER_EQUAL VX_TESTS_PER_LIBRARY OR main IN_LIST group_mains)
        vx_flush_combined_tests(${area_id} ${index} TESTS ${group_tests} SOURCES ${group_sources}
          LIBS ${group_libs} INCLUDES ${group_includes})
        math(EXPR index "${index} + 1")
        set(group_tests)
        set(group_mains)
        set(group_sources)
        set(group_libs)
        set(group_includes)
      endif()
      list(APPEND group_tests ${test})
      list(APPEND group_mains ${main})
      list(APPEND group_sources ${test_sources})
      list(APPEND group_libs ${test_libs} ${value_LINK_LIBRARIES})
      list(APPEND group_includes ${value_INCLUDE_DIRECTORIES})
      list(REMOVE_DUPLICATES group_libs)
      list(REMOVE_DUPLICATES group_includes)
    endforeach()
    if(group_tests)
      vx_flush_combined_tests(${area_id} ${index} TESTS ${group_tests} SOURCES ${group_sources}
        LIBS ${group_libs} INCLUDES ${group_includes})
    endif()
  endforeach()
endfunction()

if(VX_COMBINE_TESTS)
  # A combined test library is one large compiler run: as many at once as
  # there are 3 GiB of memory.
  cmake_host_system_information(RESULT vx_memory_mib QUERY TOTAL_PHYSICAL_MEMORY)
  math(EXPR vx_test_units "${vx_memory_mib} / 3072")
  if(vx_test_units LESS 1)
    set(vx_test_units 1)
  endif()
  set_property(GLOBAL APPEND PROPERTY JOB_POOLS vx_test_units=${vx_test_units})
  set(VX_TEST_UNIT_POOL TRUE)
  cmake_language(DEFER DIRECTORY ${CMAKE_SOURCE_DIR} CALL vx_finish_combined_tests)
endif()
