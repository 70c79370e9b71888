#!/usr/bin/python3
"""Checks the layering of the includes.

verifier-includes.py ROOT CORE_LIST UI_LIST QT_HEADERS

CORE_LIST and UI_LIST name the files of velmora_core and velmora_ui (one path
relative to ROOT a line, written by CMake). QT_HEADERS is Qt's header folder.
Fails when
- a core file includes a header of a ui file, a generated form (ui_*.h) or a
  header of QtWidgets, QtPrintSupport or QtMultimediaWidgets;
- a file of app/ or platform/ (app/main.cpp, the program, aside) includes a
  header of ui/, consultation/, results/, clients/ or catalogue/.
"""

import os
import re
import sys

INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]', re.MULTILINE)
MODULES_WIDGETS = ("QtWidgets", "QtPrintSupport", "QtMultimediaWidgets")
DOSSIERS_BAS = ("app/", "platform/")
DOSSIERS_HAUT = ("ui/", "consultation/", "results/", "clients/", "catalogue/")
PROGRAMME = "app/main.cpp"


def lire_liste(chemin):
    with open(chemin, encoding="utf-8") as f:
        return [ligne.strip() for ligne in f if ligne.strip()]


def includes(racine, fichier):
    with open(os.path.join(racine, fichier), encoding="utf-8") as f:
        return INCLUDE.findall(f.read())


def est_widget(nom, entetes_qt):
    module = nom.split("/", 1)[0]
    if "/" in nom:
        return module in MODULES_WIDGETS
    return any(os.path.isfile(os.path.join(entetes_qt, m, nom)) for m in MODULES_WIDGETS)


def main():
    racine, liste_core, liste_ui, entetes_qt = sys.argv[1:5]
    core = [f for f in lire_liste(liste_core) if os.path.isfile(os.path.join(racine, f))]
    ui = [f for f in lire_liste(liste_ui) if os.path.isfile(os.path.join(racine, f))]
    entetes_ui = {f for f in ui if f.endswith(".h")}
    fautes = []

    for fichier in core:
        for forme, nom in includes(racine, fichier):
            if forme == '"' and nom in entetes_ui:
                fautes.append(f"{fichier}: includes {nom}, a header of the ui library")
            elif os.path.basename(nom).startswith("ui_"):
                fautes.append(f"{fichier}: includes the form {nom}")
            elif forme == "<" and est_widget(nom, entetes_qt):
                fautes.append(f"{fichier}: includes the widget header <{nom}>")

    for fichier in sorted(set(core + ui)):
        if not fichier.startswith(DOSSIERS_BAS) or fichier == PROGRAMME:
            continue
        for forme, nom in includes(racine, fichier):
            if forme == '"' and nom.startswith(DOSSIERS_HAUT):
                fautes.append(f"{fichier}: includes {nom}, above app/ and platform/")

    for faute in fautes:
        print(faute)
    print(f"{len(core)} core files, {len(ui)} ui files, {len(fautes)} faults")
    return 1 if fautes else 0


if __name__ == "__main__":
    sys.exit(main())
