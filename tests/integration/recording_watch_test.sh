#!/usr/bin/env bash
# The recording watch with real processes: ffmpeg sends a test picture as MPEG-TS over UDP on
# 127.0.0.1 and the shipped IPTV example's command records it for three minutes. In the middle
# the sender is ended for 40 s and started anew, so the capture file stops growing while its
# ffmpeg still runs (UDP has no end of stream). The log must name the stall, a second part file must be written once the stream
# is back, and the catalogue row must sum both parts, be marked damaged and list one gap.
#   recording_watch_test.sh PROGRAM M3U-IMPORTER SOURCE-FOLDER
set -euo pipefail
program=$1
importer=$2
source_dir=$3
job_seconds=180
pause_after_seconds=60
pause_seconds=40

source "$(dirname "$0")/command_kind_common.sh" "$source_dir" ffmpeg sqlite3

# --- the stream --------------------------------------------------------------------------
port=$((20000 + RANDOM % 20000))
stream=udp://127.0.0.1:$port
send() {
  ffmpeg -nostdin -hide_banner -loglevel error -re -f lavfi -i testsrc=size=320x240:rate=25 \
    -c:v mpeg2video -b:v 400k -f mpegts "$stream?pkt_size=1316" >>"$work/sender.out" 2>&1 &
  sender=$!
  pids+=($sender)
}
send

# --- playlist, settings, job -------------------------------------------------------------
printf '#EXTM3U\n#EXTINF:-1 tvg-chno="7",Testbild HD\n%s\n' "$stream" >"$work/tv.m3u"
write_command_settings RecordingStallSeconds=30 ''
start=$(($(date +%s) + 5))
stop=$((start + job_seconds))
printf '%s;%s;7;0;Watch;"";""\r\n' "$(day_number "$start")" "$(day_number "$stop")" \
  >"$home/joblist.lst"

# --- the recording -----------------------------------------------------------------------
start_recolino "$program"

sleep $((start + pause_after_seconds - $(date +%s)))
kill "$sender"
sleep "$pause_seconds"
send

await_recording_stop $((stop + 60))
sleep 3  # the catalogue row is written right after the stop
kill "$recolino_pid"
wait "$recolino_pid" || true

grep -q "Aufnahme Watch stockt seit [0-9][0-9]:[0-9][0-9]:[0-9][0-9]" "$log" ||
  fail "the log does not name the stall"
grep -q "stockt seit" "$home/Errors.log" 2>/dev/null || fail "Errors.log does not name the stall"
first=$(find "$recordings" -name 'Testbild HD_*.ts' ! -name '*.[0-9][0-9].ts' | head -n 1)
second=${first%.ts}.01.ts
[ -n "$first" ] && [ -s "$first" ] || fail "no first part in $recordings: $(ls -A "$recordings")"
[ -s "$second" ] || fail "no second part after the stream came back: $(ls -A "$recordings")"

catalogue=$(find "$home" -name 'RecDB*' -type f | head -n 1)
if [ -z "$catalogue" ]; then
  fail "no catalogue file under $home"
else
  parts_kb=$(find "$recordings" -name 'Testbild HD_*.ts' -printf '%s\n' |
    awk '{ s += $1 } END { printf "%d", s / 1000 + 0.5 }')
  row=$(sqlite3 -separator '|' "$catalogue" "SELECT Status, SizekB FROM Recordings")
  [ "$row" = "3|$parts_kb" ] || fail "catalogue row (status|size kB): '$row', parts $parts_kb kB"
  gaps=$(sqlite3 "$catalogue" "SELECT Description FROM Recordings" |
    grep -o '[0-9][0-9]:[0-9][0-9]:[0-9][0-9]-[0-9][0-9]:[0-9][0-9]:[0-9][0-9]' | wc -l)
  [ "$gaps" -eq 1 ] || fail "the description lists $gaps gaps, not one"
fi
left=$(pgrep -af -- "-i $stream" || true)
[ -z "$left" ] || fail "capture processes left: $left"

if [ "$failures" -gt 0 ]; then
  echo "log:" >&2
  cat "$log" "$home/Errors.log" >&2 || true
  ls -l "$recordings" >&2 || true
  exit 1
fi
