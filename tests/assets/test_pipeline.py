"""The incremental update and the packing of sheets."""

import itertools
import plistlib
import re
import struct
import tempfile
import unittest
from pathlib import Path

from drawing.widgets import flat
from pipeline.outputs import BuildError, rendered, update, written
from pipeline.picture import Folder
from pipeline.sheets import sheet_outputs


class PipelineTest(unittest.TestCase):
    def setUp(self):
        folder = tempfile.TemporaryDirectory()
        self.addCleanup(folder.cleanup)
        self.folder = Path(folder.name)

    def test_only_changed_and_lost_files_are_made_and_dropped_ones_go(self):
        kept, lost = written("a/kept", "1"), written("a/lost", "1")
        update(self.folder, [kept, lost, written("changed", "1"), written("dropped", "1")])
        (self.folder / "a/lost").unlink()

        outputs = [kept, lost, written("changed", "2")]
        self.assertEqual(update(self.folder, outputs), ["a/lost", "changed"])
        self.assertEqual((self.folder / "changed").read_text(), "2")
        self.assertFalse((self.folder / "dropped").exists())
        self.assertEqual(update(self.folder, outputs), [])

    def test_an_edit_undone_after_a_failed_build_is_undone_in_the_output(self):
        update(self.folder, [written("file", "1")])
        with self.assertRaisesRegex(BuildError, "broken.png"):
            update(self.folder, [written("file", "2"), rendered("broken.png", "<svg")])
        update(self.folder, [written("file", "1")])
        self.assertEqual((self.folder / "file").read_text(), "1")

    def test_namesakes_in_two_folders_are_refused(self):
        with self.assertRaisesRegex(BuildError, "twin"):
            update(self.folder, [written("a/twin", "1"), written("b/twin", "2")])

    def test_frames_are_twice_their_size_and_lie_apart_inside_the_sheet(self):
        sizes = {"wide": (90, 4), "tall": (3, 50), "square": (20, 20), "twin": (20, 20), "dot": (1, 1)}
        pictures = Folder("folder", ("sheet",))
        for name, size in sizes.items():
            pictures.add(name, *size, flat("red"))
        update(self.folder, sheet_outputs(pictures))

        index = plistlib.loads((self.folder / "spritesheets/sheet.plist").read_bytes())
        png = (self.folder / "spritesheets" / index["metadata"]["textureFileName"]).read_bytes()
        width, height = struct.unpack(">II", png[16:24])
        frames = {name: [int(n) for n in re.findall(r"\d+", entry["frame"])] for name, entry in index["frames"].items()}
        self.assertEqual({name: (w / 2, h / 2) for name, (_, _, w, h) in frames.items()}, sizes)
        for x, y, w, h in frames.values():
            self.assertTrue(x + w <= width and y + h <= height)
        for (x, y, w, h), (x2, y2, w2, h2) in itertools.combinations(frames.values(), 2):
            self.assertTrue(x + w < x2 or x2 + w2 < x or y + h < y2 or y2 + h2 < y)


if __name__ == "__main__":
    unittest.main()
