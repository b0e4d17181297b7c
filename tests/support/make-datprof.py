#!/usr/bin/env python3
"""Writes a DatProf.pcv of COUNT colleagues for the tests that drive the real program: varied
échelons and dates, and the odd records a file kept for years holds (a blank date, an invalid
one, an échelon the grids do not have, a name of 20 characters, one with an invisible
character, two records of one name).
Usage: make-datprof.py COUNT FILE"""
import sys

CAPACITIES = [20, 2, 10, 6, 10, 20, 10, 20, 10, 10, 10, 5, 5, 1]
ODD = [
    ("BLANC Aline", "5", "  /  /  "),
    ("FAUX Bruno", "6", "31/02/21"),
    ("HORS Grille", "12", "01/09/20"),
    ("ABCDEFGHIJKLMNOPQRST", "7", "01/03/22"),
    ("INVISIBLE\x01 Chloé", "4", "01/09/23"),
    ("DOUBLON Denis", "3", "01/09/24"),
    ("DOUBLON Denis", "8", "01/09/19"),
]
SURNAMES = ["MARTIN", "BERNARD", "DUBOIS", "THOMAS", "ROBERT", "RICHARD", "PETIT", "DURAND",
            "LEROY", "MOREAU", "SIMON", "LAURENT", "LEFÈVRE", "MICHEL", "GARCIA", "DAVID"]
FIRST = ["Émilie", "Jean", "Anaïs", "Paul", "Hélène", "Luc", "Zoé", "Marc", "Inès", "Noël"]


def record(fields):
    data = b""
    for text, capacity in zip(fields + [""] * (14 - len(fields)), CAPACITIES):
        raw = text.encode("cp1252")[:capacity]
        data += bytes([len(raw)]) + raw + b"\0" * (capacity - len(raw))
    assert len(data) == 153
    return data


def people(count):
    rows = list(ODD)
    i = 0
    while len(rows) < count:
        name = f"{SURNAMES[i % len(SURNAMES)]} {FIRST[(i // len(SURNAMES)) % len(FIRST)]}"
        step = str(1 + i % 11)
        date = f"01/{1 + (i * 5) % 12:02d}/{16 + i % 10:02d}"
        rows.append((name[:20], step, date))
        i += 1
    return rows[:count]


def main():
    count, path = int(sys.argv[1]), sys.argv[2]
    with open(path, "wb") as out:
        for name, step, date in people(count):
            out.write(record([name, step, date, "14,5", "12/03/19", "Très bien", "01/09/05"]))


main()
