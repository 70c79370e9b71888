<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB" sourcelanguage="fr_FR">
<context>
    <name>Consultation</name>
    <message>
        <source>Client : </source>
        <translation>Guest : </translation>
    </message>
    <message>
        <source>ZOOM FAIBLE</source>
        <translation>LOW ZOOM</translation>
    </message>
    <message>
        <source>ZOOM FORT</source>
        <translation>HIGH ZOOM</translation>
    </message>
    <message>
        <source>ANALYSE</source>
        <translation>ANALYSIS</translation>
    </message>
    <message>
        <source>DENSITÉ</source>
        <translation>DENSITY</translation>
    </message>
    <message>
        <source>ÉPAISSEUR</source>
        <translation>THICKNESS</translation>
    </message>
    <message>
        <source>PELLICULES</source>
        <translation>DANDRUFFS</translation>
    </message>
    <message>
        <source>SÉBUM</source>
        <translation>SEBUM</translation>
    </message>
    <message>
        <source>SENSIBILITÉ</source>
        <translation>SCALP SENSITIVITY</translation>
    </message>
    <message>
        <source>CONSULTATION</source>
        <translation>CONSULTATION</translation>
    </message>
    <message>
        <source>Veuillez patienter, lancement de la prise de vue</source>
        <translation>Please wait, start shooting</translation>
    </message>
</context>
<context>
    <name>Densitometrie</name>
    <message>
        <source>Client : </source>
        <translation>Guest : </translation>
    </message>
    <message>
        <source>COMPARATIF</source>
        <translation>COMPARATIVE</translation>
    </message>
    <message>
        <source>VALIDER</source>
        <translation>VALIDATE</translation>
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
        <source>FAIBLE</source>
        <translation>LOW</translation>
    </message>
    <message>
        <source>DENSITÉ</source>
        <translation>DENSITY</translation>
    </message>
    <message>
        <source>CHEVEUX</source>
        <translation>HAIR</translation>
    </message>
    <message>
        <source>Densité au cm²</source>
        <translation>Density in cm²</translation>
    </message>
</context>
<context>
    <name>Sensibilite</name>
    <message>
        <source>Client : </source>
        <translation>Guest : </translation>
    </message>
    <message>
        <source>COMPARATIF</source>
        <translation>COMPARATIVE</translation>
    </message>
    <message>
        <source>VALIDER</source>
        <translation>VALIDATE</translation>
    </message>
    <message>
        <source>SENSIBILITÉ</source>
        <translation>SCALP SENSITIVITY</translation>
    </message>
    <message>
        <source>ROUGEURS</source>
        <translation>RASH</translation>
    </message>
    <message>
        <source>IRRITATIONS</source>
        <translation>IRRITATION</translation>
    </message>
    <message>
        <source>ROUGEURS &amp; IRRITATIONS</source>
        <translation>RASH &amp; IRRITATION</translation>
    </message>
    <message>
        <source>PAS DE ROUGEURS / IRRITATIONS</source>
        <translation>NO RASH / IRRITATION</translation>
    </message>
</context>
<context>
    <name>sebometrie</name>
    <message>
        <source>Client : </source>
        <translation>Guest : </translation>
    </message>
    <message>
        <source>COMPARATIF</source>
        <translation>COMPARATIVE</translation>
    </message>
    <message>
        <source>VALIDER</source>
        <translation>VALIDATE</translation>
    </message>
    <message>
        <source>SÉBUM</source>
        <translation>SEBUM</translation>
    </message>
    <message>
        <source>GRAS</source>
        <translation>OILY</translation>
    </message>
    <message>
        <source>TENDANCE GRASSE</source>
        <translation>SLIGHTLY OILY</translation>
    </message>
    <message>
        <source>SAIN</source>
        <translation>HEALTHY</translation>
    </message>
</context>
<context>
    <name>Pellicules</name>
    <message>
        <source>Client : </source>
        <translation>Guest : </translation>
    </message>
    <message>
        <source>COMPARATIF</source>
        <translation>COMPARATIVE</translation>
    </message>
    <message>
        <source>VALIDER</source>
        <translation>VALIDATE</translation>
    </message>
    <message>
        <source>PELLICULES</source>
        <translation>DANDRUFFS</translation>
    </message>
    <message>
        <source>TRÈS PELLICULEUX</source>
        <translation>VERY FLAKEY</translation>
    </message>
    <message>
        <source>PELLICULEUX</source>
        <translation>FLAKEY</translation>
    </message>
    <message>
        <source>SAIN</source>
        <translation>HEALTHY</translation>
    </message>
</context>
<context>
    <name>EcranMesure</name>
    <message>
        <source>L&apos;image du résultat n&apos;a pas pu être enregistrée : la mesure n&apos;est pas validée.</source>
        <translation>The result image could not be saved: the measurement is not validated.</translation>
    </message>
</context>
<context>
    <name>EcranAnalyse</name>
    <message>
        <source>L&apos;analyse de la photo a échoué. Revenez à la consultation pour reprendre la photo.</source>
        <translation>The photo analysis failed. Go back to the consultation to take the photo again.</translation>
    </message>
</context>
</TS>
