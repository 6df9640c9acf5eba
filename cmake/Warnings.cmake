add_compile_options(-Wall -Wextra)
if(BRANTEL_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=address,undefined)
endif()
if(BRANTEL_FUZZ)
  # Undefined behaviour stops the target at its first report, so the fuzz run fails on it.
  add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-omit-frame-pointer
                      -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=address,undefined)
endif()
# Leaks fail the sanitizer build's tests; the suppressions name only what
# third-party libraries keep for the program's life.
#
# The leak check runs with intercept_tls_get_addr=0. Up to LLVM 16 (Debian 12
# has clang 14) the runtime's __tls_get_addr hook takes a dynamic TLS block
# that malloc happened to place 16 bytes into a page for the header glibc
# before 2.25 put there, and reads a bogus range from the words before it;
# the leak check then dies on that range ("Tracer caught signal 11") after
# every test has passed, about once in forty runs of the shell's tests under
# load. Since glibc 2.25 those blocks come from malloc and are found through
# the thread's own TLS, so nothing is lost by not hooking it.
if(BRANTEL_SANITIZE)
  set(BRANTEL_TEST_SANITIZER_ENV
      "ASAN_OPTIONS=detect_leaks=1:intercept_tls_get_addr=0"
      "LSAN_OPTIONS=suppressions=${CMAKE_SOURCE_DIR}/tests/lsan.supp:print_suppressions=0")
else()
  set(BRANTEL_TEST_SANITIZER_ENV)
endif()
# How long a test program may run, for ctest and for QtTest's own watchdog.
set(BRANTEL_TEST_SECONDS 600)
# Every test program, so a build can make just what ctest runs.
add_custom_target(brantel_test_programs)
# Folder-wide helper: every test is a QtTest program run offscreen through ctest.
function(brantel_add_test name)
  cmake_parse_arguments(T "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${T_SOURCES})
  target_link_libraries(${name} PRIVATE Qt5::Test ${T_LIBS})
  # The tests' own code is compiled without optimisation: most of its time is
  # spent parsing Qt's headers and instantiating QtTest's templates, which
  # optimisation only slows down (a third of a test file's compile), while
  # the code under test keeps the build's own optimisation.
  target_compile_options(${name} PRIVATE -O0)
  add_dependencies(brantel_test_programs ${name})
  add_test(NAME ${name} COMMAND ${name})
  # QtTest's own watchdog gets the same time as ctest. Qt 5's watchdog
  # can miss the end of a short test function when its thread is not
  # scheduled in time, and then counts from an earlier function's start: on a
  # loaded machine a class of many short functions was stopped as "timed out"
  # with its current function 4 s old. The tests' own waits have watchdogs of
  # their own, and ctest still ends a program that hangs.
  set(environment QT_QPA_PLATFORM=offscreen QTEST_FUNCTION_TIMEOUT=${BRANTEL_TEST_SECONDS}000
      ${BRANTEL_TEST_SANITIZER_ENV})
  set_tests_properties(${name} PROPERTIES ENVIRONMENT "${environment}" TIMEOUT ${BRANTEL_TEST_SECONDS})
endfunction()
