# Shared by the command-kind recording tests (sourced): tools, a work folder removed with the
# processes started into `pids`, failure counting, example values, day numbers, and starting
# the program and waiting for its recording's end.
#   source command_kind_common.sh SOURCE-FOLDER TOOL...
source_dir=$1
shift
for tool in "$@"; do
  if ! command -v "$tool" >/dev/null; then
    echo "SKIPPED: $tool is not installed (scripts/install-deps.sh installs it)"
    exit 77
  fi
done

work=$(mktemp -d)
pids=()
cleanup() {
  for pid in "${pids[@]}"; do
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
  done
  rm -rf "$work"
}
trap cleanup EXIT

failures=0
fail() {
  echo "FAILED: $*" >&2
  failures=$((failures + 1))
}
# The value of a key in an example's [DVR_SETUP] lines.
example_value() { sed -n "s/^$2=//p" "$source_dir/examples/command-line/$1"; }
# A Unix time as the job file's day number.
day_number() { awk -v s="$1" 'BEGIN { printf "%.10f", s / 86400 + 25569 }'; }

home=$work/home
recordings=$work/Aufnahmen
mkdir -p "$home" "$work/config"
export TZ=UTC
unset DISPLAY WAYLAND_DISPLAY XAUTHORITY

log=$home/lino.log
# Starts the program on $home with no display; its process id goes to recolino_pid.
#   start_recolino PROGRAM
start_recolino() {
  env RECOLINO_HOME="$home" HOME="$home" XDG_CONFIG_HOME="$work/config" XDG_RUNTIME_DIR="$work" \
    LANG=C LC_ALL=C QT_QPA_PLATFORM=offscreen ASAN_OPTIONS=detect_leaks=0 "$1" \
    >"$work/recolino.out" 2>&1 &
  recolino_pid=$!
  pids+=($recolino_pid)
}
# Waits until the log says the recording stopped; past the Unix time given, or when the program
# ended, the test fails with its log and output.
#   await_recording_stop DEADLINE
await_recording_stop() {
  until grep -q "Aufnahme gestoppt." "$log" 2>/dev/null; do
    if [ "$(date +%s)" -gt "$1" ] || ! kill -0 "$recolino_pid" 2>/dev/null; then
      echo "FAILED: the recording did not end; log and output:" >&2
      cat "$log" "$work/recolino.out" "$home/Errors.log" >&2 || true
      exit 1
    fi
    sleep 1
  done
}

# Writes lino.ini for the IPTV example's command (recording into $recordings) and adds the
# channels of $work/tv.m3u. $1: more lines of [DVR_SETUP]; $2: more sections before it.
write_command_settings() {
  local capture_command
  capture_command=$(example_value iptv-ffmpeg.ini CaptureCommand)
  [ -n "$capture_command" ] || fail "no CaptureCommand in the IPTV example"
  cat >"$home/lino.ini" <<INI
[Settings]
LangFile=
TrayMode=0
[RawRecSearchPaths]
0=$recordings
$2
[DVR_SETUP]
AutoStart=0
CaptureKind=Command
CaptureCommand=$capture_command
CaptureFileMask=\$channame_hh-nn-ss'.ts'
StartEarlier=0
StopLater=0
UseTunerSoftware=0
MuteLineIn=0
PreventHDDSleep=0
ScrollLockBlinking=0
WaitStartRec=2
$1
INI
  "$importer" "$work/tv.m3u" "$home/lino.ini" || fail "the playlist import failed"
}
