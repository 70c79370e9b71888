<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB" sourcelanguage="fr_FR">
<context>
    <name>ecranPDV</name>
    <message>
        <source>Client : </source>
        <translation>Guest : </translation>
    </message>
    <message>
        <source>ZOOM FORT</source>
        <translation>HIGH ZOOM</translation>
    </message>
    <message>
        <source>ZOOM FAIBLE</source>
        <translation>LOW ZOOM</translation>
    </message>
    <message>
        <source>La photo n&apos;a pas pu être prise. Vérifiez la caméra puis reprenez la photo.</source>
        <translation>The photo could not be taken. Check the camera, then take the photo again.</translation>
    </message>
    <message>
        <source>L&apos;analyse de la photo a échoué. Reprenez la photo.</source>
        <translation>The photo analysis failed. Please take the photo again.</translation>
    </message>
    <message>
        <source>Aucun client n&apos;est choisi : la photo ne peut pas être enregistrée.</source>
        <translation>No guest is chosen: the photo cannot be saved.</translation>
    </message>
    <message>
        <source>La photo n&apos;a pas pu être enregistrée dans le dossier du client.</source>
        <translation>The photo could not be saved in the guest&apos;s folder.</translation>
    </message>
</context>
<context>
    <name>Epaisseur</name>
    <message>
        <source>Client : </source>
        <translation>Guest : </translation>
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
        <source>COMPARATIF</source>
        <translation>COMPARATIVE</translation>
    </message>
    <message>
        <source>VALIDER</source>
        <translation>VALIDATE</translation>
    </message>
    <message>
        <source>ÉPAISSEUR</source>
        <translation>THICKNESS</translation>
    </message>
</context>
</TS>
