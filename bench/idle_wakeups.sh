#!/usr/bin/env bash
# Wake-ups of the idle recorder beside a bare Qt tray program (bench/tray_baseline), run by hand:
#   bench/idle_wakeups.sh BUILD_DIR [SECONDS]
# BUILD_DIR holds src/recolino and bench/tray_baseline (a Release build). Each program starts
# offscreen in a program folder and runtime folder of its own, with no jobs, is left alone for a
# few seconds to settle and is then watched for SECONDS (default 10): the voluntary context
# switches of all its threads (each one a wake-up from a wait), the CPU it used meanwhile, and
# how often its threads called accept4 (counted by strace, in a second watch of the same length).
set -euo pipefail
build=${1:?build folder}
seconds=${2:-10}
settle=5
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The sum of one field of /proc/PID/task/*/status or /proc/PID/task/*/stat over all threads.
switches() { cat /proc/"$1"/task/*/status 2>/dev/null | awk '/^voluntary_ctxt_switches/ { n += $2 } END { print n }'; }
cpu_ticks() { awk '{ n += $14 + $15 } END { print n }' /proc/"$1"/task/*/stat 2>/dev/null; }

watch_program() {  # name program...
    local name=$1 home=$work/$1
    shift
    mkdir -p "$home/run" && chmod 700 "$home/run"
    QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR=$home/run RECOLINO_HOME=$home "$@" \
        >/dev/null 2>&1 &
    local pid=$!
    sleep "$settle"
    local s0 c0 s1 c1
    s0=$(switches "$pid")
    c0=$(cpu_ticks "$pid")
    sleep "$seconds"
    s1=$(switches "$pid")
    c1=$(cpu_ticks "$pid")
    local accepts
    # strace ends by the time-out, which is no failure here.
    accepts=$({ timeout "$seconds" strace -f -c -e trace=accept4 -p "$pid" 2>&1 || true; } |
        awk '$NF == "accept4" { print $4 }')
    kill "$pid"
    wait "$pid" 2>/dev/null || true
    local hz
    hz=$(getconf CLK_TCK)
    printf '%-10s %6.1f wake-ups/s %7.2f ms CPU/s %7.1f accept4/s\n' "$name" \
        "$(echo "($s1 - $s0) / $seconds" | bc -l)" \
        "$(echo "($c1 - $c0) * 1000 / $hz / $seconds" | bc -l)" \
        "$(echo "${accepts:-0} / $seconds" | bc -l)"
}

echo "idle for ${seconds} s after ${settle} s to settle; all threads"
watch_program baseline "$build/bench/tray_baseline"
watch_program recolino "$build/src/recolino"
