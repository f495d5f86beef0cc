"""The running game read through the accessibility bus with pyatspi, the
client library screen readers are built on: the tree's roles and names, the
board as a table, and what the window says after real key presses, through
the notification in its status bar.

Run by a11y_test.sh inside its own X server, D-Bus session and AT-SPI bus;
the game's process id is the one argument."""

import subprocess
import sys
import time

import pyatspi
from checklist import check, failures
from gi.repository import GLib

PID = int(sys.argv[1])


def wait_for(predicate, seconds=30):
    """Lets events arrive until predicate holds, or seconds have passed."""
    context = GLib.MainContext.default()
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        while context.iteration(False):
            pass
        if predicate():
            return True
        time.sleep(0.02)
    return False


def find_application():
    for app in pyatspi.Registry.getDesktop(0):
        if app is not None and app.get_process_id() == PID:
            return app
    return None


said = []  # (sentence, notification) of every notification shown
names_changed = [0]


def on_showing(event):
    if event.detail1 and event.source.getRole() == pyatspi.ROLE_NOTIFICATION:
        said.append((event.source[0].name, event.source))


def on_name(event):
    names_changed[0] += 1


def key(name):
    subprocess.run(["xdotool", "key", name], check=True)


def last_said():
    return said[-1][0] if said else ""


def wait_to_say(prefix, seconds=30):
    return wait_for(lambda: last_said().startswith(prefix), seconds)


def frame_numbers(sentence):
    """The four numbers of a sentence that ends 'column C: a, b, c, d.'"""
    return sentence.rsplit(": ", 1)[1].rstrip(".").split(", ")


def grid(table):
    t = table.queryTable()
    return [[t.getAccessibleAt(r, c).name for c in range(t.nColumns)] for r in range(t.nRows)]


pyatspi.Registry.registerEventListener(on_showing, "object:state-changed:showing")
pyatspi.Registry.registerEventListener(on_name, "object:property-change:accessible-name")

app = None
wait_for(lambda: find_application() is not None and find_application().childCount > 0)
app = find_application()
check(app is not None, "the game is on the accessibility bus")
if app is None:
    sys.exit(1)

window = app[0]
check(window.getRole() == pyatspi.ROLE_FRAME, "the window is a frame (%s)" % window.getRoleName())
check(window.name == "Quillamor", "the frame is named Quillamor (%r)" % window.name)
check(window.getState().contains(pyatspi.STATE_FOCUSED), "the frame has the keyboard focus")
check(window.description.startswith("3 by 3 game. Selection at row 1, column 1: "),
      "the frame is described by where things stand (%r)" % window.description)

children = {(child.getRole(), child.name): child for child in window}
for name, description in [("3x3", "New 3 by 3 game (Alt+3)"), ("4x4", "New 4 by 4 game (Alt+4)"),
                          ("5x5", "New 5 by 5 game (Alt+5)"), ("Information", "Show the rules (F1)")]:
    button = children.get((pyatspi.ROLE_PUSH_BUTTON, name))
    check(button is not None, "a push button named %s" % name)
    if button is not None:
        check(button.description == description, "%s is described as %r (%r)" % (name, description,
                                                                                  button.description))
for text in ["Moves :  0", "Time :  0 sec"]:
    check((pyatspi.ROLE_LABEL, text) in children or any(
        r == pyatspi.ROLE_LABEL and n.startswith(text.split(":")[0]) for r, n in children),
        "a label reading %r" % text)
unnamed = [child.getRoleName() for child in window if not child.name]
check(not unnamed, "every child of the frame has a name (unnamed: %s)" % unnamed)
status_bar = children.get((pyatspi.ROLE_STATUS_BAR, "Last command"))
check(status_bar is not None and status_bar.childCount == 1
      and status_bar[0].getRole() == pyatspi.ROLE_NOTIFICATION
      and status_bar[0].childCount == 1 and status_bar[0][0].getRole() == pyatspi.ROLE_LABEL,
      "a status bar named Last command holds a notification with a label")

table = children.get((pyatspi.ROLE_TABLE, "Board"))
check(table is not None, "the board is a table named Board")
if table is None:
    sys.exit(1)
t = table.queryTable()
check((t.nRows, t.nColumns) == (3, 3), "the table has 3 rows and 3 columns")
numbers = grid(table)
check(sorted(int(n) for row in numbers for n in row) == list(range(1, 10)),
      "its cells hold 1 to 9 once each: %s" % numbers)
cell = t.getAccessibleAt(1, 2)
check(cell.getRole() == pyatspi.ROLE_TABLE_CELL, "a cell is a table cell")
index = t.getIndexAt(1, 2)
check((t.getRowAtIndex(index), t.getColumnAtIndex(index)) == (1, 2), "a cell knows its row and column")
check(table.childCount == 9 and table[index].name == numbers[1][2], "the table's children are its cells")
selected = sorted((t.getRowAtIndex(i), t.getColumnAtIndex(i))
                  for i in range(9) if table[i].getState().contains(pyatspi.STATE_SELECTED))
check(selected == [(0, 0), (0, 1), (1, 0), (1, 1)], "the four cells under the frame are selected: %s" % selected)

# A real Right-arrow press: the window says where the selection stands
# and the four numbers under it.
said.clear()
key("Right")
check(wait_to_say("Selection at row 1, column 2: "), "after Right: %r" % last_said())
check(said and said[-1][1] == status_bar[0], "the status bar's notification said it")
check(frame_numbers(last_said()) == [numbers[0][1], numbers[0][2], numbers[1][1], numbers[1][2]],
      "the four numbers in reading order match the table")

# A real full-stop press: the same once the animation is over, turned.
before = frame_numbers(last_said())
key("period")
check(wait_to_say("Turned clockwise. Selection at row 1, column 2: "), "after the full stop: %r" % last_said())
a, b, c, d = before
check(frame_numbers(last_said()) == [c, a, d, b], "the numbers turned clockwise: %r" % last_said())
after = grid(table)
check(frame_numbers(last_said()) == [after[0][1], after[0][2], after[1][1], after[1][2]],
      "and the table shows them")

# A new game: told once its set-up is over, with no word from its reveal
# and tour in between.
said.clear()
names_changed[0] = 0
key("alt+4")
check(wait_to_say("New 4 by 4 game. Selection at row 1, column 1: "), "after Alt+4: %r" % last_said())
wait_for(lambda: False, 1.0)  # time for any further word to arrive
check(len(said) == 1, "one sentence for the whole set-up (%d)" % len(said))
check((t.nRows, t.nColumns) == (4, 4), "the table now has 4 rows and 4 columns")
print("info: %d name changes of cells during the 4 x 4 set-up" % names_changed[0], flush=True)

# An edge: the move is refused, and the frame still answers.
said.clear()
key("Up")
check(wait_to_say("Selection at row 1, column 1: "), "a refused move still answers: %r" % last_said())

# The menu of every command, opened with Shift+F10 and walked with Down:
# a screen reader hears of it through the focus, as of any popup menu, and
# finds there a popup menu of items named as they read, greyed out when
# their commands would be refused.
focused_items = []


def on_focus(event):
    if event.detail1 and event.source.getRole() == pyatspi.ROLE_MENU_ITEM:
        focused_items.append(event.source)


pyatspi.Registry.registerEventListener(on_focus, "object:state-changed:focused")
key("shift+F10")
key("Down")
check(wait_for(lambda: bool(focused_items)), "Shift+F10 and Down focus a menu item")
if focused_items:
    first = focused_items[-1]
    check(first.name == "New 3x3", "the first item is New 3x3 (%r)" % first.name)
    menu = first.parent
    check(menu is not None and menu.getRole() == pyatspi.ROLE_POPUP_MENU,
          "it belongs to a popup menu (%s)" % (menu.getRoleName() if menu is not None else None))
    if menu is not None:
        items = {item.name: item for item in menu if item is not None and item.getRole() == pyatspi.ROLE_MENU_ITEM}
        check(list(items)[:5] == ["New 3x3", "New 4x4", "New 5x5", "New game", "Undo"],
              "its items begin with New, New game and Undo: %s" % list(items))
        check(all(name in items for name in ["Hint", "Copy", "Paste", "Save…", "Open…", "Best results…",
                                             "Settings…", "Rules", "Quit"]), "it holds every command")
        undo, copy = items.get("Undo"), items.get("Copy")
        check(undo is not None and not undo.getState().contains(pyatspi.STATE_ENABLED),
              "Undo is greyed out in a new game")
        check(copy is not None and copy.getState().contains(pyatspi.STATE_ENABLED), "Copy is offered")
    key("Escape")

# The Custom game dialog, from the New game submenu: each of its fields is
# named by its label.
focused_fields = []


def on_field_focus(event):
    if event.detail1 and event.source.getRole() != pyatspi.ROLE_MENU_ITEM:
        focused_fields.append(event.source)


pyatspi.Registry.registerEventListener(on_field_focus, "object:state-changed:focused")
key("shift+F10")
for name in ["Down"] * 4 + ["Right"] + ["Down"] * 6 + ["Return"]:
    key(name)
    time.sleep(0.2)
check(wait_for(lambda: bool(focused_fields), 10), "New game, Custom… opens a dialog whose first field has the focus")
print("info: focused %s" % [(f.getRoleName(), f.name) for f in focused_fields])
if focused_fields:
    check(focused_fields[-1].name.startswith("Width"), "the first field is named Width (%r)" % focused_fields[-1].name)
    key("Tab")
    check(wait_for(lambda: focused_fields[-1].name.startswith("Height")),
          "Tab reaches Height (%r)" % focused_fields[-1].name)
key("Escape")

sys.exit(1 if failures else 0)
