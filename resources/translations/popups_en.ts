<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB" sourcelanguage="fr_FR">
<context>
    <name>MyPopUp</name>
    <message>
        <source>OUI</source>
        <translation>YES</translation>
    </message>
    <message>
        <source>NON</source>
        <translation>NO</translation>
    </message>
    <message>
        <source>Aucun client valide n&apos;est sélectionné : rien n&apos;a été supprimé.</source>
        <translation>No valid client is selected: nothing was deleted.</translation>
    </message>
    <message>
        <source>Le dossier de ce client est un lien : rien n&apos;a été supprimé.</source>
        <translation>This client&apos;s folder is a link: nothing was deleted.</translation>
    </message>
    <message>
        <source>Le dossier du client n&apos;a pas pu être entièrement supprimé.</source>
        <translation>The client&apos;s folder could not be removed entirely.</translation>
    </message>
</context>
<context>
    <name>PopUpQuitter</name>
    <message>
        <source>OUI</source>
        <translation>YES</translation>
    </message>
    <message>
        <source>NON</source>
        <translation>NO</translation>
    </message>
</context>
<context>
    <name>ProgressWidget</name>
    <message>
        <source>Veuillez patienter pendant l&apos;envoi de l&apos;email.</source>
        <translation>Please wait while sending email.</translation>
    </message>
</context>
</TS>
