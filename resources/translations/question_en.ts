<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB" sourcelanguage="fr_FR">
<context>
    <name>HomePage</name>
    <message>
        <source>CONSULTATION</source>
        <translation>CONSULTATION</translation>
    </message>
    <message>
        <source>BILAN CAPILLAIRE</source>
        <translation>HAIR ASSESSMENT</translation>
    </message>
    <message>
        <source>AVANT / APRÈS</source>
        <translation>BEFORE / AFTER</translation>
    </message>
    <message>
        <source>Client : </source>
        <translation>Guest : </translation>
    </message>
    <message>
        <source>Ce client n&apos;a pas pu être identifié : ouvrez sa fiche depuis la liste des clients.</source>
        <translation>This guest could not be identified: open their file from the guest list.</translation>
    </message>
</context>
<context>
    <name>Question</name>
    <message>
        <source>QUESTIONNAIRE</source>
        <translation>SURVEY</translation>
    </message>
    <message>
        <source>PROBLÉMATIQUE</source>
        <translation>SURVEY</translation>
    </message>
    <message>
        <source>Votre problème de cuir chevelu/de chute de cheveux est-il récent (inférieur à 1 an) ?</source>
        <translation>Does your scalp problem / hair loss last for less than one year?</translation>
    </message>
    <message>
        <source>oui</source>
        <translation>yes</translation>
    </message>
    <message>
        <source>non</source>
        <translation>no</translation>
    </message>
    <message>
        <source>Avez-vous des antécédents familiaux ? </source>
        <translation>Is anyone else in your family having these problems ?</translation>
    </message>
    <message>
        <source>Avez-vous déjà effectué des traitements/protocoles de soins ? </source>
        <translation>Have you undergone treatments in the past ?</translation>
    </message>
    <message>
        <source>Si Oui (Plusieurs choix possible)</source>
        <translation>If Yes (Several choices possible)</translation>
    </message>
    <message>
        <source>Médecin / Spécialiste</source>
        <translation>Specialist</translation>
    </message>
    <message>
        <source>Pharmacie / Parapharmacie</source>
        <translation>Pharmacy</translation>
    </message>
    <message>
        <source>Grande surface</source>
        <translation>Drugstore</translation>
    </message>
    <message>
        <source>Salon de coiffure</source>
        <translation>Hair salon</translation>
    </message>
    <message>
        <source>Institut capillaire</source>
        <translation>Hair institute</translation>
    </message>
    <message>
        <source>Avez-vous été suivie par un spécialiste ? </source>
        <translation>Have you consulted a specialist ?</translation>
    </message>
    <message>
        <source>Avez-vous obtenu des résultats ?</source>
        <translation>Did you notice any results?</translation>
    </message>
    <message>
        <source>MODE DE VIE</source>
        <translation>LIFESTYLE</translation>
    </message>
    <message>
        <source>Avez-vous fait un régime alimentaire dans les 6 derniers mois ?</source>
        <translation>Have you gone on a diet during the last 6 months ?</translation>
    </message>
    <message>
        <source>Pouvez-vous qualifier votre alimentation de saine et variée ?</source>
        <translation>Is your normal diet healthy and varied?</translation>
    </message>
    <message>
        <source>Êtes-vous sous traitement médical ?</source>
        <translation>Are you taking any medications ?</translation>
    </message>
    <message>
        <source>Avez-vous subi une anesthésie générale dans les 6 derniers mois ?</source>
        <translation>Have you been under anesthesia during the last 6 months ?</translation>
    </message>
    <message>
        <source>Avez-vous des problèmes de circulation sanguine ?</source>
        <translation>Do you have blood circulation problems ?</translation>
    </message>
    <message>
        <source>Fumez-vous ?</source>
        <translation>Do you smoke ?</translation>
    </message>
    <message>
        <source>SOIN DU CUIR CHEVELU ET DES CHEVEUX</source>
        <translation>SCALP AND HAIR CARE</translation>
    </message>
    <message>
        <source>Quel type de shampooing utilisez-vous ?</source>
        <translation>What type of hair care products do you use ?</translation>
    </message>
    <message>
        <source>Shampoing de grande surface</source>
        <translation>Drugstore brands</translation>
    </message>
    <message>
        <source>Shampoing de salon de coiffure</source>
        <translation>Hair Salon brands</translation>
    </message>
    <message>
        <source>Shampoing de pharmacie/parapharmacie</source>
        <translation>Medical grade brands</translation>
    </message>
    <message>
        <source>Shampoing d’institut capillaire</source>
        <translation>Hair care institute brands</translation>
    </message>
    <message>
        <source>À quelle fréquence ?</source>
        <translation>How often ?</translation>
    </message>
    <message>
        <source>Tous les jours</source>
        <translation>Every day</translation>
    </message>
    <message>
        <source>2 à 3 fois par semaine</source>
        <translation>2 to 3 times per week</translation>
    </message>
    <message>
        <source>1 fois par semaine</source>
        <translation>1 time per week</translation>
    </message>
    <message>
        <source>Moins d’une fois par semaine</source>
        <translation>less than 1 time per week</translation>
    </message>
    <message>
        <source>Comment pouvez-vous qualifier votre cuir chevelu ?</source>
        <translation>How would you describe your scalp ?</translation>
    </message>
    <message>
        <source>Plutôt sec</source>
        <translation>Rather dry</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source> Plutôt gras</source>
        <translation>Rather oily</translation>
    </message>
    <message>
        <source>Très gras</source>
        <translation>Very oily</translation>
    </message>
    <message>
        <source>Avez-vous souvent des démangeaisons au cuir chevelu ?</source>
        <translation>Do you often have an itchy scalp ?</translation>
    </message>
    <message>
        <source>Si oui, cela coïncide-t-il avec des périodes de stress ?</source>
        <translation>If yes, does this co-incide with periods of increased stress ?</translation>
    </message>
    <message>
        <source>ÉTAT PSYCHOLOGIQUE</source>
        <translation>PSYCHOLOGICAL STATE</translation>
    </message>
    <message>
        <source>A quel niveau évaluez-vous votre stress ?</source>
        <translation>How would you rate your stress level ?</translation>
    </message>
    <message>
        <source>Pas de stress</source>
        <translation>No stress</translation>
    </message>
    <message>
        <source>Peu de stress</source>
        <translation>Little stress</translation>
    </message>
    <message>
        <source>Stress présent</source>
        <translation>Stress</translation>
    </message>
    <message>
        <source>Stress omniprésent</source>
        <translation>Permanent stress</translation>
    </message>
    <message>
        <source>Êtes-vous souvent fatiguée ?</source>
        <translation>Are you often tired ?</translation>
    </message>
    <message>
        <source>Avez-vous subi un choc « psycho-affectif » dans les 6 derniers mois ?</source>
        <translation>Have you had a traumatic experience during the last six months ?</translation>
    </message>
    <message>
        <source>DIVERS</source>
        <translation>VARIOUS</translation>
    </message>
    <message>
        <source>Êtes-vous (toujours) réglée ?</source>
        <translation>Do you still have your period ?</translation>
    </message>
    <message>
        <source>Sous traitement hormonal ?</source>
        <translation>Are you taking hormone treatments ?</translation>
    </message>
    <message>
        <source>Sous pilule contraceptive ?</source>
        <translation>Are you taking oral contraceptives ?</translation>
    </message>
    <message>
        <source>Enceinte ?</source>
        <translation>Are you pregnant ?</translation>
    </message>
    <message>
        <source>Allaitante ?</source>
        <translation>Are you breastfeeding ?</translation>
    </message>
    <message>
        <source>Avez-vous déjà effectué un dosage hormonal ?</source>
        <translation>Have you ever done a hormonal dosage ?</translation>
    </message>
    <message>
        <source>COMMENCER</source>
        <translation>BEGIN</translation>
    </message>
    <message>
        <source>Error::</source>
        <translation>Error::</translation>
    </message>
    <message>
        <source>Ce client est introuvable : le questionnaire n'est pas enregistré.</source>
        <translation>This client cannot be found: the survey is not saved.</translation>
    </message>
</context>
</TS>
