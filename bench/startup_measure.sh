#!/usr/bin/env bash
# Start-up cost of the recorder beside a bare Qt tray program (bench/tray_baseline), run by hand:
#   bench/startup_measure.sh BUILD_DIR [offscreen|xvfb]
# BUILD_DIR holds src/recolino, bench/tray_baseline and bench/libstartup_probe.so (a Release
# build). Each case runs RUNS times (default 9) and the medians are reported. The preloaded
# probe reports, from inside the program, the time until the event loop has gone idle, counted
# from the launch and from the moment every library is loaded and linked, and the CPU used until
# then; the script then reads the resident memory and, for the missed jobs, when the job file
# lost them. CPU time is the figure to trust on a busy machine.
set -euo pipefail
build=${1:?build folder}
display=${2:-offscreen}
recorder=$build/src/recolino
baseline=$build/bench/tray_baseline
probe=$build/bench/libstartup_probe.so
runs=${RUNS:-9}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

rss_mb() { awk '/VmRSS/ { printf "%.1f", $2 / 1024 }' "/proc/$1/status"; }

# Job lines "start;stop;channel;flags;name;script;extra", day numbers from 30.12.1899.
jobs() {  # count first_day step_minutes
    awk -v n="$1" -v day="$2" -v step="$3" 'BEGIN {
        for (i = 0; i < n; i++) {
            start = day + i * step / 1440.0
            printf "%.10f;%.10f;%d;1;Job %d;\"\";\"\"\r\n", start, start + 30 / 1440.0, i % 5 + 1, i
        }
    }' | sed 's/\./,/; s/\./,/'
}
bad_lines() {  # count
    awk -v n="$1" 'BEGIN { for (i = 0; i < n; i++) printf "kein;Datum;1;1;Zeile %d\r\n", i }'
}
today=$(( $(date +%s) / 86400 + 25569 ))

# Starts a program, waits until the probe reports it idle and prints "<ms launch to idle>
# <ms load to idle> <CPU ms until idle> <RSS MB> <job file cleaned after ms>". Nothing else runs
# meanwhile: the script blocks on the probe's pipe, since even a poll every tenth of a second
# slows a start of this size measurably. With a file to watch, the last column is the time of
# its last write once it has at most the given number of lines.
measure() {  # home watch_file max_lines program...
    local home=$1 watch=$2 lines=$3
    shift 3
    # A runtime folder of its own: no other running copy is found and handed the start.
    mkdir -p -m 700 "$home/run"
    rm -f "$home/probe"
    mkfifo "$home/probe"
    exec 3<>"$home/probe"
    local platform=offscreen
    [ "$display" = offscreen ] || platform=xcb
    local launch
    launch=$(date +%s%N)
    QT_QPA_PLATFORM=$platform XDG_RUNTIME_DIR=$home/run RECOLINO_HOME=$home \
        LD_PRELOAD=$probe STARTUP_PROBE_OUT=$home/probe STARTUP_PROBE_LAUNCH_NS=$launch \
        "$@" >/dev/null 2>&1 &
    local pid=$! probed cleaned=-
    if ! read -r -t 120 -u 3 probed; then
        echo "no report"
        probed="- - -"
    fi
    exec 3<&-
    if [ -n "$watch" ] && [ "$(wc -l <"$watch")" -le "$lines" ]; then
        cleaned=$(( $(stat -c %.3Y "$watch" | tr -d .) - launch / 1000000 ))
    fi
    echo "$probed $(rss_mb "$pid") $cleaned"
    kill "$pid"
    wait "$pid" 2>/dev/null || true
}

# The median of each column over the runs of a case.
medians() {
    awk '{ for (i = 1; i <= NF; i++) v[i, NR] = $i; n = NF }
         END { for (i = 1; i <= n; i++) {
                   m = 0
                   for (r = 1; r <= NR; r++) a[r] = v[i, r]
                   for (r = 1; r <= NR; r++) for (q = r + 1; q <= NR; q++)
                       if (a[q] + 0 < a[r] + 0) { t = a[r]; a[r] = a[q]; a[q] = t }
                   printf "%s%s", a[int((NR + 1) / 2)], (i < n ? " " : "\n") } }'
}

# A case's program folder is made once and warmed by one start that is not counted (the first
# start writes the settings and makes the catalogue); each counted start gets the job file anew.
repeat() {  # home watch_file max_lines job_file_maker... -- program
    local home=$1 watch=$2 lines=$3 run
    shift 3
    local maker=()
    while [ "$1" != -- ]; do maker+=("$1"); shift; done
    shift
    rm -rf "$home"
    mkdir -p "$home"
    measure "$home" "" 0 "$@" >/dev/null
    for run in $(seq "$runs"); do
        [ ${#maker[@]} -eq 0 ] || "${maker[@]}" >"$home/joblist.lst"
        measure "$home" "$watch" "$lines" "$@"
    done | medians
}

run_case() {  # name job_file_maker...
    local name=$1 home=$work/$1 watch="" lines=0
    shift
    [ "$name" != missed_1000 ] || watch=$home/joblist.lst
    printf '%-16s %s\n' "$name" "$(repeat "$home" "$watch" "$lines" "$@" -- "$recorder")"
}

run_all() {
    echo "display: $display; medians of $runs runs; columns: ms to idle event loop from launch," \
        "ms to idle from libraries loaded, CPU ms until idle, RSS MB when idle," \
        "job file cleaned after ms"
    printf '%-16s %s\n' baseline "$(repeat "$work/baseline" "" 0 -- "$baseline")"
    run_case jobs_0
    run_case jobs_10000 jobs 10000 $((today + 1)) 60
    run_case missed_1000 jobs 1000 $((today - 30)) 40
    run_case bad_lines_10000 bad_lines 10000
}

if [ "$display" = xvfb ]; then
    # The whole script again inside the X server (xvfb-run's shell drops exported functions).
    xvfb-run -a -s "-screen 0 1280x1024x24" "$0" "$build" inside-xvfb
else
    run_all
fi
