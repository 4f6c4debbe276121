#!/usr/bin/env bash
# A recording through the command kind, end to end, with no X display at all: ffmpeg serves a
# test picture as MPEG-TS over HTTP on 127.0.0.1; an M3U playlist names the stream (its channel
# imported by m3u_channels as the channel dialog imports it); an XMLTV guide lists a programme
# under the playlist's tvg-id but another display name; a filter turns it into a job; the job
# records through the shipped IPTV example's ffmpeg command. Afterwards ffprobe reads a video
# stream about as long as the job from the file in the recording folder, and the log shows the
# command, the start and the stop. Then the shipped dvbv5-zap example runs against a stand-in
# that checks its arguments, writes its file and finishes it on SIGINT.
#   command_capture_test.sh PROGRAM M3U-IMPORTER SOURCE-FOLDER
set -euo pipefail
program=$1
importer=$2
source_dir=$3
# The guide's durations are whole minutes: the job is one minute long.
job_seconds=60
tolerance_seconds=8

source "$(dirname "$0")/command_kind_common.sh" "$source_dir" ffmpeg ffprobe

# --- the stream --------------------------------------------------------------------------
port=$((20000 + RANDOM % 20000))
stream=http://127.0.0.1:$port/live.ts
ffmpeg -nostdin -hide_banner -loglevel error -re -f lavfi -i testsrc=size=320x240:rate=25 \
  -c:v mpeg2video -f mpegts -listen 1 "$stream" >"$work/server.out" 2>&1 &
pids+=($!)

# --- playlist, guide, filter, settings ---------------------------------------------------
cat >"$work/tv.m3u" <<M3U
#EXTM3U
#EXTINF:-1 tvg-id="testbild.local" tvg-chno="7" group-title="Test",Testbild HD
$stream
M3U
now=$(date +%s)
programme_start=$((now + 40))
programme_stop=$((programme_start + job_seconds))
xmltv_time() { date -u -d "@$1" +'%Y%m%d%H%M%S +0000'; }
cat >"$home/guide.xml" <<XML
<?xml version="1.0" encoding="UTF-8"?>
<tv>
  <channel id="testbild.local"><display-name>Ganz anderer Name</display-name></channel>
  <programme start="$(xmltv_time "$programme_start")" stop="$(xmltv_time "$programme_stop")" channel="testbild.local">
    <title>Das Testbild am Abend</title>
  </programme>
</tv>
XML
write_command_settings $'EPG=XmlTv\nXmlTvFile=guide.xml' $'[AutoRec]\nFilter1=Testbild;0;0;Testbild'
tr -d "\r" <"$home/lino.ini" | grep -qx "7=Testbild HD" || fail "no channel 7 in lino.ini"

# The guide update runs now; the filter makes the job when it ends.
printf '%s;%s;0;u;EPG;"";""\r\n' "$(day_number $((now + 3)))" "$(day_number $((now + 30)))" \
  >"$home/joblist.lst"

# --- the recording -----------------------------------------------------------------------
start_recolino "$program"

await_recording_stop $((programme_stop + 60))
kill "$recolino_pid"
wait "$recolino_pid" || true

grep -q "Aufnahme gestartet." "$log" || fail "no \"Aufnahme gestartet.\" in the log"
grep -q "Befehl .*ffmpeg gestartet in $recordings" "$log" || fail "the log does not name the command"
recording=$(find "$recordings" -name 'Testbild HD_*.ts' | head -n 1)
if [ -z "$recording" ]; then
  fail "no recording in $recordings: $(ls -A "$recordings" 2>/dev/null || true)"
else
  [ -f "$recording.log" ] || fail "no command log beside the recording"
  streams=$(ffprobe -v error -show_entries stream=codec_type -of default=nw=1:nk=1 "$recording")
  grep -qx "video" <<<"$streams" || fail "no video stream in the recording: $streams"
  duration=$(ffprobe -v error -show_entries format=duration -of default=nw=1:nk=1 "$recording")
  awk -v d="$duration" -v j="$job_seconds" -v t="$tolerance_seconds" \
    'BEGIN { exit !(d >= j - t && d <= j + t) }' ||
    fail "the recording lasts $duration s, the job $job_seconds s"
  echo "recorded $recording: $duration s"
fi
left=$(pgrep -af -- "-i $stream" || true)
[ -z "$left" ] || fail "capture processes left: $left"

# --- the dvbv5-zap example against a stand-in --------------------------------------------
bin=$work/bin
mkdir -p "$bin"
cat >"$bin/dvbv5-zap" <<'ZAP'
#!/usr/bin/env bash
# Stand-in: checks the example's arguments, writes its file until SIGINT, then closes it.
set -u
channels="" output="" timeout="" pat=false
while [ $# -gt 0 ]; do
  case "$1" in
    -c) channels=$2; shift 2 ;;
    -o) output=$2; shift 2 ;;
    -t) timeout=$2; shift 2 ;;
    -p) pat=true; shift ;;
    --) shift; break ;;
    *) echo "unknown argument $1" >&2; exit 2 ;;
  esac
done
[ $# -eq 1 ] || { echo "expected one service name after --, got: $*" >&2; exit 2; }
service=$1
[ -n "$channels" ] && [ -n "$output" ] && [ -n "$timeout" ] && $pat && [ -n "$service" ] || {
  echo "bad arguments" >&2
  exit 2
}
trap 'echo "closed $service" >>"$output"; exit 0' INT
echo "recording $service for $timeout s" >"$output"
while :; do sleep 0.1; done
ZAP
chmod +x "$bin/dvbv5-zap"
zap_command=$(example_value dvb-dvbv5-zap.ini CaptureCommand)
sed -i -e "s|^CaptureCommand=.*|CaptureCommand=${zap_command//|/\\|}|" \
  -e "s|^EPG=.*|EPG=|" "$home/lino.ini"
printf '#EXTINF:-1 tvg-chno="7",Testbild HD\nDas Erste HD\n' >"$work/dvb.m3u"
"$importer" "$work/dvb.m3u" "$home/lino.ini" || fail "the DVB playlist import failed"
start=$(($(date +%s) + 3))
printf '%s;%s;7;0;Zap;"";""\r\n' "$(day_number "$start")" "$(day_number $((start + 5)))" \
  >"$home/joblist.lst"
: >"$log"
env PATH="$bin:$PATH" RECOLINO_HOME="$home" HOME="$home" XDG_CONFIG_HOME="$work/config" \
  XDG_RUNTIME_DIR="$work" LANG=C LC_ALL=C QT_QPA_PLATFORM=offscreen ASAN_OPTIONS=detect_leaks=0 \
  "$program" >"$work/recolino-zap.out" 2>&1 &
recolino_pid=$!
pids+=($recolino_pid)
deadline=$((start + 40))
until grep -q "Aufnahme gestoppt." "$log" 2>/dev/null; do
  if [ "$(date +%s)" -gt "$deadline" ] || ! kill -0 "$recolino_pid" 2>/dev/null; then
    fail "the dvbv5-zap recording did not end"
    cat "$log" "$work/recolino-zap.out" >&2 || true
    break
  fi
  sleep 1
done
kill "$recolino_pid" 2>/dev/null || true
wait "$recolino_pid" || true
zapped=$(find "$recordings" -name 'Testbild HD_*.ts' -newer "$work/dvb.m3u" | head -n 1)
if [ -z "$zapped" ]; then
  fail "the dvbv5-zap stand-in wrote no file"
else
  grep -q "^recording Das Erste HD for [0-9]* s$" "$zapped" || fail "zap file: $(cat "$zapped")"
  grep -qx "closed Das Erste HD" "$zapped" || fail "dvbv5-zap did not get SIGINT at the stop"
fi

if [ "$failures" -gt 0 ]; then
  echo "log:" >&2
  cat "$log" "$home/Errors.log" >&2 || true
  exit 1
fi
