#!/usr/bin/env bash
# Installs what is missing, builds with warnings as errors and runs every test.
#   ./test.sh              debug build in build/
#   ./test.sh --sanitize   ASan + UBSan build in build-asan/
set -euo pipefail
cd "$(dirname "$0")"

sanitize=OFF
build_dir=build
for arg in "$@"; do
  case "$arg" in
    --sanitize) sanitize=ON; build_dir=build-asan ;;
    *) echo "usage: $0 [--sanitize]" >&2; exit 2 ;;
  esac
done

./scripts/install-deps.sh
./scripts/check-format.sh

cmake -S . -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=Debug \
  -DRECOLINO_WERROR=ON -DRECOLINO_ASSERTIONS=ON -DRECOLINO_SANITIZE="$sanitize"
cmake --build "$build_dir"
# Pictures of the main window and the job editor, to see layout faults.
scripts/screenshot.sh "$build_dir"
ctest --test-dir "$build_dir" --output-on-failure -j "$(nproc)"
