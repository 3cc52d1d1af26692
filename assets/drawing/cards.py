"""Playing cards, each 78 by 108 with its top left at the origin."""

from typing import NamedTuple

from drawing import courts, glyphs
from drawing.glyphs import glyph
from drawing.objects import lit
from drawing.palette import BLUE, GOLD, GREEN, INK, IVORY, PLUM, RED, STONE, TITLE_FONT, Tone
from drawing.svg import around, circle, clipped, group, inset, line, outline, path, place, rect, star_outline, text

WIDTH, HEIGHT, CORNER = 78, 108, 6
ACE, JACK, QUEEN, KING = 1, 11, 12, 13


class Suit(NamedTuple):
    name: str
    pip: str
    colour: str
    robe: Tone
    lining: Tone


CLUBS = Suit("Club", glyphs.CLUB, INK, GREEN, PLUM)
DIAMONDS = Suit("Diamond", glyphs.DIAMOND, RED.base, RED, GREEN)
HEARTS = Suit("Heart", glyphs.HEART, RED.base, RED, BLUE)
SPADES = Suit("Spade", glyphs.SPADE, INK, BLUE, RED)
SUITS = (CLUBS, DIAMONDS, HEARTS, SPADES)

_LETTERS = {ACE: "A", JACK: "J", QUEEN: "Q", KING: "K"}
_FIGURES = {JACK: courts.jack, QUEEN: courts.queen, KING: courts.king}

# For each value: the heights of the pairs of pips and of the single pips, from about -1 (top) to 1.
_PIP_ROWS = {
    2: ((), (-0.85, 0.85)),
    3: ((), (-0.92, 0, 0.92)),
    4: ((-0.8, 0.8), ()),
    5: ((-0.8, 0.8), (0,)),
    6: ((-0.8, 0, 0.8), ()),
    7: ((-1, 0, 1), (-0.5,)),
    8: ((-1, 0, 1), (-0.5, 0.5)),
    9: ((-1.1, -0.39, 0.39, 1.1), (0,)),
    10: ((-1.1, -0.33, 0.33, 1.1), (-0.715, 0.715)),
}


def _both_ends(drawing):
    return drawing + place(drawing, WIDTH, HEIGHT, turn=180)


def _centred(drawing):
    return place(drawing, WIDTH / 2, HEIGHT / 2)


def _blank():
    return inset(WIDTH, HEIGHT, 0.5, lit(IVORY), CORNER, **outline(STONE.dark, 0.8))


def _narrowed(letter, colour, x, squeeze):
    return group(text(letter, 0, 0, 24, colour, TITLE_FONT), transform=f"translate({x} 23) scale({squeeze} 1)")


def _index(value, suit):
    # All of it lies in the strip that still shows in a fan, and above the cards of a hand's front row.
    if value == 10:
        # A bare stroke for the one, as on printed cards: two full digits would not fit the strip.
        rank = rect(3.9, 5.9, 3.1, 17.1, suit.colour, 0.4) + _narrowed("0", suit.colour, 14.4, 0.9)
    else:
        rank = _narrowed(_LETTERS.get(value, str(value)), suit.colour, 11.8, 0.86 if value in (ACE, QUEEN, KING) else 1)
    return rank + glyph(suit.pip, suit.colour, 11.8, 34, 13)


def _pips(value, suit):
    pairs, singles = _PIP_ROWS[value]
    size = 21 if value <= 3 else 16 if value <= 6 else 14.5 if value <= 8 else 13.5
    spots = [(x, row) for row in pairs for x in (-9.6, 9.6)] + [(0, row) for row in singles]
    return _centred("".join(glyph(suit.pip, suit.colour, x, 34 * row, size, 180 if row > 0 else 0) for x, row in spots))


def _ace(suit):
    wreath = circle(0, 0, 21, "none", **outline(GOLD.base, 1)) + around(glyph(glyphs.DIAMOND, GOLD.dark, 0, -21, 4), 12)
    return _centred(wreath + glyph(suit.pip, suit.colour, 0, 1.5 if suit is HEARTS else -0.5, 30))


def _court(value, suit):
    window = "M23 6H69Q72 6 72 9V64H55V102H9Q6 102 6 99V44H23Z"
    half = place(_FIGURES[value](suit.robe, suit.lining, suit.pip), 40.5, 0)
    sash = line("M6 54H72", GOLD.base, 2.4) + _centred(circle(0, 0, 5.5, IVORY.light, **outline(GOLD.dark, 0.8))
                                                        + glyph(suit.pip, suit.colour, size=7))
    return (path(window, GOLD.light, fill_opacity=0.55) + clipped(_both_ends(half) + sash, path(window, INK))
            + line(window, GOLD.dark, 0.7))


def face(value, suit):
    middle = _ace(suit) if value == ACE else _court(value, suit) if value in _FIGURES else _pips(value, suit)
    return _blank() + middle + _both_ends(_index(value, suit))


def joker():
    return _blank() + _centred(courts.JESTERS_CAP) + _both_ends(glyph(glyphs.STAR, PLUM.base, 12, 14, 16))


def back():
    lattice = "".join(f"M{x} 0l{HEIGHT * 0.75} {HEIGHT}M{WIDTH - x} 0l{-HEIGHT * 0.75} {HEIGHT}"
                      for x in range(-78, WIDTH, 9))
    rosette = (path(star_outline(12, 22, 17.5), GOLD.base, **outline(RED.dark, 1.5)) + circle(0, 0, 15, RED.dark)
               + around(glyph(glyphs.SPADE, GOLD.base, 0, -7, 11.5), 4))
    return (_blank() + inset(WIDTH, HEIGHT, 4, RED.dark, CORNER + 1)
            + clipped(line(lattice, RED.base, 1.6), inset(WIDTH, HEIGHT, 7, INK))
            + inset(WIDTH, HEIGHT, 7, "none", CORNER + 3, **outline(GOLD.base, 1)) + _centred(rosette))


def fan(cards, spread, lift=0):
    """Cards turned `spread` degrees apart about the origin, which lies `lift` below their bottom edge."""
    return "".join(place(place(card, -WIDTH / 2, -HEIGHT - lift), turn=spread * (index - (len(cards) - 1) / 2))
                   for index, card in enumerate(cards))
