#!/usr/bin/env python3
"""Turns the output of `make bench` into the README's table of figures.

Usage: scripts/benchtable.py BENCH_LOG
Prints the Markdown table and the lines of the targets that missed, taken from
the `name value unit` lines and the PASS/MISS lines of one run, so the README
shows what that run printed and nothing else.
"""
import re
import sys

SMALL, LARGE = "32767", "1000000"


def figures(log):
    values = {}
    for line in log.splitlines():
        match = re.fullmatch(r"([a-z_0-9]+) ([0-9.]+) (ms|MB)", line.strip())
        if match:
            values[match[1]] = (float(match[2]), match[3])
    return values


def shown(value):
    """Three significant figures, thousands with a comma."""
    if value >= 1000:
        return f"{value:,.0f}"
    if value >= 100:
        return f"{value:.0f}"
    if value >= 10:
        return f"{value:.1f}"
    if value >= 1:
        return f"{value:.2f}"
    return f"{value:.3f}"


def cell(values, name):
    median = values.get(f"{name}_median") or values.get(name)
    if not median:
        return ""
    text = f"{shown(median[0])} {median[1]}"
    p99 = values.get(f"{name}_p99")
    return f"{text} ({shown(p99[0])})" if p99 else text


def main():
    log = open(sys.argv[1], encoding="utf-8").read()
    values = figures(log)
    small_mb = values[f"file_{SMALL}"][0]
    large_mb = values[f"file_{LARGE}"][0]
    rows = [
        ("load", "load", "≤ 3 × floor_split"),
        ("floor_raw", "floor_raw", ""),
        ("floor_split", "floor_split", ""),
        ("key, with its paint", "key", "p99 ≤ 4 ms"),
        ("suggest, keystroke to suggestions shown", "suggest", "p99 ≤ 50 ms"),
        ("change: insert", "change_insert", "≤ 3 × floor_write at 32,767, ≤ 2 × at 1,000,000"),
        ("change: remove", "change_remove", "the same"),
        ("change: replace", "change_replace", "the same"),
        ("floor_write", "floor_write", ""),
        ("find_open", "find_open", ""),
        ("find_few, to first results", "find_few", "p99 ≤ 4 ms at 32,767, ≤ 50 ms at 1,000,000"),
        ("find_many, to first results", "find_many", "the same"),
    ]
    print(f"| figure | 32,767 entries ({small_mb:.1f} MB) | 1,000,000 entries ({large_mb:.1f} MB) | target |")
    print("|---|---|---|---|")
    for title, name, target in rows:
        print(f"| {title} | {cell(values, f'{name}_{SMALL}')} | {cell(values, f'{name}_{LARGE}')} | {target} |")
    print(f"| handoff, start to entry selected |  | {cell(values, 'handoff')} | median ≤ 150 ms, p99 ≤ 300 ms |")
    print(f"| startup |  | {cell(values, f'startup_{LARGE}')} | startup − startup_empty ≤ 3 × floor_split |")
    print(f"| startup_empty | {cell(values, 'startup_empty')} |  | ≤ 1.15 × startup_qt_floor |")
    print(f"| startup_qt_floor | {cell(values, 'startup_qt_floor')} |  |  |")
    print(f"| rss | {cell(values, f'rss_{SMALL}')} | {cell(values, f'rss_{LARGE}')} | rss − rss_empty ≤ 1.3 × file |")
    print(f"| rss_change | {cell(values, f'rss_change_{SMALL}')} | {cell(values, f'rss_change_{LARGE}')} "
          "| rss_change − rss_empty ≤ 1.5 × file |")
    print(f"| rss_imports | {cell(values, f'rss_imports_{SMALL}')} | {cell(values, f'rss_imports_{LARGE}')} "
          "| rss_imports − rss_empty ≤ 1.5 × file |")
    print(f"| rss_empty | {cell(values, 'rss_empty')} |  |  |")
    print(f"| import |  | {cell(values, f'import_{LARGE}')} | ≤ 8 × import_floor_split + import_floor_write |")
    print(f"| import_floor_split |  | {cell(values, f'import_floor_split_{LARGE}')} |  |")
    print(f"| import_floor_write |  | {cell(values, f'import_floor_write_{LARGE}')} |  |")
    print(f"| import_dictd |  | {cell(values, f'import_dictd_{LARGE}')} "
          "| ≤ 4 × (import_dictd_floor_gunzip + import_dictd_floor_write) |")
    print(f"| import_dictd_floor_gunzip |  | {cell(values, f'import_dictd_floor_gunzip_{LARGE}')} |  |")
    print(f"| import_dictd_floor_write |  | {cell(values, f'import_dictd_floor_write_{LARGE}')} |  |")
    print(f"| export_stardict |  | {cell(values, f'export_stardict_{LARGE}')} "
          "| ≤ 1.5 × (export_floor_deflate + export_floor_write) |")
    print(f"| export_floor_deflate |  | {cell(values, f'export_floor_deflate_{LARGE}')} |  |")
    print(f"| export_floor_write |  | {cell(values, f'export_floor_write_{LARGE}')} |  |")
    print(f"| lookup_cli, a process each time |  | {cell(values, f'lookup_cli_{LARGE}')} "
          "| ≤ 3 × lookup_floor_look, ≤ 3 × start_cli |")
    print(f"| lookup_floor_look |  | {cell(values, f'lookup_floor_look_{LARGE}')} |  |")
    print(f"| start_cli (`--help`) | {cell(values, 'start_cli')} |  |  |")
    misses = [line for line in log.splitlines() if line.startswith("MISS")]
    print()
    if misses:
        print(f"In that run {len(misses)} target{'s' if len(misses) > 1 else ''} missed; `make bench` printed:\n")
        for line in misses:
            print(f"    {line}")
    else:
        print("In that run every target passed.")


if __name__ == "__main__":
    main()
