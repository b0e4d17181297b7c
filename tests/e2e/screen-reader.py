# What a screen reader hears of the program, read through AT-SPI as Orca reads it: the main
# window, the name list before and after a save, the calendar button and its calendar, and
# the name query. Run by screen-reader.sh inside a D-Bus session of its own, the program
# already started; exits 1 with what it heard wrong.
import subprocess
import sys
import time

import pyatspi

failures = []


def check(what, actual, expected):
    if actual != expected:
        failures.append(f"{what} : {actual!r} au lieu de {expected!r}")


def wait_for(find, what, seconds=30):
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        try:
            found = find()
        except Exception:  # a node that went away while it was being read
            found = None
        if found is not None:
            return found
        time.sleep(0.1)
    print(f"ÉCHEC : introuvable : {what}")
    sys.exit(1)


def application():
    for app in pyatspi.Registry.getDesktop(0):
        if app is not None and app.name == "parcoval":
            return app
    return None


def nodes(node):
    yield node
    for child in node:
        if child is not None:
            yield from nodes(child)


def first(root, role=None, name=None):
    for node in nodes(root):
        if (role is None or node.getRoleName() == role) and (name is None or node.name == name):
            return node
    return None


def text_of(node):
    text = node.queryText()
    return text.getText(0, text.characterCount)


def press(node):
    action = node.queryAction()
    names = [action.getName(index) for index in range(action.nActions)]
    action.doAction(names.index("Press") if "Press" in names else 0)


app = wait_for(application, "le programme dans le registre AT-SPI")
window = wait_for(lambda: first(app, role="frame", name="Données de parcoval"),
                  "la fenêtre principale, de rôle « frame »")

names = wait_for(lambda: first(window, role="combo box"), "la liste des noms")
check("nom de la liste des noms", names.name, "Choisir l'identité")

button = wait_for(lambda: first(window, name="Ouvrir le calendrier"), "le bouton du calendrier")
check("rôle du bouton du calendrier", button.getRoleName(), "push button")
press(button)
calendar = wait_for(lambda: first(button, role="table", name="Calendrier"),
                    "le calendrier déroulé sous son bouton")
subprocess.run(["xdotool", "key", "Escape"], check=True)
wait_for(lambda: None if first(button, role="table") else True, "le calendrier refermé")

press(wait_for(lambda: first(window, role="push button", name="Enregistrer vos données"),
               "le bouton « Enregistrer vos données »"))
query = wait_for(lambda: first(app, role="dialog", name="Nom d'enregitrement"),
                 "la demande du nom")
entry = wait_for(lambda: first(query, role="text"), "le champ de la demande du nom")
check("nom du champ de la demande du nom", entry.name, "Saisissez votre nom")
entry.queryEditableText().setTextContents("DUPONT JEAN")
press(wait_for(lambda: first(query, role="push button", name="OK"), "le bouton OK"))

wait_for(lambda: True if first(names, role="text") and text_of(first(names, role="text"))
         == "DUPONT JEAN" else None, "le nom enregistré dans la liste")
check("nom de la liste des noms, une identité choisie", names.name, "Choisir l'identité")
check("nom de la fenêtre principale", window.name, "Données de parcoval")

for failure in failures:
    print(f"ÉCHEC : {failure}")
if not failures:
    print("Le lecteur d'écran entend la fenêtre, la liste des noms, le calendrier et la demande "
          "du nom sous leurs noms.")
sys.exit(1 if failures else 0)
