#!/usr/bin/env python3
"""usage: smoke.py PROGRAM   Sees the program reach a logged-in lobby in a real window, on a virtual display."""

import sys
import tempfile
import time
from pathlib import Path

sys.path.append(str(Path(__file__).resolve().parents[2] / "tools"))
from game_process import GameProcess
from virtual_display import HEIGHT, WIDTH, virtual_display

with tempfile.TemporaryDirectory() as folder, virtual_display(folder) as (display, screen):
    with GameProcess(sys.argv[1], Path(folder) / "profile", "--size", f"{WIDTH}x{HEIGHT}", display=display) as game:
        jid = game.wait_for_lobby()
        while not screen.shows_name():
            if game.process.poll() is not None:
                sys.exit(f"The lobby never showed the player's name:\n{game.log}")
            time.sleep(0.05)
        game.quit()
print(f"The lobby is on screen, logged in as {jid}")
