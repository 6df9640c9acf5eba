#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test through ctest.
# Arguments go to CMake's configure step (CI passes -DBRANTEL_BENCH=OFF: no
# test runs the benchmarks).
set -euo pipefail
cd "$(dirname "$0")"
./tools/install-deps.sh
jobs=$(nproc)
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release "$@"
cmake --build build -j "$jobs"
cd build
QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j "$jobs"
