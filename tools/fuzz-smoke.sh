#!/usr/bin/env bash
# Builds the libFuzzer targets with clang and runs each one for a bounded time.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
jobs=$(nproc)
CC=clang CXX=clang++ cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBRANTEL_FUZZ=ON \
  -DBRANTEL_TESTS=OFF -DBRANTEL_BENCH=ON -DBRANTEL_WITH_VIEWS=OFF -DBRANTEL_WITH_ANALYSIS=OFF \
  -DBRANTEL_WITH_SHELL=OFF -DBRANTEL_WITH_CLOUD=OFF
cmake --build build-fuzz -j "$jobs"
# B2S and WAV seeds (the file source target reads them behind a kind byte).
build-fuzz/tests/fuzz/seed_writer build-fuzz/samples/seeds
# Instrument pages for the page decoder, kept apart from the recordings.
build-fuzz/tests/fuzz/page_seed_writer build-fuzz/samples/seeds-fuzz_instrument_page
status=0
for target in build-fuzz/tests/fuzz/fuzz_*; do
  [ -f "$target" ] && [ -x "$target" ] || continue
  name=$(basename "$target")
  corpus=build-fuzz/corpus/$name
  mkdir -p "$corpus"
  # Seed with the small recordings the build wrote (large ones only slow the search).
  cp build-fuzz/samples/seeds/* "$corpus"/ 2>/dev/null || true
  cp build-fuzz/samples/seeds-"$name"/* "$corpus"/ 2>/dev/null || true
  echo "== $name for ${seconds}s"
  if ! ASAN_OPTIONS=detect_leaks=0 QT_QPA_PLATFORM=offscreen \
       "$target" -max_total_time="$seconds" -max_len=65536 -rss_limit_mb=2048 "$corpus"; then
    status=1
  fi
done
exit $status
