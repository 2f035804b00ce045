#!/bin/bash
# A blind student with a real screen reader: Orca on a virtual X display, its
# speech written down by speech-dispatcher (a module that writes each text it
# is given to a file), Chromium showing the page with its accessibility on.
# orca_student.mjs then does a practice set from what is written down alone,
# pressing real keys. Skipped (77) when a part is not on the machine.
# Everything started here runs in a session of its own and is ended by its id.
# Usage: orca_test.sh PAGE.html CHROMIUM OUT_DIR   (from the folder with node_modules)
set -u
page=$(realpath "$1")
chromium=$2
out=$3

skip() {
  echo "skipped: $*"
  exit 77
}
for tool in Xvfb orca speech-dispatcher xdotool dbus-daemon node; do
  command -v "$tool" >/dev/null || skip "$tool is not installed (Debian: xvfb orca speech-dispatcher xdotool dbus at-spi2-core)"
done
command -v "$chromium" >/dev/null || skip "no Chromium at $chromium"
launcher=""
for candidate in /usr/libexec/at-spi-bus-launcher /usr/lib/at-spi2-core/at-spi-bus-launcher; do
  [ -x "$candidate" ] && launcher=$candidate
done
[ -n "$launcher" ] || skip "the AT-SPI bus launcher (at-spi2-core) is not installed"
modules=""
for candidate in /usr/lib/speech-dispatcher-modules /usr/lib/*/speech-dispatcher-modules \
  /usr/libexec/speech-dispatcher-modules; do
  [ -x "$candidate/sd_generic" ] && modules=$candidate
done
[ -n "$modules" ] || skip "speech-dispatcher's generic module is not installed"

rm -rf "$out"
mkdir -p "$out/run" "$out/home" "$out/speechd/modules"
chmod 700 "$out/run"
export XDG_RUNTIME_DIR=$out/run HOME=$out/home XDG_CONFIG_HOME=$out/home/.config
export XDG_DATA_HOME=$out/home/.local/share NO_AT_BRIDGE=0 GTK_MODULES=gail:atk-bridge
unset DBUS_SESSION_BUS_ADDRESS AT_SPI_BUS_ADDRESS
said=$out/said.txt
: >"$said"

pids=()
# shellcheck disable=SC2317 # run by the trap
finish() {
  for ((i = ${#pids[@]} - 1; i >= 0; i--)); do kill "${pids[i]}" 2>/dev/null; done
  for _ in $(seq 50); do
    alive=0
    for pid in "${pids[@]}"; do kill -0 "$pid" 2>/dev/null && alive=1; done
    [ "$alive" = 0 ] && return
    sleep 0.1
  done
  for pid in "${pids[@]}"; do kill -KILL "$pid" 2>/dev/null; done
}
trap finish EXIT
trap 'exit 143' TERM INT

# The display: the first free one, which Xvfb itself picks.
Xvfb -displayfd 5 -screen 0 1280x800x24 -nolisten tcp 5>"$out/display" >"$out/xvfb.log" 2>&1 &
pids+=($!)
for _ in $(seq 50); do [ -s "$out/display" ] && break; sleep 0.1; done
[ -s "$out/display" ] || { echo "Xvfb did not start:"; cat "$out/xvfb.log"; exit 1; }
DISPLAY=:$(head -n 1 "$out/display")
export DISPLAY

read -r DBUS_SESSION_BUS_ADDRESS dbus < <(dbus-daemon --session --fork --print-address=1 --print-pid=1 | paste -sd' ')
export DBUS_SESSION_BUS_ADDRESS
pids+=("$dbus")
"$launcher" --launch-immediately >"$out/atspi.log" 2>&1 &
pids+=($!)

# Speech: each text speech-dispatcher is given goes on a line of said.txt.
cat >"$out/speechd/modules/said.conf" <<CONF
GenericExecuteSynth "printf '%s\\\\n' \\'\$DATA\\' >> $said"
GenericStripPunctChars ""
GenericDelimiters "~"
GenericMaxChunkLength 100000
GenericLanguage "en" "en" "utf-8"
AddVoice "en" "MALE1" "said"
CONF
cat >"$out/speechd/speechd.conf" <<CONF
LogLevel 2
LogDir "$out"
Timeout 0
AudioOutputMethod "libao"
AddModule "said" "sd_generic" "said.conf"
DefaultModule said
DefaultLanguage "en"
CONF
speech-dispatcher -s -t 0 -C "$out/speechd" -m "$modules" >"$out/speechd.out" 2>&1 &
pids+=($!)
sleep 1

# Orca, with its settings as installed. It will not start beside another Orca
# of the same user: where a PID namespace can be had it runs in one of its own.
orca_command=(orca)
if unshare --pid --fork --mount-proc true 2>/dev/null; then
  orca_command=(unshare --pid --fork --mount-proc --kill-child=TERM orca)
fi
"${orca_command[@]}" --debug-file="$out/orca-debug.log" >"$out/orca.out" 2>&1 &
orca=$!
pids+=("$orca")
for _ in $(seq 300); do grep -q "Screen reader on" "$said" && break; sleep 0.1; done
grep -q "Screen reader on" "$said" || {
  kill -0 "$orca" 2>/dev/null || skip "Orca did not start (another Orca of this user? see $out/orca.out)"
  echo "Orca says nothing through speech-dispatcher (see $out/speechd.out)"
  exit 1
}

"$chromium" --no-first-run --no-default-browser-check --disable-background-networking \
  --disable-component-update --disable-sync --no-sandbox --force-renderer-accessibility \
  --user-data-dir="$out/profile" --remote-debugging-port=0 --window-size=1280,800 \
  --window-position=0,0 "file://$page?seed=5" >"$out/chromium.out" 2>&1 &
pids+=($!)
for _ in $(seq 300); do [ -s "$out/profile/DevToolsActivePort" ] && break; sleep 0.1; done
[ -s "$out/profile/DevToolsActivePort" ] || { echo "Chromium did not start:"; cat "$out/chromium.out"; exit 1; }

node "$(dirname "$(realpath "$0")")/orca_student.mjs" "$said" "$(head -n 1 "$out/profile/DevToolsActivePort")" "$out"
status=$?
kill -0 "$orca" 2>/dev/null || { echo "Orca ended before the set did (see $out/orca.out)"; status=1; }
exit "$status"
