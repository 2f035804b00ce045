#!/usr/bin/env bash
# Started without a controlling terminal (as a launcher may start it), the
# program gets no SIGHUP when its terminal goes away; its next read fails, and
# it ends at once with a non-zero status instead of spinning.
source "$(dirname "$0")/lib.bash" "$@"

cat >"$WORK/run.sh" <<RUN
env ASAN_OPTIONS=detect_leaks=0 LANG=C.UTF-8 LC_ALL=C.UTF-8 "$PROGRAM" /bat
echo \$? >"$WORK/status"
RUN

# Whether process `pid` has ended; if not, what it is doing in the note.
ended() {
  running "$1" || return 0
  POLL_NOTE=$(ps -o pid,stat,time,pcpu -p "$1" | tail -n 1)
  return 1
}

for close in kill-pane kill-server; do
  rm -f "$WORK/status"
  start setsid sh "$WORK/run.sh"
  wait_for "FOR ALL PC/MS-DOS PERSONAL COMPUTERS"
  pane=$(tmux -L "$SOCKET" list-panes -t "$SESSION" -F '#{pane_pid}')
  leader=$(pgrep -P "$pane" -f run.sh)
  pid=$(pgrep -P "$leader")
  [ -n "$pid" ] || fail "the program's process was not found"
  DETACHED_PID=$pid
  tmux -L "$SOCKET" "$close" -t "$SESSION" 2>/dev/null || tmux -L "$SOCKET" "$close"
  poll_until 20 "$close: the program to end without its terminal" ended "$pid"
  poll_until 10 "$close: its exit status" test -s "$WORK/status"
  status=$(cat "$WORK/status")
  [ "$status" != 0 ] || { echo "FAIL: $close: the program ended with status 0" >&2; exit 1; }
done
echo ok
