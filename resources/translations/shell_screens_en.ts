<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB" sourcelanguage="fr_FR">
<context>
    <name>AccueilClient</name>
    <message>
        <source>NOUVEAU CLIENT</source>
        <translation>NEW GUEST</translation>
    </message>
    <message>
        <source>LISTE CLIENT</source>
        <translation>GUEST LIST</translation>
    </message>
</context>
<context>
    <name>MenuDeroulant</name>
    <message>
        <source>ACCUEIL CLIENT</source>
        <translation>WELCOME</translation>
    </message>
    <message>
        <source>NOUVEAU CLIENT</source>
        <translation>NEW GUEST</translation>
    </message>
    <message>
        <source>LISTE CLIENTS</source>
        <translation>CLIENT LIST</translation>
    </message>
    <message>
        <source>CATALOGUE</source>
        <translation>CATALOG</translation>
    </message>
    <message>
        <source>PARAMÈTRES</source>
        <translation>SETTINGS</translation>
    </message>
    <message>
        <source>QUITTER</source>
        <translation>EXIT</translation>
    </message>
    <message>
        <source>Attention vous risquez de perdre toutes vos données si vous êtes en plein examen, voulez-vous continuer ?</source>
        <translation>Please note you may lose all your data if you are in full consideration, would you continue ?</translation>
    </message>
    <message>
        <source>Attention vous risquez de fermer l&apos;application, voulez-vous continuer ?</source>
        <translation>Warning - Would you like to close the application ?</translation>
    </message>
</context>
<context>
    <name>CodeManager</name>
    <message>
        <source>Saisir le code manager s&apos;il vous plait</source>
        <translation>Please enter the manager code</translation>
    </message>
    <message>
        <source>ANNULER</source>
        <translation>CANCEL</translation>
    </message>
    <message>
        <source>VALIDER</source>
        <translation>VALIDATE</translation>
    </message>
    <message>
        <source>Le code saisi n&apos;est pas le bon</source>
        <translation>The entered code is not good</translation>
    </message>
    <message>
        <source>Etes-vous sûr de vouloir supprimer les historiques de ce client ?</source>
        <translation>Are you sure you want to delete the client history ?</translation>
    </message>
    <message>
        <source>Etes-vous sûr de vouloir supprimer cette fiche ?</source>
        <translation>Are you sure you want to delete this file ?</translation>
    </message>
</context>
<context>
    <name>FicheCentre</name>
    <message>
        <source>ENREG.</source>
        <translation>SAVE</translation>
    </message>
    <message>
        <source>NOM DU CENTRE</source>
        <translation>AGENCY</translation>
    </message>
    <message>
        <source>ADRESSE</source>
        <translation>ADDRESS</translation>
    </message>
    <message>
        <source>TELEPHONE</source>
        <translation>PHONE NUMBER</translation>
    </message>
    <message>
        <source>HORAIRES</source>
        <translation>ONPENING TIME</translation>
    </message>
    <message>
        <source>CODE APPAREIL</source>
        <translation>DEVICE CODE</translation>
    </message>
    <message>
        <source>CODE MANAGER</source>
        <translation>MANAGER CODE</translation>
    </message>
</context>
</TS>
