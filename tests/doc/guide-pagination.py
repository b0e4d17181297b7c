# The guide's page breaks on a text made to meet every case: headings alone or two by two,
# paragraphs and list items of one to a dozen lines, so that over a dozen pages headings fall
# near page ends and paragraphs across them in many ways. The text is rendered by the guide's
# own renderer in a temporary folder, then read by the guide's two checks: each page starts
# at its margin and none ends with a heading, and every block is there, in order.
# Usage: guide-pagination.py RENDER-GUIDE FONTS-FOLDER
import os
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))


def sentences(block, count):
    return " ".join(f"Phrase {line} du bloc {block}, un texte de remplissage qui occupe à peu "
                    f"près toute une ligne de la page." for line in range(1, count + 1))


def fixture():
    lines = ["# Essai de mise en page", "", "*Un texte sans autre sens que ses coupures*", ""]
    for part in range(48):
        if part % 5 == 0:
            lines += [f"## Chapitre {part}", ""]
            if part % 3 == 0:  # a section's first subsection right under it
                lines += [f"### Première partie du chapitre {part}", ""]
        else:
            lines += [f"### Partie {part}", ""]
        lines += [sentences(part, part * 5 % 12 + 1), ""]
        if part % 3 == 0:
            lines += [f"- {sentences(f'{part}-{item}', (part + item) % 4 + 1)}"
                      for item in range(1, 4)]
            lines += [""]
    return "\n".join(lines)


def main():
    with tempfile.TemporaryDirectory() as folder:
        source = os.path.join(folder, "essai.md")
        guide = os.path.join(folder, "essai.pdf")
        with open(source, "w", encoding="utf-8") as file:
            file.write(fixture())
        # No icon: the title page goes without it.
        subprocess.run([sys.argv[1], source, guide, "0.0", "janvier 2000", os.devnull,
                        sys.argv[2]], check=True)
        checks = [[os.path.join(HERE, "guide-pages.py"), guide],
                  [os.path.join(HERE, "guide-text.py"), source, guide]]
        failed = [subprocess.run([sys.executable] + check).returncode != 0 for check in checks]
        return 1 if any(failed) else 0


sys.exit(main())
