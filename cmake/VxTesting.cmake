# vx_add_test(<name> SOURCES <files...> [LIBS <targets...>] [ENV <VAR=value...>]
#             [TIMEOUT <s>] [LABELS <labels...>] [NO_OFFSCREEN] [COMMAND_PREFIX <cmd...>])
#
# Builds a Qt Test executable and registers it with CTest. Every test process
# gets its own private XDG_RUNTIME_DIR (mode 0700) and no D-Bus autolaunch;
# GUI tests run on the offscreen platform unless NO_OFFSCREEN is given (then
# the test sets up its own display, e.g. through xvfb-run).
# Sanitizer builds run several times slower: their build folder raises every
# test's time-out by this factor.
set(VX_TEST_TIMEOUT_FACTOR 1 CACHE STRING "Factor applied to every test's time-out")

# Qt's test library hands every test its absolute build and source folders as
# compile definitions (for QFINDTESTDATA, which no test here uses). Those put
# the checkout's path into each test's command line, so the compiler cache
# never matched a test compiled in another checkout; the tests find their
# data through VX_TEST_SOURCE_DIR instead.
set_property(TARGET Qt6::Test PROPERTY INTERFACE_COMPILE_DEFINITIONS QT_TESTLIB_LIB)

function(vx_add_test name)
  cmake_parse_arguments(T "NO_OFFSCREEN" "TIMEOUT" "SOURCES;LIBS;ENV;LABELS;COMMAND_PREFIX" ${ARGN})
  qt_add_executable(${name} ${T_SOURCES})
  target_link_libraries(${name} PRIVATE Qt6::Test ${T_LIBS})
  set(rt ${CMAKE_BINARY_DIR}/test-runtime/${name})
  file(MAKE_DIRECTORY ${rt})
  file(CHMOD ${rt} DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)
  add_test(NAME ${name} COMMAND ${T_COMMAND_PREFIX} $<TARGET_FILE:${name}>)
  set(env "XDG_RUNTIME_DIR=${rt}" "DBUS_SESSION_BUS_ADDRESS=disabled:" "QT_LOGGING_TO_CONSOLE=1"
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
  set_tests_properties(${name} PROPERTIES ENVIRONMENT "${env}" TIMEOUT ${T_TIMEOUT})
  if(T_LABELS)
    set_tests_properties(${name} PROPERTIES LABELS "${T_LABELS}")
  endif()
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
