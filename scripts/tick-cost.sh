#!/usr/bin/env bash
# What a running demonstration costs the machine: starts the real program
# (Release) on its own Xvfb display, checks "ruchomy punkt", presses "Start",
# and reads from /proc the CPU time the program and the X server use over
# 20 seconds, per 100 ms tick. Before that it measures one copy of the
# chart's picture (the PictureCopy benchmark) as the yardstick, and the
# program's CPU while it stands stopped. Last it measures the same way a bare
# window that repaints a 16 x 16 square each tick (bench/RepaintFloor.cpp):
# what the event loop and the window system cost before any work of ours.
# With --show the display is a projector's 1920 x 1080, and after the run
# with the main window alone the script measures the same run in slices that
# alternate between the main window alone and the show window open full
# screen (F11, as a user does; Esc twice closes it), then stops the run from
# the show window (F5) and reads the CPU of the stopped program with both
# windows open. With --tempo the run goes at that tempo (x1/4, x1/2, x1, x2
# or x4, given as 1/4, 1/2, 1, 2 or 4), set before the start with + and - in
# the show window, which is then closed again; after that run, short slices
# from a reset alternate between x1 and that tempo, and each pair gives a
# ratio over the same stretch of the motion.
#   scripts/tick-cost.sh [--show] [--tempo X] [seconds]
set -euo pipefail
cd "$(dirname "$0")/.."
show=false
tempo=1
while [ $# -gt 0 ]; do
  case "$1" in
    --show) show=true; shift ;;
    --tempo) tempo=$2; shift 2 ;;
    *) break ;;
  esac
done
case "$tempo" in
  1/4) tempo_keys="minus minus" back_keys="plus plus" ;;
  1/2) tempo_keys="minus" back_keys="plus" ;;
  1) tempo_keys="" back_keys="" ;;
  2) tempo_keys="plus" back_keys="minus" ;;
  4) tempo_keys="plus plus" back_keys="minus minus" ;;
  *) echo "tempo: 1/4, 1/2, 1, 2 or 4" >&2; exit 2 ;;
esac
seconds=${1:-20}
screen=1280x1024
if $show; then screen=1920x1080; fi
VANTELO_EXTRA_PACKAGES="libbenchmark-dev" scripts/deps.sh
scripts/deps.sh xdotool
cmake -S . -B build-bench -DCMAKE_BUILD_TYPE=Release -DVANTELO_TESTS=OFF -DVANTELO_BENCH=ON >/dev/null
cmake --build build-bench --target vantelo vantelo-bench vantelo-repaint-floor -j "$(nproc)" >/dev/null

copy_us=$(QT_QPA_PLATFORM=offscreen build-bench/bench/vantelo-bench \
  --benchmark_filter='^PictureCopy$' --benchmark_repetitions=5 \
  --benchmark_report_aggregates_only=true --benchmark_format=csv 2>/dev/null |
  awk -F, '/PictureCopy_median/ { print $4 }')

calc() { awk "BEGIN { print $1 }"; }
# CPU seconds a process has used so far, all its threads, from the
# scheduler's nanosecond counts in /proc (finer than the clock ticks of stat).
cpu() { cat /proc/"$1"/task/*/schedstat | awk '{ ns += $1 } END { printf "%.6f", ns / 1e9 }'; }

# The X server takes the first free display itself and writes its number to
# the file once it accepts connections: no number is guessed that another
# server may hold or take at the same moment.
displayfile=$(mktemp)
Xvfb -displayfd 3 -screen 0 "${screen}x24" -nolisten tcp 3>"$displayfile" >/dev/null 2>&1 &
xvfb=$!
program=
cleanup() {
  # A program that has already ended must not keep the server from ending.
  if [ -n "$program" ]; then kill "$program" 2>/dev/null || true; fi
  kill "$xvfb" 2>/dev/null || true
  wait 2>/dev/null || true
  rm -f "$displayfile"
}
trap cleanup EXIT
for _ in $(seq 200); do
  [ "$(wc -l <"$displayfile")" -ge 1 ] && break
  kill -0 "$xvfb" 2>/dev/null || break
  sleep 0.1
done
number=$(head -n 1 "$displayfile")
if [ -z "$number" ]; then
  echo "Xvfb did not start" >&2
  exit 1
fi
export DISPLAY=:$number

# CPU per tick of a process over the measured seconds, in microseconds.
per_tick() {
  local start
  start=$(cpu "$1")
  sleep "$seconds"
  calc "($(cpu "$1") - $start) * 1000000 / ($seconds * 10)"
}

# A slice runs from a reset (F6, then F5 to start, in whichever window has
# the keys), so that each covers the same stretch of the motion: the point
# in view with its trace growing. It ends stopped (F5).
slice_tick() {
  xdotool key F6
  sleep 0.5
  xdotool key F5
  local start
  start=$(cpu "$program")
  sleep "$slice"
  calc "($(cpu "$program") - $start) * 1000000 / ($slice * 10)"
  xdotool key F5
}
median() { printf '%s\n' "$@" | sort -g | awk '{ v[NR] = $1 } END { print (v[int((NR + 1) / 2)] + v[int(NR / 2) + 1]) / 2 }'; }

# The tempo is the run's, whichever window set it: + and - in the show
# window, opened with F11 from the main window and closed again with Esc twice.
set_tempo() {
  xdotool windowfocus --sync "$window"
  xdotool key F11
  xdotool search --sync --onlyvisible --name '^Vantelo: pokaz$' >/dev/null
  sleep 1
  xdotool mousemove 4 4 click 1
  # shellcheck disable=SC2086
  xdotool key $1
  xdotool key Escape
  sleep 0.3
  xdotool key Escape
  sleep 1
  xdotool windowfocus --sync "$window"
  xdotool mousemove --window "$window" 700 500 # off the chart
}

QT_QPA_PLATFORM=xcb build-bench/vantelo &
program=$!
window=$(xdotool search --sync --onlyvisible --name '^Vantelo$' | head -n 1)
sleep 1

# Stopped: nothing should happen at all.
idle_start=$(cpu "$program")
sleep 5
idle=$(calc "$(cpu "$program") - $idle_start")

# Window coordinates of "ruchomy punkt" and of "Start".
xdotool mousemove --window "$window" 659 224 click 1
sleep 0.5
if [ -n "$tempo_keys" ]; then
  set_tempo "$tempo_keys"
fi
xdotool mousemove --window "$window" 33 18 click 1
xdotool mousemove --window "$window" 700 500 # off the chart
sleep 2

xvfb_start=$(cpu "$xvfb")
program_tick=$(per_tick "$program")
xvfb_tick=$(calc "($(cpu "$xvfb") - $xvfb_start) * 1000000 / ($seconds * 10)")

if [ -n "$tempo_keys" ]; then
  # The run above and a run at x1 measured apart do not show the same
  # pictures: at x1 the point leaves the chart after some 5 s and most ticks
  # change little, while at x1/4 it stays in view all along. Slices from a
  # reset, short enough that at x1 the point stays in view, alternate between
  # x1 and the tempo, and each pair of neighbouring slices gives a ratio.
  xdotool key F5
  tempo_rounds=5
  tempo_slice=4
  at_one=() at_tempo=() tempo_ratios=()
  for _ in $(seq "$tempo_rounds"); do
    set_tempo "$back_keys"
    o=$(slice=$tempo_slice slice_tick)
    set_tempo "$tempo_keys"
    x=$(slice=$tempo_slice slice_tick)
    at_one+=("$o") at_tempo+=("$x") tempo_ratios+=("$(calc "$x / $o")")
  done
fi

if $show; then
  # A machine shared with others changes speed from one minute to the next:
  # the runs with and without the show window alternate in short slices,
  # and each pair of neighbouring slices gives a ratio.
  rounds=4
  slice=$((seconds / rounds > 2 ? seconds / rounds : 2))
  # F11 in the main window opens the show window over the whole screen.
  # Nothing sizes it but the program itself, as no window manager runs here.
  open_show() {
    xdotool windowfocus --sync "$window"
    xdotool key F11
    shown=$(timeout 20 xdotool search --sync --onlyvisible --name '^Vantelo: pokaz$' | head -n 1) ||
      true
    if [ -z "$shown" ]; then
      echo "the show window did not open" >&2
      exit 1
    fi
    local geometry=
    for _ in $(seq 50); do
      geometry=$(xdotool getwindowgeometry "$shown" | awk '/Geometry:/ { print $2 }')
      [ "$geometry" = "$screen" ] && break
      sleep 0.1
    done
    if [ "$geometry" != "$screen" ]; then
      echo "the show window is $geometry, not full screen ($screen)" >&2
      exit 1
    fi
    # Its empty top-left corner, off both charts; the click gives it the keys.
    xdotool mousemove 4 4 click 1
    sleep 1
  }
  # Esc leaves full screen, a second Esc closes it; closed, it follows nothing.
  close_show() {
    xdotool key Escape
    sleep 0.3
    xdotool key Escape
    for _ in $(seq 50); do
      xdotool search --onlyvisible --name '^Vantelo: pokaz$' >/dev/null || break
      sleep 0.1
    done
    sleep 1
  }

  alone=() with=() ratios=()
  # The first opening makes the show window's pictures, text sprites and
  # glyphs; a lesson pays for that once, not on every tick.
  open_show
  close_show
  for _ in $(seq "$rounds"); do
    xdotool windowfocus --sync "$window"
    a=$(slice_tick)
    open_show
    w=$(slice_tick)
    close_show
    alone+=("$a") with+=("$w") ratios+=("$(calc "$w / $a")")
  done
  show_tick=$(median "${with[@]}")
  alone_tick=$(median "${alone[@]}")

  # Stopped (each slice ends with F5), with both windows open, nothing
  # should happen at all.
  open_show
  sleep 1
  idle_start=$(cpu "$program")
  sleep 5
  show_idle=$(calc "$(cpu "$program") - $idle_start")
fi
kill "$program"
wait "$program" 2>/dev/null || true

QT_QPA_PLATFORM=xcb build-bench/bench/vantelo-repaint-floor &
program=$!
xdotool search --sync --onlyvisible --name '^Vantelo floor$' >/dev/null
sleep 2
floor_tick=$(per_tick "$program")

printf 'PictureCopy:                         %8.1f us\n' "$copy_us"
printf 'program while stopped, 5 s:          %8.3f s of CPU\n' "$idle"
printf 'program per tick (%d s running, x%s): %8.1f us  (%.1f x PictureCopy)\n' \
  "$seconds" "$tempo" "$program_tick" "$(calc "$program_tick / $copy_us")"
printf 'Xvfb per tick, serving the program:  %8.1f us\n' "$xvfb_tick"
if [ -n "$tempo_keys" ]; then
  printf 'alternating %d s slices from a reset, %d rounds (us per tick, x1 / x%s / ratio):\n' \
    "$tempo_slice" "$tempo_rounds" "$tempo"
  for i in $(seq 0 $((tempo_rounds - 1))); do
    printf '  %8.1f  %8.1f  %5.2f\n' "${at_one[$i]}" "${at_tempo[$i]}" "${tempo_ratios[$i]}"
  done
  printf 'x%s / x1, same stretch in view:       %8.2f  (median of the rounds)\n' \
    "$tempo" "$(median "${tempo_ratios[@]}")"
fi
if $show; then
  printf 'alternating %d s slices, %d rounds (us per tick, alone / show window open / ratio):\n' \
    "$slice" "$rounds"
  for i in $(seq 0 $((rounds - 1))); do
    printf '  %8.1f  %8.1f  %5.2f\n' "${alone[$i]}" "${with[$i]}" "${ratios[$i]}"
  done
  printf 'program per tick, show window open:  %8.1f us  (median; alone %.1f us)\n' \
    "$show_tick" "$alone_tick"
  printf 'show window / without:               %8.2f  (median of the rounds)\n' \
    "$(median "${ratios[@]}")"
  printf 'stopped, both windows open, 5 s:     %8.3f s of CPU\n' "$show_idle"
fi
printf 'bare window repainting 16 x 16:      %8.1f us  (%.1f x PictureCopy)\n' \
  "$floor_tick" "$(calc "$floor_tick / $copy_us")"
