"""The lobby: title, tabs, game tiles and footer."""

from drawing import brand, glyphs, objects
from drawing.objects import lit
from drawing.palette import AMBER, BLUE, GOLD, IVORY, NIGHT, PLUM, RED, WHITE
from drawing.svg import downward, mirrored, outline, path
from drawing.tiles import player_count, tile
from drawing.widgets import (bar, caption, disc, figure, fitted, flat, glow, layers, padded, plate, round_button, rule,
                             sign, within)
from pipeline.picture import Folder

PICTURES = Folder("vexlo")
add = PICTURES.add

TAB_OVERLAP = 0.08  # of a tab's width: the two tabs meet on a slant of this length


def house_tab(selected, right=False):
    def paint(w, h):
        radius, slant = h / 2 - 1, TAB_OVERLAP * w
        top_end, bottom_end = (w - slant - 1, w - 2) if right else (w - 2, w - slant - 1)
        shape = f"M{top_end} 1H{radius + 1}A{radius} {radius} 0 0 0 {radius + 1} {h - 1}H{bottom_end}Z"
        fill, edge = (downward(AMBER.base, AMBER.dark), GOLD.light) if selected else (lit(NIGHT), GOLD.dark)
        drawing = path(shape, fill, **outline(edge, 2 if selected else 1.2))
        return mirrored(drawing, w / 2) if right else drawing
    return paint


def friends_tile(pressed):
    return layers(tile(PLUM, pressed, ornament=False), sign(glyphs.PEOPLE, GOLD.base, 0.66, 0.82, 0.47))


add("vexlo_mainscreen_bg.png", 640, 960, brand.patterned_cloth)
add("vexlo_mainscreen_glowbg.png", 480, 408, glow(GOLD.light, 0.1))
add("vexlo_mainscreen_title.png", 360, 150,  # the tabs begin right under it
    within(fitted(brand.title(), brand.TITLE_WIDTH, brand.TITLE_HEIGHT), top=2, bottom=12))
add("vexlo_mainscreen_rateus.png", 76, 104, layers(within(round_button(NIGHT), 6, 14, 6, 26),
                                                   figure(objects.GOLD_STAR, 0.52, y=0.435),
                                                   caption("Rate Us", 18, IVORY.base, y=0.86)))
add("vexlo_mainscreen_tutorial.png", 108, 148, layers(within(round_button(NIGHT, glyphs.BOOK, GOLD.base), 8, 0, 8, 56),
                                                      caption("Tutorial", 26, IVORY.base, y=0.74)))

add("selcetedtab.png", 250, 48, house_tab(selected=True))
add("selcetedtab_rotate.png", 250, 48, house_tab(selected=True, right=True))
add("unselcetedtab.png", 250, 48, house_tab(selected=False, right=True))
add("unselcetedtab_rotate.png", 250, 48, house_tab(selected=False))
add("Infoicon.png", 48, 48, round_button(NIGHT, glyphs.INFO, GOLD.base))

# The rows of tiles all but touch, so each tile brings its own margin.
TILE_SIZE = (296, 244)
add("vexlo_mainscreen_2btn.png", *TILE_SIZE, within(tile(BLUE), top=5, bottom=5))
add("vexlo_mainscreen_2btnpressed.png", *TILE_SIZE, within(tile(BLUE, pressed=True), top=5, bottom=5))
add("vexlo_mainscreen_4btn.png", *TILE_SIZE, within(tile(RED), top=5, bottom=5))
add("vexlo_mainscreen_4btnpressed.png", *TILE_SIZE, within(tile(RED, pressed=True), top=5, bottom=5))
add("vexlo_mainscreen_2yellow.png", 400, 260, player_count(2))
add("vexlo_mainscreen_4yellow.png", 400, 260, player_count(4))
add("vexlo_mainscreen_private.png", 486, 116, within(friends_tile(pressed=False), top=6, bottom=6))
add("vexlo_mainscreen_private_pr.png", 486, 116, within(friends_tile(pressed=True), top=6, bottom=6))

# The footer is 1.2 times as high as its buttons.
add("zirn_button.png", 120, 100, flat(WHITE, 16, 0.06))
add("vexlo_mainscreen_bottompannel.jpg", 60, 120, bar())
add("vexlo_mainscreen_buy.png", 92, 92, figure(objects.MIXED_CHIPS, 0.9, y=0.43))
add("vexlo_mainscreen_leaderboard.png", 92, 92, figure(objects.TROPHY, 0.94, y=0.47))
add("zirn_line.png", 2, 100, rule(GOLD.base, 0.5))
add("vexlo_mainscreen_playerbg.png", 116, 116, round_button(NIGHT))

# The row above the footer
add("vexlo_mainscreen_settingbtn.png", 96, 96, padded(round_button(NIGHT, glyphs.GEAR, GOLD.base), 4))
add("vexlo_mainscreen_settingpressed.png", 96, 96, padded(round_button(NIGHT, glyphs.GEAR, GOLD.base, pressed=True), 4))
add("vexlo_fblogin.png", 96, 96, padded(round_button(BLUE, glyphs.ADD_PERSON), 4))
add("vexlo_fblogin_pressed.png", 96, 96, padded(round_button(BLUE, glyphs.ADD_PERSON, pressed=True), 4))
add("gifts.png", 64, 64, layers(round_button(NIGHT), figure(objects.GIFT, 0.58, y=0.48)))
add("count_circle.png", 23, 23, disc(lit(RED), WHITE, 1.5))
add("zirn_freechips1.png", 92, 84, layers(within(plate(NIGHT, 16, GOLD.base), top=4, bottom=4),
                                          figure(objects.GOLD_CHIPS, 0.5, 0.42, 0.37),
                                          sign(glyphs.PLAY, WHITE, 0.22, 0.78, 0.33)))
