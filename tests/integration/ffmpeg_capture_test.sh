#!/usr/bin/env bash
# A real recording, end to end, on the X server that run_under_xvfb.sh started: Recolino runs
# a job due now for about a minute on the shipped ffmpeg example (xterm + ffmpeg, test picture).
# Afterwards the file named by the capture file mask lies in the recording folder, ffprobe
# reads a video stream of about the job's length from it, no capture process is left, and the
# log shows the start and the stop of the recording.
#   ffmpeg_capture_test.sh PROGRAM SOURCE-FOLDER
set -euo pipefail
program=$1
source_dir=$2
job_seconds=60
# The recording runs from the typed name to the Escape at the stop: a few seconds either way.
tolerance_seconds=10

for tool in ffmpeg ffprobe xterm; do
  if ! command -v "$tool" >/dev/null; then
    echo "SKIPPED: $tool is not installed (scripts/install-deps.sh installs it)"
    exit 77
  fi
done

work=$(mktemp -d)
recolino_pid=""
cleanup() {
  if [ -n "$recolino_pid" ] && kill -0 "$recolino_pid" 2>/dev/null; then
    kill "$recolino_pid"
    wait "$recolino_pid" || true
  fi
  rm -rf "$work"
}
trap cleanup EXIT

home=$work/home
recordings=$work/recordings
mkdir -p "$home/scripts" "$recordings" "$work/config"
cp "$source_dir/examples/ffmpeg-capture/ffmpeg capture.vks" "$home/scripts/"
capture="$source_dir/examples/ffmpeg-capture/recolino-ffmpeg-capture --folder $recordings"

# The job starts in a few seconds and lasts a minute. Job times are day numbers since
# 30.12.1899 in local time; TZ=UTC keeps that simple.
export TZ=UTC
start=$(($(date +%s) + 5))
stop=$((start + job_seconds))
day_number() { awk -v s="$1" 'BEGIN { printf "%.10f", s / 86400 + 25569 }'; }
printf '%s;%s;0;1;ffmpegtest;"";""\r\n' "$(day_number "$start")" "$(day_number "$stop")" \
  >"$home/joblist.lst"
expected=$recordings/ffmpegtest_$(date -d "@$start" +%Y-%m-%d).ts

cat >"$home/lino.ini" <<INI
[Settings]
LangFile=
UseTunerSoftware=0
TrayMode=0
[DVR_SETUP]
AutoStart=0
CaptureSoftware=$capture
CaptureFileMask=\$jobname_yyyy-mm-dd'.ts'
DefaultCaptureScript=ffmpeg capture.vks
UseTunerSoftware=0
MinimizeCapSoft=0
MuteLineIn=0
PreventHDDSleep=0
ScrollLockBlinking=0
WaitStartRec=3
INI

# Built-in German texts: no translation in the program folder, none installed.
env RECOLINO_HOME="$home" XDG_CONFIG_HOME="$work/config" XDG_RUNTIME_DIR="$work" \
  LANG=C LC_ALL=C QT_QPA_PLATFORM=xcb ASAN_OPTIONS=detect_leaks=0 "$program" \
  >"$work/recolino.out" 2>&1 &
recolino_pid=$!

log=$home/lino.log
deadline=$((stop + 60))
until grep -q "Aufnahme gestoppt." "$log" 2>/dev/null; do
  if [ "$(date +%s)" -gt "$deadline" ] || ! kill -0 "$recolino_pid" 2>/dev/null; then
    echo "FAILED: the recording did not end; log:" >&2
    cat "$log" "$work/recolino.out" >&2 || true
    exit 1
  fi
  sleep 1
done
kill "$recolino_pid"
wait "$recolino_pid" || true
recolino_pid=""

failures=0
fail() {
  echo "FAILED: $*" >&2
  failures=$((failures + 1))
}

grep -q "Aufnahme gestartet." "$log" || fail "no \"Aufnahme gestartet.\" in the log"
if [ ! -f "$expected" ]; then
  fail "no recording $expected; the folder holds: $(ls -A "$recordings")"
else
  streams=$(ffprobe -v error -show_entries stream=codec_type -of default=nw=1:nk=1 "$expected")
  grep -qx "video" <<<"$streams" || fail "no video stream in the recording: $streams"
  duration=$(ffprobe -v error -show_entries format=duration -of default=nw=1:nk=1 "$expected")
  awk -v d="$duration" -v j="$job_seconds" -v t="$tolerance_seconds" \
    'BEGIN { exit !(d >= j - t && d <= j + t) }' ||
    fail "the recording lasts $duration s, the job $job_seconds s"
fi
# Neither the terminal nor ffmpeg may outlive the recording.
sleep 2
left=$(pgrep -af -- "$recordings" || true)
[ -z "$left" ] || fail "capture processes left: $left"

if [ "$failures" -gt 0 ]; then
  echo "log:" >&2
  cat "$log" >&2
  exit 1
fi
echo "recorded $expected: $duration s"
