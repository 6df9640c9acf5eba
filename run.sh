#!/usr/bin/env bash
# Installs what is missing, builds in Release and starts Brantel.
set -euo pipefail
cd "$(dirname "$0")"
./tools/install-deps.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release -DBRANTEL_BENCH=ON
cmake --build build -j "$(nproc)"
if [ -x build/shell/Brantel ]; then
  exec build/shell/Brantel "$@"
fi
# Until the window exists, show what the reading core makes of the samples.
exec build/bench/rvd_bench build/samples/*.rvd
