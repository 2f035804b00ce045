#!/usr/bin/env bash
# Keys the screens refuse beep and change nothing, however the terminal sends
# them: characters outside ASCII whose code page 437 codes are control codes
# (♪ would be Enter, ← Esc), Alt with a key (Esc and the key at once, never a
# lone Esc), and Ctrl or Alt with the arrows and Home/End; in the title, the
# pager, the menus and the editor. A lone Esc stays the EXIT key. Shift with
# the grey keys sends what the key alone sends, as on the PC.
source "$(dirname "$0")/lib.bash" "$@"

modified=(C-Left M-Right C-Up C-Home M-End)

# Sends the keys one at a time; each must ring `per` bells.
refused() {
  local per=$1 key rung
  shift
  for key in "$@"; do
    rung=$(bells)
    keys "$key"
    wait_bells $((rung + per))
  done
}

start LANG=C.UTF-8 LC_ALL=C.UTF-8 "$PROGRAM" /bat
wait_for "FOR ALL PC/MS-DOS PERSONAL COMPUTERS"
# The title takes keys one character at a time: an extended key beeps twice.
rung=$(bells)
keys -l '♪'
wait_bells $((rung + 2))
keys -l '←'
wait_bells $((rung + 4))
refused 2 M-Enter M-a
screen_text | grep -qF "INSTRUCTIONS:" && fail "a refused key left the title"

keys Enter
wait_for "INSTRUCTIONS:"
top=$(screen_text | sed -n 4p)
refused 1 "${modified[@]}" M-Enter
[ "$(screen_text | sed -n 4p)" = "$top" ] || fail "a refused key moved the instructions"

keys Enter Enter
wait_for "KIND of POSITIVE IONS"
menu=$(screen_text)
refused 1 "${modified[@]}" M-a
[ "$(screen_text)" = "$menu" ] || fail "a refused key moved the menu bar"
rung=$(bells)
keys S-Down
wait_line 6 '► 2\) MULTI'
keys S-Up
wait_line 4 '► 1\) MONO'
[ "$(bells)" = "$rung" ] || fail "Shift with an arrow beeped in the menu"
keys Enter
wait_for "KIND of NEGATIVE IONS"
keys Enter
wait_for "MIX of PRACTICE QUESTIONS"
keys 2 Enter
wait_for "HOW MANY QUESTIONS?"
keys 1 Enter
wait_for "1. Type the NAME of this compound"

keys a b
wait_line 7 '^         │ ab '
refused 1 M-a M-Enter "${modified[@]}"
rung=$(bells)
keys -l '♪'
wait_bells $((rung + 1))
keys -l '←'
wait_bells $((rung + 2))
keys c
wait_line 7 '^         │ abc '
rung=$(bells)
keys S-Left S-Left
wait_line 7 '^         │ a bc '
keys x S-Right S-Right
wait_line 7 '^         │ axbc '
[ "$(bells)" = "$rung" ] || fail "Shift with a grey key beeped in the editor"
keys Escape
wait_line 7 '^         │ axbcEXIT '
keys C-c
expect_restored 130
echo ok
