"""The splash and loading scenes."""

from drawing import brand, cards, objects
from drawing.objects import GILT
from drawing.palette import GOLD, NIGHT
from drawing.svg import place
from drawing.widgets import fitted, layers, pill, within
from pipeline.picture import Folder
from pipeline.sheets import CHARACTER, LOADING, LOBBY

PICTURES = Folder("vexlo")
add = PICTURES.add

LOADING_FRAMES = 7
CURTAIN_PIECE = (600, 400)  # ten of them, each a third above the last, must be as high as the screen


def splash(w, h):
    title = fitted(brand.title(), brand.TITLE_WIDTH, brand.TITLE_HEIGHT)
    return layers(brand.cloth, within(title, left=0.1 * w, right=0.1 * w, bottom=0.1 * h))(w, h)


def opening_hand(frame):
    hand = [cards.face(cards.ACE, suit) for suit in cards.SUITS]
    return fitted(place(cards.fan(hand, 4 * frame), 110, 125), 220, 160)


def cloud(*puffs):
    return fitted("".join(place(objects.CLOUD, x, y, scale) for x, y, scale in puffs), 150, 100)


def cloud_strip(w, h):
    return "".join(place(objects.CLOUD, x * w, y * h, scale)
                   for x, y, scale in ((0.14, 0.6, 1.5), (0.42, 0.28, 1.0), (0.66, 0.7, 1.3), (0.89, 0.3, 1.1)))


add("splash.png", 480, 720, splash)
add("loading_bg.png", 90, 26, pill(NIGHT.dark, edge=GOLD.dark), LOADING + LOBBY)
add("loading_filler.png", 570, 20, pill(GILT), LOADING + LOBBY)

add("clouds.png", 720, 200, cloud_strip)  # at least as wide as the screen
add("cloud1.png", *CURTAIN_PIECE, cloud((75, 54, 1.45)))
add("cloud2.png", *CURTAIN_PIECE, cloud((92, 42, 1.05), (62, 64, 1.2)))
add("cloud3.png", *CURTAIN_PIECE, cloud((56, 42, 1.05), (86, 64, 1.2)))
for frame in range(1, LOADING_FRAMES + 1):
    add(f"vexlo_loading{frame}.png", 220, 160, opening_hand(frame), CHARACTER)
add("app_icon.png", 64, 64, layers(brand.cloth, opening_hand(5)))  # the window's
