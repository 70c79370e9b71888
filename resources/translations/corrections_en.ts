<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB" sourcelanguage="fr_FR">
<context>
    <name>CodeManager</name>
    <message>
        <source>Aucun code manager n&apos;est configuré sur cet appareil.</source>
        <translation>No manager code is configured on this device.</translation>
    </message>
</context>
<context>
    <name>MyPopUp</name>
    <message>
        <source>Le dossier du client n&apos;a pas pu être supprimé : rien n&apos;a été supprimé.</source>
        <translation>The client&apos;s folder could not be removed: nothing was deleted.</translation>
    </message>
</context>
</TS>
