#!/usr/bin/env python3
"""Starts Bumpwalk on an X server with its accessibility bridge on, and walks what a screen reader
finds through AT-SPI: every page's controls once, then page one's picture while "Draw roadbed" is
pressed through the button's accessible action.

    atspi_walk.py PROGRAM

Needs a D-Bus session bus with the AT-SPI bus launcher on it (tests/realwindow/run.sh starts a
private one). Prints PASS or FAIL for each check and exits 0 when all hold.
"""
import os
import subprocess
import sys
import time
import warnings

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, GLib  # noqa: E402

FIELDS = {"Height (H)", "1/2  arc length (S)", "Half width (A)", " C parameter (C)"}
passes = 0
failures = 0


def check(ok, what):
    global passes, failures
    print(("PASS: " if ok else "FAIL: ") + what, flush=True)
    if ok:
        passes += 1
    else:
        failures += 1
    return ok


def pump(seconds):
    """Lets AT-SPI's events arrive for a while."""
    context = GLib.MainContext.default()
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        while context.pending():
            context.iteration(False)
        time.sleep(0.02)


def find_application(name, limit):
    end = time.monotonic() + limit
    while time.monotonic() < end:
        desktop = Atspi.get_desktop(0)
        for k in range(desktop.get_child_count()):
            application = desktop.get_child_at_index(k)
            if application is not None and application.get_name() == name:
                return application
        pump(0.2)
    return None


def walk(node, depth=0, found=None):
    """Every node below `node`, with its depth, in the tree's order."""
    if found is None:
        found = []
    found.append((node, depth))
    for k in range(node.get_child_count()):
        child = node.get_child_at_index(k)
        if child is not None:
            walk(child, depth + 1, found)
    return found


def fresh(node, read):
    """A property read from the program itself, not from the cache of what was read before."""
    node.clear_cache()
    return read(node)


def press(node):
    for k in range(node.get_n_actions()):
        # Debian 12's introspection data offers an action's name only through a getter it marks
        # as deprecated.
        with warnings.catch_warnings():
            warnings.simplefilter("ignore", DeprecationWarning)
            name = node.get_action_name(k)
        if name == "Press":
            return node.do_action(k)
    return False


def main():
    program = sys.argv[1]
    environment = dict(os.environ, QT_QPA_PLATFORM="xcb", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
    bumpwalk = subprocess.Popen([program], env=environment)
    try:
        application = find_application("Bumpwalk", 30)
        if not check(application is not None, "Bumpwalk is on the accessibility bus"):
            return 1
        # The window has its pages once it is on the screen.
        nodes = []
        end = time.monotonic() + 10
        while time.monotonic() < end:
            nodes = walk(application)
            if any(n.get_role_name() == "page tab" for n, _ in nodes):
                break
            pump(0.2)

        pages = [n for n, _ in nodes if n.get_role_name() == "page tab"]
        check(len(pages) >= 3, "the tree holds the tab row's %d pages" % len(pages))
        # The later pages make their controls when first shown: each tab is pressed once, and the
        # window goes back to the first page.
        for page in pages[1:] + pages[:1]:
            press(page)
            pump(0.3)
        nodes = walk(application)
        focusable = [n for n, _ in nodes
                     if n.get_state_set().contains(Atspi.StateType.FOCUSABLE)]
        unnamed = [n.get_role_name() for n in focusable if not n.get_name().strip()]
        check(len(focusable) >= 25 and not unnamed,
              "all %d controls that take the focus have a name%s" %
              (len(focusable), " (unnamed: %s)" % ", ".join(unnamed) if unnamed else ""))

        fields = [n.get_name() for n in focusable if n.get_role_name() == "text"
                  and n.get_name() in FIELDS]
        check(sorted(fields) == sorted(FIELDS),
              "page two's four number fields have four names of their own: %s" %
              ", ".join(repr(f) for f in fields))

        pictures = [n for n, _ in nodes
                    if n.get_role_name() == "image" and n.get_name() == "Square wheel on its road"]
        if not check(len(pictures) == 1, "page one's picture is an image with a name"):
            return 1
        picture = pictures[0]
        before = fresh(picture, lambda n: n.get_description())
        check(bool(before), "page one's picture has a description: %r" % before)

        told = []
        listener = Atspi.EventListener.new(
            lambda event: told.append(event) if event.source == picture else None)
        listener.register("object:property-change:accessible-description")
        buttons = [n for n in focusable
                   if n.get_role_name() == "push button" and n.get_name() == "Draw roadbed"]
        check(len(buttons) == 1 and press(buttons[0]),
              "\"Draw roadbed\" is pressed through its accessible action")
        after = before
        end = time.monotonic() + 10
        while time.monotonic() < end and after == before:
            pump(0.2)
            after = fresh(picture, lambda n: n.get_description())
        check(after != before and "catenary bumps" in after,
              "the description changes when the road is drawn: %r" % after)
        pump(0.5)
        check(len(told) >= 1, "a screen reader is told of the change")
        listener.deregister("object:property-change:accessible-description")
    finally:
        bumpwalk.terminate()
        try:
            bumpwalk.wait(10)
        except subprocess.TimeoutExpired:
            bumpwalk.kill()
            bumpwalk.wait()
    print("%d passed, %d failed" % (passes, failures))
    return 0 if failures == 0 else 1


if __name__ == "__main__":
    sys.exit(main())
