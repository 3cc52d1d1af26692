"""The upper halves of the court figures: centred on x = 0, from the card's top (y = 0) to its middle (y = 54)."""

from drawing.glyphs import glyph
from drawing.palette import (BLACK_HAIR, BROWN_HAIR, FAIR_SKIN, GOLD, GREEN, GREY_HAIR, INK, IVORY, PLUM, RED, STONE,
                             WOOD)
from drawing.svg import both_sides, circle, ellipse, line, outline, path

_INKED = outline(INK, 0.6)


def _robe(robe, lining):
    return (path("M-36 54C-32 44-19 39-7 37H7C19 39 32 44 36 54Z", robe.base, **_INKED)
            + path("M-9 38H9L5 54H-5Z", lining.base, **_INKED)
            + both_sides(line("M20 42Q17 48 18 54", GOLD.base, 1.6) + circle(23.5, 50, 1.1, GOLD.light)))


def _face():
    eye = ellipse(3.3, 25.6, 1, 1.2, INK) + line("M1.7 23.3Q3.4 22.3 5.3 23.3", INK, 0.6)
    return (path("M-3.5 32H3.5V39Q0 43-3.5 39Z", FAIR_SKIN.dark, **_INKED)
            + path("M-7.6 19H7.6V27C7.6 39-7.6 39-7.6 27Z", FAIR_SKIN.light, **_INKED) + both_sides(eye)
            + line("M0.2 26L1 29.2H-0.4", FAIR_SKIN.dark, 0.7))


_LIPS = path("M-2.2 31.6Q0 30.8 2.2 31.6Q0 34-2.2 31.6Z", RED.base)


def king(robe, lining, pip):
    sword = path("M21 40V15L23 10L25 15V40Z", STONE.light, **_INKED) + line("M18 39H28M23 39V46", GOLD.dark, 2)
    hair = both_sides(path("M6 19H10Q12 28 13 33Q10 37 6 34Z", GREY_HAIR, **_INKED))
    ermine = both_sides(path("M6 36L15 39Q10 46 9 54H4Z", IVORY.light, **_INKED)
                        + line("M10 41v1.4M7.5 48v1.4", INK, 1))
    beard = (path("M-7.6 27Q-5 32 0 30Q5 32 7.6 27C9 37 4 42 0 45C-4 42-9 37-7.6 27Z", GREY_HAIR, **_INKED)
             + both_sides(line("M0 30.4Q2.4 33.4 5.4 32", INK, 0.5)) + line("M-1.3 33.8H1.3", RED.base, 0.9))
    crown = (path("M-8 17Q0 4 8 17Z", robe.base)
             + path("M-9.5 20.5L-12.5 9.5L-5.5 14.5L0 7.5L5.5 14.5L12.5 9.5L9.5 20.5Z", GOLD.base, **_INKED)
             + glyph(pip, robe.dark, 0, 16, 5.4) + both_sides(circle(6, 18, 1, lining.base)))
    return _robe(robe, lining) + ermine + sword + hair + _face() + beard + crown


def queen(robe, lining, pip):
    petals = "".join(circle(22 + x, 26 + y, 2.7, RED.light, **_INKED)
                     for x, y in ((0, -3), (2.9, -0.9), (1.8, 2.5), (-1.8, 2.5), (-2.9, -0.9)))
    flower = line("M22 28Q24 36 21 44M23 36L27 33", GREEN.dark, 1.2) + petals + circle(22, 26, 1.7, GOLD.base)
    hair = path("M0 14C13 14 11 27 14 35Q16 42 8 42H-8Q-16 42-14 35C-11 27-13 14 0 14Z", BLACK_HAIR)
    neckline = path("M-9 38.5L-3 37H3L9 38.5Q0 53-9 38.5Z", FAIR_SKIN.light, **outline(GOLD.base, 1.2))
    fringe = both_sides(path("M0 18.5Q3 22 8.2 24.5L8.6 18Z", BLACK_HAIR) + circle(8, 31, 1.2, GOLD.base))
    tiara = (path("M-8 18.5L-10 11.5L-4.5 14L0 9L4.5 14L10 11.5L8 18.5Q0 16.5-8 18.5Z", GOLD.base, **_INKED)
             + both_sides(circle(10, 11, 1.3, IVORY.light, **_INKED)) + glyph(pip, robe.dark, 0, 14.5, 4.4))
    blush = both_sides(circle(4.7, 29.2, 1.5, RED.light, fill_opacity=0.35))
    return _robe(robe, lining) + flower + hair + neckline + _face() + blush + _LIPS + fringe + tiara


def jack(robe, lining, pip):
    spear = line("M23 20V46", WOOD.light, 1.6) + path("M23 9Q28.5 18 23 23Q17.5 18 23 9Z", STONE.light, **_INKED)
    hair = both_sides(path("M5 18H10Q10 26 12 30Q11 35 5 33Z", BROWN_HAIR, **_INKED))
    collar = both_sides(path("M0 41L5 35.5L12 39L6 45Z", IVORY.light, **_INKED))
    feather = path("M4 15Q7 6 17 7.5Q15 14 4 17Z", GOLD.base, **_INKED)
    cap = (path("M-9 20C-19 15-9 9 0 10.5C8 11 13 15 9 20Z", robe.base, **_INKED)
           + path("M-9.4 18H9.4V21H-9.4Z", lining.base, **_INKED) + glyph(pip, IVORY.light, -3, 14.5, 5))
    smile = line("M-2.2 31.6Q0 33.2 2.2 31.6", RED.dark, 0.7)
    return _robe(robe, lining) + spear + hair + _face() + smile + collar + feather + cap


JESTERS_CAP = (path("M-9 14Q-10-12 0-24Q10-12 9 14Z", RED.base, **_INKED)
               + both_sides(path("M0 14Q6-22 26-4Q15-6 16 14Z", PLUM.base, **_INKED)
                            + circle(26, -1, 3.2, GOLD.base, **_INKED))
               + circle(0, -25, 3.2, GOLD.base, **_INKED) + path("M-18 12H18V19H-18Z", GOLD.base, **_INKED))
