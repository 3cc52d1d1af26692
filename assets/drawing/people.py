"""Portraits, centred on the origin in a box of 100; the presenter; and the pointing hand."""

from dataclasses import dataclass

from drawing import cards
from drawing.objects import lit
from drawing.palette import BLACK_HAIR, FAIR_SKIN, GOLD, INK, IVORY, RED, TAN_SKIN, TEAL, WHITE, WOOD, Tone
from drawing.svg import both_sides, circle, clipped, ellipse, line, outline, outward, path, place, rect


@dataclass(frozen=True)
class Hair:
    """What is drawn behind the head, and what over it."""
    behind: str = ""
    over: str = ""


def cropped(colour):
    return Hair(over=path("M-20-5C-26-22-19-31-12-32C-4-41 16-38 19-29C25-24 22-13 20-5L17-17Q2-16-8-22Q-12-18-17-17Z",
                          colour))


def _parted(colour):
    return path("M-20-2C-26-40 26-40 20-2Q17-15 3-23Q-6-13-17-11Z", colour)


def flowing(colour):
    return Hair(path("M0-35C30-35 24-6 29 14Q33 34 12 36H-12Q-33 34-29 14C-24-6-30-35 0-35Z", colour), _parted(colour))


def bobbed(colour):
    return Hair(path("M0-35C26-35 28-10 27 10Q26 19 12 19H-12Q-26 19-27 10C-28-10-26-35 0-35Z", colour),
                path("M-21-6C-25-40 25-40 21-6L16-16Q0-13-16-16Z", colour))


def bun(colour):
    return Hair(circle(0, -34, 10.5, colour) + ellipse(0, -11, 22.5, 21, colour),
                _parted(colour) + line("M-7-32Q0-35 7-32", GOLD.base, 2.2))


def curly(colour):
    curls = ((19, -13, 5.5), (18, -22, 8), (10, -28, 9), (0, -29, 10))
    return Hair(over=both_sides("".join(circle(x, y, radius, colour) for x, y, radius in curls)))


def turban(tone):
    return Hair(over=path("M-20-2C-33-22-20-39 0-42C20-39 33-22 20-2Q14-15 0-21Q-14-15-20-2Z", lit(tone))
                + line("M0-21Q10-29 19-32M0-21Q-12-28-20-29M5-19Q15-23 23-22M-5-19Q-15-22-23-20M-6-25Q2-34 11-38",
                       tone.dark, 1, stroke_opacity=0.6))


def cap(tone, colour):
    return Hair(over=both_sides(path("M16-18H21L20-3L17-6Z", colour)) + path("M-21-17C-22-42 22-42 21-17Z", lit(tone))
                + path("M-23-16Q0-27 23-16Q26-11 21-13Q0-19-21-13Q-26-11-23-16Z", tone.dark) + circle(0, -28, 3, WHITE))


def scarf(tone, colour):
    return Hair(path("M0-37C30-37 27-6 31 16Q34 34 10 44H-10Q-34 34-31 16C-27-6-30-37 0-37Z", lit(tone)),
                _parted(colour) + line("M-23 14C-30-44 30-44 23 14Q18 30-6 40", GOLD.base, 2.4))


def moustache(colour):
    return both_sides(path("M0 5Q5 2.5 9 6Q12 7.5 14 4.5Q13 11 6 9.6Q2 9 0 7.6Z", colour))


def beard(colour):
    return (path("M-19.4-3Q-16 8-9 8Q-7 16 0 16Q7 16 9 8Q16 8 19.4-3C22 18 10 28 0 28C-10 28-22 18-19.4-3Z", colour)
            + moustache(colour))


GLASSES = both_sides(circle(8.4, -5, 6.4, WHITE, fill_opacity=0.2, **outline(WOOD.dark, 1.4))
                     + line("M0-6H2M15-6L19-7.5", WOOD.dark, 1.4))
EARRINGS = both_sides(circle(20, 6, 3.2, "none", **outline(GOLD.base, 1.6)))
LASHES = both_sides(line("M4.4-5.6Q8-9.4 11.6-5.8L13-6.8", INK, 1.1))


def head(skin, hair, extras=""):
    eye = (ellipse(8, -5, 3.6, 2.9, WHITE) + circle(7.8, -5, 2.3, WOOD.dark) + circle(8.5, -5.9, 0.7, WHITE)
           + line("M4.2-11Q8-13.2 12.4-10.8", WOOD.dark, 1.4) + circle(12, 4, 3.8, RED.light, fill_opacity=0.2))
    smile = (path("M-6.4 9.4Q0 11 6.4 9.4Q0 18.6-6.4 9.4Z", RED.dark)
             + path("M-5 10.1Q0 11.3 5 10.1Q0 14.4-5 10.1Z", WHITE))
    return (both_sides(ellipse(19.4, -2, 3.2, 5, skin.base))
            + path("M-19-12C-19-36 19-36 19-12V-2C19 13 9 21 0 21C-9 21-19 13-19-2Z", lit(skin)) + both_sides(eye)
            + line("M-2.4 3.4Q0 5.4 2.4 3.4", skin.dark, 1.3) + smile + hair.over + extras)


def _neck(skin):
    return (path("M-7 12H7V25L12 28Q0 44-12 28L-7 25Z", skin.base) + path("M-7 14H7V22Q0 27-7 21Z", skin.dark))


def portrait(backdrop: Tone, clothes: Tone, skin: Tone, hair: Hair, extras=""):
    shoulders = path("M-37 52C-36 33-22 30-10 26H10C22 30 36 33 37 52Z", lit(clothes))
    collar = line("M-12.5 28Q0 45 12.5 28", clothes.dark, 2.4)
    person = hair.behind + shoulders + _neck(skin) + collar + head(skin, hair, extras)
    return rect(-50, -50, 100, 100, outward(backdrop.light, backdrop.base, reach=0.7)) + place(person, 0, 1, 1.06)


def presenter():
    """From the waist up, holding a hand of cards; 100 by 147 with the top left at the origin."""
    skin, dress, hair = TAN_SKIN, TEAL, flowing(BLACK_HAIR)
    body = path("M-10 26C-20 29-28 30-29 42L-21 66Q-17 78-19 86L-24 108H24L19 86Q17 78 21 66L29 42C28 30 20 29 10 26Z",
                lit(dress))
    drape = clipped(path("M15 22L30 30Q14 78-26 101L-24 75Q4 60 15 22Z", lit(RED), **outline(GOLD.base, 1.8)), body)
    arms = line("M-27 50L-34 74L-17 90M27 50L32 77L40 62", skin.base, 9)
    sleeves = both_sides(path("M17 29Q29 30 31 41L35 55L22 59Z", dress.base) + line("M34.6 55L23 58.6", GOLD.base, 1.6))
    bangles = line("M32.5 66L40.5 70.5M31.3 68.6L39.3 73", GOLD.base, 1.5)
    hand = [cards.face(value, suit) for value, suit in ((13, cards.CLUBS), (12, cards.HEARTS), (1, cards.SPADES))]
    held = (place(cards.fan(hand, 20), 41, 61, 0.23) + ellipse(40.5, 61, 5.4, 5, skin.base)
            + line("M39 60L41 54", skin.base, 3.4))
    necklace = line("M-8 27Q0 38 8 27", GOLD.base, 1.1) + circle(0, 33.4, 1.7, GOLD.base)
    return place(hair.behind + arms + sleeves + body + _neck(skin) + necklace + drape + bangles + held
                 + head(skin, hair, LASHES + EARRINGS), 40, 39)


def pointing_hand(pressing=False):
    """100 by 120 with the top left at the origin; the fingertip is at (30, 5)."""
    hand = path("M21 14C21 2 39 2 39 14V44C42 36 55 37 56 47C60 41 71 43 72 52C77 47 88 50 88 60V78Q88 94 78 103H36"
                "Q24 94 7 70C1 60 12 53 21 68Z", lit(FAIR_SKIN), **outline(WOOD.base, 3))
    creases = line("M39 44V58M56 47V60M72 52V63", WOOD.base, 2.4)
    cuff = rect(31, 100, 52, 16, lit(IVORY), 4, **outline(WOOD.base, 3))
    if not pressing:
        return hand + creases + cuff
    ripple = circle(30, 17, 15, GOLD.light, fill_opacity=0.5, **outline(GOLD.base, 3))
    return ripple + place(hand + creases + cuff, 3, 9, 0.9)
