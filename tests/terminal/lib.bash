# Helpers for the real-terminal tests: the built program in a tmux session of
# its own, read back with capture-pane. Sourced by each test script.
set -u

PROGRAM=${1:?usage: $0 path/to/iondril}
RUN=0
SOCKET="iondril-test-$$-0"
SESSION="t"
WORK=$(mktemp -d)
stop() { tmux -L "$SOCKET" kill-server 2>/dev/null || true; }
trap 'stop; rm -rf "$WORK"' EXIT

fail() {
  echo "FAIL: $*" >&2
  echo "--- screen ---" >&2
  screen_text >&2
  exit 1
}

# Starts `command` (run by bash) in an 80x25 pane; extra environment as NAME=VALUE words before it.
start() {
  stop
  RUN=$((RUN + 1))
  SOCKET="iondril-test-$$-$RUN"
  local size_x=${SIZE_X:-80} size_y=${SIZE_Y:-25}
  tmux -L "$SOCKET" -f /dev/null new-session -d -s "$SESSION" -x "$size_x" -y "$size_y" \
    "trap true INT; env ASAN_OPTIONS=detect_leaks=0 $* ; echo \"EXIT=\$?\"; stty -a | tr ' ' '\n' | grep -x -e icanon -e -icanon -e echo -e -echo | tr '\n' ' '; echo; sleep 60"
  tmux -L "$SOCKET" set-option -t "$SESSION" -g default-terminal tmux-256color >/dev/null 2>&1 || true
}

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
# screen is back, with the terminal in its usual cooked mode.
expect_restored() {
  local status=${1:-}
  wait_for "EXIT=$status" 10
  wait_for "icanon echo" 5
  screen_text | grep -qF "BINARIUM" && fail "the program's screen is still shown"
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
  wait_for "FOR ALL PC/MS-DOS PERSONAL COMPUTERS"
  keys Enter
  wait_for "INSTRUCTIONS:"
  keys Enter Enter      # the first Enter pages on, the second leaves
  wait_for "KIND of POSITIVE IONS"
  keys Enter            # MONO: the TYPE menu is skipped
  wait_for "KIND of NEGATIVE IONS"
  keys Enter
  wait_for "MIX of PRACTICE QUESTIONS"
  keys "$mix" Enter
  wait_for "HOW MANY QUESTIONS?"
  keys "$count" Enter
  wait_for "1. Type the "
}
