"""Things drawn in full colour, each centred on the origin in a box of 100."""

from drawing import glyphs
from drawing.glyphs import glyph
from drawing.palette import AMBER, BLACK, BLUE, GOLD, GREEN, INK, IVORY, RED, STONE, TITLE_FONT, WATER, WHITE, WOOD
from drawing.svg import (around, both_sides, circle, downward, ellipse, line, outline, path, place, rect, star_outline,
                         text)

GILT = downward(GOLD.light, GOLD.base, AMBER.base)


def lit(tone):
    return downward(tone.light, tone.base)


def chip(tone):
    """A gaming chip seen from above."""
    return (circle(0, 2, 47, BLACK, fill_opacity=0.3) + circle(0, 0, 46, tone.base, **outline(tone.dark, 2.5))
            + around(rect(-7.5, -45, 15, 12, IVORY.light, 2), 8)
            + circle(0, 0, 28, lit(tone), **outline(IVORY.light, 3))
            + glyph(glyphs.SPADE, IVORY.light, size=32))


def _flat_chip(tone):
    """A chip lying on the table, seen from the side."""
    edge = path("M-24 0V7A24 10 0 0 0 24 7V0Z", tone.base, **outline(tone.dark, 1.4))
    marks = both_sides(path("M13 8L19 6V12.5L13 15Z", IVORY.light)) + rect(-3.5, 10, 7, 6.4, IVORY.light)
    face = ellipse(0, 0, 24, 10, tone.light, **outline(tone.dark, 1.4))
    return edge + marks + face + ellipse(0, 0, 14, 5.4, "none", **outline(IVORY.light, 1.8))


def chip_stacks(left, middle, right):
    def stack(tone, count, x, y):
        return "".join(place(_flat_chip(tone), x, y - 8 * level) for level in range(count))

    return stack(middle, 6, 2, 6) + stack(left, 4, -24, 23) + stack(right, 2, 23, 30)


def medal(tone, face):
    ribbons = both_sides(path("M6 10L26 4L37 40L24 36L17 48Z", RED.base, **outline(RED.dark, 1.5)))
    return (ribbons + place(path(star_outline(16, 39, 34), lit(tone), **outline(tone.dark, 2)), y=-9)
            + circle(0, -9, 27, tone.light, **outline(tone.dark, 1.5)) + text(face, 0, 5.5, 41, WOOD.base, TITLE_FONT))


def star(fill, edge):
    return place(path(star_outline(5, 48, 24), fill, **outline(edge, 3.5)), y=4)


COIN = (circle(0, 0, 47, GILT, **outline(GOLD.dark, 4)) + circle(0, 0, 34, GOLD.base, **outline(GOLD.dark, 3))
        + glyph(glyphs.SPADE, GOLD.dark, size=42))
MIXED_CHIPS = chip_stacks(BLUE, RED, AMBER)
GOLD_CHIPS = chip_stacks(AMBER, AMBER, AMBER)
GOLD_STAR = star(GILT, GOLD.dark) + place(around(path("M0 0V-44L13-18.5Z", WHITE, fill_opacity=0.35), 5), y=4)
ENERGY = path("M14-46L-31 8H-5L-14 46L31-10H5Z", GILT, **outline(GOLD.dark, 4))

TROPHY = (both_sides(line("M26-33H43Q44-4 18 0", GOLD.base, 6))
          + path("M-6 8H6Q6 26 17 32H-17Q-6 26-6 8Z", AMBER.base, **outline(GOLD.dark, 2))
          + path("M-29-44H29V-22C29 2 14 13 0 13C-14 13-29 2-29-22Z", GILT, **outline(GOLD.dark, 2))
          + glyph(glyphs.STAR, GOLD.dark, y=-19, size=30) + rect(-26, 32, 52, 14, GILT, 3, **outline(GOLD.dark, 2)))

GIFT = (both_sides(path("M0-22C8-50 36-48 30-32C27-24 12-22 0-22Z", "none", **outline(GOLD.base, 7)))
        + rect(-35, -6, 70, 52, downward(RED.dark, RED.base, RED.base, RED.base), 5, **outline(RED.dark, 2))
        + rect(-42, -22, 84, 20, lit(RED), 4, **outline(RED.dark, 2)) + rect(-8, -23, 16, 70, GILT, 1))

WARNING = (path("M0-40L44 38H-44Z", lit(AMBER), **outline(AMBER.base, 9))
           + glyph(glyphs.EXCLAMATION, WOOD.dark, y=8, size=48))

SHOP = (line("M-46-36H-33L-20 22H32", GOLD.base, 7) + place(chip(RED), -4, -24, 0.4) + place(chip(GREEN), 22, -26, 0.4)
        + path("M-29-20H44L35 10H-22Z", GILT, **outline(GOLD.dark, 2)) + circle(-13, 37, 8, GOLD.base)
        + circle(26, 37, 8, GOLD.base))

BROOM = (rect(-2.2, -50, 4.4, 60, WOOD.light, 2, **outline(WOOD.dark, 0.8))
         + path("M-6 4H6C10 16 20 30 24 45L17 43L13 48L7 44L0 49L-7 44L-13 48L-17 43L-24 45C-20 30-10 16-6 4Z", GILT,
                **outline(GOLD.dark, 0.9))
         + both_sides(line("M2 16L5 41M5 16L14 40", GOLD.dark, 0.7)) + rect(-7.5, 3, 15, 4, RED.base, 2)
         + rect(-9.5, 9, 19, 3.4, RED.base, 1.7))

CLOUD = path("M-32 26C-54 26-54-4-35-5C-37-24-14-29-7-18C0-38 32-32 29-9C54-12 56 26 32 26Z",
             downward(WHITE, WHITE, STONE.light))


def _emoticon(tone, features):
    return circle(0, 0, 46, lit(tone), **outline(tone.dark, 3)) + features


_TEAR = path("M0-12Q10 2 7 8A8 8 0 0 1-7 8Q-10 2 0-12Z", WATER, **outline(BLUE.base, 1.5))
_SAD_BROWS = both_sides(line("M10-25L28-17", WOOD.base, 4))
_EYES = both_sides(ellipse(16, -6, 5, 7, WOOD.dark))

LAUGHING = _emoticon(GOLD, both_sides(line("M9-10Q18-25 28-10", WOOD.base, 5))
                     + path("M-29 4H29C27 42-27 42-29 4Z", WOOD.base) + path("M-26 6H26L24 14H-24Z", WHITE)
                     + ellipse(0, 26, 12, 5.5, RED.light))
SAD = _emoticon(GOLD, _SAD_BROWS + _EYES + line("M-17 26Q0 10 17 26", WOOD.base, 5))
CRYING = _emoticon(GOLD, _SAD_BROWS + both_sides(line("M9-6Q18 1 28-6", WOOD.base, 5) + place(_TEAR, 29, 14))
                   + path("M-15 31C-15 6 15 6 15 31Q0 26-15 31Z", WOOD.base))
RAGING = _emoticon(RED, both_sides(line("M7-11L30-23", INK, 6) + circle(17, -3, 5.5, INK))
                   + rect(-21, 15, 42, 15, WHITE, 6, **outline(INK, 3)) + line("M-10 16V29M0 16V29M10 16V29", INK, 2))
PUNCH = (path(star_outline(11, 49, 37), lit(RED)) + rect(-29, -14, 58, 42, GOLD.base, 13, **outline(GOLD.dark, 2.5))
         + "".join(rect(x, -26, 15, 34, lit(GOLD), 7, **outline(GOLD.dark, 2.5)) for x in (-30, -15, 0, 15))
         + rect(-31, 7, 38, 15, lit(GOLD), 7.5, **outline(GOLD.dark, 2.5)))
