"""Painters of the common controls. A painter takes a picture's width and height and returns its drawing.

A nine-slice stretches its middle third both ways: keep a corner's radius within a third of the picture's size.
"""

from drawing import glyphs
from drawing.glyphs import glyph
from drawing.objects import GILT, lit
from drawing.palette import BLACK, GOLD, GREEN, IVORY, NIGHT, RED, STONE, TITLE_FONT, WHITE, WOOD
from drawing.svg import across, circle, downward, ellipse, group, inset, outline, outward, place, rect, text

CAP_HEIGHT = 0.65  # of the text font, as a fraction of its size
TITLE_CAP_HEIGHT = 0.71


def layers(*painters):
    return lambda w, h: "".join(painter(w, h) for painter in painters)


def within(painter, left=0, top=0, right=0, bottom=0):
    """Leaves clear margins."""
    return lambda w, h: place(painter(w - left - right, h - top - bottom), left, top)


def padded(painter, margin):
    return within(painter, margin, margin, margin, margin)


def faded(painter, opacity):
    return lambda w, h: group(painter(w, h), opacity=opacity)


def figure(drawing, size=1.0, x=0.5, y=0.5):
    """An object of box 100. `size` is a fraction of the picture's shorter side; x and y of its width and height."""
    return lambda w, h: place(drawing, x * w, y * h, size * min(w, h) / 100)


def fitted(drawing, width, height):
    """A drawing of the given size with its top left at the origin, scaled to fit and centred."""
    def paint(w, h):
        scale = min(w / width, h / height)
        return place(drawing, (w - width * scale) / 2, (h - height * scale) / 2, scale)
    return paint


def sign(shape, colour=WHITE, size=1.0, x=0.5, y=0.5):
    return figure(glyph(shape, colour), size, x, y)


def caption(words, size, colour=WHITE, x=0.5, y=0.5):
    return lambda w, h: text(words, x * w, y * h + size * CAP_HEIGHT / 2, size, colour)


def lettering(words, x, y, size, fill=GILT, edge=WOOD.dark, **style):
    """Raised display letters centred on (x, y)."""
    baseline = y + size * TITLE_CAP_HEIGHT / 2
    rim = outline(edge, size * 0.12)
    return (text(words, x, baseline + size * 0.05, size, edge, TITLE_FONT, **rim, **style)
            + text(words, x, baseline, size, edge, TITLE_FONT, **rim, **style)
            + text(words, x, baseline, size, fill, TITLE_FONT, **style))


def flat(fill, radius=0, opacity=1, edge=None, edge_width=1.5):
    def paint(w, h):
        drawing = inset(w, h, 0, fill, radius, fill_opacity=opacity)
        return drawing + (inset(w, h, edge_width / 2, "none", radius, **outline(edge, edge_width)) if edge else "")
    return paint


def panel(tone=NIGHT, radius=22, rim=3):
    """A dialog's body: a gold rim, and a hairline inside it."""
    def paint(w, h):
        return (inset(w, h, 0, downward(GOLD.light, GOLD.base, GOLD.dark), radius) + inset(w, h, rim, lit(tone), radius)
                + inset(w, h, rim + 4, "none", radius, stroke_opacity=0.4, **outline(GOLD.base, 1)))
    return paint


def plate(tone=NIGHT, radius=12, edge=GOLD.dark):
    """A row, label or header that lies on a panel."""
    return flat(lit(tone), radius, edge=edge)


def well(radius=12):
    """A dark hollow."""
    return flat(NIGHT.dark, radius, 0.6, edge=NIGHT.light)


def field(radius=8):
    """A box for dark text."""
    return flat(WHITE, radius, edge=IVORY.dark)


def button(tone, radius=14, pressed=False):
    """A raised key; it sinks and darkens when pressed."""
    def paint(w, h):
        depth = min(4, h / 12)
        top = depth * 0.7 if pressed else 0
        face = downward(tone.base, tone.base, tone.dark) if pressed else lit(tone)
        shine = downward((WHITE, 0.1 if pressed else 0.55), (WHITE, 0), (WHITE, 0))
        return (rect(0, top, w, h - top, tone.dark, radius) + rect(1, top + 1, w - 2, h - depth - 1, face, radius - 1)
                + rect(2, top + 2, w - 4, h - depth - 3, "none", radius - 2, **outline(shine, 1.5)))
    return paint


def labelled_button(tone, words, size, shape=None, colour=WHITE, pressed=False):
    middle = 0.51 if pressed else 0.47
    if shape is None:
        return layers(button(tone, pressed=pressed), caption(words, size, colour, y=middle))

    def paint(w, h):
        return (button(tone, pressed=pressed)(w, h) + glyph(shape, colour, 0.5 * h, middle * h, 0.46 * h)
                + caption(words, size, colour, 0.5 + 0.3 * h / w, middle)(w, h))
    return paint


def disc(fill, edge=None, edge_width=2, **style):
    def paint(w, h):
        rim = outline(edge, edge_width) if edge else {}
        return circle(w / 2, h / 2, (min(w, h) - (edge_width if edge else 0)) / 2, fill, **rim, **style)
    return paint


def ring(colour, width):
    return disc("none", colour, width)


def round_button(tone, shape=None, colour=WHITE, pressed=False):
    """A gold-rimmed stud, with a sign on it."""
    face = downward(tone.dark, tone.base) if pressed else downward(tone.light, tone.base, tone.base)
    drawing = circle(0, 2.5, 47.5, BLACK, fill_opacity=0.35) + circle(0, 0, 47, GILT) + circle(0, 0, 42.5, face)
    return figure(drawing + (glyph(shape, colour, size=48 if pressed else 52) if shape else ""))


def glow(colour, opacity=1.0):
    fade = outward(*[(colour, opacity * level) for level in (1, 0.95, 0.75, 0.3, 0)])
    return lambda w, h: ellipse(w / 2, h / 2, w / 2, h / 2, fade)


def rule(colour, opacity=1.0):
    """A dividing line, along the picture's longer side, that fades at both ends."""
    stops = [(colour, 0), *[(colour, opacity)] * 3, (colour, 0)]
    return lambda w, h: rect(0, 0, w, h, across(*stops) if w > h else downward(*stops))


def bar(tone=NIGHT):
    """An opaque strip with a gold line on top."""
    return lambda w, h: rect(0, 0, w, h, downward(tone.light, tone.base, tone.dark)) + rect(0, 0, w, 2.5, GOLD.base)


def header(tone, radius=14):
    """A strip or tab that is rounded only on top."""
    return lambda w, h: flat(lit(tone), radius, edge=GOLD.dark)(w, h + radius)


def pill(fill, **style):
    return lambda w, h: flat(fill, h / 2, **style)(w, h)


CLOSE_BUTTON = round_button(RED, glyphs.CROSS)
EMPTY_BOX = flat(WHITE, 7, edge=STONE.dark, edge_width=2)
TICKED_BOX = layers(flat(lit(GREEN), 7, edge=WHITE, edge_width=2), sign(glyphs.TICK, size=0.66))
