#!/usr/bin/env python3
"""Ratios of medians from one Google Benchmark run (its JSON output).

    build/bench/expression/expression_bench --benchmark_out=run.json
    bench/ratios.py run.json [--base Engine] [--time cpu|real]

Benchmarks named Family/argument are grouped by argument; for every
argument the median of the base family is divided by the median of every
other family measured in the same run (the repetitions interleaved, so that
the machine's drift falls on all alike). Medians come from the "median"
aggregates where the run has them, else from the repetitions themselves.

Where the run is expression_bench's (its benchmarks labelled with their
formula), the engine's goals are checked, for the point calls (Engine) and
for the calls along a line of nodes (EngineAlong), and the exit status is 1
if one is missed:
  - on a formula with an elementary function, at most 1.0 x muparser and
    at most 1.0 x fparser;
  - on x^2+y^2, at most 1.3 x both (they skip the six-digit rounding);
  - on every formula, at most 1.3 x native C++ fed the same rounded
    arguments.
"""

import argparse
import json
import re
import statistics
import sys

ELEMENTARY = re.compile(
    r"\b(sin|cos|tg|ctg|arcsin|arccos|arctg|arcctg|exp|ln|log10|log2|abs|sqrt|sinh|cosh)\(")


def per_item_ns(entry, time_key):
    """Nanoseconds per item where the benchmark counts items, else per iteration."""
    scale = {"ns": 1.0, "us": 1e3, "ms": 1e6, "s": 1e9}[entry.get("time_unit", "ns")]
    t = entry[time_key] * scale
    items = entry.get("items_per_second")
    if items and entry[time_key] > 0:
        # items per second over the same time: items per iteration
        per_iteration = items * entry[time_key] * scale / 1e9
        if per_iteration > 0:
            return t / per_iteration
    return t


def medians(data, time_key):
    aggregates, repetitions, labels = {}, {}, {}
    for b in data.get("benchmarks", []):
        name = b.get("run_name", b["name"])
        if b.get("label"):
            labels[name] = b["label"]
        if b.get("run_type") == "aggregate":
            if b.get("aggregate_name") == "median":
                aggregates[name] = per_item_ns(b, time_key)
        elif not b.get("error_occurred"):
            repetitions.setdefault(name, []).append(per_item_ns(b, time_key))
    result = {name: statistics.median(v) for name, v in repetitions.items()}
    result.update(aggregates)
    return result, labels


def main():
    parser = argparse.ArgumentParser(description=__doc__,
                                     formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("json", help="Google Benchmark JSON output (--benchmark_out=FILE)")
    parser.add_argument("--base", default="Engine", help="the family the others divide")
    parser.add_argument("--time", choices=["cpu", "real"], default="cpu")
    args = parser.parse_args()

    with open(args.json, encoding="utf-8") as f:
        data = json.load(f)
    values, labels = medians(data, args.time + "_time")

    groups = {}
    for name, v in values.items():
        family, slash, argument = name.partition("/")
        if slash:
            groups.setdefault(argument, {})[family] = v
    families = sorted({name.partition("/")[0] for name in values if "/" in name})
    others = [f for f in families if f != args.base]

    context = data.get("context", {})
    print(f"{context.get('executable', '?')}, {context.get('date', '?')}: medians of "
          f"{args.time} time per item (ns), ratios {args.base} / other")
    print()
    header = ["argument", "label"] + families + [f"{args.base}/{o}" for o in others]
    rows = []
    for argument in sorted(groups, key=lambda a: (len(a), a)):
        g = groups[argument]
        if args.base not in g or len(g) < 2:
            continue
        label = next((labels[f"{f}/{argument}"] for f in families
                      if f"{f}/{argument}" in labels), "")
        row = [argument, label] + [f"{g[f]:.2f}" if f in g else "" for f in families]
        row += [f"{g[args.base] / g[o]:.2f}" if o in g else "" for o in others]
        rows.append(row)
    widths = [max(len(str(r[i])) for r in rows + [header]) for i in range(len(header))]
    for r in [header] + rows:
        print("  ".join(str(c).ljust(w) for c, w in zip(r, widths)))
    singles = sorted(n for n in values
                     if "/" not in n or len(groups[n.partition("/")[2]]) < 2)
    for name in singles:
        print(f"{name}: {values[name]:.2f}")

    # The engine's goals, where the run is expression_bench's.
    # Both ways the solvers call it: a point at a time (Engine) and a line
    # of nodes at a time (EngineAlong), each against the same anchors.
    goals = []
    for argument, g in sorted(groups.items(), key=lambda item: (len(item[0]), item[0])):
        label = labels.get(f"{args.base}/{argument}")
        if args.base != "Engine" or label is None or "Engine" not in g:
            continue
        limits = []
        if ELEMENTARY.search(label):
            limits += [("Muparser", 1.0), ("Fparser", 1.0)]
        if label.replace(" ", "") == "x^2+y^2":
            limits += [("Muparser", 1.3), ("Fparser", 1.3)]
        limits.append(("Native", 1.3))
        for engine in ("Engine", "EngineAlong"):
            for other, limit in limits:
                if engine in g and other in g:
                    goals.append((label, engine, other, g[engine] / g[other], limit))
    if not goals:
        return 0
    print()
    missed = 0
    for label, engine, other, ratio, limit in goals:
        if ratio <= limit:
            verdict = "met"
        else:
            verdict = f"MISSED by {100 * (ratio / limit - 1):.0f} %"
            missed += 1
        print(f"{label:40s} {engine + '/' + other:20s} {ratio:5.2f} (at most {limit:.1f}): {verdict}")
    print()
    print(f"{len(goals) - missed} of {len(goals)} goals met")
    return 1 if missed else 0


if __name__ == "__main__":
    sys.exit(main())
