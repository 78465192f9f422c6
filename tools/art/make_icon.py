#!/usr/bin/env python3
"""Writes the desktop's icon of the game, packaging/com.quillomar.dentist.svg (run from anywhere).

    python3 tools/art/make_icon.py
"""
import os
import sys

sys.dont_write_bytecode = True  # leave no caches in the source tree
import ui  # noqa: E402

TARGET = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "packaging",
                      "com.quillomar.dentist.svg")


def main():
    with open(TARGET, "w", encoding="utf-8") as out:
        out.write(ui.app_icon())
    print("icon written to", os.path.normpath(TARGET))


if __name__ == "__main__":
    main()
