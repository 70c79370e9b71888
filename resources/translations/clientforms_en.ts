<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB" sourcelanguage="fr_FR">
<context>
    <name>NouveauClient</name>
    <message>
        <source>CIVILITÉ*</source>
        <translation>PREFIX*</translation>
    </message>
    <message>
        <source>FEMME</source>
        <translation>FEMALE</translation>
    </message>
    <message>
        <source>HOMME</source>
        <translation>MALE</translation>
    </message>
    <message>
        <source>NOM* </source>
        <translation>LAST NAME*</translation>
    </message>
    <message>
        <source>PRÉNOM* </source>
        <translation>FIRST NAME*</translation>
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
        <source>CODE POSTAL</source>
        <translation>ZIP</translation>
    </message>
    <message>
        <source>TELEPHONE</source>
        <translation>TELEPHONE NUMBER</translation>
    </message>
    <message>
        <source>COMMENT AVEZ-VOUS CONNU LA MARQUE ?</source>
        <translation>HOW HAVE YOU HEARD ABOUT US ?</translation>
    </message>
    <message>
        <source>SITE WEB</source>
        <translation>WEB SITE</translation>
    </message>
    <message>
        <source>MAGAZINE</source>
        <translation>MAGAZINE</translation>
    </message>
    <message>
        <source>RÉSEAUX SOCIAUX</source>
        <translation>SOCIAL MEDIA</translation>
    </message>
    <message>
        <source>BOUCHE-À-OREILLE</source>
        <translation>WORD OF MOUTH</translation>
    </message>
    <message>
        <source>PUBLICITÉ</source>
        <translation>ADVERTISING</translation>
    </message>
    <message>
        <source>AUTRE</source>
        <translation>OTHER</translation>
    </message>
    <message>
        <source>Mme</source>
        <translation>Mrs</translation>
    </message>
    <message>
        <source>M.</source>
        <translation>Mr.</translation>
    </message>
    <message>
        <source>La date de naissance n&apos;est pas valide.</source>
        <translation>Date of birth is invalid</translation>
    </message>
    <message>
        <source>Veuillez saisir un nom s&apos;il vous plaît</source>
        <translation>Enter your last name please</translation>
    </message>
    <message>
        <source>Error::</source>
        <translation>Error::</translation>
    </message>
    <message>
        <source>ADRESSE</source>
        <translation>ADDRESS</translation>
    </message>
    <message>
        <source>ENREG.</source>
        <translation>SAVE</translation>
    </message>
    <message>
        <source>Veuillez saisir une civilité s&apos;il vous plaît</source>
        <translation>Choose your prefix please</translation>
    </message>
    <message>
        <source>Veuillez saisir un prénom s&apos;il vous plaît</source>
        <translation>Enter yourfirst name please</translation>
    </message>
    <message>
        <source>Ce client existe déjà</source>
        <translation>This guest already exists</translation>
    </message>
    <message>
        <source>Le dossier laissé par un ancien client n&apos;a pas pu être mis de côté : le client n&apos;est pas enregistré.</source>
        <translation>The folder left by a former guest could not be moved aside: the guest is not saved.</translation>
    </message>
</context>
<context>
    <name>EditClient</name>
    <message>
        <source>CIVILITÉ*</source>
        <translation>PREFIX*</translation>
    </message>
    <message>
        <source>FEMME</source>
        <translation>FEMALE</translation>
    </message>
    <message>
        <source>HOMME</source>
        <translation>MALE</translation>
    </message>
    <message>
        <source>NOM* </source>
        <translation>LAST NAME*</translation>
    </message>
    <message>
        <source>PRÉNOM* </source>
        <translation>FIRST NAME*</translation>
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
        <source>CODE POSTAL</source>
        <translation>ZIP</translation>
    </message>
    <message>
        <source>TELEPHONE</source>
        <translation>TELEPHONE NUMBER</translation>
    </message>
    <message>
        <source>COMMENT AVEZ-VOUS CONNU LA MARQUE ?</source>
        <translation>HOW HAVE YOU HEARD ABOUT US ?</translation>
    </message>
    <message>
        <source>SITE WEB</source>
        <translation>WEB SITE</translation>
    </message>
    <message>
        <source>MAGAZINE</source>
        <translation>MAGAZINE</translation>
    </message>
    <message>
        <source>RÉSEAUX SOCIAUX</source>
        <translation>SOCIAL MEDIA</translation>
    </message>
    <message>
        <source>BOUCHE-À-OREILLE</source>
        <translation>WORD OF MOUTH</translation>
    </message>
    <message>
        <source>PUBLICITÉ</source>
        <translation>ADVERTISING</translation>
    </message>
    <message>
        <source>AUTRE</source>
        <translation>OTHER</translation>
    </message>
    <message>
        <source>Mme</source>
        <translation>Mrs</translation>
    </message>
    <message>
        <source>M.</source>
        <translation>Mr.</translation>
    </message>
    <message>
        <source>La date de naissance n&apos;est pas valide.</source>
        <translation>Date of birth is invalid</translation>
    </message>
    <message>
        <source>Veuillez saisir un nom s&apos;il vous plaît</source>
        <translation>Enter your last name please</translation>
    </message>
    <message>
        <source>Error::</source>
        <translation>Error::</translation>
    </message>
    <message>
        <source>ADRESSE</source>
        <translation>ADRESS</translation>
    </message>
    <message>
        <source>ENREG.</source>
        <translation>CHECK-IN</translation>
    </message>
    <message>
        <source>Veuillez saisir un prénom s&apos;il vous plaît</source>
        <translation>Enter your first name please</translation>
    </message>
    <message>
        <source>Ce client n&apos;existe plus : rien n&apos;a été enregistré.</source>
        <translation>This guest no longer exists: nothing was saved.</translation>
    </message>
</context>
<context>
    <name>Liste</name>
    <message>
        <source>RECHERCHER UN(E) CLIENT(E)</source>
        <translation>FIND A GUEST</translation>
    </message>
    <message>
        <source>Nom du client(e)</source>
        <translation>Guest name</translation>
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
        <source>TOUT AFFICHER</source>
        <translation>SHOW ALL</translation>
    </message>
    <message>
        <source>Ce client n&apos;existe plus.</source>
        <translation>This guest no longer exists.</translation>
    </message>
</context>
</TS>
