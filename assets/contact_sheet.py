#!/usr/bin/env python3
"""Draws pictures side by side, with their names and sizes, into one PNG file."""

import argparse
import re
import sys
from pathlib import Path

import catalogue
from drawing.svg import document, rect, text, viewport
from pipeline.outputs import rendered
from pipeline.sheets import shelve

PAGE_WIDTH = 1500
CAPTION_HEIGHT = 28
CAPTION_SIZE = 12
LETTER_WIDTH = 5.8
GAP = 12
BACKDROP = "#66727a"


def contact_sheet(pictures, zoom):
    cells = [(max(picture.width * zoom, len(picture.name) * LETTER_WIDTH), picture.height * zoom + CAPTION_HEIGHT)
             for picture in pictures]
    corners, width, height = shelve(cells, PAGE_WIDTH, GAP)
    body = rect(0, 0, width, height, BACKDROP)
    for picture, (x, y) in zip(pictures, corners):
        body += text(picture.name, x, y + 10, CAPTION_SIZE, "white", anchor="start")
        body += text(f"{picture.width} x {picture.height}", x, y + 22, CAPTION_SIZE, "#cfd8dc", anchor="start")
        body += viewport(picture.draw(), x, y + CAPTION_HEIGHT, picture.width, picture.height, zoom)
    return document(body, width, height)


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("output", type=Path, help="the PNG file to write")
    parser.add_argument("pattern", nargs="?", default="", help="a regular expression to find in folder/name")
    parser.add_argument("--zoom", type=float, default=1, help="pixels per point")
    arguments = parser.parse_args()
    pictures = [picture for picture in catalogue.PICTURES if re.search(arguments.pattern, picture.path)]
    pictures.sort(key=lambda picture: -picture.height)
    if not pictures:
        sys.exit("no picture matches")
    rendered(arguments.output.name, contact_sheet(pictures, arguments.zoom)).make(arguments.output)


if __name__ == "__main__":
    main()
