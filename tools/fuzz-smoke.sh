#!/usr/bin/env bash
# Builds the libFuzzer targets with clang and runs each one for SECONDS, as
# many at once as there are cores (FUZZ_JOBS), so the run takes about
# targets x SECONDS / cores. Any sanitizer report, leak or crash fails the
# run; the reproducer is left in build-fuzz/findings.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
jobs=${FUZZ_JOBS:-$(nproc)}
# Line tables only (-g1), as in the sanitizer build: findings keep their lines.
CC=clang CXX=clang++ cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBRANTEL_FUZZ=ON \
  -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O2 -g1 -DNDEBUG" -DCMAKE_C_FLAGS_RELWITHDEBINFO="-O2 -g1 -DNDEBUG" \
  -DBRANTEL_TESTS=OFF -DBRANTEL_BENCH=OFF -DBRANTEL_WITH_VIEWS=OFF -DBRANTEL_WITH_ANALYSIS=OFF \
  -DBRANTEL_WITH_SHELL=OFF -DBRANTEL_WITH_CLOUD=OFF
cmake --build build-fuzz -j "$jobs"
# Seeds: B2S and WAV files for the file source (behind a kind byte), the small
# recordings of the sample generator and 16-, 24- and 32-bit ones (the readers
# and the download check take the top folder), a folder per other target: the
# pages the cloud service's stand-in serves, the instrument pages of our
# encoder, the CyUSB instrument's memories and scripts of its runs (whole
# transfers among them), whole four-channel inputs (page, block and samples),
# units that join into sets and scripts of hostile replies.
seeds=build-fuzz/samples/seeds
build-fuzz/tests/fuzz/seed_writer "$seeds"
python3 tests/cloud/fake_cloud_service.py --write-pages "$seeds/fuzz_cloud_pages"
build-fuzz/tests/fuzz/page_seed_writer "$seeds/fuzz_instrument_page"
build-fuzz/tests/fuzz/cyusb_seed_writer "$seeds/fuzz_cyusb_records" "$seeds/fuzz_cyusb_acquisition"
build-fuzz/tests/fuzz/drive_seed_writer "$seeds/fuzz_usb_drive_drivers"
build-fuzz/tests/fuzz/four_channel_seed_writer "$seeds/fuzz_four_channel_drivers" "$seeds/fuzz_unit_sets"

# The longest input each target needs, a little above its longest seed: a
# limit far above it only slows each input down, one below it cuts the seeds
# (the four-channel samples start at byte 1536, a CyUSB script that reads a
# whole 16-channel record in 64-byte steps takes 774 bytes, units with their
# bodies 877).
max_len_of() {
  case $1 in
    fuzz_vendor_replies|fuzz_usb_identity|fuzz_unit_sets|fuzz_cyusb_acquisition) echo 1024 ;;
    fuzz_instrument_page) echo 2048 ;;
    fuzz_usb_drive_drivers|fuzz_remote_list_cells|fuzz_client_handoff|fuzz_handoff_file) echo 4096 ;;
    fuzz_four_channel_drivers|fuzz_cyusb_records|fuzz_downloaded_recording|fuzz_sensor_file|fuzz_forecast_table) echo 8192 ;;
    fuzz_cloud_pages|fuzz_rvd_reader|fuzz_file_source) echo 16384 ;;
    *) echo 65536 ;;
  esac
}

# Undefined behaviour halts at its first report; leaks are reported, but for
# the bytes Qt's offscreen platform keeps for the program's life. The leak
# check does without the __tls_get_addr hook, as the sanitized tests do
# (cmake/Warnings.cmake says why).
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export ASAN_OPTIONS=detect_leaks=1:intercept_tls_get_addr=0
export LSAN_OPTIONS=suppressions=$PWD/tests/fuzz/lsan.supp:print_suppressions=0
export QT_QPA_PLATFORM=offscreen

run_target() {
  local target=$1 name corpus
  name=$(basename "$target")
  # Absolute paths: a target may work in a folder of its own.
  corpus=$PWD/build-fuzz/corpus/$name
  mkdir -p "$corpus" build-fuzz/findings
  if [ -d "$seeds/$name" ]; then
    cp "$seeds/$name"/* "$corpus"/
  else
    cp "$seeds"/*.* "$corpus"/ 2>/dev/null || true
  fi
  "$target" -max_total_time="$seconds" -max_len="$(max_len_of "$name")" -rss_limit_mb=2048 \
    -artifact_prefix="$PWD"/build-fuzz/findings/"$name"- "$corpus" > build-fuzz/"$name".log 2>&1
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
