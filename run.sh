#!/usr/bin/env bash
# Installs what is missing, builds Recolino and starts it.
#   ./run.sh [recolino arguments]
#   sudo ./run.sh --install-helper | --remove-helper
# The program folder (settings, job file, logs, scripts) is $RECOLINO_HOME, by default ./home.
set -euo pipefail
cd "$(dirname "$0")"
repo=$PWD

# Under sudo (--install-helper) the build still runs as the invoking user, so build-run stays
# theirs.
as_user=()
if [ -n "${SUDO_USER:-}" ]; then as_user=(sudo -u "$SUDO_USER"); fi

./scripts/install-deps.sh
"${as_user[@]}" cmake -S . -B build-run -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DRECOLINO_BUILD_TESTS=OFF -DRECOLINO_BUILD_BENCH=OFF >/dev/null
# sudo ./run.sh --install-helper | --remove-helper: the privileged helper (see packaging/).
case "${1:-}" in
  --install-helper)
    "${as_user[@]}" cmake --build build-run --target recolino-helper
    exec packaging/install-helper.sh install build-run/src/recolino-helper ;;
  --remove-helper)
    exec packaging/install-helper.sh remove ;;
esac
"${as_user[@]}" cmake --build build-run --target recolino

export RECOLINO_HOME="${RECOLINO_HOME:-$repo/home}"
mkdir -p "$RECOLINO_HOME"
# Translations ship with the sources; the program looks for them in its folder.
mkdir -p "$RECOLINO_HOME/language"
cp -u "$repo"/language/*.lng "$RECOLINO_HOME/language/" 2>/dev/null || true
exec "$repo/build-run/src/recolino" "$@"
