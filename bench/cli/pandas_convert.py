#!/usr/bin/python3
"""The conversion done with pandas: read_csv, each oxide column times its factor, to_csv.
Arguments: INPUT OUTPUT FACTORS, where FACTORS is a two-line CSV (target labels, then factors)."""
import sys

import pandas


def main():
    source, target, factors_file = sys.argv[1:4]
    with open(factors_file) as factors:
        sources = factors.readline().rstrip("\n").split(",")
        targets = factors.readline().rstrip("\n").split(",")
        values = [float(value) for value in factors.readline().rstrip("\n").split(",")]
    table = pandas.read_csv(source)
    for column, label, factor in zip(sources, targets, values):
        table[label] = table[column] * factor
    table.to_csv(target, index=False)


if __name__ == "__main__":
    main()
