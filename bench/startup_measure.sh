#!/usr/bin/env bash
# Start-up cost of the recorder beside a bare Qt tray program (bench/tray_baseline), run by hand:
#   bench/startup_measure.sh BUILD_DIR [offscreen|xvfb]
# BUILD_DIR holds src/recolino and bench/tray_baseline (a Release build). Each case gets a fresh
# program folder; the program counts as idle once it has used no CPU for half a second.
# Reported per case: wall and CPU time until idle, resident memory when idle, and for the
# missed jobs the time until the job file has lost them. CPU time is the figure to trust on a
# busy machine.
set -euo pipefail
build=${1:?build folder}
display=${2:-offscreen}
recorder=$build/src/recolino
baseline=$build/bench/tray_baseline
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

ticks_per_second=$(getconf CLK_TCK)
now_ms() { date +%s%3N; }
cpu_ticks() { awk '{ print $14 + $15 }' "/proc/$1/stat"; }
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

# Starts a program, waits until it is idle and prints "<wall ms> <cpu ms> <rss MB> <extra>".
# With a file to watch, also waits until it has at most the given number of lines.
measure() {  # home watch_file max_lines program...
    local home=$1 watch=$2 lines=$3
    shift 3
    local start cleaned=- quiet=0 last=-1 cpu pid
    # A runtime folder of its own: no other running copy is found and handed the start.
    mkdir -p -m 700 "$home/run"
    local platform=offscreen
    [ "$display" = offscreen ] || platform=xcb
    start=$(now_ms)
    QT_QPA_PLATFORM=$platform XDG_RUNTIME_DIR=$home/run RECOLINO_HOME=$home "$@" >/dev/null 2>&1 &
    pid=$!
    local idle_at=$start
    while [ $quiet -lt 5 ] || { [ -n "$watch" ] && [ "$cleaned" = - ]; }; do
        sleep 0.1
        kill -0 "$pid" 2>/dev/null || { echo "exited early"; return 1; }
        cpu=$(cpu_ticks "$pid")
        if [ "$cpu" = "$last" ]; then quiet=$((quiet + 1)); else quiet=0; idle_at=$(now_ms); fi
        last=$cpu
        if [ -n "$watch" ] && [ "$cleaned" = - ] && [ -f "$watch" ] &&
            [ "$(wc -l <"$watch")" -le "$lines" ]; then
            cleaned=$(( $(now_ms) - start ))
        fi
        [ $(( $(now_ms) - start )) -lt 120000 ] || { echo "timeout"; break; }
    done
    echo "$((idle_at - start)) $((cpu * 1000 / ticks_per_second)) $(rss_mb "$pid") $cleaned"
    kill "$pid"
    wait "$pid" 2>/dev/null || true
}

run_case() {  # name job_file_maker...
    local name=$1 home=$work/$1
    shift
    mkdir -p "$home"
    [ $# -eq 0 ] || "$@" >"$home/joblist.lst"
    local watch="" lines=0
    [ "$name" != missed_1000 ] || watch=$home/joblist.lst
    printf '%-16s %s\n' "$name" "$(measure "$home" "$watch" "$lines" "$recorder")"
}

run_all() {
    echo "display: $display; columns: idle after ms, CPU ms, RSS MB, job file cleaned after ms"
    printf '%-16s %s\n' baseline "$(measure "$work" "" 0 "$baseline")"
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
