#!/usr/bin/env python3
"""Values per second of qelcnv.convert on ten million values, against NumPy
multiplying the same array by the same factor in the same run.

Run with the package on PYTHONPATH: PYTHONPATH=build/python /usr/bin/python3 bench/python/bench_convert.py
"""

import argparse
import time

import numpy as np

import qelcnv
from qelcnv import _core

SOURCE, TARGET = "Fe2O3 %", "Fe ppm"


def best_of(repeats, work):
    """The shortest of `repeats` wall-clock times of work(), in seconds."""
    times = []
    for _ in range(repeats):
        start = time.perf_counter()
        work()
        times.append(time.perf_counter() - start)
    return min(times)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--values", type=int, default=10_000_000)
    parser.add_argument("--repeats", type=int, default=3)
    args = parser.parse_args()

    values = np.random.default_rng(1).uniform(0, 100, args.values)
    factor = _core.conversion_factor("Fe2O3/%", "Fe/ppm")
    runs = [
        ("numpy values * factor", lambda: values * factor, args.repeats),
        ("qelcnv.convert digits=None", lambda: qelcnv.convert(values, SOURCE, TARGET), args.repeats),
        ("qelcnv.convert digits=2", lambda: qelcnv.convert(values, SOURCE, TARGET, digits=2), 1),
    ]
    numpy_seconds = None
    print(f"{args.values:,} values, {SOURCE} -> {TARGET}")
    for name, work, repeats in runs:
        seconds = best_of(repeats, work)
        numpy_seconds = numpy_seconds or seconds
        print(f"{name:28s} {seconds:8.3f} s  {args.values / seconds:14,.0f} values/s  "
              f"{seconds / numpy_seconds:7.1f} x numpy")


if __name__ == "__main__":
    main()
