#!/usr/bin/python3
# SPDX-License-Identifier: MIT
# The running program as a screen reader finds it over AT-SPI: the rule with its strip and
# cursor, the readings panel's fields, the Preferences dialog's radio groups, the menus' keys;
# and after keys and clicks (given with xdotool) the values, the texts and the events that tell
# of them. Prints "FAIL: ..." and exits 1 at the first fault.
#   atspi_check.py
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

APP = "io.github.vernalux.Vernalux"
events = []


def fail(message):
    print("FAIL: " + message)
    sys.exit(1)


def pump(seconds):
    """Lets the events of the next seconds arrive."""
    context = GLib.MainContext.default()
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        while context.iteration(False):
            pass
        time.sleep(0.02)


def wait_for(what, condition, seconds=10):
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        pump(0.05)
        result = condition()
        if result:
            return result
    fail("timed out waiting for " + what)


def children(acc):
    return [acc.getChildAtIndex(i) for i in range(acc.childCount)]


def find(acc, test):
    """The first object under acc (depth first) that passes the test, or None."""
    for child in children(acc):
        if child is None:
            continue
        if test(child):
            return child
        found = find(child, test)
        if found is not None:
            return found
    return None


def named(role, name):
    return lambda a: a.getRoleName() == role and a.name == name


def app():
    for a in pyatspi.Registry.getDesktop(0):
        if a is not None and a.name == APP:
            return a
    return None


def record(event):
    try:
        events.append((event.type, event.source.name, event.source.getRoleName(),
                       event.detail1))
    except Exception:  # an object gone by the time its event is read
        pass


def told(kind, name=None, role=None):
    return [e for e in events
            if e[0].startswith(kind) and (name is None or e[1] == name)
            and (role is None or e[2] == role)]


def xdotool(*args):
    subprocess.run(["xdotool", *args], check=True)


for kind in ("object:property-change:accessible-value",
             "object:property-change:accessible-description", "object:text-changed",
             "object:state-changed:showing", "object:state-changed:focused"):
    pyatspi.Registry.registerEventListener(record, kind)

program = wait_for("the program on the accessibility bus", app, 20)
frame = wait_for("the main window", lambda: find(program, named("frame", " Vernalux")))
rule = wait_for("the rule", lambda: find(frame, named("panel", "Slide rule")))
if "Ctrl+Home" not in rule.description:
    fail("the rule's description does not tell its keys: %r" % rule.description)
parts = {c.name: c for c in children(rule) if c.getRoleName() == "slider"}
if sorted(parts) != ["Cursor", "Strip"]:
    fail("the rule's sliders are %s" % sorted(parts))
for name, part in parts.items():
    value = part.queryValue()
    if (value.currentValue, value.minimumValue, value.maximumValue, value.minimumIncrement) != \
            (0, 0, 984, 1):
        fail("%s: value %s in %s ... %s by %s" % (name, value.currentValue, value.minimumValue,
                                                   value.maximumValue, value.minimumIncrement))
# The words come with the first paint's readings.
wait_for("the strip's words", lambda: parts["Strip"].description == "left index at 1 on D")

panel = find(rule, named("panel", "Readings"))
if panel is None:
    fail("no readings panel named Readings")
fields = [c for c in children(panel) if c.getRoleName() == "text"]
def field_texts():
    return {f.name: f.queryText().getText(0, -1) for f in fields}
texts = field_texts()
if len(fields) != 18 or texts.get("C * D' =") != "1" or texts.get("S =") != "5\u00b044'":
    fail("the readings fields: %s" % texts)
for f in fields:
    labels = [r for r in f.getRelationSet()
              if r.getRelationType() == pyatspi.RELATION_LABELLED_BY]
    if not labels or labels[0].getTarget(0).name != f.name:
        fail("the field %r is not labelled by its label" % f.name)

# The keys: End puts the cursor at the right end; the cursor tells its value, its words, and
# takes the focus of the rule; the fields tell their new texts; once settled, the changed
# readings are announced.
x, y, _, _ = rule.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
window = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", "^ Vernalux$"],
                        capture_output=True, text=True).stdout.split()[0]
xdotool("windowactivate", "--sync", window)
pump(0.3)
del events[:]
xdotool("key", "End")
wait_for("the cursor at the right end", lambda: parts["Cursor"].queryValue().currentValue == 984)
wait_for("the announcement", lambda: told("object:state-changed:showing", role="notification"))
pump(0.5)
if len(told("object:property-change:accessible-value", "Cursor")) != 1:
    fail("the cursor's value changes: %s" % told("object:property-change:accessible-value"))
if told("object:property-change:accessible-value", "Strip"):
    fail("the strip told a change it did not make")
if not told("object:property-change:accessible-description", "Cursor"):
    fail("the cursor did not tell its new words")
if parts["Cursor"].description != "10.02 on D, 10.02 on C":
    fail("the cursor's words: %r" % parts["Cursor"].description)
if not parts["Cursor"].getState().contains(pyatspi.STATE_FOCUSED):
    fail("the cursor that moved does not have the focus")
if not told("object:text-changed", "C * D' ="):
    fail("the field C * D' = did not tell its new text")
said = told("object:state-changed:showing", role="notification")
if len(said) != 1 or "C * D' = 10.02" not in said[0][1] or "D' =" in said[0][1].split(", ")[0]:
    fail("the announcement: %s" % said)

# A click on the stock, right of the Legend, places the strip by its left index.
del events[:]
xdotool("mousemove", str(x + 700), str(y + 30), "click", "1")
wait_for("the strip at 680", lambda: parts["Strip"].queryValue().currentValue == 680)
pump(0.6)
if len(told("object:property-change:accessible-value", "Strip")) != 1:
    fail("the strip's value changes: %s" % told("object:property-change:accessible-value"))
reading = field_texts()["D' ="]
if reading != "4.92" or parts["Strip"].description != "left index at 4.92 on D":
    fail("after the click: %r, D' = %s" % (parts["Strip"].description, reading))
if len(told("object:state-changed:showing", role="notification")) != 1:
    fail("the click was not announced once: %s" % told("object:state-changed:showing"))

# The menus name their keys.
legend_item = find(frame, named("menu item", "Legend"))
if legend_item is None or "Shift+L" not in legend_item.queryAction().getKeyBinding(0):
    fail("the Legend's menu item does not name Shift+L")

# Preferences: radio buttons in the four named groups.
xdotool("key", "alt+p")
dialog = wait_for("Preferences", lambda: find(program, named("dialog", "Preferences")))
groups = [c for c in children(dialog) if c.getRoleName() == "panel"]
layout = [(g.name, sum(c.getRoleName() == "radio button" for c in children(g))) for g in groups]
if layout != [("Input", 4), ("Output", 4), ("Round", 3), ("Angles", 0)]:
    fail("the Preferences groups: %s" % layout)
checked = [c.name for g in groups for c in children(g)
           if c.getState().contains(pyatspi.STATE_CHECKED)]
focused = find(dialog, lambda a: a.getState().contains(pyatspi.STATE_FOCUSED))
if focused is None or focused.name != "2 DP" or focused.getRoleName() != "radio button":
    fail("the focus in Preferences is on %s" % (focused and focused.name))
xdotool("key", "Escape")
print("PASS")
