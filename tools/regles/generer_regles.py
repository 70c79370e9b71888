#!/usr/bin/env python3
"""Writes the recommendation rules file from politique.tsv.

Usage: generer_regles.py [politique.tsv] [AlgoVelmora.html]
(defaults: the policy beside this script, data/Algo/AlgoVelmora.html).

One line per combination of the five level words (3^5 = 243), fields
separated by ";": density, thickness, sensitivity, sebum and dandruff level
words, then the flags of TALVIK, VERADIS, SOLVANE, MIRELLE and OSTARA
("1" eligible, "0" not). A first header line names the fields; it never
matches a consultation. Plain ASCII, LF line ends.
"""
import itertools
import os
import sys

ICI = os.path.dirname(os.path.abspath(__file__))
MESURES = ["densite", "epaisseur", "sensibilite", "sebum", "pellicules"]
NIVEAUX = {  # from grade 1 (least favourable) to grade 3 (healthy)
    "densite": ["faible", "moyenne", "elevee"],
    "epaisseur": ["fins", "normaux", "epais"],
    "sensibilite": ["tres sensible", "sensible", "sain"],
    "sebum": ["gras", "tendance grasse", "sain"],
    "pellicules": ["tres pelliculeux", "pelliculeux", "sain"],
}
ORDRE_FICHIER = ["TALVIK", "VERADIS", "SOLVANE", "MIRELLE", "OSTARA"]


def lire_politique(chemin):
    constats, complement, sain = [], None, None
    with open(chemin, encoding="utf-8") as f:
        for numero, ligne in enumerate(f, 1):
            ligne = ligne.rstrip("\n")
            if not ligne or ligne.startswith("#"):
                continue
            champs = ligne.split("\t")
            if champs[0] == "constat" and len(champs) == 4:
                mots = {}
                for entree in champs[3].split(";"):
                    mesure_mot, force = entree.rsplit(":", 1)
                    mesure, mot = mesure_mot.split("=", 1)
                    if mesure not in NIVEAUX or mot not in NIVEAUX[mesure]:
                        sys.exit(f"{chemin}:{numero}: unknown level word {entree!r}")
                    mots[(mesure, mot)] = int(force)
                if champs[2] not in ORDRE_FICHIER:
                    sys.exit(f"{chemin}:{numero}: unknown line {champs[2]!r}")
                constats.append((champs[1], champs[2], mots))
            elif champs[0] == "complement" and len(champs) == 2:
                complement = champs[1]
            elif champs[0] == "sain" and len(champs) == 2:
                sain = champs[1].split(";")
            else:
                sys.exit(f"{chemin}:{numero}: unreadable line")
    if not constats or complement is None or sain is None or len(set(sain)) != 2:
        sys.exit(f"{chemin}: findings, complement and two healthy lines are all needed")
    return constats, complement, sain


def gammes(combinaison, constats, complement, sain):
    """The two lines flagged for one combination of level words."""
    trouves = []  # (strength, priority, line)
    for priorite, (_, gamme, mots) in enumerate(constats):
        forces = [mots[(m, mot)] for m, mot in zip(MESURES, combinaison) if (m, mot) in mots]
        if forces:
            trouves.append((min(forces), priorite, gamme))
    choisies = []
    for _, _, gamme in sorted(trouves):
        if gamme not in choisies:
            choisies.append(gamme)
    if not choisies:
        return list(sain)
    if len(choisies) == 1:
        autre = complement if complement != choisies[0] else next(g for g in sain if g != choisies[0])
        return [choisies[0], autre]
    return choisies[:2]


def main():
    politique = sys.argv[1] if len(sys.argv) > 1 else os.path.join(ICI, "politique.tsv")
    sortie = sys.argv[2] if len(sys.argv) > 2 else os.path.join(ICI, "..", "..", "data", "Algo", "AlgoVelmora.html")
    constats, complement, sain = lire_politique(politique)
    lignes = [";".join(MESURES + ORDRE_FICHIER)]
    for combinaison in itertools.product(*(NIVEAUX[m] for m in MESURES)):
        choisies = gammes(combinaison, constats, complement, sain)
        drapeaux = ["1" if g in choisies else "0" for g in ORDRE_FICHIER]
        lignes.append(";".join(list(combinaison) + drapeaux))
    os.makedirs(os.path.dirname(os.path.abspath(sortie)), exist_ok=True)
    with open(sortie, "w", encoding="ascii", newline="\n") as f:
        f.write("\n".join(lignes) + "\n")
    print(f"{sortie}: {len(lignes) - 1} rules")


if __name__ == "__main__":
    main()
