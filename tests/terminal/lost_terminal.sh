#!/usr/bin/env bash
# Started without a controlling terminal (as a launcher may start it), the
# program gets no SIGHUP when its terminal goes away; its next read fails, and
# it ends at once with a non-zero status instead of spinning.
source "$(dirname "$0")/lib.bash" "$@"

cat >"$WORK/run.sh" <<RUN
env ASAN_OPTIONS=detect_leaks=0 LANG=C.UTF-8 LC_ALL=C.UTF-8 "$PROGRAM" /bat
echo \$? >"$WORK/status"
RUN

for close in kill-pane kill-server; do
  rm -f "$WORK/status"
  start setsid sh "$WORK/run.sh"
  wait_for "FOR ALL PC/MS-DOS PERSONAL COMPUTERS"
  pane=$(tmux -L "$SOCKET" list-panes -t "$SESSION" -F '#{pane_pid}')
  leader=$(pgrep -P "$pane" -f run.sh)
  pid=$(pgrep -P "$leader")
  [ -n "$pid" ] || fail "the program's process was not found"
  tmux -L "$SOCKET" "$close" -t "$SESSION" 2>/dev/null || tmux -L "$SOCKET" "$close"
  waited=0
  while running "$pid"; do
    sleep 0.05
    waited=$((waited + 1))
    if [ "$waited" -ge 400 ]; then
      echo "FAIL: $close: the program goes on without its terminal:" \
        "$(ps -o pid,stat,time,pcpu -p "$pid" | tail -n 1)" >&2
      kill -9 "$pid"
      exit 1
    fi
  done
  waited=0
  until [ -s "$WORK/status" ]; do
    sleep 0.05
    waited=$((waited + 1))
    [ "$waited" -ge 200 ] && { echo "FAIL: $close: no exit status" >&2; exit 1; }
  done
  status=$(cat "$WORK/status")
  [ "$status" != 0 ] || { echo "FAIL: $close: the program ended with status 0" >&2; exit 1; }
done
echo ok
