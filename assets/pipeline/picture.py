"""A named picture, and the search folder that a module lists its pictures in."""

from dataclasses import dataclass
from typing import Callable

from drawing.svg import document, viewport
from pipeline.outputs import rendered

CONTENT_SCALE = 2  # pixels per design point


@dataclass(frozen=True)
class Picture:
    folder: str
    name: str
    width: int  # in design points
    height: int
    painter: Callable[[int, int], str]
    sheets: tuple[str, ...]

    @property
    def path(self):
        return f"{self.folder}/{self.name}"

    @property
    def pixels(self):
        return self.width * CONTENT_SCALE, self.height * CONTENT_SCALE

    def draw(self):
        return self.painter(self.width, self.height)

    def placed_at(self, x, y):
        return viewport(self.draw(), x, y, self.width, self.height, CONTENT_SCALE)

    def output(self):
        return rendered(self.path, document(self.placed_at(0, 0), *self.pixels))


class Folder(list):
    def __init__(self, name, sheets=()):
        super().__init__()
        self._name = name
        self._sheets = sheets

    def add(self, name, width, height, painter, sheets=None):
        """Lists a file of its own, which is also a frame of `sheets` (by default, of the folder's)."""
        self.append(Picture(self._name, name, width, height, painter, self._sheets if sheets is None else sheets))
