"""The round and game results."""

from drawing import glyphs
from drawing.glyphs import glyph
from drawing.objects import GILT, lit
from drawing.palette import BLUE, FELT, GOLD, GREEN, IVORY, NIGHT, RED, TEAL
from drawing.svg import both_sides, outline, path, place
from drawing.widgets import button, disc, fitted, flat, lettering, panel, rule, within
from pipeline.picture import Folder

PICTURES = Folder("Result")
add = PICTURES.add


def ribbon(words, tone, letters, ornament):
    tail = (path("M140-14H208L190 11L208 36H140Z", tone.dark, **outline(GOLD.dark, 1.5))
            + path("M140 36L166 25H140Z", NIGHT.dark))
    band = path("M-166-28Q0-44 166-28V26Q0 16-166 26Z", lit(tone), **outline(GOLD.base, 2.5))
    ornaments = both_sides(glyph(ornament, GOLD.light, 140, -4, 22))
    drawing = both_sides(tail) + band + ornaments + lettering(words, 0, -8, 42, letters, tone.dark)
    return fitted(place(drawing, 212, 48), 424, 88)


# Any higher, and these five push the buttons off the screen.
add("vexlo_result_win.png", 424, 88, ribbon("VICTORY", GREEN, GILT, glyphs.STAR))
add("vexlo_result_lose.png", 424, 88, ribbon("DEFEAT", RED, lit(IVORY), glyphs.SPADE))
add("vexloo_result_draw.png", 424, 88, ribbon("DRAW", TEAL, lit(IVORY), glyphs.DIAMOND))
add("Vexlo_result_player_blue.png", 96, 96, disc(BLUE.dark, IVORY.base, 4))
add("Vexlo_result_player_red.png", 96, 96, disc(RED.dark, IVORY.base, 4))

add("vexlo_result_bg.png", 120, 120, within(panel(NIGHT), bottom=10))  # the other team's plate overlaps the margin
add("Vexlo_result_blue_head.png", 48, 48, flat(BLUE.base, 8, edge=BLUE.light))
add("Vexlo_result_red_head.png", 48, 48, flat(RED.base, 8, edge=RED.light))
add("Vexlo_result_rounds_head.png", 48, 48, flat(FELT.base, 8, edge=FELT.light))
add("Vexlo_result_blue_bg.png", 48, 48, flat(BLUE.dark, 6))
add("Vexlo_result_red_bg.png", 48, 48, flat(RED.dark, 6))
add("Vexlo_result_white_bg.png", 24, 24, flat(IVORY.light))  # also tinted and scaled, as the countdown's bar
add("Vexlo_result_seprater.png", 120, 2, rule(IVORY.dark))

# Pale, under dark green text.
add("vexlo_mainscreen_playbtn.png", 96, 72, within(button(IVORY), top=6, bottom=6))
add("vexlo_result_playagain_btn.png", 96, 72, within(button(GOLD), top=6, bottom=6))
