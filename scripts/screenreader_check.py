#!/usr/bin/python3
# screenreader_check.py - reads the running program through the desktop's accessibility
# bus as a screen reader does (AT-SPI, pyatspi) and fails when what a blind user needs is
# not there: the roles of the three windows, the card list's rows, the selected card's name
# and quantities after Down and Right with the focus and name-change events, the Card
# Information window's name and type, the Deck Information rows, the charts' figures as
# text, the Find dialog modal with
# its edit box named by its label, the save question as an alert, menu items without their
# shortcut in the name, and memory that stays put while every row is read twice.
#   screenreader_check.py <program pid> <main window's X id>
# Called by scripts/screenreader-check.sh, which starts the display, the buses and the
# program.
import re
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

pid = int(sys.argv[1])
main_xid = sys.argv[2]
failures = []
events = []


def check(cond, what):
    print(("  ok: " if cond else "  FAILED: ") + what)
    if not cond:
        failures.append(what)
    return cond


def pump(seconds):
    """Lets events arrive for a while."""
    end = time.time() + seconds
    ctx = GLib.MainContext.default()
    while time.time() < end:
        while ctx.iteration(False):
            pass
        time.sleep(0.02)


def wait_for(pred, seconds=10):
    end = time.time() + seconds
    while time.time() < end:
        pump(0.1)
        try:
            v = pred()
        except Exception:
            v = None
        if v:
            return v
    return None


def keys(*k):
    subprocess.run(["xdotool", "key", "--clearmodifiers"] + list(k), check=True)


def on_event(e):
    try:
        events.append((e.type, e.source.getRoleName(), e.source.name, e.detail1))
    except Exception:
        pass


def app():
    desk = pyatspi.Registry.getDesktop(0)
    for a in desk:
        if a is not None and a.get_process_id() == pid:
            return a
    return None


def top(role, name=None):
    a = app()
    for w in a or []:
        if w is not None and w.getRoleName() == role and (name is None or w.name.startswith(name)):
            return w
    return None


def find(node, pred, depth=6):
    if node is None or depth < 0:
        return None
    if pred(node):
        return node
    if node.getRoleName() in ("list", "menu bar"):
        return None   # a list's rows and the menus are looked at on their own
    for i in range(node.childCount):
        r = find(node.getChildAtIndex(i), pred, depth - 1)
        if r:
            return r
    return None


def selected_row(lst):
    for i in range(lst.childCount):
        c = lst.getChildAtIndex(i)
        if c.getState().contains(pyatspi.STATE_SELECTED):
            return i, c
    return None, None


def resident_kb():
    with open(f"/proc/{pid}/status") as f:
        for line in f:
            if line.startswith("VmRSS:"):
                return int(line.split()[1])
    return 0


for kind in ("focus:", "object:state-changed:focused", "object:state-changed:selected",
             "object:property-change:accessible-name"):
    pyatspi.Registry.registerEventListener(on_event, kind)

print("screen reader check")
if not wait_for(lambda: app() and top("frame", "Quorvalin") and top("dialog"), 30):
    print("  FAILED: the program is not on the accessibility bus (or its windows lack their roles)")
    sys.exit(1)

main = top("frame", "Quorvalin")
info = top("frame", "Card Information")
deck = top("dialog")
check(main is not None, "the main window is a frame")
check(info is not None, "the Card Information window is a frame")
check(deck is not None and not deck.getState().contains(pyatspi.STATE_MODAL),
      "the Deck Information window is a dialog, not modal")

cards = find(main, lambda o: o.getRoleName() == "list")
check(cards is not None, "the card list is a list")
n = cards.childCount if cards else 0
check(n > 100, f"the card list has a row per card ({n})")
row0 = cards.getChildAtIndex(0) if n else None
check(row0 is not None and row0.getRoleName() == "list item" and " side" in row0.name,
      f"a row reads as its card: {row0.name if row0 else None!r}")
last = cards.getChildAtIndex(n - 1) if n else None
check(last is not None and last.name != "", f"the last row is reachable: {last.name if last else None!r}")

# memory: every row read twice, the second walk must not grow the program
for i in range(n):
    cards.getChildAtIndex(i).name
before = resident_kb()
for i in range(n):
    cards.getChildAtIndex(i).name
grown = resident_kb() - before
check(grown < 4096, f"reading all {n} rows again leaves no memory behind (grew {grown} kB)")

subprocess.run(["xdotool", "windowactivate", "--sync", main_xid], check=False)
pump(0.5)
sel, _ = selected_row(cards)
check(sel is not None, f"a row is selected ({sel})")

events.clear()
keys("Down")
want = cards.getChildAtIndex(sel + 1).name
got = wait_for(lambda: [e for e in events if e[0].startswith("focus") and e[2] == want])
check(bool(got), f"Down tells the focus moved to {want!r}")
nsel, srow = selected_row(cards)
check(nsel == sel + 1, "the next row is the selected one")
check(srow is not None and srow.getState().contains(pyatspi.STATE_FOCUSED), "and it has the focus")
title = want.split(",")[0]

name_field = wait_for(lambda: find(info, lambda o: o.getRoleName() == "label" and o.name.startswith(title)))
check(bool(name_field), f"Card Information reads the card's name {title!r}")
labels = []
if info:
    pane = find(info, lambda o: o.getRoleName() == "panel")
    labels = [pane.getChildAtIndex(i).name for i in range(pane.childCount)] if pane else []
check(len(labels) > 3 and labels[0].startswith(title), f"Card Information's fields in reading order: {labels[:6]}")
type_words = ("Character", "Effect", "Interrupt", "Location", "Site", "System", "Starship", "Starfighter",
              "Vehicle", "Weapon", "Device", "Epic Event", "Jedic", "creature", "Jedi", "Sector")
check(len(labels) > 1 and any(w in labels[1] for w in type_words), f"and then its type: {labels[1:2]}")

events.clear()
keys("Right")
got = wait_for(lambda: [e for e in events if e[0].startswith("object:property-change:accessible-name")])
check(bool(got), "Right tells that the selected row's text changed")
now = cards.getChildAtIndex(nsel).name
check("deck 1" in now, f"the row reads its new deck quantity: {now!r}")

drows = find(deck, lambda o: o.getRoleName() == "list")
check(drows is not None and drows.name.startswith("Cards:"), f"the Deck Information list is named by its caption ({drows.name if drows else None!r})")
names = [drows.getChildAtIndex(i).name for i in range(drows.childCount)] if drows else []
check(any(title in r for r in names), f"the Deck Information rows name the card: {names[:4]}")
card_rows = [r for r in names if title in r]
check(bool(card_rows) and not any(re.search(r", \d+$", r) for r in card_rows),
      f"a row's hidden card number is not read ({card_rows[:1]})")

# the charts (Shift+F3): a pane in place of the list, read as the lines of their figures;
# F3 has the list back
keys("shift+F3")


def chart_pane():
    return find(deck, lambda o: o.getRoleName() == "panel" and o.childCount > 2
                and o.getChildAtIndex(1).name == "destiny light dark")


pane = wait_for(chart_pane)
chart_lines = [pane.getChildAtIndex(i).name for i in range(pane.childCount)] if pane else []
check(pane is not None, f"Shift+F3: the charts read as their figures ({chart_lines[:3]})")
check("Cards: 1" in chart_lines and any(re.fullmatch(r"\d 1 0|\d 0 1|other 1 0|other 0 1", l) for l in chart_lines),
      "the figures hold the one card's destiny on its side")
keys("F3")
wait_for(lambda: deck.name == "Deck Detail", 5)

# menu items: the name without the shortcut, the shortcut as the key binding
bar = None
for i in range(main.childCount):
    if main.getChildAtIndex(i).getRoleName() == "menu bar":
        bar = main.getChildAtIndex(i)
opened = None
if bar:
    file_menu = bar.getChildAtIndex(0).getChildAtIndex(0)
    for i in range(file_menu.childCount):
        it = file_menu.getChildAtIndex(i)
        if it.name.startswith("Open..."):
            opened = it
check(opened is not None and opened.name == "Open...", "File > Open reads \"Open...\" without its shortcut")
kb = opened.queryAction().getKeyBinding(0) if opened else ""
check("Ctrl+O" in kb, f"and has Ctrl+O as its key binding ({kb!r})")

# the Find dialog: modal, its edit box named by the label before it
keys("ctrl+f")
find_dlg = wait_for(lambda: top("dialog", "Find Criteria"))
check(find_dlg is not None, "Find opens as a dialog")
check(find_dlg is not None and find_dlg.getState().contains(pyatspi.STATE_MODAL), "the Find dialog is modal")
edit = find(find_dlg, lambda o: o.getRoleName() == "text")
check(edit is not None and edit.name == "Look for the word(s):", f"its edit box is named by its label ({edit.name if edit else None!r})")
box = find(find_dlg, lambda o: o.getRoleName() == "check box" and o.name == "Card Name")
check(box is not None, "its check boxes are named by their text")
keys("Escape")
wait_for(lambda: top("dialog", "Find Criteria") is None, 5)

# the save question: an alert whose text is readable
subprocess.run(["xdotool", "windowactivate", "--sync", main_xid], check=False)
keys("alt+f")
pump(0.5)
keys("Return", "Return")   # New > All
alert = wait_for(lambda: top("alert"))
check(alert is not None, "the question to save the changed deck is an alert")
text = ""
if alert:
    text = alert.description or " ".join(
        c.name for c in [find(alert, lambda o: o.getRoleName() == "label" and len(o.name) > 10)] if c)
check("save" in text.lower() or "changes" in text.lower(), f"its text is readable: {text!r}")
keys("Escape")
pump(0.5)

if failures:
    print(f"screen reader check FAILED: {len(failures)} of its checks")
    sys.exit(1)
print("screen reader check passed")
