"""The tutorial and the rules demo."""

from drawing import cards, glyphs, people
from drawing.palette import AMBER, BLUE, FELT, GOLD, GREEN, INK, IVORY, RED, TITLE_FONT
from drawing.svg import path, place, rect, text
from drawing.widgets import (CLOSE_BUTTON, EMPTY_BOX, TICKED_BOX, button, disc, fitted, flat, labelled_button, layers,
                             panel, round_button)
from pipeline.picture import Folder

PICTURES = Folder("Tutorial")
add = PICTURES.add


def speech_tail(w, h):
    return path(f"M0 0H{w}V{0.1 * h}Q{0.6 * w} {0.3 * h} {w / 2} {h}Q{0.4 * w} {0.3 * h} 0 {0.1 * h}Z", IVORY.light)


def how_to(title, lines, example):
    """A page of the rules. The screen puts a check box and a button on its bottom quarter."""
    words = "".join(text(line, 220, 250 + 27 * row, 22, INK) for row, line in enumerate(lines))
    drawing = (text(title, 220, 58, 34, FELT.base, TITLE_FONT) + rect(24, 78, 392, 138, FELT.base, 14)
               + place(example, 220, 147) + words)
    return layers(panel(IVORY), fitted(drawing, 440, 480))


def sum_of(*terms):
    """Cards, given as (value, suit), and the signs between them."""
    step = 66
    drawings = [text(term, 0, 11, 36, GOLD.light) if isinstance(term, str)
                else place(cards.face(*term), -cards.WIDTH / 2, -cards.HEIGHT / 2) for term in terms]
    return "".join(place(drawing, step * (index - (len(terms) - 1) / 2)) for index, drawing in enumerate(drawings))


add("vexlo_tutorial_girl.png", 300, 420, fitted(people.presenter(), 105, 147))
add("vexlo_tutorial_chatbox.png", 72, 72, flat(IVORY.light, 22))  # no rim, so that the tail joins it anywhere
add("vexlo_tutorial_chatbox_arrow.png", 56, 36, speech_tail)
add("vexlo_tutorial_actionbtn.png", 200, 72, button(GREEN))
add("vexlo_tutorial_playbtn.png", 220, 76, button(GREEN))
add("vexlo_tutorial_skipbtn.png", 220, 76, button(RED))
add("vexlo_tutorial_bluebtn.png", 220, 76, button(BLUE))
add("vexlo_tutorial_yellow_outer.png", 48, 48, flat("none", 8, edge=AMBER.light, edge_width=5))
add("hand_1.png", 80, 96, fitted(people.pointing_hand(), 100, 120))
add("hand_2.png", 80, 96, fitted(people.pointing_hand(pressing=True), 100, 120))
add("button-green.png", 150, 60, labelled_button(GREEN, "NEXT", 26))
add("glossy-red-button.png", 150, 60, labelled_button(RED, "EXIT", 26))

# The rules demo
add("Finger_iPhone.png", 98, 84, lambda w, h: place(people.pointing_hand(), w / 2 - h / 4, 0, h / 120))  # tip centred
add("Circle.png", 56, 56, disc(GOLD.light, GOLD.base, 4, fill_opacity=0.35))
add("Checked_iphone.png", 30, 30, TICKED_BOX)
add("Unchecked_iphone.png", 30, 30, EMPTY_BOX)
add("Quit_iphone.png", 56, 56, CLOSE_BUTTON)
add("Quit_pressed_iphone.png", 56, 56, round_button(RED, glyphs.CROSS, pressed=True))
add("PlayAnimation_iphone.png", 150, 44, labelled_button(GREEN, "SHOW ME", 20, glyphs.PLAY))
add("PlayAnimation_pressed_iphone.png", 150, 44, labelled_button(GREEN, "SHOW ME", 20, glyphs.PLAY, pressed=True))
add("BidAnim_iphone.png", 150, 44, labelled_button(BLUE, "How to bid", 21))
add("BidAnim_pressed_iphone.png", 150, 44, labelled_button(BLUE, "How to bid", 21, pressed=True))
add("MoveAnim_iphone.png", 150, 44, labelled_button(BLUE, "How to move", 21))
add("MoveAnim_pressed_iphone.png", 150, 44, labelled_button(BLUE, "How to move", 21, pressed=True))
add("EarnAnim_iphone.png", 150, 44, labelled_button(BLUE, "How to earn", 21))
add("EarnAnim_pressed_iphone.png", 150, 44, labelled_button(BLUE, "How to earn", 21, pressed=True))
add("How_to_bid_iphone.jpg", 440, 480, how_to(
    "How to bid",
    ["Choose a card higher than 8", "from your hand and tap BID.", "Your first move must use that value."],
    sum_of((9, cards.SPADES), "or", (11, cards.HEARTS), "or", (13, cards.CLUBS))))
add("How_to_move_iphone.jpg", 440, 480, how_to(
    "How to move", ["Drag a card onto cards on the floor", "to build a house worth 9 to 13,", "then tap the tick."],
    sum_of((1, cards.CLUBS), "+", (5, cards.HEARTS), "+", (4, cards.SPADES))))
add("How_to_earn_iphone.jpg", 440, 480, how_to(
    "How to earn", ["Play a card on floor cards that add", "up to its value, then drag the", "pile into your box."],
    sum_of((9, cards.SPADES), "=", (5, cards.HEARTS), "+", (4, cards.SPADES))))
