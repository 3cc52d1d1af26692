"""Runs the game as a process and follows its log."""

import os
import re
import subprocess
import threading

PATIENCE_SECONDS = 120


class GameProcess:
    """Killed at the end of a `with` block, if it still runs."""

    def __init__(self, program, profile, *arguments, display=None):
        video = {"DISPLAY": display, "SDL_VIDEODRIVER": "x11"} if display else {"SDL_VIDEODRIVER": "dummy"}
        self.log = ""
        self.process = subprocess.Popen(
            [program, "--profile", profile, "--log", "error,debug", *arguments], stderr=subprocess.PIPE, text=True,
            errors="replace", env={**os.environ, **video, "SDL_AUDIODRIVER": "dummy", "SDL_RENDER_DRIVER": "software"})
        self.watchdog = threading.Timer(PATIENCE_SECONDS, self.process.kill)
        self.watchdog.start()

    def __enter__(self):
        return self

    def __exit__(self, *_):
        self.watchdog.cancel()
        self.process.kill()
        self.process.wait()
        self.process.stderr.close()

    def wait_for(self, pattern):
        for line in self.process.stderr:
            self.log += line
            if found := re.search(pattern, line):
                return found
        raise AssertionError(f"The game ended without logging {pattern!r}:\n{self.log}")

    def wait_for_lobby(self):
        """Returns the player's JID once the server has also said that no game is waiting."""
        jid = self.wait_for(r"Logged in as (\S+)")[1]
        self.wait_for("Ask for active table error")
        return jid

    def exit_code(self):
        self.log += self.process.stderr.read()
        return self.process.wait()

    def quit(self):
        self.process.terminate()
        if code := self.exit_code():
            raise AssertionError(f"The game ended with code {code}:\n{self.log}")
