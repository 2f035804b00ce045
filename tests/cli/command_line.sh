#!/usr/bin/env bash
# The command line as a user meets it: refused options, output that cannot be
# written, and worksheets that the same options and seed make again.
# shellcheck source=lib.bash
source "$(dirname "$0")/lib.bash"

# Runs the program with the given arguments, stdin from /dev/null; sets RC,
# and leaves its output in $WORK/out and $WORK/err.
run() {
  env ASAN_OPTIONS=detect_leaks=0 "$PROGRAM" "$@" </dev/null >"$WORK/out" 2>"$WORK/err"
  RC=$?
}

# A refused command line: exit code 2, nothing on stdout, one line on stderr
# that names the option.
refused() {
  local option=$1
  shift
  run "$@"
  [ "$RC" -eq 2 ] || fail "'$*' exited $RC, not 2"
  [ -s "$WORK/out" ] && fail "'$*' wrote to stdout"
  [ "$(wc -l <"$WORK/err")" -eq 1 ] || fail "'$*' wrote $(wc -l <"$WORK/err") lines to stderr"
  grep -q "^iondril: .*$option" "$WORK/err" || fail "'$*': message does not name $option: $(cat "$WORK/err")"
}
refused --count --worksheet --count 0
refused --count --worksheet --count x
refused --negative --worksheet --negative 9
refused --format --worksheet --format pdf
refused --seed --worksheet --seed -
refused --seed --worksheet --seed 4294967296
refused --seed --worksheet --seed
refused --colour --worksheet --colour red
refused --seed --seed x /bat
grep -q "0 to 4294967295" "$WORK/err" || fail "the seed's message does not give its range"
# A mistyped option, where standard output is no terminal (here a file), is
# named as one; so is --worksheet misspelt anywhere.
refused --wrksheet --wrksheet --format html
grep -q -- "did you mean --worksheet?" "$WORK/err" || fail "--wrksheet: $(cat "$WORK/err")"
refused --sed --sed 5 /vga
refused --count /bat --count 5
refused --only-version --worksheet --versions 2 --only-version C

# Output that cannot be written: a message on stderr and a non-zero exit.
for args in "--help" "--version" "--worksheet" "--worksheet --format html --count 40"; do
  # shellcheck disable=SC2086
  env ASAN_OPTIONS=detect_leaks=0 "$PROGRAM" $args </dev/null >/dev/full 2>"$WORK/err"
  rc=$?
  [ "$rc" -ne 0 ] || fail "'$args > /dev/full' exited 0"
  grep -q "^iondril: cannot write to standard output" "$WORK/err" ||
    fail "'$args > /dev/full' said: $(cat "$WORK/err")"
  # shellcheck disable=SC2086
  env ASAN_OPTIONS=detect_leaks=0 "$PROGRAM" $args </dev/null >&- 2>"$WORK/err"
  rc=$?
  [ "$rc" -ne 0 ] || fail "'$args' with stdout closed exited 0"
done
run --help
{ [ "$RC" -eq 0 ] && grep -q -- "--worksheet" "$WORK/out" && grep -q -- "--seed S" "$WORK/out"; } ||
  fail "--help does not describe --worksheet and --seed"

# The same options and seed give the same sheet, byte for byte.
run --worksheet --positive 3 --type 2 --negative 6 --count 40 --seed 5
cp "$WORK/out" "$WORK/first"
run --worksheet --positive 3 --type 2 --negative 6 --count 40 --seed 5
cmp -s "$WORK/out" "$WORK/first" || fail "the same seed gave another sheet"
run --worksheet --positive 3 --type 2 --negative 6 --count 40 --seed 6
cmp -s "$WORK/out" "$WORK/first" && fail "another seed gave the same sheet"

# A sheet seeded from the clock names its seed and the command that makes it again.
run --worksheet --format html --negative 5
[ "$RC" -eq 0 ] || fail "a clock-seeded sheet exited $RC"
cp "$WORK/out" "$WORK/clock"
remake=$(grep -o -m 1 'Made again by: <code>.*</code>' "$WORK/clock" | head -n 1 | sed -e 's/<[^>]*>//g' -e 's/^Made again by: //')
case "$remake" in
  "iondril --worksheet --positive 1 --type 3 --negative 5 --mix 1 --count 10 --seed "*" --format html") ;;
  *) fail "the sheet's command line is '$remake'" ;;
esac
# shellcheck disable=SC2086
run ${remake#iondril }
cmp -s "$WORK/out" "$WORK/clock" || fail "'$remake' did not make the same sheet"

# Real compounds only: a selection it thins makes shorter sets, which the key
# says, and its command makes the same sheet again; --real takes no value.
run --worksheet --real --positive 2 --type 3 --negative 4 --count 40 --seed 5
[ "$RC" -eq 0 ] || fail "a --real sheet exited $RC"
tr '\n' ' ' <"$WORK/out" | grep -q "iondril --seed 5 --real with these selections asks these questions in sets of [1-9][ ,]" ||
  fail "the --real key does not say how the drill asks its sets"
cp "$WORK/out" "$WORK/real"
run --worksheet --positive 2 --type 3 --negative 4 --count 40 --seed 5 --real
cmp -s "$WORK/out" "$WORK/real" || fail "--real in another place gave another sheet"
refused --real --worksheet --real=yes
refused --real --real=1

# Subscripts by the locale; no terminal is touched (no escape sequence written).
LC_ALL=C.UTF-8 run --worksheet --mix 2 --seed 3
grep -q "₂\|₃" "$WORK/out" || fail "no subscript characters in a UTF-8 locale"
LC_ALL=C run --worksheet --mix 2 --seed 3
LC_ALL=C grep -q $'[^ -~\f]' "$WORK/out" && fail "characters outside ASCII in the C locale"
grep -q $'\e' "$WORK/out" && fail "the worksheet wrote an escape sequence"
grep -q "^ANSWER KEY$" "$WORK/out" || fail "no ANSWER KEY line"

finish
