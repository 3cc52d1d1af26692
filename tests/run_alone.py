#!/usr/bin/env python3
"""usage: run_alone.py BUILD   Runs each test program of the build once by itself, whole and shuffled, as a developer
would, in the folder where ctest runs it. Prints each shuffle's seed, and fails if any program fails."""

import concurrent.futures
import json
import os
import random
import subprocess
import sys
import time
from pathlib import Path

# As long as ctest allows any one test.
TIMEOUT_SECONDS = 600
# Of a failing program's output, what the terminal shows; the whole is in its log.
SHOWN_LINES = 60
# gtest takes seeds from 1 to 99999; 0 would pick one from the time.
LARGEST_SEED = 99999


def past_seconds(build):
    """What each test took when ctest last ran it, by the test's name."""
    seconds = {}
    costs = build / "Testing/Temporary/CTestCostData.txt"
    for line in costs.read_text().splitlines() if costs.exists() else []:
        fields = line.split()
        if line.startswith("---"):
            break
        if len(fields) == 3:
            seconds[fields[0]] = float(fields[2])
    return seconds


def programs(build):
    """Each test program that ctest runs a test of at a time, and the folder that it runs in."""
    listed = subprocess.run(["ctest", "--test-dir", str(build), "--show-only=json-v1"], check=True,
                            capture_output=True, text=True).stdout
    seconds = past_seconds(build)
    found, weights = {}, {}
    for test in json.loads(listed)["tests"]:
        command = test.get("command") or []
        if len(command) < 2 or not command[1].startswith("--gtest_filter="):
            continue
        properties = {entry["name"]: entry["value"] for entry in test.get("properties", [])}
        # The tests that gtest found have the folder; those added by hand, such as further seeds, may not.
        if command[0] not in found or "WORKING_DIRECTORY" in properties:
            found[command[0]] = Path(properties.get("WORKING_DIRECTORY", build))
        weights[command[0]] = weights.get(command[0], 0) + seconds.get(test["name"], 1)
    # The longest first, as ctest last timed their tests, so that a long one doesn't start last.
    return sorted(found.items(), key=lambda item: -weights[item[0]])


def run(program, folder, logs):
    seed = random.randint(1, LARGEST_SEED)
    command = [program, "--gtest_shuffle", f"--gtest_random_seed={seed}"]
    log = logs / (Path(program).name + ".log")
    start = time.monotonic()
    with open(log, "w") as output:
        try:
            code = subprocess.run(command, cwd=folder, stdout=output, stderr=subprocess.STDOUT,
                                  timeout=TIMEOUT_SECONDS).returncode
        except subprocess.TimeoutExpired:
            code = f"out of time after {TIMEOUT_SECONDS} s"
    return program, folder, seed, code, log, time.monotonic() - start


def ending(code):
    if isinstance(code, str):
        return code
    return f"killed by signal {-code}" if code < 0 else f"exit code {code}"


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    build = Path(sys.argv[1]).resolve()
    logs = build / "alone"
    logs.mkdir(exist_ok=True)
    jobs = int(os.environ.get("VEXLO_JOBS") or os.cpu_count())

    failed = []
    with concurrent.futures.ThreadPoolExecutor(jobs) as pool:
        runs = [pool.submit(run, program, folder, logs) for program, folder in programs(build)]
        for done in concurrent.futures.as_completed(runs):
            program, folder, seed, code, log, seconds = done.result()
            name = Path(program).name
            print(f"{name:16} seed {seed:5}  {'passed' if code == 0 else 'FAILED'} in {seconds:.0f} s", flush=True)
            if code != 0:
                lines = log.read_text(errors="replace").splitlines()
                print("\n".join(lines[-SHOWN_LINES:]))
                print(f"{name}: {ending(code)}; the whole output is in {log}")
                print(f"To run it again: (cd {folder} && {program} --gtest_shuffle --gtest_random_seed={seed})\n")
                failed.append(name)
    if failed:
        sys.exit(f"Failed when run by itself: {' '.join(sorted(failed))}")


if __name__ == "__main__":
    main()
