"""The title and the green cloth that it is shown on."""

from drawing import cards, glyphs
from drawing.glyphs import glyph
from drawing.palette import FELT, GOLD, IVORY, NIGHT
from drawing.svg import both_sides, line, outward, place, rect
from drawing.widgets import lettering

TITLE_WIDTH, TITLE_HEIGHT = 360, 150
SUIT_PIPS = (glyphs.SPADE, glyphs.HEART, glyphs.CLUB, glyphs.DIAMOND)


def suit_row(colour, size, step):
    return "".join(glyph(pip, colour, step * (index - 1.5), 0, size) for index, pip in enumerate(SUIT_PIPS))


def title():
    hand = [cards.face(value, suit) for value, suit in
            ((9, cards.CLUBS), (10, cards.DIAMONDS), (11, cards.SPADES), (12, cards.HEARTS), (13, cards.SPADES))]
    flourish = both_sides(line("M48 0H140", GOLD.base, 1.6) + glyph(glyphs.DIAMOND, GOLD.base, 146, 0, 8, 90))
    backing = rect(72, 63, 216, 50, NIGHT.dark, 6)  # keeps the cards from showing between the letters
    return (place(cards.fan(hand, 11, lift=130), 180, 178, 0.73) + backing
            + lettering("VEXLO", 180, 92, 84, edge=NIGHT.dark, letter_spacing=2)
            + place(flourish + suit_row(IVORY.base, 13, 21), 180, 141))


def cloth(w, h):
    """Opaque felt under a lamp."""
    return rect(0, 0, w, h, outward(FELT.light, FELT.base, FELT.dark, NIGHT.dark, centre_y=0.42, reach=0.95))


def patterned_cloth(w, h):
    """The cloth with pips woven in. They fade out before the middle third, which a taller screen stretches."""
    step = 58
    pips = ""
    for row in range(int(h / 3 / (step * 0.7))):
        opacity = round(0.1 * (1 - row * step * 0.7 / (h / 3)), 3)
        for column in range(int(w / step) + 2):
            x, y = (column - row % 2 / 2) * step, 14 + row * step * 0.7
            pip = SUIT_PIPS[(column + row) % 4]
            pips += "".join(glyph(pip, GOLD.light, x, edge, 20, opacity=opacity) for edge in (y, h - y))
    return cloth(w, h) + pips
