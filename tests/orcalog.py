"""Shared by the tests that listen to Orca: what Orca said, read from its
debug file, one "SPEECH OUTPUT" line for each utterance, and a wait on it
that a slow machine only makes longer."""

import re
import time

SPOKEN = re.compile(r" - SPEECH OUTPUT: '(.*?)' ?\{", re.S)


def utterances(log):
    with open(log, encoding="utf-8", errors="replace") as file:
        text = file.read()
    # Orca indents the continuation lines of a timestamped entry.
    return [re.sub(r"\n {18}", "\n", match.group(1)) for match in SPOKEN.finditer(text)]


def wait_for(read, predicate, seconds=30):
    """Polls read() until predicate holds of what it returns and returns
    that, or None once the seconds have passed."""
    end = time.monotonic() + seconds
    while True:
        value = read()
        if predicate(value):
            return value
        if time.monotonic() > end:
            return None
        time.sleep(0.1)
