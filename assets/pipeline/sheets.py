"""Packs pictures into sprite sheets: one PNG file, and a property list of its frames."""

import math
import plistlib
from collections import defaultdict

from drawing.svg import document
from pipeline.outputs import rendered, written

# The game keeps these four loaded.
CARDS = ("CardsTexture",)
LOADING = ("Vexlo_Clouds_Title",)
DIALOGS = ("Vexlo_Parallax_Items",)
SOCIAL = ("Vexlo_LevelUp_Items",)

# Only the animated loading scene loads these.
CHARACTER = ("Vexlo_Character_Loading",)
ENERGY = ("Vexlo_Energy_Items",)
LOBBY = ("Vexlo_Lobby_Screen",)

PADDING = 2  # pixels; keeps a scaled frame from sampling its neighbour


def shelve(sizes, width, gap):
    """Lays boxes out in rows no longer than `width`. Returns their top left corners, and the size that they fill."""
    corners = []
    x = y = right = bottom = gap
    for box_width, box_height in sizes:
        if x > gap and x + box_width + gap > width:
            x, y = gap, bottom
        corners.append((x, y))
        x += box_width + gap
        right = max(right, x)
        bottom = max(bottom, y + box_height + gap)
    return corners, math.ceil(right), math.ceil(bottom)


def _sheet(name, pictures):
    pictures = sorted(pictures, key=lambda picture: -picture.height)
    sizes = [picture.pixels for picture in pictures]
    side = math.sqrt(sum(width * height for width, height in sizes))
    least = max(width for width, _ in sizes) + 2 * PADDING
    layouts = [shelve(sizes, max(side * stretch, least), PADDING) for stretch in (0.8, 0.9, 1.0, 1.1, 1.2, 1.3)]
    corners, width, height = min(layouts, key=lambda layout: layout[1] * layout[2])

    body = "".join(picture.placed_at(*corner) for picture, corner in zip(pictures, corners))
    frames = {picture.name: {"frame": "{{%d,%d},{%d,%d}}" % (*corner, *picture.pixels)}
              for picture, corner in zip(pictures, corners)}
    index = plistlib.dumps({"frames": frames, "metadata": {"textureFileName": f"{name}.png"}})
    return [rendered(f"spritesheets/{name}.png", document(body, width, height)),
            written(f"spritesheets/{name}.plist", index.decode())]


def sheet_outputs(pictures):
    members = defaultdict(list)
    for picture in pictures:
        for sheet in picture.sheets:
            members[sheet].append(picture)
    return [output for name, frames in members.items() for output in _sheet(name, frames)]
