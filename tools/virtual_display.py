"""A virtual display whose pixels can be read, for scripts that watch the real program."""

import contextlib
import mmap
import os
import struct
import subprocess
from pathlib import Path

WIDTH, HEIGHT = 640, 960

# Through the lobby's avatar, name and chips, and the middle of the screen, where the login's pop-up lies.
AVATAR_ROW, NAME_ROW, CHIPS_ROW, MIDDLE_ROW = 810, 902, 931, 480
FIRST_COLUMN, LAST_COLUMN = 220, 420


class Screen:
    """The frame buffer of an Xvfb, which is a file in the XWD format."""

    def __init__(self, file):
        with open(file, "rb") as opened:
            self.memory = mmap.mmap(opened.fileno(), 0, prot=mmap.PROT_READ)
        header = struct.unpack_from(">25I", self.memory)
        header_bytes, self.row_bytes, colours = header[0], header[12], header[19]
        self.start = header_bytes + 12 * colours

    def row(self, y):
        start = self.start + y * self.row_bytes
        return self.memory[start + 4 * FIRST_COLUMN:start + 4 * LAST_COLUMN]

    def sample(self):
        return [self.row(y) for y in (AVATAR_ROW, NAME_ROW, CHIPS_ROW, MIDDLE_ROW)]

    def is_black(self):
        return not any(self.row(MIDDLE_ROW)[1::4])

    def shows_name(self):
        """Only the undimmed, white name has that much blue; before the login there is none."""
        return max(self.row(NAME_ROW)[0::4]) > 200


@contextlib.contextmanager
def running(command, **options):
    process = subprocess.Popen(command, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, **options)
    try:
        yield process
    finally:
        process.terminate()
        process.wait()


@contextlib.contextmanager
def virtual_display(folder):
    reader, writer = os.pipe()
    command = ["Xvfb", "-displayfd", str(writer), "-screen", "0", f"{WIDTH}x{HEIGHT}x24", "-fbdir", folder,
               "-nocursor", "-noreset"]
    with running(command, pass_fds=[writer]), os.fdopen(reader) as answer:
        os.close(writer)
        yield ":" + answer.readline().strip(), Screen(Path(folder) / "Xvfb_screen0")
