#!/usr/bin/env bash
# Installs what is missing, builds with warnings as errors and runs every test.
#   ./test.sh                 debug build in build/
#   ./test.sh --sanitize      ASan + UBSan build in build-asan/
#   ./test.sh --fuzz [SECS]   the parsers' fuzz targets (clang) in build-fuzz/, each run for
#                             SECS seconds (default 20); a longer run by hand: --fuzz 600
set -euo pipefail
cd "$(dirname "$0")"

usage="usage: $0 [--sanitize | --fuzz [SECONDS]]"
sanitize=OFF
build_dir=build
fuzz_seconds=
while [ $# -gt 0 ]; do
  case "$1" in
    --sanitize) sanitize=ON; build_dir=build-asan ;;
    --fuzz)
      fuzz_seconds=20
      if [ $# -gt 1 ] && [[ "$2" =~ ^[0-9]+$ ]]; then
        fuzz_seconds=$2
        shift
      fi
      ;;
    *) echo "$usage" >&2; exit 2 ;;
  esac
  shift
done

./scripts/install-deps.sh
./scripts/check-format.sh

if [ -n "$fuzz_seconds" ]; then
  cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
    -DRECOLINO_FUZZ=ON -DRECOLINO_WERROR=ON -DRECOLINO_ASSERTIONS=ON
  cmake --build build-fuzz
  exec scripts/run-fuzzers.sh build-fuzz "$fuzz_seconds"
fi

if [ "$sanitize" = ON ]; then
  # Third-party leaks (named in the file) stay out of the verdict; ours still fail the run.
  export LSAN_OPTIONS="suppressions=$PWD/tests/lsan.supp"
fi
cmake -S . -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=Debug \
  -DRECOLINO_WERROR=ON -DRECOLINO_ASSERTIONS=ON -DRECOLINO_SANITIZE="$sanitize"
cmake --build "$build_dir"
# Pictures of the main window and the job editor, to see layout faults.
scripts/screenshot.sh "$build_dir"
ctest --test-dir "$build_dir" --output-on-failure -j "$(nproc)"
