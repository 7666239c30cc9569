#!/usr/bin/env bash
# Measures the trainer's window from outside, on a virtual X display (Xvfb), and prints
# a report:
#   - start-up: exec to the first paint of the window with a full top-100 file (100
#     entries of 30,000-code records, written by make_top_list) and a history of 100,000
#     games (make_history), median of 10 runs; the
#     program prints the time of its first paint when FALBLOK_REPORT_FIRST_PAINT=1
#     (app/first_paint_report.h); the same without the file, for comparison;
#   - a key press to the repainted well: XTEST key events and reads of the well's
#     pixels (tools/key_to_screen.cpp), median of 30 presses, gravity off;
#   - peak memory (VmHWM) after a minute of play at ten keys a second;
#   - idle: context switches of all the program's threads over 10 s without a game,
#     right after start and after a game ended;
#   - in-game CPU (utime + stime of /proc/PID/stat) over 20 s at five keys a second.
# Every run uses a temporary working folder and HOME, so the user's settings and data
# are not touched. Needs xvfb, xdotool, libx11-dev and libxtst-dev (tools/setup.sh).
set -euo pipefail
cd "$(dirname "$0")/.."

source tools/window_session.sh
run_on_display falblok make_top_list make_history
make_window_folder

g++ -std=c++20 -O2 tools/key_to_screen.cpp -lX11 -lXtst -o "$work/key_to_screen"
build/bench/make_top_list "$work/run" >/dev/null
top_file="$work/run/Data/zrsim.dat"
history_file=$(build/bench/make_history "$work/run" 100000 365)
falblok="$PWD/build/app/falblok"
ticks_per_second=$(getconf CLK_TCK)

# Settings for the next start: "gravity-off" stops the falling (E_Interval 0), so that
# only the keys move the piece; "default" removes the settings file.
use_settings() {
    rm -rf "$work/home/.config"
    if [ "$1" = gravity-off ]; then
        mkdir -p "$work/home/.config/Tarvelok"
        printf '[Options]\nE_Interval.IntVal=0\n' >"$work/home/.config/Tarvelok/ZEDuvuriz.conf"
    fi
}

# Starts the program in the working folder; sets app_pid and window.
start_app() {
    (cd "$work/run" && HOME="$work/home" exec "$falblok" >/dev/null 2>&1) &
    app_pid=$!
    window=$(xdotool search --sync --onlyvisible --name Falblok | head -1)
    xdotool windowfocus --sync "$window"
}

stop_app() {
    kill "$app_pid"
    wait "$app_pid" 2>/dev/null || true
    app_pid=
}

median() { sort -g | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }

# CPU time of the whole process (every thread, living or ended) in clock ticks.
cpu_ticks() { awk '{ print $14 + $15 }' "/proc/$1/stat"; }

# Context switches, voluntary and involuntary, summed over the threads.
context_switches() { cat /proc/"$1"/task/*/status | awk '/ctxt_switches/ { n += $2 } END { print n }'; }

# Milliseconds from exec to the program's report of its first paint, and its CPU
# milliseconds by then, for one start.
measure_start() {
    local fifo="$work/first_paint" line started
    rm -f "$fifo" && mkfifo "$fifo"
    exec 3<>"$fifo"
    (cd "$work/run" && HOME="$work/home" FALBLOK_REPORT_FIRST_PAINT=1 exec \
        bash -c 'echo "start $EPOCHREALTIME"; exec "$0"' "$falblok" >"$fifo" 2>/dev/null) &
    app_pid=$!
    read -r -t 10 -u 3 _ started
    read -r -t 10 -u 3 _ _ _ line
    echo "$started $line $(cpu_ticks "$app_pid")" |
        awk -v hz="$ticks_per_second" '{ printf "%.1f %.0f\n", ($2 - $1) * 1000, $3 * 1000 / hz }'
    exec 3<&-
    stop_app
}

startup_report() {
    local label=$1 runs="$work/starts"
    : >"$runs"
    for _ in $(seq 10); do measure_start >>"$runs"; done
    printf '%s: median %s ms (min %s, max %s; 10 runs), CPU by then median %s ms\n' "$label" \
        "$(cut -d' ' -f1 "$runs" | median)" "$(cut -d' ' -f1 "$runs" | sort -g | head -1)" \
        "$(cut -d' ' -f1 "$runs" | sort -g | tail -1)" "$(cut -d' ' -f2 "$runs" | median)"
}

# A random key of play, one in 100 an F2 that starts the game again if it ended.
play_keys() {
    local keys=(Left Right Up Down Down space Control_L Left Right Up)
    for ((i = 1; i <= $1; ++i)); do
        if ((i % 100 == 0)); then echo F2; else echo "${keys[RANDOM % ${#keys[@]}]}"; fi
    done
}

load() { cut -d' ' -f1-3 /proc/loadavg; }

echo "Falblok window, measured from outside on Xvfb 1024x768x24 ($(nproc) cores, $(date -u +%F))"
echo "load average at the start: $(load) (other work on the machine stretches the wall-clock figures)"
echo

use_settings default
startup_report "exec to first paint, full top-100 file ($(($(stat -c %s "$top_file") / 1024)) KiB, 100 entries of 30,000 codes) and a history of 100,000 games ($(($(stat -c %s "$history_file") / 1048576)) MiB); target < 100 ms"
mv "$top_file" "$work/zrsim.dat"
mv "$history_file" "$work/history.sqlite"
startup_report "exec to first paint, no top-100 file, no history"
mv "$work/zrsim.dat" "$top_file"
mv "$work/history.sqlite" "$history_file"
echo

use_settings gravity-off
start_app
xdotool key F2
sleep 0.5
"$work/key_to_screen" "$window" 30 >"$work/keys"
stop_app
echo "key press to repainted well (XTEST press to changed pixels of the well, 30 presses, Left/Right); target < 2 ms:"
grep -E '^(region|median|p90|max|missed|poll period):' "$work/keys" | sed 's/^/  /'
echo "  (the poll period is one read of the well's pixels: the resolution of the method)"
echo

use_settings default
start_app
sleep 2
before=$(context_switches "$app_pid")
sleep 10
idle_start=$(($(context_switches "$app_pid") - before))

xdotool key F2
play_keys 600 | xargs xdotool key --delay 100
peak=$(awk '/VmHWM/ { print $2 }' "/proc/$app_pid/status")
anonymous=$(awk '/RssAnon/ { print $2 }' "/proc/$app_pid/status")
xdotool key Escape
sleep 1
before=$(context_switches "$app_pid")
sleep 10
idle_after_game=$(($(context_switches "$app_pid") - before))

xdotool key F2
before=$(cpu_ticks "$app_pid")
started=$EPOCHREALTIME
printf 'Left Right Up Down %.0s' $(seq 25) | xargs xdotool key --delay 200
cpu_percent=$(awk -v t="$(($(cpu_ticks "$app_pid") - before))" -v s="$started" -v e="$EPOCHREALTIME" \
    -v hz="$ticks_per_second" 'BEGIN { printf "%.2f %% of a core (%d ticks of 1/%d s in %.1f s)", t / hz / (e - s) * 100, t, hz, e - s }')
xdotool key Escape
stop_app

echo "peak RSS after a minute of play (600 keys at 10/s): VmHWM $((peak / 1024)) MiB ($peak KiB; RssAnon then $((anonymous / 1024)) MiB, the rest shared libraries and fonts); target < 50 MiB"
echo "idle, no game, 10 s: $idle_start context switches right after start, $idle_after_game after a game ended; target 0"
echo "in-game CPU at 5 keys/s over 20 s (Left Right Up Down, gravity 1000 ms): $cpu_percent; target < 1 %"
echo "load average at the end: $(load)"
