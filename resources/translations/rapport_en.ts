<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB" sourcelanguage="fr_FR">
<context>
    <name>CreerPdf</name>
    <message>
        <source>VOTRE DIAGNOSTIC CAPILLAIRE VELMORA</source>
        <translation>YOUR VELMORA HAIR DIAGNOSIS</translation>
    </message>
    <message>
        <source>RECOMMANDATION PRODUITS VELMORA ACTIVE</source>
        <translation>VELMORA PRODUCT RECOMMENDATION</translation>
    </message>
    <message>
        <source>RECOMMANDATION SOINS CABINE</source>
        <translation>CABIN HAIR CARE RECOMMENDATIONS</translation>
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
        <source>SENSIBILITÉ</source>
        <translation>SENSITIVITY</translation>
    </message>
    <message>
        <source>SÉBUM</source>
        <translation>SEBUM</translation>
    </message>
    <message>
        <source>PELLICULES</source>
        <translation>DANDRUFFS</translation>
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
        <source>Sur la base du bilan capillaire établi, votre conseiller beauté Velmora vous recommande un</source>
        <translation>Based on the results of your hair analysis, your VELMORA hair specialist is recommending a </translation>
    </message>
    <message>
        <source>protocole de soins cabine afin </source>
        <translation>treatment protocol </translation>
    </message>
    <message>
        <source> votre cuir chevelu. Pour un résultat optimal,
nous vous conseillons un forfait de </source>
        <translation> your scalp. For best results,
we recommend a package of </translation>
    </message>
    <message>
        <source> soins de </source>
        <translation> </translation>
    </message>
    <message>
        <source> durée.</source>
        <translation>-duration cabin hair cares.</translation>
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
        <source>de stimuler</source>
        <translation>to stimulate</translation>
    </message>
    <message>
        <source>d'apaiser</source>
        <translation>to soothe</translation>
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
        <source>courte</source>
        <translation>short</translation>
    </message>
    <message>
        <source>longue</source>
        <translation>long</translation>
    </message>
    <message>
        <source>Tel. : </source>
        <translation>Phone number : </translation>
    </message>
</context>
<context>
    <name>VisualisationPDF</name>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>Le rapport est introuvable ou ne peut pas être lu.</source>
        <translation>The report cannot be found or read.</translation>
    </message>
</context>
<context>
    <name>FicheClient</name>
    <message>
        <source>Le rapport est introuvable ou ne peut pas être lu.</source>
        <translation>The report cannot be found or read.</translation>
    </message>
    <message>
        <source>Le rapport n'a pas pu être imprimé.</source>
        <translation>The report could not be printed.</translation>
    </message>
    <message>
        <source>Le rapport de ce bilan est introuvable.</source>
        <translation>The report of this assessment cannot be found.</translation>
    </message>
</context>
<context>
    <name>AjouterSoin</name>
    <message>
        <source>Ce client est introuvable : le forfait n'est pas enregistré.</source>
        <translation>This client cannot be found: the package is not saved.</translation>
    </message>
</context>
<context>
    <name>RecoSoin</name>
    <message>
        <source>Veuillez patienter, enregistrement des données...</source>
        <translation>Please wait, data logging ...</translation>
    </message>
    <message>
        <source>Veuillez patienter, chargement...</source>
        <translation>Please wait, loading...</translation>
    </message>
    <message>
        <source>erreur</source>
        <translation>error</translation>
    </message>
    <message>
        <source>Error 1::</source>
        <translation>Error 1::</translation>
    </message>
    <message>
        <source>Le rapport est introuvable ou ne peut pas être lu.</source>
        <translation>The report cannot be found or read.</translation>
    </message>
    <message>
        <source>Le rapport n'a pas pu être imprimé.</source>
        <translation>The report could not be printed.</translation>
    </message>
    <message>
        <source>Ce client est introuvable : le soin n'est pas enregistré.</source>
        <translation>This client cannot be found: the care plan is not saved.</translation>
    </message>
    <message>
        <source>Les images du diagnostic n'ont pas pu être écrites : le soin n'est pas enregistré. Vérifiez le dossier Photo_Analyse.</source>
        <translation>The diagnosis pictures could not be written: the care plan is not saved. Check the Photo_Analyse folder.</translation>
    </message>
    <message>
        <source>Le soin est enregistré, mais le rapport n'a pas pu être écrit.</source>
        <translation>The care plan is saved, but the report could not be written.</translation>
    </message>
    <message>
        <source>Le soin est enregistré, mais des fichiers du bilan n'ont pas pu être copiés : %1</source>
        <translation>The care plan is saved, but some files of the assessment could not be copied: %1</translation>
    </message>
</context>
</TS>
