#!/usr/bin/env bash
# A worksheet written to a pipe that its parent left non-blocking, read
# slowly: the program waits for the pipe to take each part, comes out whole
# (the same bytes as to a blocking pipe) and exits 0, and its waiting takes
# no CPU (its CPU time is that of a blocking run, give or take a fraction of
# the time the reader keeps it waiting). A reader that leaves while the
# program waits is a real error: today's message, exit 1, no hang.
# shellcheck source=lib.bash
source "$(dirname "$0")/lib.bash"
command -v python3 >/dev/null || { echo "python3 not installed"; exit 77; }

python3 - "$PROGRAM" "$WORK" <<'PY' || failures=$((failures + 1))
import fcntl
import os
import signal
import sys
import time

program, work = sys.argv[1:]
env = dict(os.environ, ASAN_OPTIONS="detect_leaks=0")
# The reader's first pause: long enough that waiting by spinning would take
# far more CPU than the sheet itself.
PAUSE = 1.5
failed = False


def fail(what):
    global failed
    failed = True
    print(f"FAIL: {what}", file=sys.stderr)


def run(args, reader, nonblocking=True, ignore_sigpipe=False):
    """Runs the program with standard output on a pipe (left non-blocking, or
    not) that `reader` empties; what it read, the exit code, standard error
    and the CPU seconds the program took."""
    r, w = os.pipe()
    if nonblocking:
        fcntl.fcntl(w, fcntl.F_SETFL, fcntl.fcntl(w, fcntl.F_GETFL) | os.O_NONBLOCK)
    err_path = os.path.join(work, "err")
    with open(err_path, "wb") as err:
        pid = os.fork()
        if pid == 0:
            os.dup2(w, 1)
            os.dup2(err.fileno(), 2)
            os.closerange(3, 256)
            if ignore_sigpipe:
                signal.signal(signal.SIGPIPE, signal.SIG_IGN)
            os.execve(program, [program] + args, env)
    os.close(w)
    out = reader(r)
    _, status, usage = os.wait4(pid, 0)
    with open(err_path, "rb") as err:
        said = err.read().decode(errors="replace")
    return out, os.waitstatus_to_exitcode(status), said, usage.ru_utime + usage.ru_stime


def reader(pause, step):
    """Waits `pause` seconds, then reads to the end, `step` seconds between reads."""
    def read(r):
        time.sleep(pause)
        chunks = []
        while data := os.read(r, 16384):
            chunks.append(data)
            time.sleep(step)
        os.close(r)
        return b"".join(chunks)
    return read


def leaving_reader(r):
    """Reads a little once the program waits, then leaves."""
    time.sleep(0.5)
    os.read(r, 4096)
    os.close(r)
    return b""


for fmt in ("moodle", "qti"):
    args = ["--worksheet", "--positive", "3", "--type", "3", "--negative", "6", "--count", "40",
            "--versions", "4", "--seed", "9", "--format", fmt]
    whole, code, _, blocking_cpu = run(args, reader(0, 0), nonblocking=False)
    if code != 0 or len(whole) < 140_000:
        fail(f"--format {fmt} to a blocking pipe: exit {code}, {len(whole)} bytes (too few to fill a pipe)")
    out, code, said, cpu = run(args, reader(PAUSE, 0.02))
    if code != 0 or said:
        fail(f"--format {fmt} to a non-blocking pipe exited {code}: {said.strip()}")
    if out != whole:
        fail(f"--format {fmt}: {len(out)} bytes of {len(whole)}, or other bytes")
    if cpu > blocking_cpu + PAUSE / 2:
        fail(f"--format {fmt}: {cpu:.2f} s of CPU against {blocking_cpu:.2f} s when not kept"
             f" waiting for {PAUSE} s: the wait spins")

args = ["--worksheet", "--count", "40", "--versions", "4", "--format", "qti", "--seed", "9"]
_, code, said, _ = run(args, leaving_reader, ignore_sigpipe=True)
if code != 1 or not said.startswith("iondril: cannot write to standard output: "):
    fail(f"a reader that left: exit {code}, said {said.strip()!r}")

sys.exit(1 if failed else 0)
PY

finish
