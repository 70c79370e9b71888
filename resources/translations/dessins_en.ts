<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB" sourcelanguage="fr_FR">
<context>
    <name>Araignee</name>
    <message>
        <source>ÉLEVÉE</source>
        <translation>HIGH</translation>
    </message>
    <message>
        <source>MOYENNE</source>
        <translation>AVERAGE</translation>
    </message>
    <message>
        <source>ÉPAIS</source>
        <translation>THICK</translation>
    </message>
    <message>
        <source>NORMAUX</source>
        <translation>NORMAL</translation>
    </message>
    <message>
        <source>ROUGEURS &amp; IRRITATIONS</source>
        <translation>RASH &amp; IRRITATION</translation>
    </message>
    <message>
        <source>PAS DE ROUGEURS / IRRITATIONS</source>
        <translation>NO RASH / IRRITATION</translation>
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
        <source>TRÈS PELLICULEUX</source>
        <translation>VERY FLAKEY</translation>
    </message>
    <message>
        <source>PELLICULEUX</source>
        <translation>FLAKEY</translation>
    </message>
</context>
</TS>
