# Helpers for the real-terminal tests: the built program in a tmux session of
# its own, read back with capture-pane. Sourced by each test script.
set -u

PROGRAM=${1:?usage: $0 path/to/iondril}
RUN=0
SOCKET="iondril-test-$$-0"
SESSION="t"
WORK=$(mktemp -d)
stop() { tmux -L "$SOCKET" kill-server 2>/dev/null || true; }
trap 'stop; [ -n "${KEEP:-}" ] || rm -rf "$WORK"' EXIT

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
  # shellcheck disable=SC2086 # $TMUX_SETUP is a tmux command and its words
  [ -n "${TMUX_SETUP:-}" ] && tmux -L "$SOCKET" $TMUX_SETUP
  tmux -L "$SOCKET" pipe-pane -t "$SESSION" "cat >>'$OUT'"
  touch "$WORK/go"
}

# The process id of the program started in the pane.
program_pid() {
  local pane pid waited=0
  pane=$(tmux -L "$SOCKET" list-panes -t "$SESSION" -F '#{pane_pid}')
  while ! pid=$(pgrep -P "$pane" -f "$PROGRAM" | head -n 1) || [ -z "$pid" ]; do
    sleep 0.05
    waited=$((waited + 1))
    [ "$waited" -ge 200 ] && fail "the program's process was not found"
  done
  echo "$pid"
}

# Whether process `pid` still runs (a zombie has ended).
running() { [ "$(awk '{print $3}' "/proc/$1/stat" 2>/dev/null || echo Z)" != Z ]; }

# A tmux format of the pane, such as #{cursor_flag}.
pane_format() { tmux -L "$SOCKET" display-message -p -t "$SESSION" "$1"; }

# How many bells the program has rung so far.
bells() { tr -cd '\007' <"$OUT" | wc -c; }

# Waits until the program has rung `count` bells in all.
wait_bells() {
  local count=$1 waited=0
  while [ "$(bells)" -lt "$count" ]; do
    sleep 0.05
    waited=$((waited + 1))
    [ "$waited" -ge 200 ] && fail "timed out waiting for bell $count (rung: $(bells))"
  done
  return 0
}

# How many times the output holds the byte string `text` (printf escapes allowed).
# shellcheck disable=SC2059 # the text is a format, for its escapes
count_in_output() { grep -aoF -- "$(printf "$1")" "$OUT" | wc -l; }

screen_text() { tmux -L "$SOCKET" capture-pane -p -t "$SESSION" 2>/dev/null; }

# Waits (polling the pane, at most `timeout` seconds) until the screen shows `text`.
wait_for() {
  local text=$1 timeout=${2:-10} waited=0
  while ! screen_text | grep -qF -- "$text"; do
    sleep 0.05
    waited=$((waited + 1))
    [ "$waited" -ge $((timeout * 20)) ] && fail "timed out waiting for '$text'"
  done
  return 0
}

# Waits until the screen no longer shows `text`.
wait_gone() {
  local text=$1 timeout=${2:-10} waited=0
  while screen_text | grep -qF -- "$text"; do
    sleep 0.05
    waited=$((waited + 1))
    [ "$waited" -ge $((timeout * 20)) ] && fail "timed out waiting for '$text' to go"
  done
  return 0
}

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
wait_line() {
  local n=$1 pattern=$2 timeout=${3:-10} waited=0
  while ! screen_text | sed -n "${n}p" | grep -qE -- "$pattern"; do
    sleep 0.05
    waited=$((waited + 1))
    [ "$waited" -ge $((timeout * 20)) ] && fail "timed out waiting for line $n to match '$pattern'"
  done
  return 0
}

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
