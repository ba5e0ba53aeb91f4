#!/usr/bin/env python3
"""Prints the tables of BENCHMARKS.md from a run of oskel_bench (its JSON output, with
repetitions) and the output of bench/desktop_bench.sh.

    report_table.py CORE_JSON [DESKTOP_TEXT] [--machine TEXT]
"""
import argparse
import json
import re
import statistics
import sys

# Row by row: the benchmark, how its figure reads, and its aim.
MILLION = ("items_per_second", 1e6, "{:.1f} million per second")
STEPS = ("steps/s", 1e6, "{:.1f} million steps per second")
MILLISECONDS = ("real_time", 1.0, "{:.1f} ms")
CORE_ROWS = [
    ("CheckValidDecodes", "`CheckValid` decodes", MILLION, "100 million"),
    ("KeyPresses", "key presses through the key handler, with a display refresh", MILLION, "5 million"),
    ("FormatFix", "formatter, FIX", MILLION, ""),
    ("FormatSci", "formatter, SCI", MILLION, ""),
    ("FormatEng", "formatter, ENG", MILLION, ""),
    ("FormatEditing", "formatter, editing format", MILLION, ""),
    ("GeneralText", "general number text (15 digits)", MILLION, ""),
    ("LoopProgramSteps", "program steps of a loop program (decode and execute of each line)", STEPS,
     "20 million"),
    ("RunLargeProgram", "a 100,000-line program run from start to end", STEPS, ""),
    ("RunLargeProgram", "the same run, its time", MILLISECONDS, ""),
    ("SaveLargeProgram", "a 100,000-line program saved (flushed to the device)", MILLISECONDS, "under 500 ms"),
    ("LoadLargeProgram", "a 100,000-line program loaded", MILLISECONDS, "under 500 ms"),
    ("SaveOverRepeatedProgramSections/10000",
     "state file save over 10,000 repeated [Program] sections", MILLISECONDS, "linear (was 500 ms)"),
    ("SaveOverRepeatedProgramSections/100000",
     "state file save over 100,000 repeated [Program] sections", MILLISECONDS, "linear (was 47 s)"),
]


def core_table(path):
    with open(path, encoding="utf-8") as handle:
        report = json.load(handle)
    repetitions = {}
    for run in report["benchmarks"]:
        if run.get("run_type") == "iteration":
            repetitions.setdefault(run["run_name"], []).append(run)
    lines = ["| measure | benchmark | best repetition | median | aim |", "|---|---|---|---|---|"]
    for name, label, (field, scale, form), aim in CORE_ROWS:
        values = sorted(run[field] for run in repetitions.get(name, []) if field in run)
        if not values:
            lines.append(f"| {label} | `{name}` | not measured | | {aim} |")
            continue
        # Noise from the machine only ever slows a run down: the best is the code's own speed.
        best = values[0] if field == "real_time" else values[-1]
        median = statistics.median(values)
        lines.append(
            f"| {label} | `{name}` | {form.format(best / scale)} | {form.format(median / scale)} | {aim} |")
    return "\n".join(lines)


def find(pattern, text, default="not measured"):
    match = re.search(pattern, text, re.MULTILINE)
    return match.group(1) if match else default


def desktop_table(path):
    with open(path, encoding="utf-8") as handle:
        text = handle.read()
    rows = [
        ("start to first mapped window, oskel (median)", find(r"^oskel: .*median (\S+ ms)", text),
         "at most 1.5 x the bare window"),
        ("start to first mapped window, bare Qt window 459 x 289 (median)",
         find(r"^bare window: .*median (\S+ ms)", text), ""),
        ("ratio", find(r"^ratio: (\S+)", text), "at most 1.5"),
        ("processor time to the first mapped window, oskel and the bare window (medians)",
         find(r"^processor time to .*oskel .*median (\S+ ms); bare", text) + ", " +
         find(r"^processor time to .*bare window .*median (\S+ ms)", text), ""),
        ("processor ratio", find(r"^processor ratio: (\S+)", text), ""),
    ]
    for zoom, most in ((100, "40 MB"), (300, "60 MB")):
        rows += [
            (f"zoom {zoom} %: start to first mapped window, oskel (median)",
             find(rf"^zoom {zoom} %: start-up .*median (\S+ ms)", text), ""),
            (f"zoom {zoom} %: the same, a bare Qt window of its size (median)",
             find(rf"^zoom {zoom} %: bare window .*median (\S+ ms)", text), ""),
            (f"zoom {zoom} %: ratio", find(rf"^zoom {zoom} %: ratio (\S+)", text), "at most 1.5"),
            (f"zoom {zoom} %: processor ratio", find(rf"^zoom {zoom} %: processor ratio: (\S+)", text), ""),
            (f"zoom {zoom} %: resident memory, all three keyboard pictures made",
             find(rf"^zoom {zoom} %: VmHWM.*VmRSS: (\S+ MB)", text), f"at most {most}"),
        ]
    rows += [
        ("resident memory after start", find(r"^after start: .*VmRSS: (\S+ MB)", text), "at most 80 MB"),
        ("resident memory after running a program", find(r"^after running: .*VmRSS: (\S+ MB)", text),
         "at most 80 MB"),
        ("processor while idle, over 5 s", find(r"^idle: +(\S+ %)", text) + " of one core", "about 0 %"),
        ("processor while a program runs on the 10 ms tick, over 5 s",
         find(r"^program running: +(\S+ %)", text) + " of one core", "under 5 %"),
        ("processor while \"Error 0\" shows, over 5 s",
         find(r"^error messages showing: +(\S+ %)", text) + " of one core", "under 5 %"),
        ("program lines a second on the 10 ms tick", find(r"(\d+) lines a second", text), "about 100"),
        ("program lines a second at full speed, oskel-cli (headless)",
         find(r"^headless \(oskel-cli\): .*?(\d+) lines per second", text), ""),
        ("program lines a second at full speed, in the window",
         find(r"^window at full speed: .*?(\d+) lines per second", text), "at least 1,000,000"),
        ("the window's rate against the headless one", find(r"^full speed against headless: (\S+ %)", text),
         "at least 5 %"),
        ("processor while a program runs at full speed, over 5 s",
         find(r"^window at full speed: .*lines per second, (\S+ %)", text) + " of one core", ""),
        ("a key to the display's change during a run at full speed (median of 7, most)",
         find(r"^key to display at full speed: .*median (\S+ ms)", text) + ", " +
         find(r"^key to display at full speed: .*at most (\S+ ms)", text), "within 20 ms"),
    ]
    lines = ["| measure | figure | target |", "|---|---|---|"]
    lines += [f"| {label} | {figure} | {target} |" for label, figure, target in rows]
    return "\n".join(lines)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("core_json")
    parser.add_argument("desktop_text", nargs="?")
    parser.add_argument("--machine", default="")
    arguments = parser.parse_args()
    if arguments.machine:
        print(f"Machine: {arguments.machine}\n")
    print("## Core (bench/oskel_bench: rates per processor second, times by the wall clock)\n")
    print(core_table(arguments.core_json))
    if arguments.desktop_text:
        print("\n## Desktop program (bench/desktop_bench.sh)\n")
        print(desktop_table(arguments.desktop_text))
    return 0


if __name__ == "__main__":
    sys.exit(main())
