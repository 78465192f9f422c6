#!/usr/bin/env python3
"""Writes every sprite of the game under assets/sprites/ (run from anywhere).

    python3 tools/art/make_sprites.py [NAME_PREFIX]

Only the files whose resource name starts with NAME_PREFIX are written when one is given.
"""
import os
import re
import sys

sys.dont_write_bytecode = True  # leave no caches in the source tree
import crosspromo  # noqa: E402
import effects  # noqa: E402
import faces  # noqa: E402
import instruments  # noqa: E402
import mouth  # noqa: E402
import teeth  # noqa: E402
import ui  # noqa: E402

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "assets", "sprites")
GROUPS = [teeth, faces, mouth, effects, instruments, ui, crosspromo]
# What the game's loader (nanosvg in SDL2_image) draws; anything else would silently vanish.
ALLOWED = {"svg", "g", "path", "rect", "circle", "ellipse", "polygon", "polyline", "line"}


def check(name, text):
    tags = set(re.findall(r"<([a-zA-Z]+)", text))
    if tags - ALLOWED or not re.search(r'<svg [^>]*width="[\d.]+" height="[\d.]+" viewBox=', text):
        sys.exit(f"{name}: elements {sorted(tags - ALLOWED)} or size/viewBox not for the loader")


def main():
    prefix = sys.argv[1] if len(sys.argv) > 1 else ""
    count = 0
    for group in GROUPS:
        for name, text in group.files().items():
            if not name.startswith(prefix):
                continue
            check(name, text)
            target = os.path.normpath(os.path.join(ROOT, name + ".svg"))
            os.makedirs(os.path.dirname(target), exist_ok=True)
            with open(target, "w", encoding="utf-8") as out:
                out.write(text)
            count += 1
    print(f"{count} sprites written under {os.path.normpath(ROOT)}")


if __name__ == "__main__":
    main()
