#!/usr/bin/env bash
# Builds and runs the tests with AddressSanitizer and UndefinedBehaviorSanitizer;
# leaks fail a test (tests/lsan.supp names what third-party libraries keep).
# Only the test programs and what they link are built: no program, no sample.
set -euo pipefail
cd "$(dirname "$0")/.."
jobs=$(nproc)
# Built with clang, as the fuzz targets are: its sanitizers are the reference
# ones, and it compiles this tree's sanitized files in about two thirds of the
# CPU time GCC takes (the Release build stays with GCC, the program's compiler).
# Line tables only (-g1): the reports keep their files and lines, and each
# file compiles in about three quarters of the time full debug info takes.
CC=clang CXX=clang++ cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=Debug -DBRANTEL_SANITIZE=ON -DBRANTEL_BENCH=OFF \
      -DCMAKE_CXX_FLAGS="-O1" -DCMAKE_CXX_FLAGS_DEBUG="-g1" -DCMAKE_C_FLAGS_DEBUG="-g1"
cmake --build build-asan --target brantel_test_programs -j "$jobs"
cd build-asan
QT_QPA_PLATFORM=offscreen UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  ctest --output-on-failure -j "$jobs"
