"""Creating and joining a private table."""

from drawing import glyphs
from drawing.objects import GILT
from drawing.palette import BLUE, GOLD, GREEN, NIGHT, RED, WHITE
from drawing.svg import place
from drawing.tiles import RADIUS, tile
from drawing.widgets import button, flat, panel, pill, round_button, well, within
from pipeline.picture import Folder

PICTURES = Folder("TableType")
add = PICTURES.add


def selection(w, h):
    frame = within(flat("none", RADIUS + 4, edge=WHITE, edge_width=5), 3, 3, 3, 8)
    return frame(w, h) + place(round_button(GREEN, glyphs.TICK)(38, 38), x=w - 38)


add("vexlo_private_bg.png", 96, 96, panel())
add("vexlo_private_innerbox.png", 60, 60, well(16))
add("vexlo_private_2P.png", 220, 152, tile(BLUE))
add("vexlo_private_4P.png", 220, 152, tile(RED))
add("vexlo_private_selected.png", 232, 164, selection)
add("vexlo_private_sliderbg.png", 60, 32, within(pill(NIGHT.dark, edge=GOLD.dark), top=6, bottom=6))
add("vexlo_private_sliderfill.png", 60, 32, within(pill(GILT), top=6, bottom=6))
add("vexlo_private_slidercircle.png", 52, 52, round_button(RED, glyphs.SPADE))
add("vexlo_private_create.png", 320, 76, button(GOLD, 18))

add("vexlo_private_lobby_create.png", 120, 108, button(GOLD, 20))
add("vexlo_private_lobby_join.png", 60, 60, well(18))
add("vexlo_private_lobby_textbox.png", 48, 48, flat(NIGHT.light, 12, edge=GOLD.base))
add("vexlo_create_joinnewbtn.png", 90, 50, button(GREEN))
