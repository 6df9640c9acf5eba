#!/usr/bin/env bash
# Loading benchmark: an 8-channel recording of 2^20 samples per channel read
# and evaluated by the program's own code, against its Fourier transforms
# alone and against the same steps in numpy/scipy.
# usage: bench/load_bench.sh [BUILD_DIR]   (needs python3-numpy, python3-scipy)
set -euo pipefail
build=${1:-build}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
"$build/samples/sample_generator" --large "$work"
file="$work/blast_8ch_1M.rvd"
ours=$("$build/bench/rvd_bench" --repeat 5 --mem --fft-baseline "$file")
empty="$work/empty.rvd"
: > "$empty"
base=$("$build/bench/rvd_bench" --mem "$empty")
theirs=$(/usr/bin/python3 "$(dirname "$0")/numpy_reference.py" --repeat 3 "$file")
/usr/bin/python3 - "$ours" "$theirs" "$base" <<'PY'
import json, sys
ours, theirs, base = (json.loads(a) for a in sys.argv[1:4])
total = ours['read_ms'] + ours['evaluate_ms']
reference = theirs['read_ms'] + theirs['evaluate_ms']
samples_bytes = ours['channels'] * ours['samples'] * 8
print(f"read + evaluate: {total:.1f} ms (read {ours['read_ms']:.1f}, evaluate {ours['evaluate_ms']:.1f})")
print(f"FFTs alone:      {ours['fft_only_ms']:.1f} ms (16 complex FFTs of 2^20)  -> ratio {total / ours['fft_only_ms']:.2f} (goal <= 1.0)")
print(f"numpy/scipy:     {reference:.1f} ms  -> {reference / total:.2f}x slower (goal >= 4)")
print(f"page faults:     {ours['first_minor_faults']} in the first load, {ours['minor_faults']} in a later one "
      f"(goal <= 5,200: a tenth of the 52,000 of a load before the reading used huge pages)")
loading_kb = ours['peak_rss_kb'] - base['peak_rss_kb']
print(f"peak memory:     {loading_kb / 1024:.0f} MiB above the idle process = {loading_kb * 1024 / samples_bytes:.2f} x the calibrated samples (goal <= 3)")
worst = max(abs(a['fftMainHz'] - b['fftMainHz']) + abs(a['peak'] - b['peak']) for a, b in zip(ours['values'], theirs['values']))
print(f"largest difference of the values against numpy: {worst:.3g}")
PY
