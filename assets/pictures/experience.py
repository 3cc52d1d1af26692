"""The experience dialog and the profile card."""

from drawing import glyphs, objects
from drawing.objects import GILT, lit
from drawing.palette import BLUE, GOLD, GREEN, IVORY, NIGHT, RED, STONE, WHITE
from drawing.svg import circle, outline, path, star_outline
from drawing.widgets import (CLOSE_BUTTON, caption, disc, figure, flat, layers, panel, pill, plate, round_button, rule,
                             sign)
from pipeline.picture import Folder
from pipeline.sheets import DIALOGS, ENERGY

PICTURES = Folder("xpReward")
add = PICTURES.add

LEVEL_SEAL = figure(path(star_outline(12, 48, 40), GILT, **outline(GOLD.dark, 2))
                    + circle(0, 0, 32, GOLD.light, **outline(GOLD.dark, 1.5)))


def bonus_tag(tone, colour):
    return layers(plate(tone, 20, colour), caption("100% BONUS", 44, colour))


add("Popup_Base.png", 96, 96, panel())
add("Level_Icon.png", 84, 84, LEVEL_SEAL)
add("100_Bonus_Tag_Active.png", 280, 84, bonus_tag(RED, GOLD.light))
add("100_Bonus_Tag_Inactive.png", 280, 84, bonus_tag(NIGHT, STONE.base))
add("filler_base.png", 300, 30, pill(NIGHT.dark, edge=GOLD.dark))
add("filler.png", 294, 24, pill(lit(GREEN)))
add("Cross_Button.png", 112, 112, CLOSE_BUTTON)

# The profile card
add("playerprofile_bg.png", 96, 96, panel(), DIALOGS)
add("tooltipbg.png", 48, 48, flat(NIGHT.dark, 5, edge=GOLD.dark), DIALOGS)
add("levelstar.png", 56, 56, LEVEL_SEAL, DIALOGS)
add("line.png", 140, 2, rule(GOLD.base), DIALOGS)
add("line_2.png", 100, 2, rule(GOLD.base), DIALOGS)
add("whiteboxes.png", 75, 54, flat(WHITE, 14, 0.12), DIALOGS)
add("acheivementsbox.png", 76, 76, layers(disc(NIGHT.dark, GOLD.dark), sign(glyphs.STAR, NIGHT.light, 0.56)), DIALOGS)
add("jx_win_trophy.png", 56, 56, figure(objects.TROPHY), DIALOGS)
add("jx_ui_main_coin_count.png", 190, 44, pill(lit(IVORY), edge=GOLD.dark), DIALOGS)
add("jx_ui_main_count.png", 48, 48, disc(NIGHT.base, GOLD.base), DIALOGS)
add("jx_ui_main_coin.png", 36, 36, figure(objects.COIN), DIALOGS)
add("jx_ui_main_plus_btn.png", 40, 40, round_button(GREEN, glyphs.PLUS), DIALOGS)
add("energy_bar_base.png", 190, 44, pill(NIGHT.dark, edge=GOLD.dark), DIALOGS + ENERGY)
add("energy_bar_fill.png", 166, 44, pill(lit(BLUE)), DIALOGS + ENERGY)
add("jx_ui_energybar_circle.png", 48, 48, disc(BLUE.dark, GOLD.base), DIALOGS + ENERGY)
add("jx_ui_top_energy.png", 32, 32, figure(objects.ENERGY), DIALOGS + ENERGY)
