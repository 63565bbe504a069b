#!/usr/bin/env bash
# Builds a folder of libFuzzer targets with clang++ apart from the main build and runs one of
# them for a bounded time (or number of runs) on a corpus that starts from the folder's seeds.
#   run_fuzz.sh <fuzz folder> <build folder>                                  build only
#   run_fuzz.sh <fuzz folder> <build folder> <target> <seconds> [libFuzzer options...]
# Seeds: <fuzz folder>/seeds/<target name without "fuzz_">/. Exit code 77: no clang++ here.
# FUZZ_SANITIZERS=undefined (when the build folder is new) leaves AddressSanitizer out, for speed.
# A long run, for instance ten million inputs:
#   tools/run_fuzz.sh tests/kalvis/fuzz /tmp/fuzz-kalvis fuzz_kalvis_number 0 -runs=10000000
set -euo pipefail
source=$(cd "${1:?fuzz folder}" && pwd)
build=${2:?build folder}
target=${3:-}
seconds=${4:-20}
shift $(($# < 4 ? $# : 4))
command -v clang++ >/dev/null || { echo "clang++ not found: fuzzing skipped"; exit 77; }
if [ ! -f "$build/build.ninja" ] && [ ! -f "$build/Makefile" ]; then
  generator=()
  command -v ninja >/dev/null && generator=(-G Ninja)
  cmake -S "$source" -B "$build" "${generator[@]}" -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DFUZZ_SANITIZERS="${FUZZ_SANITIZERS:-address,undefined}" >/dev/null
fi
if [ -z "$target" ]; then
  cmake --build "$build" >/dev/null
  exit 0
fi
cmake --build "$build" --target "$target" >/dev/null
corpus="$build/corpus-${target#fuzz_}"
mkdir -p "$corpus"
seeds="$source/seeds/${target#fuzz_}"
[ -d "$seeds" ] && cp -n "$seeds"/* "$corpus/" 2>/dev/null || true
time_limit=()
[ "$seconds" != 0 ] && time_limit=(-max_total_time="$seconds")
cd "$build"   # crash files land here
exec "./$target" "$corpus" "${time_limit[@]}" -max_len=4096 -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 "$@"
