"""The rating prompt."""

from drawing import objects
from drawing.palette import FELT, GOLD, GREEN, IVORY
from drawing.widgets import button, figure, panel, plate, within
from pipeline.picture import Folder

PICTURES = Folder("Rate")
add = PICTURES.add

add("vexlo_mainscreen_ratepop.png", 96, 96, panel(IVORY, 24, 4))
add("vexlo_mainscreen_rateBG.png", 60, 60, plate(FELT, 14))
add("vexlo_mainscreen_ratedisabled.png", 140, 140, figure(objects.star(FELT.dark, GOLD.dark)))
add("vexlo_mainscreen_ratestar2.png", 140, 140, figure(objects.GOLD_STAR))
add("vexlo_mainscreen_ratesubmit.png", 90, 60, within(button(GREEN), top=10, bottom=6))  # clear of the verdicts
