#!/usr/bin/python3
"""Writes a table of rock analyses: Sample, then ten oxides in percent, ROWS rows (default 1,000,000)."""
import random
import sys

OXIDES = ["SiO2", "TiO2", "Al2O3", "Fe2O3", "MnO", "MgO", "CaO", "Na2O", "K2O", "P2O5"]
RANGES = [(40, 75), (0.1, 3), (10, 20), (1, 15), (0.01, 0.3), (0.1, 10), (0.5, 12), (1, 5), (0.5, 6), (0.05, 1)]


def main():
    path = sys.argv[1]
    rows = int(sys.argv[2]) if len(sys.argv) > 2 else 1_000_000
    generator = random.Random(42)
    with open(path, "w", newline="") as out:
        out.write("Sample," + ",".join(f"{oxide} %" for oxide in OXIDES) + "\n")
        lines = []
        for row in range(rows):
            values = ",".join(f"{generator.uniform(low, high):.3f}" for low, high in RANGES)
            lines.append(f"R{row + 1},{values}\n")
            if len(lines) == 10000:
                out.writelines(lines)
                lines.clear()
        out.writelines(lines)


if __name__ == "__main__":
    main()
