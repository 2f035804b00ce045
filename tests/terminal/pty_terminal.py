#!/usr/bin/env python3
"""The program on a pseudo-terminal that the test holds itself: it can stop
reading the program's output, hand the terminal over non-blocking, give it
sizes no terminal window would have, or run the program without a controlling
terminal. Used by the real-terminal tests:

    pty_terminal.py SCENARIO path/to/iondril

Each scenario prints "ok" and exits 0, or says what failed and exits 1. Every
wait is bounded; a program still running at the end is killed.
"""

import fcntl
import os
import re
import select
import signal
import struct
import sys
import termios
import time

TITLE = b"BINARIUM"  # row 1 of every screen of the drill, written in one piece
CTRL_C = b"\x03"
WAIT = 10.0  # the longest any step waits, in seconds
# How long a signal may take to end the program once sent: the program
# itself gives up on a terminal that does not read after a fraction of this.
END_WITHIN = 2.0


class Failure(Exception):
    pass


def fail(message):
    raise Failure(message)


class Program:
    """The program under test on a new pseudo-terminal of the given size."""

    def __init__(self, program, rows=25, cols=80, env=None, nonblocking=False,
                 controlling=True, args=("/bat",)):
        self.master, self.slave = os.openpty()
        self.resize(rows, cols)
        if nonblocking:
            flags = fcntl.fcntl(self.slave, fcntl.F_GETFL)
            fcntl.fcntl(self.slave, fcntl.F_SETFL, flags | os.O_NONBLOCK)
        self.modes = termios.tcgetattr(self.slave)
        self.output = b""
        self.status = None
        environment = dict(os.environ, LANG="C.UTF-8", LC_ALL="C.UTF-8",
                           TERM="xterm-256color", ASAN_OPTIONS="detect_leaks=0")
        environment.pop("LINES", None)
        environment.pop("COLUMNS", None)
        environment.update(env or {})
        self.pid = os.fork()
        if self.pid == 0:  # the child: the pseudo-terminal is all it has
            try:
                os.setsid()
                if controlling:
                    fcntl.ioctl(self.slave, termios.TIOCSCTTY, 0)
                for fd in (0, 1, 2):
                    os.dup2(self.slave, fd)
                os.execve(program, [program, *args], environment)
            finally:
                os._exit(127)

    def resize(self, rows, cols):
        fcntl.ioctl(self.master, termios.TIOCSWINSZ, struct.pack("HHHH", rows, cols, 0, 0))

    def read(self, seconds):
        """Reads what the program writes for `seconds`, or until it ends."""
        end = time.monotonic() + seconds
        while True:
            left = end - time.monotonic()
            if left <= 0:
                return
            ready, _, _ = select.select([self.master], [], [], min(left, 0.05))
            if ready:
                try:
                    self.output += os.read(self.master, 65536)
                except OSError:  # the program has ended and closed its side
                    return
            elif not self.running():
                return

    def read_until(self, text, since=0, seconds=WAIT):
        """Reads until the output after byte `since` holds `text`."""
        end = time.monotonic() + seconds
        while text not in self.output[since:]:
            if time.monotonic() > end or not self.running():
                fail("the program did not write %r (it wrote %d bytes%s)" % (
                    text, len(self.output),
                    "" if self.running() else "; " + self.describe()))
            self.read(0.05)

    def waiting_output(self):
        """The bytes written but not yet read."""
        return struct.unpack("i", fcntl.ioctl(self.master, termios.FIONREAD, b"\0" * 4))[0]

    def running(self):
        if self.status is None:
            pid, status = os.waitpid(self.pid, os.WNOHANG)
            if pid != 0:
                self.status = status
        return self.status is None

    def wait_end(self, seconds):
        """Waits, reading nothing, until the program ends; False if it goes on."""
        end = time.monotonic() + seconds
        while self.running():
            if time.monotonic() > end:
                return False
            time.sleep(0.01)
        return True

    def cpu_seconds(self):
        fields = open("/proc/%d/stat" % self.pid).read().rsplit(")", 1)[1].split()
        return (int(fields[11]) + int(fields[12])) / os.sysconf("SC_CLK_TCK")

    def peak_memory_kb(self):
        for line in open("/proc/%d/status" % self.pid):
            if line.startswith("VmHWM:"):
                return int(line.split()[1])
        return 0

    def describe(self):
        if self.status is None:
            return "still running"
        if os.WIFSIGNALED(self.status):
            return "ended by %s" % signal.Signals(os.WTERMSIG(self.status)).name
        return "exit status %d" % os.WEXITSTATUS(self.status)

    def expect_ended_by(self, sig):
        if not os.WIFSIGNALED(self.status) or os.WTERMSIG(self.status) != sig:
            fail("the program should have ended by %s: %s" % (sig.name, self.describe()))

    def expect_modes_restored(self):
        if termios.tcgetattr(self.slave) != self.modes:
            fail("the terminal's modes were not given back")

    def expect_end(self, sig, key=None):
        """Sends the signal, or types the key that raises it, and expects the
        program to end by that signal at once, its terminal's modes given back."""
        how = sig.name if key is None else "the key %r" % key
        if key is None:
            os.kill(self.pid, sig)
        else:
            os.write(self.master, key)
        if not self.wait_end(END_WITHIN):
            fail("%s did not end the program" % how)
        self.expect_ended_by(sig)
        self.expect_modes_restored()

    def stall(self):
        """Stops reading and has the program write (a redraw for each resize)
        until the terminal holds no more: the program is then blocked."""
        steady = 0
        last = -1
        end = time.monotonic() + WAIT
        size = 0
        while steady < 5:
            if time.monotonic() > end:
                fail("the terminal never filled up (%d bytes waiting)" % last)
            size = 1 - size
            self.resize(25 + size, 80 + size)
            time.sleep(0.05)
            waiting = self.waiting_output()
            steady = steady + 1 if waiting == last else 0
            last = waiting

    def close(self):
        if self.running():
            os.kill(self.pid, signal.SIGKILL)
            os.waitpid(self.pid, 0)
        os.close(self.master)
        os.close(self.slave)


def started(program, **options):
    """The program started and showing its title screen."""
    run = Program(program, **options)
    run.read_until(TITLE)
    return run


def stalled(program):
    """A terminal that has stopped reading: SIGTERM, SIGHUP and Ctrl+C still
    end the program at once, and the terminal's modes come back."""
    for sig, key in [(signal.SIGTERM, None), (signal.SIGHUP, None), (signal.SIGINT, CTRL_C)]:
        run = started(program)
        try:
            run.stall()
            run.expect_end(sig, key)
        finally:
            run.close()


def nonblocking(program):
    """A terminal handed over non-blocking: waiting for a terminal that does
    not read takes no CPU, and the flag is given back at the end."""
    run = started(program, nonblocking=True)
    try:
        run.stall()
        before = run.cpu_seconds()
        time.sleep(1.0)
        used = run.cpu_seconds() - before
        if used > 0.2:
            fail("waiting for the terminal used %.2f s of CPU in 1 s" % used)
        run.expect_end(signal.SIGTERM)
        if not fcntl.fcntl(run.slave, fcntl.F_GETFL) & os.O_NONBLOCK:
            fail("the terminal was not given back non-blocking, as it was found")
    finally:
        run.close()


def huge(program):
    """Sizes no screen has: the program starts at 40000 x 25, lives through
    resizes past what curses can count, keeps its memory to what it draws,
    and draws again when the window is usable."""
    run = started(program, rows=25, cols=40000)
    try:
        for rows, cols in [(25, 32768), (32768, 80), (25, 65535), (5000, 5000)]:
            run.resize(rows, cols)
            run.read(0.3)
            if not run.running():
                fail("a window of %d x %d: %s" % (cols, rows, run.describe()))
        peak = run.peak_memory_kb()
        if peak > 200 * 1024:
            fail("at 5000 x 5000 the program holds %d MB" % (peak // 1024))
        since = len(run.output)
        run.resize(25, 80)
        run.read_until(TITLE, since)
        run.expect_end(signal.SIGINT, CTRL_C)
    finally:
        run.close()


def addressed(output):
    """The largest row and column the output moves the cursor to."""
    rows = [int(r) for r, _ in re.findall(rb"\x1b\[(\d+);(\d+)H", output)]
    cols = [int(c) for _, c in re.findall(rb"\x1b\[(\d+);(\d+)H", output)]
    rows += [int(r) for r in re.findall(rb"\x1b\[(\d+)d", output)]
    cols += [int(c) for c in re.findall(rb"\x1b\[(\d+)G", output)]
    return max(rows, default=0), max(cols, default=0)


def size_variables(program):
    """LINES and COLUMNS stand only for a terminal that reports no size."""
    cases = [
        # (reported rows, cols), the variables, the size the screen is drawn for
        ((25, 80), {"COLUMNS": "120", "LINES": "40"}, (25, 80)),
        ((25, 80), {"COLUMNS": "79"}, (25, 80)),
        ((0, 0), {"COLUMNS": "100", "LINES": "30"}, (30, 100)),
    ]
    for (rows, cols), variables, (drawn_rows, drawn_cols) in cases:
        run = started(program, rows=rows, cols=cols, env=variables)
        try:
            run.read(0.3)
            if b"enlarge" in run.output:
                fail("%s on a %d x %d terminal: asked for a larger window" % (
                    variables, cols, rows))
            last_row, last_col = addressed(run.output)
            if last_row > drawn_rows or last_col > drawn_cols:
                fail("%s on a %d x %d terminal: drawn out to row %d, column %d" % (
                    variables, cols, rows, last_row, last_col))
        finally:
            run.close()


def no_controlling_terminal(program):
    """Without a controlling terminal (setsid, a service manager) Ctrl+C still
    quits, and the modes come back."""
    run = started(program, controlling=False)
    try:
        run.expect_end(signal.SIGINT, CTRL_C)
    finally:
        run.close()


SCENARIOS = {
    "stalled": stalled,
    "nonblocking": nonblocking,
    "huge": huge,
    "size-variables": size_variables,
    "no-controlling-terminal": no_controlling_terminal,
}


def main():
    if len(sys.argv) != 3 or sys.argv[1] not in SCENARIOS:
        sys.exit("usage: pty_terminal.py {%s} path/to/iondril" % ",".join(SCENARIOS))
    try:
        SCENARIOS[sys.argv[1]](os.path.abspath(sys.argv[2]))
    except Failure as failure:
        print("FAIL: %s: %s" % (sys.argv[1], failure), file=sys.stderr)
        sys.exit(1)
    print("ok")


if __name__ == "__main__":
    main()
