#!/usr/bin/env bash
# Measures the whole program:
#   - its first frame in a pseudo-terminal (80x25, xterm-256color, UTF-8) and
#     its peak memory then, side by side with dialog's (a C program of its
#     kind: ncurses, one box) and with the installed program's (the build's
#     `cmake --install --strip`, as the package has it, into a folder of its
#     own): the median of RUNS runs of each (15 unless set), taken in turns,
#     by first_frame, which the build makes beside the program with
#     -DIONDRIL_BENCH=ON; each with its ratios to dialog's and the ratios it
#     is to keep within;
# and in a real terminal (tmux, 80x25, UTF-8):
#   - time from start to the title screen,
#   - peak memory (VmHWM) after a question has been shown,
#   - bytes written to the terminal for one letter typed in the editor,
#   - CPU used while idle for 10 seconds at the title,
#   - time from a 90 kB burst of long escape sequences and Ctrl+C after it to
#     the program's end.
# Usage: bench/measure.sh [path/to/iondril]
set -euo pipefail
BIN=$(realpath "${1:-build/iondril}")
BUILD=$(dirname "$BIN")
RUNS=${RUNS:-15}
SOCK="iondril-measure-$$"
OUT=$(mktemp)
FRAMES=$(mktemp -d)
trap 'tmux -L "$SOCK" kill-server 2>/dev/null || true; rm -rf "$OUT" "$FRAMES"' EXIT

# The first frame of each program, RUNS times in turns; first_frame prints
# "<microseconds> <VmHWM kB> <CPU microseconds>" a run.
first_frame() { env TERM=xterm-256color LANG=C.UTF-8 LC_ALL=C.UTF-8 "$BUILD/first_frame" "$@"; }
[ -x "$BUILD/first_frame" ] ||
  { echo "no $BUILD/first_frame: configure the build with -DIONDRIL_BENCH=ON" >&2; exit 1; }
command -v dialog >/dev/null || { echo "dialog is missing (tools/setup --all installs it)" >&2; exit 1; }
INSTALLED=""
if [ -f "$BUILD/cmake_install.cmake" ]; then
  cmake --install "$BUILD" --prefix "$FRAMES/prefix" --strip >/dev/null
  INSTALLED="$FRAMES/prefix/bin/iondril"
fi
for ((run = 0; run < RUNS; run++)); do
  first_frame Loaded "$BIN" /bat >>"$FRAMES/program"
  [ -z "$INSTALLED" ] || first_frame Loaded "$INSTALLED" /bat >>"$FRAMES/installed"
  first_frame measured dialog --msgbox measured 10 40 >>"$FRAMES/dialog"
done
# The median of column `column` of file `runs` (the arguments: runs column).
median() {
  sort -n -k "$2,$2" "$1" | awk -v c="$2" '{ v[NR] = $c }
    END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}
# One line of figures for the file `runs`, labelled `what`, with their ratios
# to dialog's and, where given, the ratios of time and memory to keep within
# (the arguments: runs what [time-ratio memory-ratio]).
report() {
  awk -v what="$2" -v us="$(median "$1" 1)" -v kb="$(median "$1" 2)" -v cpu="$(median "$1" 3)" \
    -v dus="$(median "$FRAMES/dialog" 1)" -v dkb="$(median "$FRAMES/dialog" 2)" \
    -v most_time="${3:-}" -v most_memory="${4:-}" 'BEGIN {
    limit_time = most_time == "" ? "" : sprintf(", at most %.2fx", most_time)
    limit_memory = most_memory == "" ? "" : sprintf(", at most %.2fx", most_memory)
    printf "%-34s %5.2f ms (%.2fx%s), CPU %.2f ms, peak memory %.1f MB (%.2fx%s)\n",
      what, us / 1000, us / dus, limit_time, cpu / 1000, kb / 1024, kb / dkb, limit_memory }'
}
report "$FRAMES/program" "first frame, the program:" 1.00 1.05
[ ! -s "$FRAMES/installed" ] || report "$FRAMES/installed" "first frame, installed:" 1.10 1.20
report "$FRAMES/dialog" "first frame, dialog:"

t() { tmux -L "$SOCK" "$@"; }
screen() { t capture-pane -p -t m 2>/dev/null; }
wait_for() {
  local i=0
  until screen | grep -qF -- "$1"; do
    sleep 0.001
    i=$((i + 1))
    [ $i -lt 20000 ] || { echo "timed out waiting for $1" >&2; exit 1; }
  done
}
ms_since() { echo $((($(date +%s%N) - $1) / 1000000)); }

# Start to title (polled every millisecond; includes tmux's own start).
t -f /dev/null new-session -d -s m -x 80 -y 25 "sleep 600"
start=$(date +%s%N)
t respawn-pane -k -t m "env TERM=xterm-256color LANG=C.UTF-8 LC_ALL=C.UTF-8 $BIN /bat"
wait_for "ARE Loaded"
echo "start to title:        $(ms_since "$start") ms"
pid=$(pgrep -n -f "$BIN /bat")

# Idle at the title: CPU ticks used in 10 seconds.
ticks() { awk '{print $14 + $15}' "/proc/$pid/stat"; }
before=$(ticks)
sleep 10
after=$(ticks)
hz=$(getconf CLK_TCK)
echo "CPU while idle 10 s:   $(( (after - before) * 1000 / hz )) ms"

# To a NAME question: title, instructions, MONO, SIMPLE IONS, FORMULAS to NAMES, 10.
t send-keys -t m Enter
wait_for "INSTRUCTIONS:"
t send-keys -t m Enter
sleep 0.2
t send-keys -t m Enter
wait_for "KIND of POSITIVE IONS"
t send-keys -t m Enter
wait_for "KIND of NEGATIVE IONS"
t send-keys -t m Enter
wait_for "MIX of PRACTICE QUESTIONS"
t send-keys -t m Down Enter
wait_for "HOW MANY QUESTIONS?"
t send-keys -t m Enter
wait_for "of this compound"
t send-keys -t m x
sleep 0.5
echo "peak memory:           $(awk '/VmHWM/ {print $2, $3}' "/proc/$pid/status")"

# One more letter, with the pane's output captured.
t pipe-pane -t m -o "cat > $OUT"
sleep 0.3
t send-keys -t m y
sleep 0.5
t pipe-pane -t m
sleep 0.2
echo "bytes for one letter:  $(stat -c %s "$OUT")"

# A burst of 90 kB of long escape sequences, then Ctrl+C: until the program has ended.
sequence=$(printf '\033[%s1m' "$(printf '1;%.0s' {1..124})")
for _ in {1..366}; do printf '%s' "$sequence"; done >"$OUT"
t load-buffer -b burst "$OUT"
start=$(date +%s%N)
t paste-buffer -d -b burst -t m
t send-keys -t m C-c
# Ended: gone, or a zombie that tmux has not reaped yet.
ended() { [ "$(awk '{print $3}' "/proc/$pid/stat" 2>/dev/null || echo Z)" = Z ]; }
until ended; do sleep 0.001; done
echo "90 kB burst, Ctrl+C:   $(ms_since "$start") ms"
