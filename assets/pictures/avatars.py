"""The built-in avatars, and the masks and rings that they are shown in."""

from drawing import glyphs, people
from drawing.objects import lit
from drawing.palette import (AMBER, BLACK_HAIR, BLUE, BROWN_HAIR, BROWN_SKIN, FAIR_SKIN, GOLD, GREEN, GREY_HAIR, INDIGO,
                             IVORY, NIGHT, PLUM, RED, STONE, TAN_SKIN, TEAL, WHITE, WOOD)
from drawing.people import EARRINGS, GLASSES, LASHES, portrait
from drawing.widgets import disc, figure, flat, layers, ring, sign
from pipeline.picture import Folder
from pipeline.sheets import DIALOGS

PICTURES = Folder("Avtar")
add = PICTURES.add

AVATAR_SIZE = (112, 112)
add("avtar_1.png", *AVATAR_SIZE, figure(portrait(BLUE, IVORY, TAN_SKIN, people.cropped(BLACK_HAIR))))
add("avtar_2.png", *AVATAR_SIZE, figure(portrait(GOLD, RED, TAN_SKIN, people.flowing(BLACK_HAIR), LASHES + EARRINGS)))
add("avtar_3.png", *AVATAR_SIZE,
    figure(portrait(TEAL, INDIGO, TAN_SKIN, people.turban(AMBER), people.beard(BLACK_HAIR))))
add("avtar_4.png", *AVATAR_SIZE, figure(portrait(PLUM, TEAL, FAIR_SKIN, people.bobbed(BROWN_HAIR), LASHES + GLASSES)))
add("avtar_5.png", *AVATAR_SIZE, figure(portrait(AMBER, GREEN, BROWN_SKIN, people.curly(BLACK_HAIR))))
add("avtar_6.png", *AVATAR_SIZE, figure(portrait(GREEN, GOLD, BROWN_SKIN, people.bun(BLACK_HAIR), LASHES + EARRINGS)))
add("avtar_7.png", *AVATAR_SIZE,
    figure(portrait(RED, NIGHT, TAN_SKIN, people.cropped(GREY_HAIR), people.moustache(GREY_HAIR) + GLASSES)))
add("avtar_8.png", *AVATAR_SIZE, figure(portrait(IVORY, PLUM, FAIR_SKIN, people.scarf(PLUM, BROWN_HAIR), LASHES)))
add("avtar_9.png", *AVATAR_SIZE, figure(portrait(INDIGO, AMBER, FAIR_SKIN, people.cap(TEAL, BROWN_HAIR))))

STRANGER = layers(flat(lit(STONE)), sign(glyphs.PERSON, STONE.dark, 0.86, y=0.63))
add("defaultplayericon.png", *AVATAR_SIZE, STRANGER)
add("player_male.png", *AVATAR_SIZE, STRANGER)
add("vexlo_ingame_invite.png", *AVATAR_SIZE, layers(flat(lit(NIGHT)), sign(glyphs.ADD_PERSON, GOLD.base, 0.56)))

# The gift rows use these two unscaled: the ring must cover the mask's edge at 1 to 0.75 and at 1.25 to 1.
add("innerOpaqueClipper.png", 80, 80, disc(WHITE))
add("white_circle.png", 66, 66, ring(WHITE, 4))

# The avatar hides all but the outer twentieth of a seat's ring.
add("vexlo_mainplayer_timer.png", 96, 96, disc(NIGHT.base, IVORY.base, 6))
add("vexlo_otherplayer_timer.png", 88, 88, disc(NIGHT.base, IVORY.base, 6))
add("timer.png", 96, 96, layers(disc(NIGHT.dark, fill_opacity=0.35), ring(WOOD.dark, 12), ring(AMBER.base, 10)))
add("player_gl.png", 128, 128, ring(GOLD.base, 7), DIALOGS)
add("player_gl_black.png", 136, 136, disc(NIGHT.dark, NIGHT.light, 3), DIALOGS)
