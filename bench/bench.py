#!/usr/bin/env python3
"""Measures what the derive costs a build. Each figure is a median of ratios within this run."""

import argparse
import os
import re
import shutil
import statistics
import subprocess
import time
from dataclasses import dataclass
from pathlib import Path

import workloads

ROOT = Path(__file__).resolve().parent.parent
WORK = ROOT / "target" / "bench"
LIBRARIES = WORK / "libraries"


@dataclass
class Cost:
    wall: float
    cpu: float
    peak_memory: int
    printed: str


def run(command, directory=ROOT, **variables):
    log = WORK / "printed.txt"
    with log.open("w") as output:
        started = time.perf_counter()
        process = subprocess.Popen(
            command, cwd=directory, env=os.environ | variables, stdout=output, stderr=output
        )
        _, status, usage = os.wait4(process.pid, 0)
        wall = time.perf_counter() - started
    if status != 0:
        raise SystemExit(f"{command} failed:\n{log.read_text()}")
    return Cost(wall, usage.ru_utime + usage.ru_stime, usage.ru_maxrss, log.read_text())


def check(source, *flags):
    path = WORK / "workload.rs"
    path.write_text(source)
    libraries = LIBRARIES / "debug"
    command = ["rustc", "--edition=2021", "--crate-type=lib", "--emit=metadata", "--out-dir", WORK]
    command += ["--extern", f"vornquil={libraries}/libvornquil.rlib"]
    command += ["--extern", f"vornquil_derive={libraries}/libvornquil_derive.so"]
    return run([*command, *flags, path], RUSTC_BOOTSTRAP="1")


def expansion_time(source):
    printed = check(source, "-Ztime-passes", "-Ztime-passes-format=json").printed
    return float(re.search(r'"pass":"macro_expand_crate","time":([\d.e-]+)', printed)[1])


def written_out(source):
    expanded = check(source, "-Zunpretty=expanded").printed
    body = expanded[expanded.index("pub struct") :].replace(workloads.CLONE, "")
    return workloads.PRELUDE + body


def cold_build(package):
    target = WORK / "cold"
    shutil.rmtree(target, ignore_errors=True)
    return run(["cargo", "build", "--offline", "--target-dir", target], package)


def median_ratios(rounds, measure, subject, baseline, *figures):
    """The two sides take turns, so that a noisy moment falls on both."""
    pairs = [(measure(subject), measure(baseline)) for _ in range(rounds)]
    return [statistics.median(figure(a) / figure(b) for a, b in pairs) for figure in figures]


def row(figure, measured, target):
    print(f"| {figure} | {measured} | {target} |", flush=True)


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--rounds", type=int, default=11, help="ratios per figure")
    rounds = parser.parse_args().rounds

    WORK.mkdir(parents=True, exist_ok=True)
    run(["cargo", "build", "--offline", "--workspace", "--target-dir", LIBRARIES])
    derived = workloads.many_structs("vornquil_derive::VornQuil")

    row("figure", "measured", "at most")
    row("---", "---", "---")

    cloned = workloads.many_structs("Clone").replace(workloads.CLONE, "")
    (ratio,) = median_ratios(rounds, expansion_time, derived, cloned, float)
    row("expansion time, against `#[derive(Clone)]`", f"{ratio:.2f}x", "3.5x")

    wall, memory = median_ratios(
        rounds, check, derived, written_out(derived), lambda c: c.wall, lambda c: c.peak_memory
    )
    row("whole check, against the impls written out", f"{wall:.2f}x time, {memory:.2f}x memory", "1.05x")

    wide, narrow = workloads.one_struct(5000), workloads.one_struct(500)
    (ratio,) = median_ratios(rounds, expansion_time, wide, narrow, float)
    row("expansion time of 5,000 fields, against 500", f"{ratio:.1f}x", "12x")

    idle = workloads.idle_derive_crate(WORK / "idle")
    wall, cpu = median_ratios(rounds, cold_build, ROOT, idle, lambda c: c.wall, lambda c: c.cpu)
    row("cold build, against a derive that does nothing", f"{wall:.1f}x wall, {cpu:.1f}x CPU", "4.5x wall, 7.5x CPU")


if __name__ == "__main__":
    main()
