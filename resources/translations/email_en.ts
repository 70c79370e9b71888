<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB" sourcelanguage="fr_FR">
<context>
    <name>EcranEmail</name>
    <message>
        <source>Votre diagnostic capillaire</source>
        <translation>Your hair diagnosis</translation>
    </message>
    <message>
        <source>ENVOYER</source>
        <translation>SEND</translation>
    </message>
    <message>
        <source>Cher M. </source>
        <translation>Dear Mr. </translation>
    </message>
    <message>
        <source>Chère Mme </source>
        <translation>Dear Mrs </translation>
    </message>
    <message>
        <source>Madame, Monsieur </source>
        <translation>Madam/Sir </translation>
    </message>
    <message>
        <source>Nous avons le plaisir de vous envoyer votre bilan capillaire personnalisé ainsi que nos recommandations soins et produits.
</source>
        <translation>We are pleased to send you your personalised hair assessment together with our care and product recommendations.
</translation>
    </message>
    <message>
        <source>Nous restons à votre entière disposition pour toute information complémentaire et nous espérons vous accueillir très prochainement.

</source>
        <translation>We remain at your disposal for further information and hope to see you soon .

</translation>
    </message>
    <message>
        <source>Bien à vous,
L&apos;équipe Velmora</source>
        <translation>Best regards,
The Velmora Team</translation>
    </message>
    <message>
        <source>Veuillez vérifier votre connexion internet</source>
        <translation>Please check your internet connexion</translation>
    </message>
    <message>
        <source>Le serveur de messagerie n&apos;est pas configuré (voir les réglages).</source>
        <translation>The mail server is not configured (see the settings).</translation>
    </message>
    <message>
        <source>Il n&apos;y a aucun destinataire</source>
        <translation>There is no recipient</translation>
    </message>
    <message>
        <source>Il n&apos;y a pas de sujet de mail</source>
        <translation>There is no subject of email</translation>
    </message>
    <message>
        <source>Le mail est dépourvu de message</source>
        <translation>Email is devoid message</translation>
    </message>
    <message>
        <source>Email envoyé avec succès !</source>
        <translation>Email sent successfully!</translation>
    </message>
</context>
<context>
    <name>Email</name>
    <message>
        <source>Téléphone :</source>
        <translation>Phone number :</translation>
    </message>
    <message>
        <source>

Ceci est un message automatique. Vous ne pouvez pas répondre à cet expéditeur.</source>
        <translation>

This is an automated message. You can not reply to this sender.</translation>
    </message>
</context>
</TS>
