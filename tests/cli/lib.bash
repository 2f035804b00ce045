# What the command-line tests share: the program named by the first
# argument, a scratch folder removed at the end, and failures counted rather
# than ending the script, which ends with finish. Sourced by each test script.
set -u
# shellcheck disable=SC2034 # the scripts that source this run it
PROGRAM=${1:?usage: $0 path/to/iondril}
WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }

# Ends the test: exit 1 when anything failed, else "ok".
finish() {
  [ "$failures" -eq 0 ] || exit 1
  echo "ok"
}
