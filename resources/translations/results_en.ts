<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB" sourcelanguage="fr_FR">
<context>
    <name>Resultat</name>
    <message>
        <source>Client : </source>
        <translation>Guest : </translation>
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
        <source>ANALYSE</source>
        <translation>ANALYSIS</translation>
    </message>
    <message>
        <source>PAS DE ROUGEURS</source>
        <translation>NO RASH</translation>
    </message>
    <message>
        <source>PAS D'IRRITATIONS</source>
        <translation>NO IRRITATION</translation>
    </message>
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
        <source>TENDANCE GRASSE</source>
        <translation>SLIGHTLY OILY</translation>
    </message>
    <message>
        <source>GRAS</source>
        <translation>OILY</translation>
    </message>
    <message>
        <source>TRÈS PELLICULEUX</source>
        <translation>VERY FLAKEY</translation>
    </message>
    <message>
        <source>PELLICULEUX</source>
        <translation>FLAKEY</translation>
    </message>
    <message>
        <source>Densité capillaire élevée</source>
        <translation>High capilary density</translation>
    </message>
    <message>
        <source>Densité capillaire moyenne</source>
        <translation>Medium capilary density</translation>
    </message>
    <message>
        <source>Densité capillaire faible</source>
        <translation>Low capilary density</translation>
    </message>
    <message>
        <source>Cheveux épais</source>
        <translation>Thick hair</translation>
    </message>
    <message>
        <source>Cheveux normaux</source>
        <translation>Normal hair</translation>
    </message>
    <message>
        <source>Cheveux fins</source>
        <translation>Thin hair</translation>
    </message>
    <message>
        <source>Cuir chevelu sensible</source>
        <translation>Sensitive scalp</translation>
    </message>
    <message>
        <source>Cuir chevelu très sensible</source>
        <translation>Very sensitive scalp</translation>
    </message>
    <message>
        <source>Cuir chevelu sain</source>
        <translation>Healthy scalp</translation>
    </message>
    <message>
        <source>Cuir chevelu à tendance grasse</source>
        <translation>Scalp with oily tendency</translation>
    </message>
    <message>
        <source>Cuir chevelu gras</source>
        <translation>Oily scalp</translation>
    </message>
    <message>
        <source>Cuir chevelu très pelliculeux</source>
        <translation>Very flakey scalp</translation>
    </message>
    <message>
        <source>Cuir chevelu pelliculeux</source>
        <translation>Flakey scalp</translation>
    </message>
</context>
<context>
    <name>Analyse</name>
    <message>
        <source>Client : </source>
        <translation>Guest : </translation>
    </message>
    <message>
        <source>  1. DENSITÉ</source>
        <translation>  1. DENSITY</translation>
    </message>
    <message>
        <source>  2. ÉPAISSEUR</source>
        <translation>  2. THICKNESS</translation>
    </message>
    <message>
        <source>  3. SENSIBILITÉ</source>
        <translation>  3. SENSITIVITY</translation>
    </message>
    <message>
        <source>  4. SÉBUM</source>
        <translation>  4. SEBUM</translation>
    </message>
    <message>
        <source>  5. PELLICULES</source>
        <translation>  5. DANDRUFFS</translation>
    </message>
    <message>
        <source>PRODUITS</source>
        <translation>PRODUCTS</translation>
    </message>
    <message>
        <source>RÉSULTATS</source>
        <translation>RESULTS</translation>
    </message>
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
        <source>TENDANCE GRASSE</source>
        <translation>SLIGHTLY OILY</translation>
    </message>
    <message>
        <source>GRAS</source>
        <translation>OILY</translation>
    </message>
    <message>
        <source>TRÈS PELLICULEUX</source>
        <translation>VERY FLAKEY</translation>
    </message>
    <message>
        <source>PELLICULEUX</source>
        <translation>FLAKEY</translation>
    </message>
    <message>
        <source>   Densité capillaire élevée</source>
        <translation>   High capilary density</translation>
    </message>
    <message>
        <source>   Densité capillaire moyenne</source>
        <translation>   Medium capilary density</translation>
    </message>
    <message>
        <source>   Densité capillaire faible</source>
        <translation>   Low capilary density</translation>
    </message>
    <message>
        <source>   Cheveux épais</source>
        <translation>   Thick hair</translation>
    </message>
    <message>
        <source>   Cheveux normaux</source>
        <translation>   Normal hair</translation>
    </message>
    <message>
        <source>   Cheveux fins</source>
        <translation>   Thin hair</translation>
    </message>
    <message>
        <source>   Cuir chevelu sensible</source>
        <translation>   Sensitive scalp</translation>
    </message>
    <message>
        <source>   Cuir chevelu très sensible</source>
        <translation>   Very sensitive scalp</translation>
    </message>
    <message>
        <source>   Cuir chevelu sain</source>
        <translation>   Healthy scalp</translation>
    </message>
    <message>
        <source>   Cuir chevelu à tendance grasse</source>
        <translation>   Scalp with oily tendency</translation>
    </message>
    <message>
        <source>   Cuir chevelu gras</source>
        <translation>   Oily scalp</translation>
    </message>
    <message>
        <source>   Cuir chevelu très pelliculeux</source>
        <translation>   Very flakey scalp</translation>
    </message>
    <message>
        <source>   Cuir chevelu pelliculeux</source>
        <translation>   Flakey scalp</translation>
    </message>
</context>
<context>
    <name>RecoProduit</name>
    <message>
        <source>Client : </source>
        <translation>Guest : </translation>
    </message>
    <message>
        <source>CLIQUEZ POUR DÉSÉLECTIONNER UN PRODUIT</source>
        <translation>CLICK TO DESELECT PRODUCT</translation>
    </message>
    <message>
        <source>SOINS</source>
        <translation>CARE</translation>
    </message>
    <message>
        <source>ANALYSE</source>
        <translation>ANALYSIS</translation>
    </message>
    <message>
        <source>MIRELLE</source>
        <translation>MIRELLE</translation>
    </message>
    <message>
        <source>VERADIS</source>
        <translation>VERADIS</translation>
    </message>
    <message>
        <source>SOLVANE</source>
        <translation>SOLVANE</translation>
    </message>
    <message>
        <source>OSTARA</source>
        <translation>OSTARA</translation>
    </message>
    <message>
        <source>TALVIK</source>
        <translation>TALVIK</translation>
    </message>
    <message>
        <source>Aucune recommandation n'a pu être faite : le fichier des règles est introuvable ou illisible.</source>
        <translation>No recommendation could be made: the rules file is missing or unreadable.</translation>
    </message>
    <message>
        <source>Aucune gamme n'a été recommandée pour ces résultats. Choisissez les gammes avec les flèches.</source>
        <translation>No care line was recommended for these results. Choose the lines with the arrows.</translation>
    </message>
</context>
<context>
    <name>RecoSoin</name>
    <message>
        <source>Client : </source>
        <translation>Guest : </translation>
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
        <source>Soin court</source>
        <translation>Short care</translation>
    </message>
    <message>
        <source>Soin long</source>
        <translation>Long care</translation>
    </message>
    <message>
        <source>AXE DE SOIN</source>
        <translation>HAIR CARE TREATMENT PROGRAMS</translation>
    </message>
    <message>
        <source>DURÉE</source>
        <translation>DURATION</translation>
    </message>
    <message>
        <source>FORFAIT</source>
        <translation>PACKAGE</translation>
    </message>
    <message>
        <source>PRODUITS</source>
        <translation>PRODUCTS</translation>
    </message>
    <message>
        <source>ENREG.</source>
        <translation>CHECK-IN</translation>
    </message>
    <message>
        <source>00-00-0000</source>
        <translation>00-00-0000</translation>
    </message>
    <message>
        <source>--h--</source>
        <translation>--h--</translation>
    </message>
    <message>
        <source>Cette fonction sera disponible dans une prochaine version.</source>
        <translation>This feature will be available in a later version.</translation>
    </message>
</context>
</TS>
