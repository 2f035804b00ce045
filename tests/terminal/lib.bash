# Helpers for the real-terminal tests: the built program in a tmux session of
# its own, read back with capture-pane. Sourced by each test script.
set -u

PROGRAM=${1:?usage: $0 path/to/iondril}
RUN=0
SOCKET="iondril-test-$$-0"
SESSION="t"
WORK=$(mktemp -d)
stop() { tmux -L "$SOCKET" kill-server 2>/dev/null || true; }
# DETACHED_PID: a process of the test that the server's end does not reach
# (one started with setsid); killed at the end if it still runs.
DETACHED_PID=""
end_test() {
  stop
  [ -z "$DETACHED_PID" ] || ! running "$DETACHED_PID" || kill -9 "$DETACHED_PID"
  [ -n "${KEEP:-}" ] || rm -rf "$WORK"
}
trap end_test EXIT

fail() {
  echo "FAIL: $*" >&2
  echo "--- screen ---" >&2
  screen_text >&2
  exit 1
}

# Starts `command` (run by bash) in an 80x25 pane; extra environment as NAME=VALUE words before it.
# Optional: shell commands to run before it in $PRELUDE, after it in $TRAILER (default: wait),
# tmux commands for the new server in $TMUX_SETUP. Everything the pane is sent is kept in $OUT;
# the command starts once that log is open.
start() {
  stop
  RUN=$((RUN + 1))
  SOCKET="iondril-test-$$-$RUN"
  OUT="$WORK/out.$RUN"
  : >"$OUT"
  rm -f "$WORK/go"
  local size_x=${SIZE_X:-80} size_y=${SIZE_Y:-25}
  tmux -L "$SOCKET" -f /dev/null new-session -d -s "$SESSION" -x "$size_x" -y "$size_y" \
    "until [ -e '$WORK/go' ]; do sleep 0.01; done; trap true INT; ulimit -c 0; ${PRELUDE:-} env ASAN_OPTIONS=detect_leaks=0 $* ; echo \"EXIT=\$?\"; stty -a | tr ' ' '\n' | grep -x -e ixon -e -ixon -e isig -e -isig -e icanon -e -icanon -e echo -e -echo | tr '\n' ' '; echo; ${TRAILER:-sleep 60}"
  tmux -L "$SOCKET" set-option -t "$SESSION" -g default-terminal tmux-256color >/dev/null 2>&1 || true
  local setup
  read -ra setup <<<"${TMUX_SETUP:-}"
  [ "${#setup[@]}" -eq 0 ] || tmux -L "$SOCKET" "${setup[@]}"
  tmux -L "$SOCKET" pipe-pane -t "$SESSION" "cat >>'$OUT'"
  touch "$WORK/go"
}

# The process id of the program started in the pane.
program_pid() {
  local pane
  pane=$(tmux -L "$SOCKET" list-panes -t "$SESSION" -F '#{pane_pid}')
  poll_until 10 "the program's process" find_program "$pane"
  echo "$FOUND_PID"
}

# Whether the program runs as a child of process `parent`; its id in FOUND_PID.
find_program() {
  FOUND_PID=$(pgrep -P "$1" -f "$PROGRAM" | head -n 1)
  [ -n "$FOUND_PID" ]
}

# Whether process `pid` still runs (a zombie has ended).
running() { [ "$(awk '{print $3}' "/proc/$1/stat" 2>/dev/null || echo Z)" != Z ]; }

# A tmux format of the pane, such as #{cursor_flag}.
pane_format() { tmux -L "$SOCKET" display-message -p -t "$SESSION" "$1"; }

# How many bells the program has rung so far.
bells() { tr -cd '\007' <"$OUT" | wc -c; }

# Waits until the program has rung `count` bells in all.
wait_bells() { poll_until 10 "bell $1" rung_at_least "$1"; }

# Whether the program has rung `count` bells in all; how many in the note.
rung_at_least() {
  local rung
  rung=$(bells)
  POLL_NOTE="rung: $rung"
  [ "$rung" -ge "$1" ]
}

# How many times the output holds the byte string `text` (with backslash
# escapes such as \033, as printf's %b reads them).
count_in_output() { grep -aoF -- "$(printf '%b' "$1")" "$OUT" | wc -l; }

screen_text() { tmux -L "$SOCKET" capture-pane -p -t "$SESSION" 2>/dev/null; }

# Runs `command` (with its arguments) every 50 ms until it succeeds, for at
# most `timeout` seconds; then fails the test: "timed out after <timeout> s
# waiting for <what>", with POLL_NOTE in brackets where the command left one.
# The command runs in this shell, so it may set variables.
poll_until() {
  local timeout=$1 what=$2 tries=0
  shift 2
  POLL_NOTE=""
  until "$@"; do
    tries=$((tries + 1))
    [ "$tries" -lt $((timeout * 20)) ] ||
      fail "timed out after $timeout s waiting for $what${POLL_NOTE:+ ($POLL_NOTE)}"
    sleep 0.05
  done
}

# Whether the screen shows `text` / does not.
screen_shows() { screen_text | grep -qF -- "$1"; }
screen_lacks() { ! screen_shows "$1"; }

# Waits (at most `timeout` seconds, 10 unless given) until the screen shows `text`.
wait_for() { poll_until "${2:-10}" "'$1'" screen_shows "$1"; }

# Waits until the screen no longer shows `text`.
wait_gone() { poll_until "${2:-10}" "'$1' to go" screen_lacks "$1"; }

keys() { tmux -L "$SOCKET" send-keys -t "$SESSION" "$@"; }

# The program has ended and left the terminal as it was: the shell's own
# screen is back, with the cursor shown and the terminal in its usual cooked
# mode with flow control and the signal keys.
expect_restored() {
  expect_modes_restored "$@"
  screen_text | grep -qF "BINARIUM" && fail "the program's screen is still shown"
  [ "$(pane_format '#{alternate_on}')" = 0 ] || fail "the alternate screen is still on"
  return 0
}

# The same on a terminal type without an alternate screen (vt100, vt220),
# where the program's last screen stays in view.
expect_modes_restored() {
  local status=${1:-}
  wait_for "EXIT=$status" 10
  wait_for "ixon isig icanon echo" 5
  [ "$(pane_format '#{cursor_flag}')" = 1 ] || fail "the cursor is still hidden"
  return 0
}

# Waits until line `n` of the screen matches the extended regular expression `pattern`.
wait_line() { poll_until "${3:-10}" "line $1 to match '$2'" line_matches "$1" "$2"; }
line_matches() { screen_text | sed -n "${1}p" | grep -qE -- "$2"; }

# From the title to the first question of a set: MONO, SIMPLE IONS, the MIX
# line numbered `mix` and `count` questions (a digit; 0 is 10).
to_first_question() {
  local mix=$1 count=$2
  to_mix_menu
  keys "$mix" Enter
  wait_for "HOW MANY QUESTIONS?"
  keys "$count" Enter
  wait_for "1. Type the "
}

# From the title to the MIX menu: MONO, SIMPLE IONS.
to_mix_menu() {
  wait_for "FOR ALL PC/MS-DOS PERSONAL COMPUTERS"
  keys Enter
  wait_for "INSTRUCTIONS:"
  keys Enter Enter      # the first Enter pages on, the second leaves
  wait_for "KIND of POSITIVE IONS"
  keys Enter            # MONO: the TYPE menu is skipped
  wait_for "KIND of NEGATIVE IONS"
  keys Enter
  wait_for "MIX of PRACTICE QUESTIONS"
}

# Runs a scenario of pty_terminal.py: the program on a pseudo-terminal that the
# test holds itself, without tmux. 77 (skipped) where Python 3 is missing.
pty_scenario() {
  command -v python3 >/dev/null 2>&1 || { echo "python3 is missing"; exit 77; }
  python3 "$(dirname "${BASH_SOURCE[0]}")/pty_terminal.py" "$1" "$PROGRAM" || exit 1
}
