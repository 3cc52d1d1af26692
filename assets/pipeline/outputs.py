"""The kinds of output file, and the update that remakes those whose recipe has changed."""

import fcntl
import hashlib
import json
import os
import subprocess
from collections import Counter
from concurrent.futures import ThreadPoolExecutor
from dataclasses import dataclass
from pathlib import Path
from typing import Callable

STATE_FILE = ".recipes.json"
LOCK_FILE = ".lock"


class BuildError(Exception):
    pass


@dataclass(frozen=True)
class Output:
    path: str  # below the output folder
    recipe: str  # all that the content depends on
    make: Callable[[Path], object]

    @property
    def digest(self):
        return hashlib.sha1(self.recipe.encode()).hexdigest()


def _run(command, target, standard_input=""):
    try:
        result = subprocess.run(command, input=standard_input, text=True, capture_output=True)
    except FileNotFoundError:
        raise BuildError(f"{command[0]} is not installed") from None
    if result.returncode != 0:
        raise BuildError(f"{target}: {result.stderr.strip()}")


def rendered(path, svg):
    """A PNG file, whatever its name ends in: the engine tells formats by their content."""
    return Output(path, svg, lambda target: _run(["rsvg-convert", "--output", target], path, svg))


def synthesised(path, voices, peak):
    """A WAV file, whatever its name ends in."""
    inputs = [f"|sox -R -r 44100 -c 1 -n -p {voice}" for voice in voices]
    command = ["sox", "-R", *(["-m"] if len(voices) > 1 else []), *inputs, "-b", "16", "-t", "wav"]
    effects = ["norm", str(peak)]
    return Output(path, repr(command + effects), lambda target: _run([*command, target, *effects], path))


def written(path, content):
    return Output(path, content, lambda target: target.write_text(content))


def linked(path, source):
    return Output(path, str(source), lambda target: target.symlink_to(source))


def _make(folder, output):
    # Renamed into place, so that a running game never reads half a file.
    target = folder / output.path
    target.parent.mkdir(parents=True, exist_ok=True)
    partial = target.with_name(target.name + ".partial")
    partial.unlink(missing_ok=True)
    output.make(partial)
    partial.replace(target)


def _read_state(folder):
    try:
        return json.loads((folder / STATE_FILE).read_text())
    except (FileNotFoundError, ValueError):
        return {}


def _check_names(outputs):
    # The game finds a file by its name alone, so one of two namesakes would never be seen.
    counts = Counter(os.path.basename(output.path) for output in outputs)
    repeated = [name for name, count in counts.items() if count > 1]
    if repeated:
        raise BuildError(f"listed more than once: {', '.join(repeated)}")


def update(folder, outputs):
    """Brings `folder` up to date and returns the paths that had to be made."""
    _check_names(outputs)
    folder.mkdir(parents=True, exist_ok=True)
    with open(folder / LOCK_FILE, "w") as lock:
        fcntl.flock(lock, fcntl.LOCK_EX)
        before = _read_state(folder)
        wanted = {output.path: output.digest for output in outputs}
        for path in before.keys() - wanted.keys():
            (folder / path).unlink(missing_ok=True)

        stale = {output.path: output for output in outputs
                 if before.get(output.path) != wanted[output.path] or not (folder / output.path).exists()}
        # If this run is cut short, the files that it was to make hold either recipe: the next run must trust neither.
        (folder / STATE_FILE).write_text(json.dumps(wanted | dict.fromkeys(stale)))
        with ThreadPoolExecutor(os.cpu_count()) as pool:
            list(pool.map(lambda output: _make(folder, output), stale.values()))
        (folder / STATE_FILE).write_text(json.dumps(wanted))
        return list(stale)
