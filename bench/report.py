#!/usr/bin/env python3
"""usage: report.py BUILD_FOLDER   Runs the benchmark programs, and holds their figures against the goals."""

import json
import os
import subprocess
import sys
import tempfile
from pathlib import Path

MICROSECONDS = {"ns": 1e-3, "us": 1, "ms": 1e3, "s": 1e6}


def run_all(folder):
    """Each benchmark's counters by its name, with its processor time as "us"."""
    results = {}
    for program in sorted(Path(folder).glob("*_bench")):
        with tempfile.NamedTemporaryFile() as output:
            run = subprocess.run([program, f"--benchmark_out={output.name}"], capture_output=True, text=True)
            if run.returncode != 0:
                last = (run.stderr.strip().splitlines() or ["no message"])[-1]
                raise SystemExit(f"{program.name} failed: {last}")
            for row in json.load(output)["benchmarks"]:
                name = "/".join(part for part in row["name"].split("/") if "iterations" not in part and part != "manual_time")
                results[name] = {**row, "us": row["cpu_time"] * MICROSECONDS[row["time_unit"]]}
    return results


def show(title, figure, unit, goal):
    print(f"{title:48}{figure:9.2f} {unit:34} at most {goal:<6} {'met' if figure <= goal else 'MISSED'}")


def show_ratio(title, microseconds, baseline, baseline_name, goal):
    show(title, microseconds / baseline, f"x {baseline_name} ({baseline:.1f} us)", goal)


# The first table of a launch is measured twice: tapped 1.5 s after the lobby shows, and at once. The worse counts.
ENTRIES = [(("launch_2", "launch_2_at_once"), "The first table of a launch, of two", 16),
           (("launch_4", "launch_4_at_once"), "The first table of a launch, of four", 16),
           (("first_4",), "The first table of four, after one of two", 8),
           (("first_2",), "The first table of two, after one of four", 8),
           (("later_2",), "A later table of two", 8),
           (("later_4",), "A later table of four", 8)]


def show_entries(row):
    """The worst frame from a table's snapshot to the deal, in fresh launches that go through the lobby."""
    launches = row["launches"]
    for names, title, goal in ENTRIES:
        name = max(names, key=lambda name: row[f"{name}_ms"])
        when = ", tapped at once" if name.endswith("_at_once") else ""
        show(title, row[f"{name}_ms"], f"ms, median of {launches:.0f} (most {row[f'{name}_most_ms']:.1f}){when}", goal)
    waiting = max(row[f"{name}_waiting_ms"] for names, _, _ in ENTRIES for name in names)
    print(f"{'  the lobby while it waits, for information':48}{waiting:9.2f} ms")
    print(f"{'  the load average then, for information':48}{os.getloadavg()[0]:9.2f}")


def main(folder):
    results = run_all(folder)
    parser, snapshot = results["BytesToTree/expat_namespaces:0"], results["SnapshotAgainstBareExpat"]

    show_ratio("Background, 52 moving cards and 20 labels", results["engineFrame/moving"]["us"],
               results["straightToSdl"]["us"], "straight SDL", 1.3)
    show("An idle window", results["idleWindow"]["percent_of_a_core"], "% of a core", 1)
    for name, row in results.items():
        if "worst_cpu_ms" in row:
            show(f"Worst table frame: {name}", row["worst_cpu_ms"], "ms", 16)
    show("The worst rule check", results["captureCheck/worst"]["us"], "us", 1000)
    show("Applying and hashing a move", results["applyAndHashMove"]["us"], "us", 20)
    show_ratio("A 600-byte stanza to an element tree", 1e6 * parser["tree"], 1e6 * parser["expat"], "bare expat", 1.8)
    show_ratio("A four-player snapshot to its record", snapshot["client_us"], snapshot["expat_us"], "bare expat", 2.5)
    show_entries(results["tableEntry"])
    show("Quitting during a stalled transfer, at worst", results["QuitDuringAStalledTransfer"]["worst_ms"], "ms", 1000)
    memory = results["wholeGames"]
    early, end = memory["heap_mb_early"], memory["heap_mb_at_end"]
    show("Heap in use in the lobby after 200 games", end / early,
         f"x game {memory['early_game']:.0f} ({early:.2f} MB; end {end:.2f} MB)", 1.05)
    print(f"{'  resident at most, for information':48}{memory['resident_peak_mb']:9.2f} MB")


if __name__ == "__main__":
    main(sys.argv[1])
