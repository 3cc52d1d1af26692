"""The tiles that choose a game, in the lobby and when creating a private table."""

from drawing import glyphs
from drawing.glyphs import glyph
from drawing.palette import BLACK, GOLD, IVORY, WHITE
from drawing.svg import both_sides, clipped, downward, inset, outline, outward, place, rect
from drawing.widgets import fitted, lettering

RADIUS = 26


def tile(tone, pressed=False, ornament=True):
    def paint(w, h):
        h -= 5
        face = (outward(tone.base, tone.dark, centre_y=0.3, reach=0.7) if pressed
                else outward(tone.light, tone.base, tone.dark, centre_y=0.1, reach=1.15))
        drawing = inset(w, h, 0, downward(GOLD.light, GOLD.base, GOLD.dark), RADIUS) + inset(w, h, 3.5, face, RADIUS)
        if ornament:  # in the lower corners, which keep their shape when the tile is stretched
            pips = (glyph(glyphs.SPADE, WHITE, 0.1 * w, 0.87 * h, 0.42 * h, 20, opacity=0.07)
                    + glyph(glyphs.HEART, WHITE, 0.91 * w, 0.88 * h, 0.38 * h, -20, opacity=0.07))
            drawing += clipped(pips, inset(w, h, 3.5, BLACK, RADIUS))
        drawing += inset(w, h, 9, "none", RADIUS, stroke_opacity=0.35, **outline(GOLD.light, 1))
        return rect(0, 5, w, h, BLACK, RADIUS, fill_opacity=0.35) + place(drawing, y=3 if pressed else 0)
    return paint


def player_count(players):
    """The number between as many figures. Its margins keep it clear of the words below."""
    figures = glyph(glyphs.PERSON, IVORY.base, 118, 18, 100)
    if players == 4:
        figures = glyph(glyphs.PERSON, IVORY.dark, 162, 8, 78) + glyph(glyphs.PERSON, IVORY.base, 112, 18, 100)
    return fitted(place(both_sides(figures) + lettering(str(players), 0, 0, 190), 200, 122), 400, 260)
