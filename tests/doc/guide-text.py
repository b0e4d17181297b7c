# The whole guide is in its PDF: every heading, paragraph, list item and table cell of the
# Markdown source, as plain text, is found in the text pdftotext reads from the PDF, in the
# order of the source. The PDF's text is read in the order it was drawn (-raw), so that the
# lines of a table cell stay together; the comparison ignores white space and hyphens (lines
# are broken at blanks and after hyphens, pdftotext may write the no-break spaces as blanks),
# and NFKC folds the ligatures and the ellipsis as pdftotext may write them.
# Usage: guide-text.py GUIDE.md GUIDE.pdf
import html
import re
import subprocess
import sys
import unicodedata

HEADING = re.compile(r"#{1,6}\s+(.*?)\s*#*\s*$")
LIST_ITEM = re.compile(r"\s*(?:[-*+]|\d+[.)])\s+(.*)")
FENCE = re.compile(r"\s*(```|~~~)")
TABLE_DELIMITER = re.compile(r"\|?\s*:?-+:?\s*(\|\s*:?-+:?\s*)*\|?\s*$")
CODE_SPAN = re.compile(r"(`+)(.+?)\1")
LINK = re.compile(r"!?\[([^\]]*)\]\([^)]*\)")


def plain(markdown):
    """The text a reader sees of a line of Markdown: code spans as they are written, the rest
    without its emphasis, its links' targets and its escapes."""
    pieces = []
    rest = markdown
    while (code := CODE_SPAN.search(rest)) is not None:
        pieces.append(inline(rest[:code.start()]))
        pieces.append(code.group(2))
        rest = rest[code.end():]
    pieces.append(inline(rest))
    return "".join(pieces).strip()


def inline(text):
    text = LINK.sub(r"\1", text)
    text = re.sub(r"(?<!\\)\*+", "", text)  # emphasis
    text = re.sub(r"(?<![\w\\])_+(?=\S)|(?<=[^\s\\])_+(?!\w)", "", text)  # emphasis too
    text = re.sub(r"\\([!-/:-@\[-`{-~])", r"\1", text)  # escaped punctuation
    return html.unescape(text)


def table_cells(line):
    row = line.strip()
    row = row[1:] if row.startswith("|") else row
    row = row[:-1] if row.endswith("|") and not row.endswith("\\|") else row
    return [plain(cell) for cell in re.split(r"(?<!\\)\|", row)]


def blocks(markdown):
    """The source's headings, paragraphs, list items, table cells and code blocks, in order."""
    found = []
    paragraph = None  # the lines of the paragraph or list item being read
    fence = None
    code = []

    def close():
        nonlocal paragraph
        if paragraph:
            found.append(plain(" ".join(paragraph)))
        paragraph = None

    for line in markdown.split("\n"):
        if fence is not None:
            if line.strip().startswith(fence):
                found.append("\n".join(code))
                fence, code = None, []
            else:
                code.append(line)
        elif (opening := FENCE.match(line)) is not None:
            close()
            fence = opening.group(1)
        elif not line.strip():
            close()
        elif (heading := HEADING.fullmatch(line)) is not None:
            close()
            found.append(plain(heading.group(1)))
        elif line.lstrip().startswith("|"):
            close()
            if not TABLE_DELIMITER.match(line.strip()):
                found.extend(table_cells(line))
        elif (item := LIST_ITEM.fullmatch(line)) is not None:
            close()
            paragraph = [item.group(1)]
        elif paragraph is not None:
            paragraph.append(line.strip())
        else:
            paragraph = [line.strip()]
    close()
    return [block for block in found if block]


def key(text):
    """What is compared: the text without white space and hyphens, ligatures unfolded."""
    text = unicodedata.normalize("NFKC", text)
    return re.sub(r"[\s\-\u00ad\u2010]", "", text)


def main():
    source, guide = sys.argv[1], sys.argv[2]
    with open(source, encoding="utf-8") as file:
        expected = blocks(file.read())
    drawn = key(subprocess.run(["pdftotext", "-raw", "-enc", "UTF-8", guide, "-"], check=True,
                               capture_output=True, text=True).stdout)
    failures = []
    position = 0
    for text in expected:
        at = drawn.find(key(text), position)
        if at >= 0:
            position = at + len(key(text))
        else:
            failures.append(("hors de son ordre" if key(text) in drawn else "absent du guide", text))
    for reason, text in failures:
        print(f"ÉCHEC : {reason} : « {text} »")
    if failures:
        missing = sum(reason == "absent du guide" for reason, _ in failures)
        print(f"{missing} blocs sur {len(expected)} absents du guide, "
              f"{len(failures) - missing} hors de leur ordre.")
        return 1
    print(f"Les {len(expected)} titres, paragraphes, éléments de liste et cellules du guide "
          f"sont dans le PDF, dans l'ordre.")
    return 0


sys.exit(main())
