#!/usr/bin/python3
"""Reads the calculator through AT-SPI, as a screen reader does, and prints one line per
element asked for: the display's text and description, the menu button's role, or the
number of keys. Usage: read_accessible.py PID"""
import sys
import time

import pyatspi


def find_application(pid):
    deadline = time.time() + 20
    while time.time() < deadline:
        for app in pyatspi.Registry.getDesktop(0):
            if app is not None and app.get_process_id() == pid:
                return app
        time.sleep(0.2)
    sys.exit(f"no application with process {pid} on the accessibility bus")


def walk(node):
    yield node
    for index in range(node.childCount):
        child = node.getChildAtIndex(index)
        if child is not None:
            yield from walk(child)


def main():
    app = find_application(int(sys.argv[1]))
    elements = list(walk(app))
    display = [e for e in elements if e.name == "Display"]
    menu = [e for e in elements if e.name == "Menu" and e.getRoleName() == "push button"]
    keys = [e for e in elements if e.getRoleName() == "push button" and e.name.startswith(("√x", "ENTER"))]
    if len(display) != 1:
        sys.exit(f"{len(display)} elements named Display")
    text = display[0].queryText()
    print("display:", text.getText(0, text.characterCount))
    print("description:", display[0].description)
    print("display children:", display[0].childCount)
    print("menu button:", len(menu))
    print("keys found:", len(keys))


main()
