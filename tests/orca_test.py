"""What Orca says while a player plays the game with real key presses and
clicks from xdotool, read from Orca's debug file, one "SPEECH OUTPUT" line
for each utterance. Each command must be heard once: after the key's echo,
if Orca echoes it, exactly the expected utterances follow, and nothing
else before the next command's. The numbers in the sentences must follow
the moves and turns, so that no stale sentence passes.

Run by orca_test.sh inside its own X server, D-Bus session and AT-SPI bus;
the arguments are Orca's debug file and the game's X window, and "de" when
the game speaks German: then a short game checks the game's sentences in
the language, while Orca's own words stay Orca's."""

import re
import subprocess
import sys
import time

import orcalog
from checklist import check, failures

LOG, WINDOW = sys.argv[1], sys.argv[2]
GERMAN = sys.argv[3:] == ["de"]
SELECTION = re.compile(r"(?:Selection at row|Auswahl in Zeile) (\d), (?:column|Spalte) (\d): (\w+), (\w+), (\w+), (\w+)\.$")
ERRORS = ["bad content sent to speak", "AttributeError", "Could not process", "Traceback"]


def utterances():
    return orcalog.utterances(LOG)


def wait_for(predicate, seconds=30):
    """What Orca has said once predicate holds of it, or None once the
    seconds have passed; a slow machine is only slower."""
    return orcalog.wait_for(utterances, predicate, seconds)


heard_from = 0  # utterances before this index belong to earlier steps
acted_at = None  # when the last key or click was sent


def hear(what, expected):
    """Checks that, from where the last step ended, Orca says exactly the
    expected utterances (regular expressions), and returns their matches.
    The steps build on each other, so the first that fails ends the test."""
    global heard_from
    start = heard_from
    last = re.compile(expected[-1], re.S)

    def settled(said):
        # The last expected utterance, or more than were expected without it.
        return any(last.fullmatch(u) for u in said[start:]) or len(said) - start > len(expected)

    said = wait_for(settled) or utterances()
    end = next((i + 1 for i in range(start, len(said)) if last.fullmatch(said[i])), len(said))
    segment = said[start:end]
    matches = [re.fullmatch(pattern, u, re.S) for pattern, u in zip(expected, segment)]
    ok = len(segment) == len(expected) and all(matches)
    check(ok, "%s: Orca says %s" % (what, segment) + ("" if ok else ", expected %s" % expected))
    if not ok:
        sys.exit(1)
    if acted_at is not None:
        print("info: %s: all said %.2f s after the input" % (what, time.monotonic() - acted_at), flush=True)
    heard_from = end
    return matches


def numbers(match):
    """The row, column and four numbers of the selection sentence that ends
    the match."""
    found = SELECTION.search(match.group(0))
    return (int(found.group(1)), int(found.group(2))), list(found.group(3, 4, 5, 6))


def active():
    found = subprocess.run(["xdotool", "getactivewindow"], capture_output=True, text=True)
    return found.stdout.strip() == WINDOW


def xdotool(*args, to_the_game=True):
    """Sends real input; to the game's window once the window manager has
    given it back the focus (after a box, that comes a moment after the
    game itself is told)."""
    global acted_at
    if to_the_game and not wait_for(lambda said: active()):
        check(False, "the game's window has the focus for %s" % " ".join(args))
        sys.exit(1)
    acted_at = time.monotonic()
    subprocess.run(["xdotool", *args], check=True)


def key(name, to_the_game=True):
    xdotool("key", name, to_the_game=to_the_game)


def double_click_the_time():
    # The time display is at (136, 232) in the window, 129 x 17 pixels. The
    # clicks come a tenth of a second apart, as a person's do: the AT-SPI
    # registry, which watches the mouse for Orca, holds the pointer at each
    # press until it has passed it on, and a second click a millisecond
    # after the first was sometimes lost.
    xdotool("mousemove", "--window", WINDOW, "200", "240", "click", "--repeat", "2", "--delay", "100", "1")


N = r"\d+"
SENTENCE = r"Selection at row %d, column %d: ({0}), ({0}), ({0}), ({0})\.".format(N)


def follows(step, expected, before, rule):
    """Checks that a step's sentence shows the four numbers that rule(before,
    now) expects after the four before, and returns the sentence's numbers."""
    now = numbers(hear(step, expected)[-1])[1]
    check(rule(before, now), "%s: the numbers %s follow %s" % (step, now, before))
    return now


def moved_right(before, now):
    return now[0] == before[1] and now[2] == before[3]


def moved_down(before, now):
    return now[:2] == before[2:]


def same(before, now):
    return now == before


def clockwise(before, now):
    a, b, c, d = before
    return now == [c, a, d, b]


def counter_clockwise(before, now):
    a, b, c, d = before
    return now == [b, d, a, c]


# Start-up: Orca reads the focused window, its name and role, then where
# things stand.
heard_from = utterances().index("Screen reader on.") + 1  # orca_test.sh waited for it
if GERMAN:
    SATZ = r"Auswahl in Zeile %d, Spalte %d: ({0}), ({0}), ({0}), ({0})\.".format(N)
    now = numbers(hear("start-up", [r"Quillamor frame\.", r"3×3-Spiel\. " + SATZ % (1, 1)])[-1])[1]
    key("ctrl+z")
    hear("Ctrl+Z with nothing to undo", [r"left control ", r"Nichts rückgängig zu machen\."])
    key("Right")
    now = follows("Right", [SATZ % (1, 2)], now, moved_right)
    key("period")
    now = follows("full stop", [r"dot ", r"Im Uhrzeigersinn gedreht\. " + SATZ % (1, 2)], now, clockwise)
    key("alt+4")
    hear("Alt+4", [r"left alt ", r"Neues 4×4-Spiel\. " + SATZ % (1, 1)])
    sys.exit(1 if failures else 0)
now = numbers(hear("start-up", [r"Quillamor frame\.", r"3 by 3 game\. " + SENTENCE % (1, 1)])[-1])[1]

# Refused: the player hears why.
key("ctrl+z")
hear("Ctrl+Z with nothing to undo", [r"left control ", r"Nothing to undo\."])
key("ctrl+y")
hear("Ctrl+Y with nothing to redo", [r"left control ", r"Nothing to redo\."])

key("Right")
now = follows("Right", [SENTENCE % (1, 2)], now, moved_right)
key("period")
now = follows("full stop", [r"dot ", r"Turned clockwise\. " + SENTENCE % (1, 2)], now, clockwise)

# The reveal and the tour say nothing; the new game is told once set up.
key("alt+4")
now = numbers(hear("Alt+4", [r"left alt ", r"New 4 by 4 game\. " + SENTENCE % (1, 1)])[-1])[1]
key("Up")
now = follows("Up at the top edge", [SENTENCE % (1, 1)], now, same)
key("Down")
now = follows("Down", [SENTENCE % (2, 1)], now, moved_down)
key("comma")
now = follows("comma", [r"comma ", r"Turned counter-clockwise\. " + SENTENCE % (2, 1)], now, counter_clockwise)

# A box and back: where things stand, not the verb of the last command.
key("F1")
hear("F1", [r"alert Quillamor\.", r"Quillamor - v1\.1.*", r"OK push button\."])
key("Return", to_the_game=False)
follows("Return, the rules closed", [r"return ", r"Quillamor frame\.", r"4 by 4 game\. " + SENTENCE % (2, 1)], now,
        same)

# An ordered board, blank until its first turn, solved in two.
double_click_the_time()
hear("double-click on the time", [r"New 3 by 3 game\. Selection at row 1, column 1: blank, blank, blank, blank\."])
key("period")
hear("full stop", [r"dot ", r"Turned clockwise\. Selection at row 1, column 1: 4, 1, 5, 2\."])
key("comma")
hear("comma, the solving turn",
     [r"comma ", r"Solved in 2 moves\.", r"alert Quillamor\.", r"Bravo we lame !!!.*", r"OK push button\."])
key("Return", to_the_game=False)
hear("Return, the congratulation closed",
     [r"return ", r"Quillamor frame\.", r"3 by 3 game\. Selection at row 1, column 1: 1, 2, 4, 5\."])
key("h")
hear("H on the solved board", [r"h ", r"The board is already solved\."])

# Keys faster than Orca asks for each sentence: each is heard with its own.
xdotool("key", "--delay", "1", "Right", "Down", "Left", "Up")
hear("Right, Down, Left and Up at once",
     [r"Selection at row 1, column 2: 2, 3, 5, 6\.", r"Selection at row 2, column 2: 5, 6, 8, 9\.",
      r"Selection at row 2, column 1: 4, 5, 7, 8\.", r"Selection at row 1, column 1: 1, 2, 4, 5\."])

# One more move, so that anything left over from the last step shows.
key("Right")
hear("Right", [r"Selection at row 1, column 2: 2, 3, 5, 6\."])

for line in utterances():
    print("info: Orca said %r" % line, flush=True)
with open(LOG, encoding="utf-8", errors="replace") as log:
    errors = [line.rstrip() for line in log if any(error in line for error in ERRORS)]
check(not errors, "no errors in Orca's debug file: %s" % errors[:5])

sys.exit(1 if failures else 0)
