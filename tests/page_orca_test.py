"""What Orca says of the page in Debian's chromium while a player plays it
with real key presses from xdotool, read from Orca's debug file. Every
dialog must be spoken by its role, name and text as it opens, whatever
command came before it (a move of the selection, a turn, a hint, a new
game, a button), and a command the page refuses must say why.

A dialog's step ends when Orca has handled the focus's move into the
dialog, which its debug file shows, whether it spoke or not: a dialog
opened in silence fails at once, and every dialog is tried before the test
ends. Run by page_orca_test.sh in its own X server, D-Bus session and
AT-SPI bus; the arguments are Orca's debug file and chromium's X window,
and "de" when the page speaks German: then a short game checks a refusal
and a dialog after a move in the language, while Orca's own words stay
Orca's."""

import re
import subprocess
import sys

import orcalog
from checklist import check, failures

LOG, WINDOW = sys.argv[1], sys.argv[2]
GERMAN = sys.argv[3:] == ["de"]
SENTENCE = r"Last command (?:Hint: turned (?:counter-)?clockwise\. |Turned (?:counter-)?clockwise\. )?" \
           r"Selection at row {}, column {}: \d+, \d+, \d+, \d+\."
RULES = [r"Quillamor dialog Quillamor - v1\.1 Use the arrows .*", r"OK push button\."]
# Orca's own end of handling an event, after which it has said all it will of it.
HANDLED = "^^^^^ PROCESS OBJECT EVENT object:state-changed:focused ^^^^^"


def said():
    # A sentence said again as it stood ends in a zero-width space, which
    # Orca passes on and nobody hears.
    return [u.replace("\u200b", "") for u in orcalog.utterances(LOG)]


def debug_text():
    with open(LOG, encoding="utf-8", errors="replace") as log:
        return log.read()


heard_from = 0  # utterances before this index belong to earlier steps


def in_order(patterns, start):
    """The index after the last of the utterances from start that match the
    patterns in their order (others may come between), or None."""
    spoken = said()
    k = start
    for pattern in patterns:
        while k < len(spoken) and not re.fullmatch(pattern, spoken[k], re.S):
            k += 1
        if k == len(spoken):
            return None
        k += 1
    return k


def hear(what, expected, fatal=True):
    """Checks that Orca says the expected utterances (regular expressions),
    in their order, from where the last step ended."""
    global heard_from
    end = orcalog.wait_for(lambda: in_order(expected, heard_from), lambda k: k is not None, 60)
    ok = end is not None
    check(ok, "%s: Orca says %s" % (what, said()[heard_from:end] if ok else said()[heard_from:]) +
          ("" if ok else ", expected %s" % expected))
    if not ok and fatal:
        sys.exit(1)
    heard_from = end if ok else len(said())
    return ok


def key(name):
    active = orcalog.wait_for(lambda: subprocess.run(["xdotool", "getactivewindow"], capture_output=True,
                                                     text=True).stdout.strip(), lambda w: w == WINDOW)
    if active is None:
        check(False, "chromium's window has the focus for %s" % name)
        sys.exit(1)
    subprocess.run(["xdotool", "key", name], check=True)


def focus_moved(control, offset):
    """Whether Orca has handled, after the debug file's offset, the focus's
    move to the control, as Orca names it ("push button | OK")."""
    moved = re.compile(r"Changing locusOfFocus from .* to \[%s\]" % re.escape(control))

    def handled(text):
        found = moved.search(text, offset)
        return found is not None and text.find(HANDLED, found.end()) >= 0

    return handled


def opened(what, expected, control, start, offset):
    """Checks that Orca said the expected utterances from start by the time
    it has moved its focus into the dialog; then closes it with Escape."""
    global heard_from
    handled = focus_moved(control, offset)
    orcalog.wait_for(debug_text, lambda text: in_order(expected, start) is not None or handled(text), 60)
    end = in_order(expected, start)
    check(end is not None, "%s: Orca says %s" % (what, said()[start:end]) +
          ("" if end is not None else ", expected %s" % expected))
    heard_from = end if end is not None else len(said())
    key("Escape")
    hear("Escape after %s" % what, [r"Board\."])


def dialog(what, keys, expected, control):
    start, offset = heard_from, len(debug_text())
    key(keys)
    opened(what, expected, control, start, offset)


if GERMAN:
    hear("start-up", [r"Spielfeld\.", r"Focus mode"])
    key("ctrl+z")
    hear("Ctrl+Z with nothing to undo", [r"Letzter Befehl Nichts rückgängig zu machen\."], fatal=False)
    key("Down")
    hear("Down", [r"Letzter Befehl Auswahl in Zeile 2, Spalte 1: \d+, \d+, \d+, \d+\."])
    start, offset = heard_from, len(debug_text())
    key("F1")
    handled = focus_moved("push button | OK", offset)
    orcalog.wait_for(debug_text, handled)
    check(in_order([r"Quillamor dialog Quillamor - v1\.1 (?!Use the arrows).+", r"OK push button\."], start) is not None,
          "F1 after a move: Orca says %s" % said()[start:])
    sys.exit(1 if failures else 0)

hear("start-up", [r"Board\.", r"Focus mode"])
hear("start-up's sentence", [r"Last command New 3 by 3 game\. " + SENTENCE.format(1, 1)[len("Last command "):]])

# Refused, each time with why: Orca would drop a sentence the same as the last.
for repeat in ("", " again"):
    key("ctrl+z")
    hear("Ctrl+Z with nothing to undo" + repeat, [r"Last command Nothing to undo\."], fatal=False)
key("ctrl+y")
hear("Ctrl+Y with nothing to redo", [r"Last command Nothing to redo\."], fatal=False)

dialog("F1 on the new page", "F1", RULES, "push button | OK")
key("Up")
hear("Up at the top edge", [SENTENCE.format(1, 1)])
key("Down")
hear("Down", [SENTENCE.format(2, 1)])
dialog("F1 after a move", "F1", RULES, "push button | OK")
key("Right")
hear("Right", [SENTENCE.format(2, 2)])
dialog("Ctrl+comma after a move", "ctrl+comma", [r"Settings dialog", r"Turn animations check box (?:not )?checked\."],
       "check box | Turn animations")
key("Up")
hear("Up", [SENTENCE.format(1, 2)])
dialog("Ctrl+B after a move", "ctrl+b", [r"Best results dialog", r"Close push button\."], "push button | Close")
key("period")
hear("full stop", [r"dot ", SENTENCE.format(1, 2)])
dialog("F1 after a turn", "F1", RULES, "push button | OK")

# The information button, reached as a player reaches it, from the board.
key("shift+Tab")
hear("Shift+Tab", [r"Information push button\."])
dialog("Return on the information button", "Return", RULES, "push button | OK")

# Hints to the end: the congratulation says what the solving turn's sentence
# says, which the focus's move into it would cut short.
hint = re.compile(r"Last command Hint: turned (?:counter-)?clockwise\. Selection at row \d, column \d: \d+, \d+, \d+, \d+\.")
for count in range(1, 31):
    start, offset = heard_from, len(debug_text())
    congratulated = focus_moved("push button | OK", offset)
    key("h")
    orcalog.wait_for(debug_text, lambda text: any(hint.fullmatch(u) for u in said()[start:]) or congratulated(text), 60)
    if congratulated(debug_text()):
        opened("the congratulation after %d hints" % count,
               [r"Quillamor dialog Solved in \d+ moves\. Bravo we lame !!!.*", r"OK push button\."], "push button | OK",
               start, offset)
        break
    hear("hint %d" % count, [hint.pattern])
else:
    check(False, "30 hints solve the board")
    sys.exit(1)
key("h")
hear("H on the solved board", [r"Last command The board is already solved\."], fatal=False)

key("alt+4")
hear("Alt+4", [r"Last command New 4 by 4 game\. " + SENTENCE.format(1, 1)[len("Last command "):]])
dialog("F1 after a new game", "F1", RULES, "push button | OK")
key("ctrl+End")
hear("Ctrl+End with nothing to redo", [r"Last command Nothing to redo\."], fatal=False)

# Another kind of game: the dialog's presets are named in words, and the
# new game's sentence names the game.
dialog("Ctrl+G", "ctrl+g", [r"New game dialog.*", r"3 by 3, rows only push button.*"], "push button | 3 by 3, rows only")
key("ctrl+g")
hear("Ctrl+G again", [r"3 by 3, rows only push button.*"])
key("Tab")
hear("Tab", [r"3 by 3, orientable push button.*"])
key("Return")
hear("a preset's game", [r"Last command New game: 3 by 3, orientable\. " + SENTENCE.format(1, 1)[len("Last command "):]])

for line in said():
    print("info: Orca said %r" % line, flush=True)
sys.exit(1 if failures else 0)
