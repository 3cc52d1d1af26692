"""The message pop-up with its guest-name and login forms, the loading dialog, the toasts and the small pop-ups."""

from drawing import glyphs, objects
from drawing.glyphs import glyph
from drawing.objects import GILT, lit
from drawing.palette import AMBER, BLUE, FELT, GOLD, GREEN, IVORY, NIGHT, RED, TEAL, WHITE
from drawing.svg import circle, line, outline, place
from drawing.widgets import (CLOSE_BUTTON, button, disc, figure, flat, labelled_button, layers, padded, panel, pill,
                             plate, round_button, sign)
from pipeline.picture import Folder
from pipeline.sheets import DIALOGS

PICTURES = Folder("vexlo", DIALOGS)
add = PICTURES.add

FILE_ONLY = ()
SPOKES = 10  # the loading dialog turns its indicator a tenth at a time


def spokes():
    return "".join(place(line("M0-24V-43", FELT.base, 10, stroke_opacity=1 - 0.085 * index), turn=360 * index / SPOKES)
                   for index in range(SPOKES))


def login_button(tone, shape, pressed=False):
    """The sign stays in the left cap, which is 90 wide."""
    return lambda w, h: button(tone, pressed=pressed)(w, h) + glyph(shape, WHITE, 46, 0.48 * h, 0.52 * h)


add("popopbg.png", 96, 96, panel(IVORY, 24, 4))  # under black text
add("green_btn.png", 120, 56, button(GREEN))  # its height sets the pop-up's
add("red_btn.png", 120, 56, button(RED))
add("cross_btn.png", 56, 56, CLOSE_BUTTON)
add("zirn_close_btn.png", 56, 56, CLOSE_BUTTON)
add("loadingicon.png", 68, 68, figure(circle(0, 0, 38, "none", stroke_opacity=0.35, **outline(GOLD.base, 13))
                                      + line("M0-38A38 38 0 0 1 33 19", AMBER.base, 13), 0.66))
add("9loading.png", 96, 96, panel(IVORY, 24, 4), FILE_ONLY)
add("activityindicator.png", 90, 90, figure(spokes()), FILE_ONLY)

# The icons of the pop-up's kinds
add("toastvexlo.png", 56, 56, round_button(FELT, glyphs.SPADE, GOLD.light))
add("caution.png", 56, 56, figure(objects.WARNING))
add("loggedin_vexlo.png", 56, 56, round_button(GREEN, glyphs.LOG_IN))
add("loggedout_vexlo.png", 56, 56, round_button(RED, glyphs.LOG_OUT))
add("jx_login_vexlo.png", 56, 56, round_button(BLUE, glyphs.KEY))
add("buychips.png", 56, 56, figure(objects.MIXED_CHIPS))
add("timedout.png", 56, 56, round_button(RED, glyphs.CLOCK))
add("invitefriends.png", 56, 56, round_button(BLUE, glyphs.ADD_PERSON))
add("quit.png", 56, 56, round_button(RED, glyphs.POWER))
add("rateus.png", 56, 56, figure(objects.GOLD_STAR))

# The guest's name and avatar; the avatar is 120 across
add("jx_ui_guest_profile_mask.png", 126, 126, disc(IVORY.light))
add("jx_ui_guest_profile_border.png", 138, 138, disc(GILT, GOLD.dark, 1.5))
add("jx_ui_guest_arrowbg.png", 120, 68, pill(lit(NIGHT), edge=GOLD.base, edge_width=2.5))
add("jx_ui_guest_arrowbtn.png", 64, 64, sign(glyphs.NEXT, GOLD.base, 0.56))
add("jx_ui_guest_editbtn.png", 60, 60, layers(flat(lit(FELT), 8), sign(glyphs.PENCIL, size=0.5)))
add("jx_ui_guest_editbox.png", 48, 48, flat(IVORY.dark, 8, edge=GOLD.dark))  # under a white hint and dark text
add("jx_ui_guest_gobtn.png", 150, 62, button(GREEN))

# The choice of login
add("btn_google_signin_dark_normal_xhdpi.91.png", 130, 72, login_button(TEAL, glyphs.KEY))
add("btn_google_signin_dark_pressed_xhdpi.9.png", 130, 72, login_button(TEAL, glyphs.KEY, pressed=True))
add("btn_fb_signin_dark_normal_xhdpi.9.png", 130, 72, login_button(BLUE, glyphs.PEOPLE))
add("btn_fb_signin_dark_pressed_xhdpi.9.png", 130, 72, login_button(BLUE, glyphs.PEOPLE, pressed=True))
add("jx_ui_login_rewards_google.png", 150, 40, plate(NIGHT, 10))
add("jx_ui_login_share.png", 150, 50, labelled_button(GREEN, "SHARE", 22, glyphs.SHARE))
add("jx_ui_login_share_pressed.png", 150, 50, labelled_button(GREEN, "SHARE", 22, glyphs.SHARE, pressed=True))

# Toasts
add("unlockedbg.png", 72, 72, panel(IVORY, 14))
add("lb_createparty_ebl.png", 90, 54, button(GREEN))
add("acceptbtn.png", 60, 60, round_button(GREEN, glyphs.TICK))
add("declinebtn.png", 60, 60, round_button(RED, glyphs.CROSS))
add("circle.png", 52, 52, padded(disc(IVORY.light, GOLD.dark, 1.5), 12))  # also the count on a gift's button

# The small pop-ups of the table
add("vexlo_moneyupdatepopup_lose.png", 96, 96, panel(NIGHT), FILE_ONLY)
add("vexlo_moneyupdatepopup_win.png", 96, 96, panel(FELT), FILE_ONLY)
add("vexlo_yellow_btn.png", 190, 64, button(AMBER), FILE_ONLY)
add("vexlo_mainscreen_inviteinner.png", 90, 60, button(GREEN), FILE_ONLY)
add("Vexlo_Fb_login_Button.png", 560, 140, lambda w, h: place(  # shown at half its size
    labelled_button(BLUE, "Log in with friends", 26, glyphs.PEOPLE)(w / 2, h / 2), scale=2), FILE_ONLY)
add("vexlo_user_coins.png", 44, 44, figure(objects.COIN), FILE_ONLY)
