#ifndef SESSION_H
#define SESSION_H

// Process-wide values through which screens hand data to one another.
// Every value has a free getter get<Name> and setter set<Name>; the table
// below is the single list from which both are generated.

#include <QString>

class QTranslator;

// The questionnaire answers, in the column order of table Question; each
// variable is its column's name.
#define VLM_SESSION_REPONSES(X) \
    X(pb_1, Pb_1) X(pb_2, Pb_2) X(pb_3, Pb_3) X(pb_4, Pb_4) X(pb_5, Pb_5) \
    X(pb_6, Pb_6) X(pb_7, Pb_7) X(pb_8, Pb_8) X(pb_9, Pb_9) X(pb_10, Pb_10) \
    X(mode_1, Mode_1) X(mode_2, Mode_2) X(mode_3, Mode_3) X(mode_4, Mode_4) \
    X(mode_5, Mode_5) X(mode_6, Mode_6) \
    X(soin_1, Soin_1) X(soin_2, Soin_2) X(soin_3, Soin_3) X(soin_4, Soin_4) \
    X(soin_5, Soin_5) X(soin_6, Soin_6) X(soin_7, Soin_7) X(soin_8, Soin_8) \
    X(etat_1, Etat_1) X(etat_2, Etat_2) X(etat_3, Etat_3) \
    X(divers_1, Divers_1) X(divers_2, Divers_2) X(divers_3, Divers_3) \
    X(divers_4, Divers_4) X(divers_5, Divers_5) X(divers_6, Divers_6)

// X(variable, Name): texts that start empty
#define VLM_SESSION_TEXTES(X) \
    X(idClient, IdClient) X(civilite, Civilite) X(nom, Nom) X(prenom, Prenom) \
    X(naissance, Naissance) X(adresse, Adresse) X(cp, Cp) X(ville, Ville) \
    X(telephone, Telephone) X(email, Email) X(connaissanceMarque, ConnaissanceMarque) \
    VLM_SESSION_REPONSES(X) \
    X(densiteFaite, DensiteFaite) X(epaisseurFaite, EpaisseurFaite) \
    X(sensibiliteFaite, SensibiliteFaite) X(sebumFait, SebumFait) X(pelliculesFait, PelliculesFait) \
    X(niveauDensite, NiveauDensite) X(niveauEpaisseur, NiveauEpaisseur) \
    X(niveauSensibilite, NiveauSensibilite) X(niveauSebum, NiveauSebum) \
    X(niveauPellicules, NiveauPellicules) \
    X(rougeurCochee, RougeurCochee) X(irritationCochee, IrritationCochee) \
    X(texteAnalyse1, TexteAnalyse1) X(texteAnalyse2, TexteAnalyse2) \
    X(texteAnalyse3, TexteAnalyse3) X(texteAnalyse4, TexteAnalyse4) \
    X(texteAnalyse5, TexteAnalyse5) \
    X(axeSoin, AxeSoin) X(dureeSoin, DureeSoin) X(forfaitSoin, ForfaitSoin) \
    X(dateSoin, DateSoin) X(titreBilan1, TitreBilan1) \
    X(sujetMail, SujetMail) X(corpsMail, CorpsMail) \
    X(parcours, Parcours) X(actionEnCours, ActionEnCours)

// texts that start null (they compare equal to the empty text)
#define VLM_SESSION_TEXTES_NULS(X) \
    X(libelleDensite, LibelleDensite) X(libelleEpaisseur, LibelleEpaisseur) \
    X(libelleSensibilite, LibelleSensibilite) X(libelleSebum, LibelleSebum) \
    X(libellePellicules, LibellePellicules) \
    X(cheminPdfBilan1, CheminPdfBilan1) X(cheminPdfBilan2, CheminPdfBilan2)

#define VLM_SESSION_ENTIERS(X) \
    X(noteDensite, NoteDensite) X(noteEpaisseur, NoteEpaisseur) \
    X(noteSensibilite, NoteSensibilite) X(noteSebum, NoteSebum) X(notePellicules, NotePellicules) \
    X(mesureEnCours, MesureEnCours) X(mesureComparee, MesureComparee) \
    X(modeAvantApres, ModeAvantApres) X(seuil1, Seuil1) X(seuil2, Seuil2) \
    X(recoProduitValide, RecoProduitValide) \
    X(eligibleGammeA, EligibleGammeA) X(eligibleGammeB, EligibleGammeB) \
    X(eligibleGammeC, EligibleGammeC) X(eligibleGammeD, EligibleGammeD) \
    X(eligibleGammeE, EligibleGammeE) \
    X(gammeReco1, GammeReco1) X(gammeReco2, GammeReco2) \
    X(gammeChoisie1, GammeChoisie1) X(gammeChoisie2, GammeChoisie2) \
    X(sourcePdf, SourcePdf) X(sourceEmail, SourceEmail) X(choixMenu, ChoixMenu) \
    X(photoBilan1, PhotoBilan1) X(photoBilan2, PhotoBilan2) X(photoAvantApres, PhotoAvantApres) \
    X(gammeCatalogue, GammeCatalogue) X(produitCatalogue, ProduitCatalogue)

// the twelve product-step flags; then whether the running consultation wrote
// the radar, the two gauges and the report of the analysis folder
#define VLM_SESSION_BOOLEENS(X) \
    X(produit1Vm0, Produit1Vm0) X(produit1Vm1, Produit1Vm1) X(produit1Vm2, Produit1Vm2) \
    X(produit1Vm3, Produit1Vm3) X(produit1Vm41, Produit1Vm41) X(produit1Vm42, Produit1Vm42) \
    X(produit2Vm0, Produit2Vm0) X(produit2Vm1, Produit2Vm1) X(produit2Vm2, Produit2Vm2) \
    X(produit2Vm3, Produit2Vm3) X(produit2Vm41, Produit2Vm41) X(produit2Vm42, Produit2Vm42) \
    X(araigneeEcrite, AraigneeEcrite) X(barSebumEcrite, BarSebumEcrite) \
    X(barPelliculeEcrite, BarPelliculeEcrite) X(rapportEcrit, RapportEcrit)

#define VLM_SESSION_REELS(X) \
    X(valeurDensite, ValeurDensite) X(valeurEpaisseur, ValeurEpaisseur) \
    X(valeurSebum, ValeurSebum) X(valeurPellicules, ValeurPellicules) \
    X(valeurSensibilite, ValeurSensibilite)

#define VLM_DECLARER(type, Name) \
    type get##Name(); \
    void set##Name(type valeur);
#define VLM_DECLARER_TEXTE(var, Name) VLM_DECLARER(QString, Name)
#define VLM_DECLARER_ENTIER(var, Name) VLM_DECLARER(int, Name)
#define VLM_DECLARER_BOOLEEN(var, Name) VLM_DECLARER(bool, Name)
#define VLM_DECLARER_REEL(var, Name) VLM_DECLARER(double, Name)

VLM_SESSION_TEXTES(VLM_DECLARER_TEXTE)
VLM_SESSION_TEXTES_NULS(VLM_DECLARER_TEXTE)
VLM_SESSION_ENTIERS(VLM_DECLARER_ENTIER)
VLM_SESSION_BOOLEENS(VLM_DECLARER_BOOLEEN)
VLM_SESSION_REELS(VLM_DECLARER_REEL)

#undef VLM_DECLARER
#undef VLM_DECLARER_TEXTE
#undef VLM_DECLARER_ENTIER
#undef VLM_DECLARER_BOOLEEN
#undef VLM_DECLARER_REEL

// A new client's measurement sequence: the five done flags emptied and no
// measurement compared, so the hub unlocks from density again.
void recommencerMesures();

// Interface language: 0 French, 1 English. The client file and the catalogue
// read the integer directly.
extern int langue;
bool estAnglais();
void setLangue(int valeur);

// The translator installed by the English flag; not owned here.
QTranslator *getTraducteur();
void setTraducteur(QTranslator *valeur);

#endif // SESSION_H
