#!/usr/bin/env bash
# Builds the libFuzzer targets with clang and runs each one for a bounded
# time, as many at once as there are cores. Any sanitizer report, leak or
# crash fails the run; the reproducer is left in build-fuzz/findings.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
jobs=${FUZZ_JOBS:-$(nproc)}
CC=clang CXX=clang++ cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBRANTEL_FUZZ=ON \
  -DBRANTEL_TESTS=OFF -DBRANTEL_BENCH=ON -DBRANTEL_WITH_VIEWS=OFF -DBRANTEL_WITH_ANALYSIS=OFF \
  -DBRANTEL_WITH_SHELL=OFF -DBRANTEL_WITH_CLOUD=OFF
cmake --build build-fuzz -j "$jobs"
# Seeds: B2S and WAV files for the file source (behind a kind byte), the small
# recordings of the sample generator, a folder per parser target, the pages
# the cloud service's stand-in serves and the instrument pages of our encoder.
seeds=build-fuzz/samples/seeds
build-fuzz/tests/fuzz/seed_writer "$seeds"
python3 tests/cloud/fake_cloud_service.py --write-pages "$seeds/fuzz_cloud_pages"
build-fuzz/tests/fuzz/page_seed_writer "$seeds/fuzz_instrument_page"
build-fuzz/tests/fuzz/page_seed_writer "$seeds/fuzz_four_channel_drivers"

# Undefined behaviour halts at its first report; leaks are reported, but for
# the bytes Qt's offscreen platform keeps for the program's life.
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export ASAN_OPTIONS=detect_leaks=1
export LSAN_OPTIONS=suppressions=$PWD/tests/fuzz/lsan.supp:print_suppressions=0
export QT_QPA_PLATFORM=offscreen

run_target() {
  local target=$1 name corpus
  name=$(basename "$target")
  corpus=build-fuzz/corpus/$name
  mkdir -p "$corpus" build-fuzz/findings
  if [ -d "$seeds/$name" ]; then
    cp "$seeds/$name"/* "$corpus"/
  else
    cp "$seeds"/*.* "$corpus"/ 2>/dev/null || true
  fi
  "$target" -max_total_time="$seconds" -max_len=65536 -rss_limit_mb=2048 \
    -artifact_prefix=build-fuzz/findings/"$name"- "$corpus" > build-fuzz/"$name".log 2>&1
}

declare -A pids
for target in build-fuzz/tests/fuzz/fuzz_*; do
  [ -f "$target" ] && [ -x "$target" ] || continue
  while [ "$(jobs -rp | wc -l)" -ge "$jobs" ]; do wait -n || true; done
  echo "== $(basename "$target") for ${seconds}s"
  run_target "$target" & pids[$target]=$!
done
status=0
for target in "${!pids[@]}"; do
  name=$(basename "$target")
  if wait "${pids[$target]}"; then
    tail -n 3 build-fuzz/"$name".log
  else
    echo "== $name FAILED"; cat build-fuzz/"$name".log; status=1
  fi
done
exit $status
