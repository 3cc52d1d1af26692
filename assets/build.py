#!/usr/bin/env python3
"""Builds the game's pictures, sheets, sounds and fonts."""

import argparse
import sys
from pathlib import Path

import catalogue
from pipeline.outputs import BuildError, update


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--output", type=Path, default=Path(__file__).resolve().parents[1] / "build" / "assets")
    arguments = parser.parse_args()
    try:
        made = update(arguments.output, catalogue.outputs())
    except BuildError as error:
        sys.exit(f"assets: {error}")
    if made:
        print(f"assets: made {len(made)} files")


if __name__ == "__main__":
    main()
