<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB" sourcelanguage="fr_FR">
<context>
    <name>Comparatif</name>
    <message>
        <source>Client : </source>
        <translation>Guest : </translation>
    </message>
    <message>
        <source>ÉTAPE
SUIVANTE</source>
        <translation>NEXT STEP</translation>
    </message>
    <message>
        <source>FAIBLE</source>
        <translation>LOW</translation>
    </message>
    <message>
        <source>MOYENNE</source>
        <translation>AVERAGE</translation>
    </message>
    <message>
        <source>ÉLEVÉE</source>
        <translation>HIGH</translation>
    </message>
    <message>
        <source>FINS</source>
        <translation>THIN</translation>
    </message>
    <message>
        <source>NORMAUX</source>
        <translation>NORMAL</translation>
    </message>
    <message>
        <source>ÉPAIS</source>
        <translation>THICK</translation>
    </message>
    <message>
        <source>SAIN</source>
        <translation>HEALTHY</translation>
    </message>
    <message>
        <source>TENDANCE GRASSE</source>
        <translation>SLIGHTLY OILY</translation>
    </message>
    <message>
        <source>GRAS</source>
        <translation>OILY</translation>
    </message>
    <message>
        <source>PELLICULEUX</source>
        <translation>FLAKEY</translation>
    </message>
    <message>
        <source>TRÈS PELLICULEUX</source>
        <translation>VERY FLAKEY</translation>
    </message>
    <message>
        <source>L&apos;image du résultat n&apos;a pas pu être enregistrée : la mesure n&apos;est pas validée.</source>
        <translation>The result image could not be saved: the measurement is not validated.</translation>
    </message>
</context>
<context>
    <name>AvantApres</name>
    <message>
        <source>Client : </source>
        <translation>Guest : </translation>
    </message>
    <message>
        <source>AVANT</source>
        <translation>BEFORE</translation>
    </message>
    <message>
        <source>APRÈS</source>
        <translation>AFTER</translation>
    </message>
    <message>
        <source>ENREG.</source>
        <translation>CHECK-IN</translation>
    </message>
    <message>
        <source>TERMINER</source>
        <translation>CLOSE</translation>
    </message>
    <message>
        <source>Ce client est introuvable : les photos avant/après ne peuvent pas être enregistrées.</source>
        <translation>This client cannot be found: the before/after photos cannot be saved.</translation>
    </message>
    <message>
        <source>La photo après n&apos;a pas pu être enregistrée.</source>
        <translation>The after photo could not be saved.</translation>
    </message>
</context>
</TS>
