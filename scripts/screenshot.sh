#!/usr/bin/env bash
# Saves pictures of the main window (with a few jobs) and of the dialogs (the job editor, the CMOS
# dialog, the settings pages, also with the settings of a new program folder, the channel dialog,
# the script editor, the auto-recording dialog with hits, the catalogue page and the recording
# view), so layout faults can be seen, in <build>/screenshots/. Runs the layout tests under Xvfb
# when it is installed, else on Qt's offscreen platform.
#   scripts/screenshot.sh [build-folder]     (default: build)
set -euo pipefail
cd "$(dirname "$0")/.."

build_dir="${1:-build}"
cmake --build "$build_dir" --target ui_main_window_screenshot_test ui_tf_auto_recording_test
out_dir="$build_dir/screenshots"
mkdir -p "$out_dir"
export RECOLINO_SCREENSHOT_DIR
RECOLINO_SCREENSHOT_DIR="$(cd "$out_dir" && pwd)"

run_layout_test() {
  if command -v xvfb-run >/dev/null 2>&1; then
    QT_QPA_PLATFORM=xcb xvfb-run -a -s "-screen 0 1280x1024x24" "$@"
  else
    QT_QPA_PLATFORM=offscreen "$@"
  fi
}
run_layout_test "$build_dir/tests/ui_main_window_screenshot_test"
run_layout_test "$build_dir/tests/ui_tf_auto_recording_test" --gtest_filter='*Layout*'
echo "Screenshots in $out_dir:" && ls "$out_dir"
