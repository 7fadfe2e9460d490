"""Walks the windowed installer's accessible tree from outside, through the accessibility bus, as
a screen reader does, and checks what it finds there. Run by accessibility_atspi_test.sh inside
its own session bus, with the installer already started on an X display.

Usage: accessibility_atspi_check.py INSTALLER_PID
"""
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

installer_pid = int(sys.argv[1])


def fail(message):
    print(f"FAIL: {message}", file=sys.stderr)
    sys.exit(1)


def pump_events():
    """Delivers the accessibility events that arrived to their listeners."""
    context = GLib.MainContext.default()
    while context.iteration(False):
        pass


def wait_for(what, probe, seconds=20):
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        pump_events()
        result = probe()
        if result:
            return result
        time.sleep(0.05)
    fail(f"gave up waiting for {what}")


def states(node):
    return {pyatspi.stateToString(s) for s in node.getState().getStates()}


def walk(node):
    yield node
    for child in node:
        if child is not None:
            yield from walk(child)


def application():
    for app in pyatspi.Registry.getDesktop(0):
        if app is not None and app.get_process_id() == installer_pid and app.childCount:
            return app
    return None


def find(app, role, name=None):
    """The first showing node of the role (and name), or None."""
    for node in walk(app):
        if node.getRoleName() == role and (name is None or node.name == name):
            if "showing" in states(node):
                return node
    return None


def found(app, role, name=None):
    return wait_for(f"a {role} named {name!r}", lambda: find(app, role, name), 10)


def describe(node):
    return f"{node.getRoleName()} {node.name!r}" if node is not None else "nothing"


# Where the focus went, in order, as the bridge announced it.
focus_events = []


def focus_changed(event):
    if event.detail1 == 1 and event.source is not None:
        focus_events.append(event.source)


def focused():
    """The node that took the focus last."""
    return focus_events[-1] if focus_events else None


def action_names(node):
    action = node.queryAction()
    return [action.getName(i) for i in range(action.nActions)]


def do_action(node, name):
    names = action_names(node)
    if name not in names:
        fail(f"{describe(node)} offers {names}, not {name}")
    node.queryAction().doAction(names.index(name))


pyatspi.Registry.registerEventListener(focus_changed, "object:state-changed:focused")
app = wait_for("the installer on the accessibility bus", application)

# The window: a frame with the installer's name.
frame = next((child for child in app if child is not None and child.getRoleName() == "frame"), None)
if frame is None or frame.name != "Lumora Installer":
    fail(f"the window is {describe(frame) if frame else [describe(c) for c in app]}")

install = found(app, "push button", "Install")
for name in ("Terms of Service", "Privacy Policy"):
    link = found(app, "link", name)
    if "Press" not in action_names(link):
        fail(f"{describe(link)} cannot be pressed")

# "More": a button that says it is expanded (it opens expanded), and closes and opens by its
# action.
more = found(app, "push button", "More")
if not {"expandable", "expanded"} <= states(more) or "collapsed" in states(more):
    fail(f"More is {sorted(states(more))}, not expandable and expanded")
do_action(more, "Press")
wait_for("More to say it is collapsed",
         lambda: "collapsed" in states(more) and "expanded" not in states(more), 5)
do_action(more, "Press")
wait_for("More to say it is expanded again", lambda: "expanded" in states(more), 5)

# The two options: check boxes, checked, toggled by their action and back.
for name in ("Set as default browser", "Add to Dock"):
    box = found(app, "check box", name)
    if "checked" not in states(box):
        fail(f"{name} is not checked at the start")
    do_action(box, "Toggle")
    wait_for(f"{name} to be unchecked", lambda: "checked" not in states(box), 5)
    do_action(box, "Toggle")
    wait_for(f"{name} to be checked again", lambda: "checked" in states(box), 5)

# The Tab order, as the keyboard walks it: the options, Install, the links. The keys go to the
# window that has the X input focus (no window manager gives it one here).
window = subprocess.run(["xdotool", "search", "--all", "--pid", str(installer_pid), "--name",
                         "^Lumora Installer$"], capture_output=True, text=True).stdout.split()
if not window:
    fail("no X window of the installer")
subprocess.run(["xdotool", "mousemove", "--window", window[0], "8", "8"], check=True)
subprocess.run(["xdotool", "windowfocus", "--sync", window[0]], check=True)
install.queryComponent().grabFocus()
wait_for("the focus on Install", lambda: "focused" in states(install), 5)
order = []
for _ in range(6):
    seen = len(focus_events)
    subprocess.run(["xdotool", "key", "Tab"], check=True)
    wait_for("the focus to move on Tab", lambda: len(focus_events) > seen, 5)
    # A widget's focus may be followed at once by its child's (the sentence, then its link).
    time.sleep(0.2)
    pump_events()
    order.append(focused().name)
wanted = ["Terms of Service", "Privacy Policy", "More", "Set as default browser", "Add to Dock",
          "Install"]
if order != wanted:
    fail(f"Tab goes from Install through {order}, not {wanted}")

# Pressing Install through its action: the focus moves to the progress screen's bar, whose
# value rises while the installation runs. The steps after the download take milliseconds, so
# the values are taken from the bar's change events, as a screen reader hears them.
values = []


def value_changed(event):
    # The event names the bar, not its value, so the value is read back. Near the run's end the
    # window may be gone by then, and the bindings can then hand back an unset double instead of
    # raising; a value counts only when the bar still answers its range right after it.
    try:
        if event.source.getRoleName() != "progress bar":
            return
        value = event.source.queryValue()
        current = value.currentValue
        if value.maximumValue == 100.0 and value.minimumValue == 0.0:
            values.append(current)
    except Exception:  # the window is gone with the run's end
        pass


pyatspi.Registry.registerEventListener(value_changed, "object:property-change:accessible-value")
do_action(install, "Press")
bar = wait_for("the progress bar", lambda: find(app, "progress bar"), 10)
if bar.name != "Installation progress":
    fail(f"the progress bar is named {bar.name!r}")
wait_for("the focus on the progress bar",
         lambda: focused() is not None and focused().getRoleName() == "progress bar", 5)
if find(app, "push button", "Install") is not None:
    fail("the Install button is still showing")


def run_ended():
    """The installer has exited (its parent, the shell that runs this, reaps it later)."""
    try:
        with open(f"/proc/{installer_pid}/stat") as stat:
            return stat.read().rsplit(")", 1)[1].split()[0] == "Z"
    except FileNotFoundError:
        return True


wait_for("the installation to end", run_ended, 60)
rising = [value for i, value in enumerate(values) if i == 0 or value != values[i - 1]]
if len(rising) < 3 or rising != sorted(rising):
    fail(f"the progress bar's value went {values}, not rising")
print(f"PASS: Tab order {order}; progress values {rising}")
