"""The deck."""

from drawing import cards
from drawing.widgets import fitted
from pipeline.picture import Folder
from pipeline.sheets import CARDS

PICTURES = Folder("GamePlayItem_Textures", CARDS)
CARD_SIZE = (77, 107)  # 1.35 times the width must fit a hand's slot of 104


def add_card(name, drawing):
    PICTURES.add(name, *CARD_SIZE, fitted(drawing, cards.WIDTH, cards.HEIGHT))


add_card("Card_background.png", cards.back())
add_card("joker.png", cards.joker())
for suit in cards.SUITS:
    for value in range(cards.ACE, cards.KING + 1):
        add_card(f"{suit.name}_{value}.png", cards.face(value, suit))  # Club_1.png to Spade_13.png
