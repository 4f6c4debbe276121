#!/usr/bin/env bash
# Installs what is missing, builds Recolino and starts it.
#   ./run.sh [recolino arguments]
# The program folder (settings, job file, logs, scripts) is $RECOLINO_HOME, by default ./home.
set -euo pipefail
cd "$(dirname "$0")"
repo=$PWD

./scripts/install-deps.sh
cmake -S . -B build-run -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DRECOLINO_BUILD_TESTS=OFF \
  -DRECOLINO_BUILD_BENCH=OFF >/dev/null
cmake --build build-run --target recolino

export RECOLINO_HOME="${RECOLINO_HOME:-$repo/home}"
mkdir -p "$RECOLINO_HOME"
# Translations ship with the sources; the program looks for them in its folder.
mkdir -p "$RECOLINO_HOME/language"
cp -u "$repo"/language/*.lng "$RECOLINO_HOME/language/" 2>/dev/null || true
exec "$repo/build-run/src/recolino" "$@"
