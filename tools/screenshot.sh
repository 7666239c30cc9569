#!/usr/bin/env bash
# Takes the pictures of the window for the README: starts the trainer on a virtual X
# display (Xvfb) with a temporary working folder and HOME, plays a few seconds of a game
# against the garbage generator with xdotool (moves, rotations, hard drops), and saves
# the window alone while the game runs (docs/screenshot.png); then ends the game and
# saves the history tab over a generated history of 900 games in 40 days
# (docs/history.png); then watches the second game of the history in the viewer, a
# few dozen pieces in and played on for a moment (docs/viewer.png). Needs xvfb, xdotool and ImageMagick (tools/setup.sh). The pieces
# come from the clock, so every run differs.
set -euo pipefail
cd "$(dirname "$0")/.."

source tools/window_session.sh
run_on_display falblok make_history
make_window_folder
build/bench/make_history "$work/run" 900 40 >/dev/null

falblok="$PWD/build/app/falblok"
(cd "$work/run" && HOME="$work/home" exec "$falblok" >/dev/null 2>&1) &
app_pid=$!
window=$(xdotool search --sync --onlyvisible --name Falblok | head -1)
xdotool windowfocus --sync "$window"

xdotool key F2
sleep 0.5
# Each line places one piece: turns, steps aside, hard drop (Ctrl).
for piece in "Left Left Left Left" "Up Right Right Right Right" "Left" "Up Up Right" \
    "Left Left Left" "Up Right Right Right" "Right" "Up Left Left"; do
    # shellcheck disable=SC2086 # one key name per word
    xdotool key --delay 120 $piece Control_L
    sleep 0.4
done
xdotool key --delay 300 Left Right Left Down Down
sleep 0.6
shoot() {
    import -window "$window" -strip -define png:exclude-chunks=date,time "$1"
    echo "$1: $(identify -format '%wx%h' "$1"), $(stat -c %s "$1") bytes"
}
shoot docs/screenshot.png

# The game ends (Esc) and goes into the history; the tab "История" is the fifth, at the
# window's bottom left.
xdotool key Escape
sleep 0.5
xdotool mousemove --window "$window" 410 495 click 1
sleep 1
shoot docs/history.png

# The second row (the newest generated game) opens in the viewer ("Смотреть"), which
# goes 40 pieces in, plays a second and a half at 2x, and pauses.
xdotool mousemove --window "$window" 150 101 click 1
sleep 0.3
xdotool mousemove --window "$window" 474 239 click 1
sleep 1
for _ in $(seq 40); do xdotool key Next; done
xdotool key plus space
sleep 1.5
xdotool key space
sleep 0.5
shoot docs/viewer.png
