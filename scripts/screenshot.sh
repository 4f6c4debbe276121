#!/usr/bin/env bash
# Saves pictures of the main window (with a few jobs), the job editor, the CMOS dialog, the
# catalogue page and the recording view, so layout faults can be seen:
# <build>/screenshots/main_window.png, edit_job.png, cmos_dialog.png, catalogue_page.png and
# rec_view.png. Runs the layout test under
# Xvfb when it is installed, else on Qt's offscreen platform.
#   scripts/screenshot.sh [build-folder]     (default: build)
set -euo pipefail
cd "$(dirname "$0")/.."

build_dir="${1:-build}"
cmake --build "$build_dir" --target ui_main_window_screenshot_test
out_dir="$build_dir/screenshots"
mkdir -p "$out_dir"
export RECOLINO_SCREENSHOT_DIR
RECOLINO_SCREENSHOT_DIR="$(cd "$out_dir" && pwd)"
test_program="$build_dir/tests/ui_main_window_screenshot_test"

if command -v xvfb-run >/dev/null 2>&1; then
  QT_QPA_PLATFORM=xcb xvfb-run -a -s "-screen 0 1280x1024x24" "$test_program"
else
  QT_QPA_PLATFORM=offscreen "$test_program"
fi
echo "Screenshots: $out_dir/main_window.png $out_dir/edit_job.png $out_dir/cmos_dialog.png" \
  "$out_dir/catalogue_page.png $out_dir/rec_view.png"
