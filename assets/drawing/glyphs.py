"""One-colour signs, each centred on the origin in a box of 100. `glyph` gives one its colour, place and size."""

from drawing.svg import around, both_sides, circle, line, mirrored, outline, path, place, rect, star_outline

_OWN = "currentColor"


def glyph(sign, colour, x=0, y=0, size=100, turn=0, **style):
    return place(sign, x, y, size / 100, turn, color=colour, **style)


def _stroke(data, width=12):
    return line(data, _OWN, width)


def _solid(data):
    return path(data, _OWN, fill_rule="evenodd")


def _rounded(data):
    return path(data, _OWN, **outline(_OWN, 8))


def _ring(x, y, radius, width):
    return circle(x, y, radius, "none", **outline(_OWN, width))


_STEM = _solid("M-3 10C-4 32-9 42-19 50H19C9 42 4 32 3 10Z")
SPADE = _solid("M0-50C-12-28-45-12-45 12C-45 36-14 42 0 18C14 42 45 36 45 12C45-12 12-28 0-50Z") + _STEM
HEART = _solid("M0 48C-12 26-47 6-47-21C-47-51-9-55 0-24C9-55 47-51 47-21C47 6 12 26 0 48Z")
DIAMOND = _solid("M0-52Q17-23 40 0Q17 23 0 52Q-17 23-40 0Q-17-23 0-52Z")
CLUB = circle(0, -27, 22, _OWN) + both_sides(circle(26, 11, 22, _OWN)) + circle(0, 2, 13, _OWN) + _STEM

TICK = _stroke("M-34 3L-11 27L35-26", 17)
CROSS = _stroke("M-28-28L28 28M28-28L-28 28", 17)
PLUS = _stroke("M0-34V34M-34 0H34", 18)
NEXT = _stroke("M-14-34L20 0L-14 34", 17)
BACK = _stroke("M-4-32L-36 0L-4 32M-32 0H38", 15)
PLAY = _rounded("M-24-34L36 0L-24 34Z")
STAR = place(_rounded(star_outline(5, 46, 22)), y=4)
SPARKLE = _solid("M0-50Q6-6 50 0Q6 6 0 50Q-6 6-50 0Q-6-6 0-50Z")
INFO = circle(0, -33, 11, _OWN) + _stroke("M-11-6H2V36M-13 37H16", 14)
QUESTION = _stroke("M-22-20C-22-48 24-48 24-20C24-3 0-4 0 14", 15) + circle(0, 39, 9.5, _OWN)
EXCLAMATION = _stroke("M0-36V10", 17) + circle(0, 37, 10, _OWN)
GEAR = _ring(0, 0, 26, 20) + around(rect(-9.5, -48, 19, 20, _OWN, 4), 8)
MAGNIFIER = _ring(-9, -9, 28, 11) + _stroke("M14 14L39 39", 14)
CLOCK = _ring(0, 0, 41, 10) + _stroke("M0-22V2L18 13", 10)
POWER = _stroke("M-23-28A38 38 0 1 0 23-28M0-44V-2")
AGAIN = _stroke("M33 14A36 36 0 1 1 22-28") + _rounded("M38-42V-12H8Z")
PENCIL = _rounded("M-38 38L-32 15L9-26L26-9L-15 32ZM20-36L26-42L42-26L36-20Z")
KEY = _ring(-24, 0, 17, 12) + _stroke("M-5 0H42V18M24 0V14")
PIN = _solid("M0 48C-16 24-34 8-34-14A34 34 0 0 1 34-14C34 8 16 24 0 48ZM0-28A14 14 0 1 0 0.1-28Z")
LOCK = (_stroke("M-20-6V-22A20 20 0 0 1 20-22V-6")
        + _solid("M-28-8H28Q36-8 36 0V38Q36 46 28 46H-28Q-36 46-36 38V0Q-36-8-28-8ZM-5 8V30H5V8Z"))
HOUSE = _rounded("M0-40L42-2H30V38H14V12H-14V38H-30V-2H-42Z")
SHARE = _stroke("M28-30L-28 0L28 30", 8) + "".join(circle(x, y, 15, _OWN) for x, y in ((28, -30), (-28, 0), (28, 30)))
ENVELOPE = rect(-42, -29, 84, 58, "none", 8, **outline(_OWN, 9)) + _stroke("M-38-23L0 7L38-23", 9)
SPEECH = _solid("M-30-38H30Q48-38 48-20V8Q48 26 30 26H-4L-28 46V26H-30Q-48 26-48 8V-20Q-48-38-30-38Z"
                "M-24-13A7 7 0 1 0-23.9-13ZM0-13A7 7 0 1 0 0.1-13ZM24-13A7 7 0 1 0 24.1-13Z")
SORT = _stroke("M-32-34V34M-46 20L-32 36L-18 20M0-30H46M0 0H32M0 30H18", 11)
DROP = _stroke("M0-42V12M-22-8L0 14L22-8M-40 16V40H40V16", 11)
SCORES = _stroke("M-12-30H40M-12 0H40M-12 30H40") + "".join(circle(-37, y, 8.5, _OWN) for y in (-30, 0, 30))
BOOK = both_sides(_solid("M4-26Q24-42 48-34V30Q24 23 4 38Z"))

_DOOR = _stroke("M-6-40H-38V40H-6", 11)
_ARROW = _stroke("M-12 0H40M22-20L42 0L22 20", 11)
LOG_OUT = _DOOR + _ARROW
LOG_IN = mirrored(_DOOR) + place(_ARROW, x=-28)

_SPEAKER = _rounded("M-42-13H-26L-4-33V33L-26 13H-42Z")
SOUND_ON = _SPEAKER + _stroke("M14-15Q25 0 14 15M29-30Q52 0 29 30", 9)
SOUND_OFF = _SPEAKER + _stroke("M17-14L45 14M45-14L17 14", 9)

PERSON = circle(0, -23, 21, _OWN) + _solid("M-38 44C-38-8 38-8 38 44Z")
PEOPLE = (place(PERSON, -18, 3, 0.82) + circle(26, -14, 14, _OWN)
          + _solid("M10 9C28-1 50 10 50 39H20Q20 20 10 9Z"))
ADD_PERSON = place(PERSON, -14, 2, 0.88) + place(PLUS, 32, -10, 0.42)
