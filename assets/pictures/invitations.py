"""The invite screen, the party dialog and the dialog that asks friends for energy."""

from drawing import glyphs
from drawing.objects import lit
from drawing.palette import AMBER, BLUE, FELT, GOLD, GREEN, IVORY, NIGHT, RED, STONE, WHITE
from drawing.svg import circle, outline
from drawing.widgets import (EMPTY_BOX, TICKED_BOX, button, disc, field, flat, labelled_button, layers, panel, pill,
                             plate, round_button, rule, sign)
from pipeline.picture import Folder
from pipeline.sheets import SOCIAL

PICTURES = Folder("GiftAssets", SOCIAL)
add = PICTURES.add


def presence(fill):
    """A dot on the rim of the avatar that this picture is centred on."""
    return lambda w, h: circle(w - 11, 11, 9, fill, **outline(WHITE, 2.5))


# The invite screen; an avatar there is 94 across
add("invitebg9patch.png", 60, 60, flat(WHITE, 14))  # tinted by the screen
add("topheader_bg.png", 240, 50, pill(lit(NIGHT), edge=GOLD.dark))
add("topbtn_active.png", 48, 42, plate(IVORY, 4))
add("topbtn_deactive.png", 48, 42, plate(NIGHT, 4))
add("searchbar9patch.png", 48, 48, field(12))
add("searchbg_9.png", 24, 24, flat(WHITE, 6))
add("magni_icon.png", 44, 44, sign(glyphs.MAGNIFIER, STONE.dark, 0.6))
add("selectallbg.png", 130, 44, plate(FELT, 10))
add("invitecheckbox.png", 28, 28, EMPTY_BOX)
add("party_invitebtn.png", 160, 50, labelled_button(GREEN, "INVITE", 22, glyphs.ADD_PERSON))
add("invite_overlay.png", 102, 102, layers(disc(IVORY.light, GOLD.dark), sign(glyphs.PERSON, STONE.base, 0.6)))
add("inviteplayerbg.png", 102, 102,
    layers(disc(GREEN.dark, GREEN.base, 5, fill_opacity=0.5), sign(glyphs.TICK, size=0.5)))
add("invite_online.png", 92, 92, presence(GREEN.light))
add("invite_offline.png", 92, 92, presence(STONE.base))
add("party_gamefriend_icon.png", 32, 32, round_button(FELT, glyphs.SPADE))
add("party_fb_icon.png", 32, 32, round_button(BLUE, glyphs.PEOPLE))

# The party dialog
add("party_overlay.png", 96, 96, panel())
add("party_joinbg.png", 60, 60, plate(IVORY, 16))
add("party_join_icon.png", 52, 52, layers(flat(lit(FELT), 8), sign(glyphs.KEY, size=0.6)))
add("party_joineditbox.png", 36, 36, field())
add("party_joinbtn.png", 90, 56, button(GREEN))
add("party_joinicon.png", 36, 36, sign(glyphs.LOG_IN, size=0.85))
add("party_joinline.png", 2, 40, rule(WHITE, 0.6))
add("party_createbg.png", 60, 60, plate(RED, 16))
add("party_createbtn.png", 90, 56, button(IVORY))
add("party_createicon.png", 36, 36, sign(glyphs.PLUS, AMBER.base, 0.85))
add("party_createline.png", 2, 40, rule(AMBER.base))
add("party_nearbybg.png", 60, 60, plate(BLUE, 16))
add("party_nearbybtn.png", 90, 56, button(GREEN))
add("party_nearbyicon.png", 30, 30, sign(glyphs.PIN))
add("party_nearbyline.png", 2, 40, rule(WHITE, 0.6))

# Asking friends for energy
add("jx_ui_invite_invite_outerbg.png", 96, 96, panel(IVORY, 24, 4))
add("jx_ui_invite_invite_innerbg.png", 48, 48, flat(IVORY.dark, 12))
add("jx_ui_invite_playerbg.png", 48, 48, field(12))
add("jx_ui_invite_playermask.png", 68, 68, disc(STONE.light))
add("jx_ui_invite_askbtn.png", 90, 54, button(GREEN))
add("jx_ui_invite_checkbox.png", 32, 32, EMPTY_BOX)
add("jx_ui_invite_checkmark.png", 32, 32, TICKED_BOX)
add("jx_ui_invite_selectall_checkbox.png", 34, 34, EMPTY_BOX)
add("jx_ui_invite_selectall_checkmark.png", 34, 34, TICKED_BOX)
add("jx_ui_shop_ui_circle_inventory.png", 64, 64, disc(BLUE.dark, GOLD.base, 3))
