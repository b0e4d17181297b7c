# What the end-to-end tests that read the program through AT-SPI share: waiting for a node,
# finding the program and a node in its tree.
import sys
import time

import pyatspi
from gi.repository import GLib


def wait_for(find, what, seconds=30):
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        # The events AT-SPI has for us arrive while the loop turns.
        while GLib.MainContext.default().iteration(False):
            pass
        try:
            found = find()
        except Exception:  # a node that went away while it was being read
            found = None
        if found is not None:
            return found
        time.sleep(0.1)
    print(f"ÉCHEC : introuvable : {what}")
    sys.exit(1)


def application():
    for app in pyatspi.Registry.getDesktop(0):
        if app is not None and app.name == "parcoval":
            return app
    return None


def nodes(node):
    yield node
    for child in node:
        if child is not None:
            yield from nodes(child)


def first(root, role=None, name=None, starting=None):
    for node in nodes(root):
        if ((role is None or node.getRoleName() == role) and (name is None or node.name == name)
                and (starting is None or node.name.startswith(starting))):
            return node
    return None


def showing(node):
    return node.getState().contains(pyatspi.STATE_SHOWING)
