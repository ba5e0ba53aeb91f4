#!/usr/bin/env python3
"""Instructions per call of one function, from a callgrind profile: the inclusive cost of all
its calls divided by their number. A count that the load of a shared machine cannot move, to
set two builds of the same benchmark side by side, e.g.

    valgrind --tool=callgrind --callgrind-out-file=keys.out --toggle-collect='*KeyPresses*' \\
        build/bench/oskel_bench --benchmark_filter=^KeyPresses --benchmark_min_time=0.5
    bench/callgrind_per_call.py keys.out 'Calculator::Click\\('

FUNCTION is a regular expression searched in the profile's function names."""
import re
import sys


def per_call(path, pattern):
    names = re.compile(pattern)
    ids = set()
    calls = cost = 0
    state = None  # "calls" after a call of the function, "cost" on the line after its count
    with open(path) as profile:
        for line in profile:
            named = re.match(r"(c?fn)=\((\d+)\)(?: (.*))?", line)
            if named:
                kind, id_, name = named.groups()
                if name and names.search(name):
                    ids.add(id_)
                state = "calls" if kind == "cfn" and id_ in ids else None
            elif state == "calls" and line.startswith("calls="):
                calls += int(line.split()[0][len("calls="):])
                state = "cost"
            elif state == "cost":
                cost += int(line.split()[1])
                state = None
    return calls, cost


if __name__ == "__main__":
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    calls, cost = per_call(sys.argv[1], sys.argv[2])
    if not calls:
        sys.exit(f"no call of a function matching {sys.argv[2]!r}")
    print(f"{calls} calls, {cost / calls:.0f} instructions a call")
