#!/usr/bin/env python3
"""Reads the colleagues' table exported as .xlsx (with openpyxl) and as .csv (with Python's csv)
and checks that each holds every cell of EXPECTED.json with its type. Says what differs, in
French, and ends with 1 when anything does.
Usage: colleague-export-check.py EXPECTED.json TABLE.xlsx TABLE.csv"""
import csv
import datetime
import io
import json
import re
import sys

import openpyxl

problems = []


def check(condition, message):
    if not condition:
        problems.append(message)


def ooxml_text(value):
    """A text as Excel reads it: a character XML cannot hold is written "_x0001_"."""
    return re.sub(r"_x([0-9A-Fa-f]{4})_", lambda m: chr(int(m[1], 16)), value)


def check_xlsx(expected, path):
    book = openpyxl.load_workbook(path)
    check(book.sheetnames == ["Collègues", "Règles et sources"], f"feuilles : {book.sheetnames}")
    sheet = book["Collègues"]
    check(sheet.freeze_panes == "A2", f"volets figés : {sheet.freeze_panes}")
    check([c.value for c in sheet[1]] == expected["headings"], "en-têtes du classeur")
    check(sheet.max_row == len(expected["rows"]) + 1, f"{sheet.max_row - 1} lignes")
    for r, row in enumerate(expected["rows"], start=2):
        for c, cell in enumerate(row, start=1):
            got = sheet.cell(row=r, column=c)
            where = f"classeur, ligne {r} colonne {c}"
            kind, value = cell["kind"], cell.get("value")
            if kind == "empty":
                check(got.value is None, f"{where} : {got.value!r} au lieu de rien")
            elif kind == "text":
                check(got.data_type == "s" and ooxml_text(got.value) == value,
                      f"{where} : {got.value!r} au lieu de {value!r}")
            elif kind == "date":
                check(isinstance(got.value, datetime.datetime)
                      and got.value.date().isoformat() == value
                      and got.number_format == "dd/mm/yyyy",
                      f"{where} : {got.value!r} ({got.number_format}) au lieu de la date {value}")
            elif kind == "integer":
                check(got.data_type == "n" and got.value == value and got.number_format == "0",
                      f"{where} : {got.value!r} au lieu de {value}")
            elif kind == "euros":
                check(got.data_type == "n" and abs(got.value - value / 100) < 1e-9
                      and "0.00" in got.number_format,
                      f"{where} : {got.value!r} ({got.number_format}) au lieu de {value / 100}")
    # Each column as wide as its longest text, up to 60 characters.
    for c, heading in enumerate(expected["headings"], start=1):
        letter = openpyxl.utils.get_column_letter(c)
        texts = [sheet.cell(row=r, column=c).value for r in range(2, sheet.max_row + 1)]
        longest = max([len(w) for w in heading.split()]
                      + [len(ooxml_text(t)) for t in texts if isinstance(t, str)])
        width = sheet.column_dimensions[letter].width
        check(width >= min(longest, 60), f"colonne {letter} : largeur {width} pour {longest} caractères")
    rules = book["Règles et sources"]
    lines = [row[0].value for row in rules.iter_rows()]
    check(lines == [expected["title"]] + expected["rules"], "feuille des règles et sources")


def check_csv(expected, path):
    raw = open(path, "rb").read()
    check(raw.startswith(b"\xef\xbb\xbf"), "pas de marque d'ordre des octets")
    check(raw.count(b"\r\n") == len(expected["rows"]) + 1 and raw.count(b"\n") == raw.count(b"\r\n"),
          "fins de ligne autres que CR LF")
    rows = list(csv.reader(io.StringIO(raw.decode("utf-8-sig"), newline=""), delimiter=";"))
    check(rows[0] == expected["headings"], "en-têtes du CSV")
    check(len(rows) == len(expected["rows"]) + 1, f"{len(rows) - 1} lignes dans le CSV")
    for r, (row, cells) in enumerate(zip(rows[1:], expected["rows"]), start=2):
        check(len(row) == len(cells), f"CSV, ligne {r} : {len(row)} champs")
        for c, (got, cell) in enumerate(zip(row, cells), start=1):
            where = f"CSV, ligne {r} colonne {c}"
            kind, value = cell["kind"], cell.get("value")
            if kind == "empty":
                check(got == "", f"{where} : {got!r} au lieu de rien")
            elif kind == "text":
                shown = "'" + value if value[:1] in "=+-@" else value
                check(got == shown, f"{where} : {got!r} au lieu de {shown!r}")
            elif kind == "date":
                check(datetime.datetime.strptime(got, "%d/%m/%Y").date().isoformat() == value,
                      f"{where} : {got!r} au lieu de la date {value}")
            elif kind == "integer":
                check(got == str(int(value)), f"{where} : {got!r} au lieu de {value}")
            elif kind == "euros":
                check("." not in got and abs(float(got.replace(",", ".")) - value / 100) < 1e-9,
                      f"{where} : {got!r} au lieu de {value / 100}")


def main():
    expected = json.load(open(sys.argv[1], encoding="utf-8"))
    check_xlsx(expected, sys.argv[2])
    check_csv(expected, sys.argv[3])
    kinds = {cell["kind"] for row in expected["rows"] for cell in row}
    check(kinds == {"empty", "text", "date", "integer", "euros"}, f"types présents : {kinds}")
    for problem in problems[:20]:
        print("ÉCHEC :", problem)
    sys.exit(1 if problems else 0)


main()
