"""The game's colours."""

from typing import NamedTuple


class Tone(NamedTuple):
    """One material: lit, plain and in shadow."""
    light: str
    base: str
    dark: str


GOLD = Tone("#ffeaa6", "#f0c04f", "#a8701a")
AMBER = Tone("#f7c04a", "#e09a1f", "#8f5a0e")
FELT = Tone("#1f8a5b", "#12633f", "#093a27")
NIGHT = Tone("#1b3d36", "#0f2823", "#061412")
WOOD = Tone("#6e4226", "#472817", "#24130a")
IVORY = Tone("#fffdf6", "#f7efda", "#cdbd94")
GREEN = Tone("#43b564", "#238a45", "#12552a")
RED = Tone("#e2574c", "#bd2a2e", "#74161d")
BLUE = Tone("#449be0", "#2169b3", "#123c6e")
TEAL = Tone("#2fb3a8", "#16827e", "#0b4b4b")
PLUM = Tone("#9a63c4", "#6c3a9c", "#3c1d5e")
INDIGO = Tone("#54469f", "#3c2f82", "#1e1650")
STONE = Tone("#d5dad6", "#98a39e", "#56625d")
BRONZE = Tone("#f0b584", "#c47b42", "#7a4520")

INK = "#1d2129"
WHITE = "#ffffff"
BLACK = "#000000"
WATER = "#7fd0ff"

FAIR_SKIN = Tone("#fde0c5", "#f5c9a3", "#d9a179")
TAN_SKIN = Tone("#efbf92", "#dfa571", "#b97f4e")
BROWN_SKIN = Tone("#c58b5c", "#a96f43", "#82502c")
BLACK_HAIR = "#261b1c"
BROWN_HAIR = "#5c3320"
GREY_HAIR = "#e4e2dc"

TEXT_FONT = "Carlito"
TITLE_FONT = "Roboto Slab"
