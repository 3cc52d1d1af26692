"""The table: cloth, seats, piles, chips and controls."""

from drawing import brand, glyphs, objects
from drawing.glyphs import glyph
from drawing.objects import GILT, lit
from drawing.palette import AMBER, BLACK, BLUE, FELT, GOLD, GREEN, IVORY, NIGHT, RED, TITLE_FONT, WHITE, WOOD
from drawing.svg import circle, downward, inset, line, outline, outward, path, place, rect, text
from drawing.widgets import (caption, disc, faded, figure, fitted, glow, labelled_button, layers, lettering,
                             padded, panel, pill, plate, round_button, rule, sign)
from pipeline.picture import Folder
from pipeline.sheets import DIALOGS

PICTURES = Folder("Ingame")
add = PICTURES.add

LOWEST_HOUSE = 9
BROOM_SWINGS = (24, 10, -8, -24, 2)


def room(w, h):
    return rect(0, 0, w, h, outward(NIGHT.light, NIGHT.base, NIGHT.dark, reach=0.8))


def floor(w, h):
    radius = 64
    felt = outward(FELT.light, FELT.base, FELT.dark, reach=0.85)
    rail_shadow = "".join(inset(w, h, 15 + depth / 2, "none", radius, stroke_opacity=0.07, **outline(BLACK, depth))
                          for depth in (3, 6, 10, 15))
    return (inset(w, h, 0, WOOD.dark, radius) + inset(w, h, 1.5, downward(WOOD.light, WOOD.base), radius)
            + inset(w, h, 5, "none", radius, stroke_opacity=0.1, **outline(WHITE, 3))
            + inset(w, h, 13, downward(GOLD.base, GOLD.dark), radius) + inset(w, h, 15, felt, radius) + rail_shadow
            + inset(w, h, 34, "none", radius + 8, stroke_opacity=0.18, **outline(GOLD.light, 1.2)))


def watermark():
    colour = GOLD.light
    arcs = line("M-91-44A101 101 0 0 1 91-44M-91 44A101 101 0 0 0 91 44", colour, 2.5)
    return place(arcs + text("VEXLO", 0, 23, 64, colour, TITLE_FONT, letter_spacing=4)
                 + glyph(glyphs.SPADE, colour, 0, -62, 44) + place(brand.suit_row(colour, 18, 26), y=58), 150, 110)


def own_seat(w, h):
    """The avatar's ring lies at 0.6 of the height, and the player's chips on the plate below it."""
    return (circle(w / 2, 0.4 * h, 0.39 * h, lit(BLUE), **outline(GOLD.base, 2))
            + place(plate(NIGHT, 14, GOLD.base)(w, 32), y=h - 34))


def opponent_seat(w, h):
    """The avatar's ring lies at 0.44 of the size from the bottom left."""
    return circle(0.44 * w, 0.56 * h, 0.44 * w - 1, lit(RED), **outline(GOLD.base, 1.5))


def earned_box(tone):
    def paint(w, h):
        return (inset(w, h, 2, NIGHT.dark, 14, fill_opacity=0.72, **outline(tone.light, 2.5))
                + inset(w, h, 8, "none", 14, stroke_dasharray="4 5", stroke_opacity=0.35, **outline(IVORY.base, 1.2)))
    return paint


def value_badge(value):
    # A value that a house can have gets a roof.
    if value >= LOWEST_HOUSE:
        shape = path("M0-47L45-20V38Q45 45 38 45H-38Q-45 45-45 38V-20Z", GILT, **outline(WOOD.base, 5))
        return figure(shape + text(str(value), 0, 29, 62, WOOD.dark, TITLE_FONT, letter_spacing=-2))
    shape = circle(0, 0, 43, NIGHT.base, **outline(GOLD.base, 6))
    return figure(shape + text(str(value), 0, 21, 60, WHITE, TITLE_FONT))


def side_tab(w, h):
    """Grows out of the screen's left edge."""
    return place(plate(NIGHT, 16, GOLD.base)(w + 18, h), x=-18)


def pot_tab(w, h):
    # The divider marks the part that stays on screen.
    return side_tab(w, h) + rect(0.675 * w, 0.2 * h, 1.5, 0.6 * h, GOLD.dark)


def broom(swing):
    dust = "".join(glyph(glyphs.SPARKLE, GOLD.light, -swing * 0.55 + x, y, size)
                   for x, y, size in ((-27, 12, 8), (26, 6, 10), (-20, -4, 5), (32, 18, 5)))
    return figure(circle(0, 0, 50, outward((BLACK, 0.55), (BLACK, 0.4), (BLACK, 0)))
                  + place(place(objects.BROOM, y=34, scale=0.7), 0, -47, turn=swing) + dust
                  + lettering("ZIRN!", 0, 35, 21))


def team_plaque(tone):
    """Pale, because the team's name is written on it in pure blue or red."""
    return layers(glow(tone.light, 0.7), padded(pill(lit(IVORY), edge=tone.base, edge_width=3), 16))


def baazi_tag(colour):
    """At the left end: at a table of two, the picture's middle lies over the other team's earned pile."""
    return lambda w, h: layers(plate(NIGHT, 9, GOLD.base), caption("BAAZI", 14, colour))(48, h)


def half_disc(tone):
    return figure(path("M-50 0A50 50 0 0 1 50 0Z", tone.base))


add("vexlo_mainbg.png", 240, 360, room)
add("game_table.png", 480, 531, floor)
add("vexlo_table_logo.png", 300, 220, faded(fitted(watermark(), 300, 220), 0.13))  # centred 1.6 heights up the floor

# Seats
add("vexlo_mainplayer_cardsHolder.png", 120, 120, lambda w, h: panel(WOOD, 24, 2)(w, h + 30))
add("vexlo_mainplayer_holder.png", 136, 140, own_seat)
add("vexlo_teammate_holder.png", 108, 108, disc(lit(BLUE), GOLD.base, 1.5))
add("vexlo_otherplayer_holder.png", 114, 114, opponent_seat)
add("vexlo_glow.png", 190, 190, glow(GOLD.light, 0.85))
add("vexlo_opponent_blue_line.png", 6, 520, rule(BLUE.light))
add("vexlo_opponent_red_line.png", 440, 6, rule(RED.light))
add("vexlo_opponent_blue_glow.png", 240, 84, team_plaque(BLUE))
add("vexlo_opponent_red_glow.png", 280, 84, team_plaque(RED))

# Piles
add("vexlo_mainplayer_cardbox.png", 104, 112, earned_box(BLUE))
add("vexlo_otherplayer_cardbox.png", 112, 88, earned_box(RED))
add("vexlo_ingame_droptext.png", 80, 80, layers(sign(glyphs.DROP, GOLD.base, 0.4, y=0.24),
                                                caption("DROP HERE", 15, IVORY.base, y=0.64),
                                                caption("TO EARN", 15, IVORY.base, y=0.86)))
add("vexlo_score_blue.png", 48, 39, plate(BLUE, 11, GOLD.base))
add("vexlo_score_red.png", 48, 39, plate(RED, 11, GOLD.base))
add("vexlo_bid_value.png", 60, 60, plate(NIGHT, 14, GOLD.base))
for value in range(1, 14):  # not 14: a face-down pile has that value, and must get no badge
    add(f"HouseValue{value}_iphone.png", 26, 26, value_badge(value))
for frame, swing in enumerate(BROOM_SWINGS, 1):
    add(f"Anim_broom{frame}_iphone.png", 250, 250, broom(swing))

# Chips
add("chips_1.png", 44, 44, figure(objects.chip(RED)))
add("chips_2.png", 44, 44, figure(objects.chip(BLUE)))
add("chips_3.png", 44, 44, figure(objects.chip(GREEN)))
add("chips_4.png", 44, 44, figure(objects.chip(AMBER)))
add("coins.png", 26, 26, figure(objects.COIN), DIALOGS)
add("vexlo_pot.png", 260, 54, pot_tab)

# Controls
add("vexlo_mainplayer_accept.png", 76, 76, round_button(GREEN, glyphs.TICK))
add("vexlo_mainplayer_deny.png", 76, 76, round_button(RED, glyphs.CROSS))
add("vexlo_ingame_bid.png", 124, 60, labelled_button(GOLD, "BID", 34, colour=WOOD.base))
add("vexlo_ingame_redeal.png", 230, 76, labelled_button(GOLD, "REDEAL", 34, glyphs.AGAIN, WOOD.base))
add("vexlo_sort_btn.png", 100, 46, layers(plate(NIGHT, 14, GOLD.base), sign(glyphs.SORT, GOLD.base, 0.48, 0.23),
                                          caption("SORT", 21, x=0.66)))
add("vexlo_ingame_slider_btn.png", 60, 58, layers(side_tab, sign(glyphs.BACK, GOLD.base, 0.54, 0.47)))
add("vexlo_ingame_info.png", 58, 58, round_button(NIGHT, glyphs.INFO, GOLD.base))
add("vexlo_ingame_lb.png", 58, 58, round_button(NIGHT, glyphs.SCORES, GOLD.base))
add("vexlo_ingame_share.png", 154, 50, layers(plate(GREEN, 14, GOLD.base), sign(glyphs.SHARE, size=0.56, x=0.855)))
add("GameInfo_iphone.png", 136, 28, baazi_tag(GOLD.base))
add("GameInfo_pressed_iphone.png", 136, 28, baazi_tag(GOLD.light))
add("PlayAgain_iphone.png", 220, 64, labelled_button(GREEN, "PLAY AGAIN", 26, glyphs.AGAIN))
add("PlayAgain_pressed_iphone.png", 220, 64, labelled_button(GREEN, "PLAY AGAIN", 26, glyphs.AGAIN, pressed=True))
add("green.png", 120, 120, half_disc(GREEN))
add("red.png", 120, 120, half_disc(RED))

# The information panel
add("vexlo_ingame_sliderbg.png", 90, 90, panel())
add("vexlo_ingame_slider_seprater.png", 120, 2, rule(GOLD.base, 0.6))
add("vexlo_ingame_slider_unmute.png", 54, 54, round_button(GREEN, glyphs.SOUND_ON))
add("vexlo_ingame_slider_mute.png", 54, 54, round_button(RED, glyphs.SOUND_OFF))

# Particles
add("Sad.png", 40, 40, figure(objects.SAD))
add("Laughing.png", 40, 40, figure(objects.LAUGHING))
add("Spade.png", 32, 32, sign(glyphs.SPADE, GOLD.base, 0.94))
