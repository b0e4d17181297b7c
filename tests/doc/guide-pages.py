# The guide's pages as a reader, a search or a screen reader meets them: read with their
# positions by pdftotext. On every page after the title page, the text starts at the top
# margin (no wide blank above a heading pushed to the page), nothing lies in the top margin
# (a line of the page before, cut by the page's edge, would be read twice), and no page
# repeats the last line of the page before, and no page ends with a heading (a line taller than
# the text's) parted from its text. Every shortcut is written as the menu shows it.
# Usage: guide-pages.py GUIDE.pdf
import statistics
import subprocess
import sys
import xml.etree.ElementTree as ElementTree

MILLIMETRE = 72 / 25.4
TOP_MARGIN = 18 * MILLIMETRE
BOTTOM_MARGIN = 18 * MILLIMETRE
# The footer's line (running title, page number) rests on the bottom margin; the text ends
# some 7 mm above it.
FOOTER = 3 * MILLIMETRE
# A heading's own room above it, and a little more: a page may start lower than the margin
# by that much, not by a third of a page.
MOST_ROOM_ABOVE = 12 * MILLIMETRE
# A heading's line is taller than a line of text by a fifth at least, a line that holds some
# code by a tenth.
HEADING_HEIGHT = 1.15

guide = sys.argv[1]
xhtml = subprocess.run(["pdftotext", "-bbox-layout", guide, "-"], check=True,
                       capture_output=True, text=True).stdout
namespace = {"x": "http://www.w3.org/1999/xhtml"}
pages = ElementTree.fromstring(xhtml).findall(".//x:page", namespace)
failures = []
previous_last = None
for number, page in enumerate(pages, start=1):
    height = float(page.get("height"))
    lines = []
    for line in page.iterfind(".//x:line", namespace):
        words = " ".join(word.text or "" for word in line.iterfind("x:word", namespace))
        lines.append((float(line.get("yMin")), float(line.get("yMax")), words))
    body = sorted(line for line in lines if line[1] < height - BOTTOM_MARGIN - FOOTER)
    if number == 1 or not body:
        previous_last = body[-1][2] if body else None
        continue
    top, bottom, first = body[0]
    if top < TOP_MARGIN - 2:
        failures.append(f"page {number} : « {first} » dans la marge du haut ({top:.0f} pt)")
    elif top > TOP_MARGIN + MOST_ROOM_ABOVE:
        failures.append(f"page {number} : {(top - TOP_MARGIN) / MILLIMETRE:.0f} mm de blanc "
                        f"au-dessus de « {first} »")
    if previous_last is not None and first == previous_last:
        failures.append(f"page {number} : « {first} » répète la dernière ligne de la page "
                        f"{number - 1}")
    previous_last = body[-1][2]
    text_height = statistics.median(bottom - top for top, bottom, _ in body)
    last_top, last_bottom, last = body[-1]
    if last_bottom - last_top > text_height * HEADING_HEIGHT:
        failures.append(f"page {number} : le titre « {last} » finit la page, séparé de son texte")

text = " ".join(word for page in pages for word in
                (w.text or "" for w in page.iterfind(".//x:word", namespace)))
for written in ("Ctrl+Shift", "Shift+"):
    if written in text:
        failures.append(f"« {written} » écrit au lieu de la touche que montre le menu (Maj)")

for failure in failures:
    print(f"ÉCHEC : {failure}")
if not failures:
    print(f"Les {len(pages)} pages du guide commencent à leur marge, sans ligne répétée, "
          f"aucune ne finit par un titre.")
sys.exit(1 if failures else 0)
