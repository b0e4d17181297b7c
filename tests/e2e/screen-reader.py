# What a screen reader hears of the program, read through AT-SPI as Orca reads it: the main
# window, the name list before and after a save, the calendar button and its calendar, the
# name query, and the career window: its texts under their own words, its rows under their
# échelons, and a refusal told as it appears. Run by screen-reader.sh inside a D-Bus session of its own, the program
# already started; exits 1 with what it heard wrong.
import datetime
import subprocess
import sys
import time

import pyatspi

from atspi_tree import application, first, nodes, showing, wait_for

failures = []


def check(what, actual, expected):
    if actual != expected:
        failures.append(f"{what} : {actual!r} au lieu de {expected!r}")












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

# The career window, opened by its shortcut from the main window, which has the focus again.
# A screen reader learns of a text that changes while the focus stays in a field from the
# events on it: those are listened to before anything changes.
heard = []
pyatspi.Registry.registerEventListener(
    lambda event: heard.append((event.type, event.source.name if event.source else "")),
    "object:property-change:accessible-name", "object:announcement")
subprocess.run(["xdotool", "key", "ctrl+k"], check=True)
career = wait_for(lambda: first(app, role="dialog", name="Déroulement de carrière"),
                  "la fenêtre « Déroulement de carrière »")


def message(starting, what):
    """The shown label whose name, what a screen reader says of it, starts so: Qt gives a
    label no text of its own through AT-SPI, so its name must be its whole text."""
    return wait_for(lambda: next((node for node in nodes(career)
                                  if node.getRoleName() == "label" and showing(node)
                                  and node.name.startswith(starting)), None), what)


# Classe normale, 1er échelon since today: the 2nd a year later, eleven échelons ahead.
today = datetime.date.today()
in_a_year = datetime.date(today.year + 1, today.month, min(today.day, 28 if today.month == 2
                                                           else today.day))
check("phrase du prochain échelon", message("Prochain échelon", "la phrase du prochain échelon").name,
      f"Prochain échelon : 2e échelon le {in_a_year:%d/%m/%Y}.")
outlook = message("Au rythme normal\u00a0: promouvable à la hors classe au tableau de l'année ",
                  "la perspective de hors classe").name
check("seconde ligne de la perspective de hors classe",
      "\nAvec les bonifications\u00a0: promouvable à la hors classe au tableau" in outlook, True)
table = wait_for(lambda: first(career, role="table", name="Échelons à venir"), "le tableau")
check("en-têtes des lignes du tableau",
      [node.name for node in nodes(table) if node.getRoleName() == "table row header"],
      ["1er échelon"] + [f"{rank}e échelon" for rank in range(2, 12)])

# A time kept as long as the 1st échelon's duration (1 an) is refused beside it.
years = wait_for(lambda: first(career, role="spin button",
                               name="Ancienneté conservée\u00a0: années"), "les années conservées")
years.queryValue().currentValue = 1
refusal = message("L'ancienneté conservée", "le refus de l'ancienneté conservée")
check("refus de l'ancienneté conservée", refusal.name,
      "L'ancienneté conservée (1 an) doit être plus courte que la durée du 1er échelon (1 an).")
wait_for(lambda: True if any(source == refusal.name for _, source in heard) else None,
         "un événement sur le refus (nom changé ou annonce)", seconds=10)
print("Événements entendus sur le refus :",
      sorted({kind for kind, source in heard if source == refusal.name}))
check("bouton « Imprimer » pendant le refus",
      first(career, role="push button", name="Imprimer").getState().contains(
          pyatspi.STATE_ENABLED), False)
for vague in ("Calcul impossible", "État", "Promotion à la hors classe"):
    check(f"nœud nommé {vague!r}", first(app, name=vague), None)

for failure in failures:
    print(f"ÉCHEC : {failure}")
if not failures:
    print("Le lecteur d'écran entend la fenêtre, la liste des noms, le calendrier, la demande "
          "du nom et la fenêtre de carrière sous leurs noms, et le refus quand il paraît.")
sys.exit(1 if failures else 0)
