#!/usr/bin/env bash
# In a locale that writes a decimal comma (de_DE.UTF-8, made with localedef
# when none is installed), every output the command line gives is the same,
# byte for byte, as in that locale with the C locale's numbers: each format
# and part of a worksheet, the help, the version and a refusal. A number in a
# file a platform reads back (Moodle's penalty) keeps its point.
# shellcheck source=lib.bash
source "$(dirname "$0")/lib.bash"
if ! found=$(bash "$(dirname "$0")/../support/comma_locale.sh" "$WORK/locale"); then
  echo "$found"
  exit 77
fi
read -r name locpath <<<"$found"
# The program alone with the locale: nothing else of the caller's environment.
base=(env -i "PATH=$PATH" ${locpath:+"LOCPATH=$locpath"} "LANG=$name"
  "ASAN_OPTIONS=detect_leaks=0" "UBSAN_OPTIONS=${UBSAN_OPTIONS:-}")

# Runs the program on the arguments in the locale, with `numeric` its LC_NUMERIC
# ("" for the locale's own); stdout, stderr and the exit code to $WORK/<tag>.*.
run_in() {
  local tag=$1 numeric=$2
  shift 2
  "${base[@]}" ${numeric:+"LC_NUMERIC=$numeric"} "$PROGRAM" "$@" </dev/null \
    >"$WORK/$tag.out" 2>"$WORK/$tag.err"
  echo "$?" >"$WORK/$tag.rc"
}

same() {
  run_in point C "$@"
  run_in comma "" "$@"
  for stream in out err rc; do
    cmp -s "$WORK/point.$stream" "$WORK/comma.$stream" ||
      fail "$*: its std$stream in $name differs from the C locale's numbers: $(diff "$WORK/point.$stream" "$WORK/comma.$stream" | head -n 3)"
  done
}

selection=(--worksheet --positive 3 --type 3 --negative 6 --count 12 --versions 2 --seed 9)
for format in text html moodle gift qti blackboard; do
  same "${selection[@]}" --format "$format"
done
same "${selection[@]}" --part key --real
same --help
same --version
same --worksheet --count 41

# The file Moodle reads back says 0.5 as Moodle reads a number.
run_in comma "" "${selection[@]}" --format moodle
grep -q '<penalty>0\.[0-9]*</penalty>' "$WORK/comma.out" ||
  fail "the penalty in $name: $(grep -m 1 penalty "$WORK/comma.out")"
finish
