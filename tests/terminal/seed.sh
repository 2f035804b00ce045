#!/usr/bin/env bash
# --seed in a real terminal: "--seed 5 /bat" starts as "/bat" does and gives
# the same first question twice, and a drill's first question is the first of
# the worksheet made with the same seed and selections, subscripts included.
source "$(dirname "$0")/lib.bash" "$@"
export LC_ALL=C.UTF-8   # the screen's characters, counted as characters below

# The first question of a set of 10 with seed $1, MONO, SIMPLE IONS, FORMULAS
# to NAMES ONLY: its question line and the formula under it, in QUESTION.
QUESTION=""
first_question() {
  start LANG=C.UTF-8 LC_ALL=C.UTF-8 "$PROGRAM" --seed "$1" /bat
  wait_for "ARE Loaded"
  screen_text | grep -qF "COMMAND LINE SYNTAX ERROR" && fail "--seed $1 /bat did not start as /bat"
  to_first_question 2 0
  local line shown
  line=$(screen_text | sed -n 3p)
  shown=$(screen_text | sed -n 5p)
  line=${line:11:43}
  shown=${shown:13:41}
  keys C-c
  expect_restored 130
  QUESTION="${line%"${line##*[! ]}"}|${shown%"${shown##*[! ]}"}"
}

# The first question of the worksheet with seed $1 and the same selections.
sheet_question() {
  local line
  line=$(env ASAN_OPTIONS=detect_leaks=0 "$PROGRAM" --worksheet --seed "$1" --positive 1 \
    --negative 1 --mix 2 --count 10 | grep -m 1 '^1\. ')
  line=${line#1. }
  echo "${line%%  *}"
}

first_question 5
one=$QUESTION
first_question 5
[ "$QUESTION" = "$one" ] || fail "the same seed asked '$one', then '$QUESTION'"
case "$one" in
  "1. Type the NAME of this compound|"?*) ;;
  *) fail "the question reads '$one'" ;;
esac
[ "${one#*|}" = "$(sheet_question 5)" ] || fail "seed 5: the drill asked '${one#*|}', the worksheet '$(sheet_question 5)'"

# A seed whose first question is a formula with subscripts, as the worksheets
# tell.
subscripted=""
for seed in $(seq 1 50); do
  case "$(sheet_question "$seed")" in
    *[₀-₉]*) subscripted=$seed; break ;;
  esac
done
[ -n "$subscripted" ] || fail "no seed from 1 to 50 asks a formula with subscripts first"
first_question "$subscripted"
[ "${QUESTION#*|}" = "$(sheet_question "$subscripted")" ] ||
  fail "seed $subscripted: the drill asked '${QUESTION#*|}', the worksheet '$(sheet_question "$subscripted")'"
case "${QUESTION#*|}" in
  *[₀-₉]*) ;;
  *) fail "seed $subscripted: the drill showed '${QUESTION#*|}' without its subscripts" ;;
esac
echo "ok"
