#!/usr/bin/env bash
# A terminal description that crashes curses while it sets the terminal up
# (one byte changed in a copy of xterm-256color: an extended capability's name
# points outside the entry, and start_color's look-up reads there): the program
# ends with the crash's signal, and the terminal is given back as it was, out
# of the alternate screen, with the cursor shown and its modes restored.
# 77 (skipped) where Python 3 or the terminfo tools are missing.
source "$(dirname "$0")/lib.bash" "$@"

command -v python3 >/dev/null 2>&1 || { echo "python3 is missing"; exit 77; }
infocmp -x xterm-256color >"$WORK/xterm.src" 2>/dev/null || { echo "no xterm-256color"; exit 77; }
mkdir -p "$WORK/terminfo"
tic -x -o "$WORK/terminfo" "$WORK/xterm.src" 2>/dev/null || fail "tic could not compile xterm-256color"
entry=$(find "$WORK/terminfo" -type f -name xterm-256color | head -n 1)
[ -n "$entry" ] || fail "tic wrote no xterm-256color"
python3 - "$entry" <<'PY'
import struct, sys
path = sys.argv[1]
data = bytearray(open(path, "rb").read())
magic, names, bools, numbers, strings, table = struct.unpack("<6h", data[:12])
width = 4 if magic == 0o1036 else 2  # numbers in 32 bits, or 16
at = 12 + names + bools
at += at % 2
at += numbers * width + strings * 2 + table
at += at % 2
ext_bools, ext_numbers, ext_strings, _, _ = struct.unpack("<5h", data[at:at + 10])
at += 10 + ext_bools
at += at % 2
at += ext_numbers * width + ext_strings * 2  # the offsets of the extended names
data[at + 1] = 0xFF  # the first name's offset, now far outside the entry
open(path, "wb").write(data)
PY

start TERMINFO="$WORK/terminfo" TERM=xterm-256color LANG=C.UTF-8 LC_ALL=C.UTF-8 "$PROGRAM" /bat
expect_restored 139
echo ok
