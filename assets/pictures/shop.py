"""The chip shop and the leaderboard. Both screens paint their own violet background."""

from drawing import glyphs, objects
from drawing.objects import lit
from drawing.palette import AMBER, BRONZE, FELT, GOLD, INDIGO, IVORY, NIGHT, RED, STONE
from drawing.svg import outline, path
from drawing.widgets import bar, button, caption, figure, layers, lettering, panel, plate, round_button, within
from pipeline.picture import Folder

PICTURES = Folder("Shop")
add = PICTURES.add


def pennant(w, h):
    return path(f"M1 1H{w - 2}L{w - h / 4} {h / 2}L{w - 2} {h - 1}H1Z", lit(RED), **outline(GOLD.base, 2))


def bonus_banner(w, h):
    backing = layers(panel(RED), figure(objects.GOLD_CHIPS, 0.66, 0.11), figure(objects.GOLD_CHIPS, 0.66, 0.89),
                     caption("on every purchase", 26, IVORY.light, y=0.76))
    return backing(w, h) + lettering("100% BONUS", w / 2, 0.38 * h, 50)


add("Shop_icon.png", 90, 90, figure(objects.SHOP))
add("vexlo_shop_bottombg.png", 60, 120, bar(INDIGO))
add("vexlo_shop_skubg.png", 96, 96, within(plate(INDIGO, 18), top=5, bottom=5))
add("vexlo_shop_coin.png", 88, 88, figure(objects.MIXED_CHIPS))
add("vexlo_shop_price.png", 160, 88, button(FELT))
add("vexlo_shop_freebtn.png", 160, 72, button(AMBER))
add("MostPopular_Tag.png", 260, 56, pennant)
add("100%_Bonus_Banner.png", 576, 120, bonus_banner)
add("Timer_Base.png", 240, 42, plate(NIGHT, 12, GOLD.base))

add("vexlo_lb_mainplayer.png", 72, 96, plate(GOLD, 18))
add("vexlo_lb_player.png", 72, 96, plate(INDIGO, 18, INDIGO.light))
add("vexlo_lb_1.png", 120, 120, figure(objects.medal(GOLD, "1")))
add("vexlo_lb_2.png", 120, 120, figure(objects.medal(STONE, "2")))
add("vexlo_lb_3.png", 120, 120, figure(objects.medal(BRONZE, "3")))
add("vexlo_lb_sendmessage.png", 52, 52, round_button(NIGHT, glyphs.ENVELOPE, GOLD.base))
