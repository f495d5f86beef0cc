#!/usr/bin/python3
"""The progress line of long searches, from outside: with standard error on
a terminal (a pseudo-terminal here) a long search shows one line rewritten
in place and Ctrl+C ends it at once with status 130 and nothing on standard
output; on a pipe nothing is said; the line is cleared before the answer.

    progress_test.py PROGRAM
"""
import os
import pty
import re
import select
import signal
import subprocess
import sys
import time

program = sys.argv[1]
environment = dict(os.environ, LANGUAGE="en", LC_ALL="C.UTF-8")
for name in ("DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"):
    environment.pop(name, None)
failures = []


def check(ok, what):
    print(("ok: " if ok else "FAIL: ") + what)
    if not ok:
        failures.append(what)


def on_terminal(args):
    """Starts the program with standard error on a new pseudo-terminal."""
    master, slave = pty.openpty()
    process = subprocess.Popen([program] + args, stdout=subprocess.PIPE, stderr=slave,
                               stdin=subprocess.DEVNULL, env=environment)
    os.close(slave)
    return process, master


def read_until(master, pattern, process, limit=120):
    """What the terminal shows until pattern appears or the program ends;
    the limit only keeps a broken program from hanging the test."""
    seen = b""
    end = time.monotonic() + limit
    while time.monotonic() < end:
        ready, _, _ = select.select([master], [], [], 0.5)
        if ready:
            try:
                chunk = os.read(master, 4096)
            except OSError:  # the other side closed
                break
            if not chunk:
                break
            seen += chunk
            if re.search(pattern, seen):
                return seen
        elif process.poll() is not None:
            break
    return seen


def interrupted(args, pattern, what):
    process, master = on_terminal(args)
    seen = read_until(master, pattern, process)
    check(re.search(pattern, seen) is not None, what + ": a progress line on the terminal: %r" % seen[-120:])
    check(seen.startswith(b"\r") and b"\n" not in seen, what + ": rewritten in place, on one line")
    process.send_signal(signal.SIGINT)
    out, _ = process.communicate(timeout=30)
    check(process.returncode == 130, what + ": Ctrl+C gives status %s, expected 130" % process.returncode)
    check(out == b"", what + ": nothing on standard output after Ctrl+C: %r" % out[:80])
    os.close(master)


def plays(board, out):
    """Whether the turns printed order the board, on this test's own model."""
    size, numbers = board.split(":")
    n = int(size)
    cells = [int(v) for v in numbers.split(",")]
    for line in out.decode().splitlines():
        m = re.fullmatch(r"([1-9]) ([1-9]) (cw|ccw)", line)
        if not m:
            return False
        r, c = int(m.group(1)) - 1, int(m.group(2)) - 1
        tl, tr, bl, br = r * n + c, r * n + c + 1, (r + 1) * n + c, (r + 1) * n + c + 1
        a, b, d, e = cells[tl], cells[tr], cells[bl], cells[br]
        if m.group(3) == "cw":  # the top-left number goes right
            cells[tl], cells[tr], cells[br], cells[bl] = d, a, b, e
        else:
            cells[tl], cells[tr], cells[br], cells[bl] = b, e, d, a
    return cells == list(range(1, n * n + 1))


def reversed_board(n):
    return "%d:%s" % (n, ",".join(str(v) for v in range(n * n, 0, -1)))


# An effort no machine spends in the test's time: the line must come, and
# Ctrl+C must end the search.
interrupted(["--solve", "--effort", "1000000000000", "--threads", "2", reversed_board(5)],
            rb"\d+% of the work", "--effort")
# The proof of the hardest 4 x 4 runs for seconds: its line comes after one.
interrupted(["--solve", "--optimal", reversed_board(4)], rb"no way shorter than \d+ turns, \d+ s",
            "--optimal")

# A search that ends: whatever showed on the terminal is cleared before the
# answer, which standard output has whole.
board = reversed_board(5)
process, master = on_terminal(["--solve", "--effort", "20000000", "--threads", "2", board])
seen = read_until(master, rb"$^", process)
out, _ = process.communicate(timeout=300)
os.close(master)
check(process.returncode == 0 and plays(board, out), "--effort on a terminal: the turns order the board")
check(seen == b"" or seen.endswith(b"\r\x1b[K"), "--effort on a terminal: the line cleared at the end: %r" % seen[-60:])

# On a pipe, nothing is said, and the answer is the same.
piped = subprocess.run([program, "--solve", "--effort", "20000000", "--threads", "2", board],
                       capture_output=True, env=environment, timeout=300)
check(piped.returncode == 0 and piped.stderr == b"", "--effort on a pipe: nothing on standard error: %r" % piped.stderr[:80])
check(piped.stdout == out, "--effort on a pipe: the same turns as on a terminal")

sys.exit(1 if failures else 0)
