<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB" sourcelanguage="fr_FR">
<context>
    <name>CodeManager</name>
    <message>
        <source>Trop de codes erronés : nouvel essai possible dans %1.</source>
        <translation>Too many wrong codes: next try possible in %1.</translation>
    </message>
</context>
<context>
    <name>FicheCentre</name>
    <message>
        <source>Les réglages n&apos;ont pas pu être enregistrés : rien n&apos;a été modifié.</source>
        <translation>The settings could not be saved: nothing was changed.</translation>
    </message>
</context>
</TS>
