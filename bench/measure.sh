#!/usr/bin/env bash
# Measures the whole program in a real terminal (tmux, 80x25, UTF-8):
#   - time from start to the title screen,
#   - peak memory (VmHWM) after a question has been shown,
#   - bytes written to the terminal for one letter typed in the editor,
#   - CPU used while idle for 10 seconds at the title,
#   - time from a 90 kB burst of long escape sequences and Ctrl+C after it to
#     the program's end.
# Usage: bench/measure.sh [path/to/iondril]
set -euo pipefail
BIN=$(realpath "${1:-build/iondril}")
SOCK="iondril-measure-$$"
OUT=$(mktemp)
trap 'tmux -L "$SOCK" kill-server 2>/dev/null || true; rm -f "$OUT"' EXIT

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
