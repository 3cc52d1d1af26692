"""Sending and receiving gifts."""

import math

from drawing import glyphs, objects
from drawing.palette import BLUE, FELT, GOLD, GREEN, IVORY, NIGHT, STONE, WHITE
from drawing.svg import outward, path
from drawing.widgets import CLOSE_BUTTON, EMPTY_BOX, TICKED_BOX, button, field, figure, flat, header, panel, plate, sign
from pipeline.picture import Folder

PICTURES = Folder("GiftAssets")
add = PICTURES.add


def flair():
    rays = "".join(f"M0 0L{50 * math.cos(angle):.1f} {50 * math.sin(angle):.1f}"
                   f"L{50 * math.cos(angle + 0.26):.1f} {50 * math.sin(angle + 0.26):.1f}Z"
                   for angle in (index * math.pi / 6 for index in range(12)))
    return path(rays, outward(GOLD.light, (GOLD.light, 0.6), (GOLD.base, 0)))


add("kwm_gifts_outerbg.png", 96, 96, panel(IVORY, 20))
add("kwm_gifts_innerbg.png", 48, 48, flat(NIGHT.base, 12))
add("diamondstorecross.png", 56, 56, CLOSE_BUTTON)
add("kwm_gifts_selectedtab.png", 48, 45, header(GOLD))
add("kwm_gifts_de_selectedtab.png", 48, 45, header(STONE))
add("kwm_gifts_greenbtn.png", 48, 48, button(GREEN, 10))
add("kwm_gifts_bluebtn.png", 48, 48, button(BLUE, 10))
add("kwm_gifts_disablebtn.png", 48, 48, flat(STONE.dark, 10))
add("kwm_gifts_selectallbg.png", 36, 36, field(10))
add("kwm_gifts_selectall_checkbox.png", 36, 36, EMPTY_BOX)
add("kwm_gifts_check_box.png", 46, 46, EMPTY_BOX)
add("kwm_gifts_checked.png", 46, 46, TICKED_BOX)
add("kwm_gifts_search_bg.png", 36, 36, field(11))
add("kwm_gifts_search_box_bg.png", 24, 24, flat(WHITE, 6))
add("kwm_gifts_search_magnifier.png", 20, 20, sign(glyphs.MAGNIFIER, STONE.dark))
add("kwm_gifts_cellbg.png", 60, 60, flat(FELT.dark, 14))
add("kwm_gifts_cellbg_disable.png", 60, 60, flat(STONE.dark, 14))
add("kwm_gifts_time_holder.png", 36, 36, flat(NIGHT.base, 10))

add("kwm_gifts_box.png", 150, 150, figure(objects.GIFT))
add("kwm_gifts_coins.png", 64, 64, figure(objects.GOLD_CHIPS))
add("yellow_chips.png", 130, 130, figure(objects.GOLD_CHIPS))
add("kwm_flair.png", 340, 340, figure(flair()))
add("star.png", 20, 20, sign(glyphs.SPARKLE, GOLD.light))
