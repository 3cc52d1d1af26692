"""The settings panel."""

from drawing import glyphs
from drawing.objects import lit
from drawing.palette import FELT, GREEN, IVORY, STONE, WHITE
from drawing.svg import circle, outline
from drawing.widgets import CLOSE_BUTTON, bar, flat, header, pill, sign
from pipeline.picture import Folder
from pipeline.sheets import DIALOGS

PICTURES = Folder("Settings", DIALOGS)
add = PICTURES.add


def switch(on):
    tone, mark = (GREEN, glyphs.TICK) if on else (STONE, glyphs.CROSS)

    def paint(w, h):
        knob = circle(w - h / 2 if on else h / 2, h / 2, h / 2 - 4, lit(IVORY), **outline(tone.dark, 1))
        return pill(tone.base, edge=tone.dark)(w, h) + sign(mark, WHITE, 0.42, 0.28 if on else 0.72)(w, h) + knob
    return paint


add("jx_ui_settings_top.png", 72, 76, header(FELT, 20))
add("jx_ui_settings_bottom.png", 48, 60, bar())
add("jx_ui_settings_seprater.png", 24, 2, flat(STONE.light))
add("vexlo_setting_outer_bg.png", 48, 76, bar())
add("vexlo_setting_switch_on.png", 80, 42, switch(on=True))
add("vexlo_setting_switch_off.png", 80, 42, switch(on=False))
add("vexlo_user_cross.png", 56, 56, CLOSE_BUTTON)
