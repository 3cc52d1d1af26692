"""What a power cut or a full disk leaves of a profile must not keep the game from starting.

VEXLO_KILLS=200 gives the long form.
"""

import os
import random
import shutil
import sqlite3
import tempfile
import time
import unittest
from concurrent.futures import ThreadPoolExecutor
from contextlib import closing
from pathlib import Path

from game_process import GameProcess

PROGRAM = os.environ["VEXLO_PROGRAM"]
KILLS = int(os.environ.get("VEXLO_KILLS", 8))
KILLS_PER_PROFILE = 2
AT_ONCE = 4


def reach_lobby(profile):
    with GameProcess(PROGRAM, profile) as game:
        jid = game.wait_for_lobby()
        game.quit()
        return jid


def guests_of(profile):
    with closing(sqlite3.connect(next((profile / "server").glob("*.sqlite")))) as accounts:
        return [jid for jid, in accounts.execute("SELECT jid FROM accounts WHERE jid LIKE '%@guest.%'")]


class ProgramTest(unittest.TestCase):
    def setUp(self):
        self.folder = Path(self.enterContext(tempfile.TemporaryDirectory()))

    def for_each(self, check, cases):
        with ThreadPoolExecutor(AT_ONCE) as pool:
            list(pool.map(check, cases))


class Kills(ProgramTest):
    def test_a_kill_never_costs_the_account(self):
        def check(seed):
            chance = random.Random(seed)
            profile = self.folder / str(seed)
            for _ in range(KILLS_PER_PROFILE):
                with GameProcess(PROGRAM, profile) as game:
                    # The profile is written at the launch and at the login: aim at one of the two.
                    if chance.random() < 0.5:
                        game.wait_for("Logged in as")
                    time.sleep(chance.expovariate(1 / 0.08))
            jid = reach_lobby(profile)
            self.assertEqual(guests_of(profile), [jid], f"seed {seed}")

        self.for_each(check, range(KILLS // KILLS_PER_PROFILE))


class TruncatedFiles(ProgramTest):
    def test_the_next_launch_works(self):
        original = self.folder / "original"
        jid = reach_lobby(original)
        files = [file.relative_to(original) for file in original.rglob("*") if file.is_file() and file.stat().st_size]

        def check(file):
            profile = shutil.copytree(original, self.folder / str(file).replace("/", "-"))
            os.truncate(profile / file, (profile / file).stat().st_size // 2)
            logged_in = reach_lobby(profile)
            # The guest's password is nowhere else, so these two can't be lost without the account.
            if file.stem != "credentials":
                self.assertEqual(logged_in, jid, file)

        self.assertIn(Path("user_defaults.txt"), files)
        self.for_each(check, files)


class SecondInstance(ProgramTest):
    def test_is_told_in_one_line_and_disturbs_nothing(self):
        with GameProcess(PROGRAM, self.folder) as first:
            first.wait_for_lobby()
            with GameProcess(PROGRAM, self.folder) as second:
                self.assertEqual(second.exit_code(), 1)
                self.assertRegex(second.log, r"\Avexlo: the game is already running.*\n\Z")
            first.quit()


if __name__ == "__main__":
    unittest.main()
