"""The table's chat: button, bubbles, window, quick messages and emoticons."""

from drawing import glyphs, objects
from drawing.palette import BLACK, FELT, GOLD, IVORY, NIGHT
from drawing.svg import path
from drawing.widgets import CLOSE_BUTTON, button, field, figure, flat, panel, plate, round_button, sign
from pipeline.picture import Folder
from pipeline.sheets import SOCIAL

PICTURES = Folder("ChatAssets", SOCIAL)
add = PICTURES.add

add("zirn_chat_icon_bg.png", 64, 64, round_button(NIGHT))
add("zirn_chat_icon.png", 22, 22, sign(glyphs.SPEECH, GOLD.base))
add("zirn_chat_callout.png", 36, 36, flat(IVORY.light, 11))
add("zirn_chat_footerShadow.png", 36, 36, flat(BLACK, 11, 0.3))
add("zirn_chat_callout_arrow.png", 24, 20, lambda w, h: path(f"M0 0H{w}L{w / 2} {h}Z", IVORY.light))
add("zirn_chat_bg.png", 96, 96, panel())
add("zirn_pdm_bg.png", 48, 48, plate(FELT, 14))

add("chat_addmessagebtn.png", 90, 56, button(GOLD))
add("chat_pdmbox.png", 36, 36, field(10))
add("chat_pdmcrossbtn.png", 48, 48, CLOSE_BUTTON)

add("emo_bg_2.png", 60, 60, plate(NIGHT, 18, GOLD.base))
add("vexlo_emoji_laugh1.png", 96, 78, figure(objects.LAUGHING))
add("vexlo_emoji_cry1.png", 96, 78, figure(objects.CRYING))
add("vexlo_emoji_punch1.png", 96, 78, figure(objects.PUNCH))
add("vexlo_emoji_rage1.png", 96, 78, figure(objects.RAGING))
