"""Every picture, sheet, sound and font that the game's sources name must be one that the build makes."""

import re
import unittest
from pathlib import Path

import catalogue

ROOT = Path(__file__).resolve().parents[2]
SOURCE_FOLDERS = ["game", "GameLib", "platform/desktop", "server"]

COMMENT_OR_LITERAL = re.compile(r"""//[^\n]*|/\*.*?\*/|'(?:\\.|[^'\\])'|"((?:\\.|[^"\\\n])*)\"""", re.DOTALL)
FILE_NAME = re.compile(r"[^\s:]+\.(png|jpg|plist|mp3|wav|ttf)")
PLACEHOLDER = re.compile(r"\{[^}]*\}|%[ds]")

# Names that need no file.
NOT_MADE = {
    "jx_sharecreative.png",  # looked for in the writable folder
    # UIImagePaths offers these, and no screen asks for them.
    "Back_iphone.png", "Back_pressed_iphone.png", "Help_iphone.png", "HouseBackground_iphone.png",
    "Number{}_iphone.png", "Ok_anim{}_iphone.png", "PlayerHandSprite_iphone.png", "Player_female.png",
    "Player_male.png", "Replay_pressed_iphone.png", "Win_anim{}_iphone.png", "soundoff_iphone.png",
    "soundon_iphone.png", "vexlo_backbtn.png", "vexlo_backbtn_bg.png", "vexlo_backbtn_divider.png",
    "vexlo_game_replay.png", "vexlo_home.png", "vexlo_infobtn.png", "vexlo_message_btn.png", "vexlo_sound_off.png",
    "vexlo_sound_on.png",
}

MADE = {Path(output.path).name for output in catalogue.outputs()}


def is_made(name):
    """A format ("chips_{}.png") or an ending ("_iphone.png") must fit at least one file."""
    pattern = ".+".join(re.escape(piece) for piece in PLACEHOLDER.split(name))
    if name.startswith(("_", ".")):
        pattern = ".+" + pattern
    return any(re.fullmatch(pattern, made) for made in MADE)


def missing_from(source):
    literals = [match[1] for match in COMMENT_OR_LITERAL.finditer(source) if match[1]]
    names = [literal.rpartition("/")[2] for literal in literals if FILE_NAME.fullmatch(literal)]
    return [name for name in names if name not in NOT_MADE and not is_made(name)]


class NamesTest(unittest.TestCase):
    maxDiff = None

    def test_the_sources_name_only_what_is_made(self):
        sources = [file for folder in SOURCE_FOLDERS for file in (ROOT / folder).rglob("*")
                   if file.suffix in (".h", ".cpp")]
        self.assertTrue(sources)
        missing = [f"{file.relative_to(ROOT)}: {name}" for file in sources for name in missing_from(file.read_text())]
        self.assertEqual(missing, [])

    def test_the_check_tells_wrong_names_from_right_ones(self):
        source = '''
            show("popopbg.png", "Popopbg.png", '"', "nothing.mp3");  // "remark.png"
            format("chips_{}.png", "chops_%d.png", "_iphone.png", ".png", "https://host/photo.jpg");
        '''
        self.assertEqual(missing_from(source), ["Popopbg.png", "nothing.mp3", "chops_%d.png"])

    def test_names_built_from_a_number_are_made_for_their_whole_range(self):
        families = {"avtar_{}.png": 9, "chips_{}.png": 4, "Anim_broom{}_iphone.png": 5, "HouseValue{}_iphone.png": 13,
                    "vexlo_lb_{}.png": 3, "cloud{}.png": 3, "vexlo_loading{}.png": 7,
                    "Club_{}.png": 13, "Diamond_{}.png": 13, "Heart_{}.png": 13, "Spade_{}.png": 13}
        for family, last in families.items():
            with self.subTest(family):
                self.assertEqual([n for n in range(20) if family.format(n) in MADE], list(range(1, last + 1)))


if __name__ == "__main__":
    unittest.main()
