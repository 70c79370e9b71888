<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB" sourcelanguage="fr_FR">
<context>
    <name>FicheClient</name>
    <message>
        <source>Monsieur</source>
        <translation>Mr.</translation>
    </message>
    <message>
        <source>NOM</source>
        <translation>LAST NAME</translation>
    </message>
    <message>
        <source>PRÉNOM</source>
        <translation>FIRST NAME</translation>
    </message>
    <message>
        <source>E-MAIL</source>
        <translation>E-MAIL</translation>
    </message>
    <message>
        <source>DATE DE NAISSANCE</source>
        <translation>DATE OF BIRTH</translation>
    </message>
    <message>
        <source>VILLE</source>
        <translation>CITY</translation>
    </message>
    <message>
        <source>TÉLÉPHONE</source>
        <translation>PHONE NUMBER</translation>
    </message>
    <message>
        <source>ADRESSE</source>
        <translation>ADDRESS</translation>
    </message>
    <message>
        <source>COMMENT AVEZ-VOUS CONNU LA MARQUE ?</source>
        <translation>HOW HAVE YOU HEARD ABOUT US ?</translation>
    </message>
    <message>
        <source>CP</source>
        <translation>ZIP</translation>
    </message>
    <message>
        <source>FORFAITS DE SOINS</source>
        <translation>PACKAGE OF CARE</translation>
    </message>
    <message>
        <source>BILAN 1</source>
        <translation>ASSES.1</translation>
    </message>
    <message>
        <source>BILAN 2</source>
        <translation>ASSES.2</translation>
    </message>
    <message>
        <source>AVANT
APRÈS</source>
        <translation>BEFORE
AFTER</translation>
    </message>
    <message>
        <source>VOIR LE QUESTIONNAIRE</source>
        <translation>SEE THE SURVEY</translation>
    </message>
    <message>
        <source>COMMENCER</source>
        <translation>BEGIN</translation>
    </message>
    <message>
        <source>RESET</source>
        <translation>RESET</translation>
    </message>
    <message>
        <source>SUPP. FICHE</source>
        <translation>DELETE FILE</translation>
    </message>
    <message>
        <source>MODIFIER</source>
        <translation>CHANGE</translation>
    </message>
    <message>
        <source>NOUVEAU FORFAIT</source>
        <translation>NEW PACKAGE</translation>
    </message>
    <message>
        <source>Saisir le code machine s&apos;il vous plaît</source>
        <translation>Enter the machine code please</translation>
    </message>
    <message>
        <source>Êtes-vous sûr de vouloir supprimer ces photos ?</source>
        <translation>Are you sure you want to delete these photos ?</translation>
    </message>
    <message>
        <source>Veuillez patienter, chargement...</source>
        <translation>Please wait, loading...</translation>
    </message>
</context>
<context>
    <name>AjouterSoin</name>
    <message>
        <source>AXE DE SOIN</source>
        <translation>HAIR CARE TREATMENT PROGRAMS</translation>
    </message>
    <message>
        <source>Stimulant</source>
        <translation>Stimulating</translation>
    </message>
    <message>
        <source>Apaisant</source>
        <translation>Soothing</translation>
    </message>
    <message>
        <source>DURÉE</source>
        <translation>DURATION</translation>
    </message>
    <message>
        <source>Soin court</source>
        <translation>Short care</translation>
    </message>
    <message>
        <source>Soin long</source>
        <translation>Long care</translation>
    </message>
    <message>
        <source>FORFAIT</source>
        <translation>PACKAGE</translation>
    </message>
    <message>
        <source>X 8</source>
        <translation>X 8</translation>
    </message>
    <message>
        <source>X 12</source>
        <translation>X 12</translation>
    </message>
    <message>
        <source>X 16</source>
        <translation>X 16</translation>
    </message>
    <message>
        <source>ENREG.</source>
        <translation>CHECK-IN</translation>
    </message>
</context>
</TS>
