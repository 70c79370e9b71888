#ifndef ENREGISTREMENT_H
#define ENREGISTREMENT_H

// Saving a consultation's care plan: the database rows, the care plan in the
// session state, the report, and the copies into a new bilan folder.

#include "results/requetesbilan.h"

#include <QStringList>

class QDateTime;

struct ResultatEnregistrement
{
    bool clientIntrouvable = false; // no Client row for the session's id
    QStringList instantanesManquants; // pictures of the report this consultation did not write
    EchecLignes echec = EchecLignes::Aucune;
    QString erreur;                 // the database's text when a statement failed
    QString dossier;                // the bilan folder
    bool dossierCree = false;
    bool rapportEcrit = false;
    QStringList nonCopies;          // files of the bilan that could not be placed

    // The rows are stored and the care plan is in the session state.
    bool enregistre() const
    {
        return !clientIntrouvable && instantanesManquants.isEmpty() && echec == EchecLignes::Aucune;
    }
};

// Writes the report of the session state to CreerPdf::cheminRapport(); false
// when it could not (CreerPdf::creerDiagnostic, in the ui library).
using EcrivainRapport = bool (*)();

// Saves the plan for the session's client at maintenant; the report is
// written by ecrireRapport. When the rows cannot be stored, or the radar or a
// gauge was not written by this consultation, nothing is changed (database,
// session, files). The session's rapportEcrit tells whether the report in the
// analysis folder is this saving's.
ResultatEnregistrement enregistrerConsultation(const PlanSoin &plan, const QDateTime &maintenant,
                                               EcrivainRapport ecrireRapport);

// The time key of a new bilan: heure, or heure + "-2", "-3"... when the
// client already has that folder or history row.
QString heureBilanLibre(const QString &idClient, const QString &date, const QString &heure);

// The error box of a saving that stored nothing: its title and text.
QString titreErreurEnregistrement(const ResultatEnregistrement &resultat);
QString texteErreurEnregistrement(const ResultatEnregistrement &resultat);

// The sentence for a saving refused because a picture of the report was not
// written; empty otherwise.
QString messageInstantanesManquants(const ResultatEnregistrement &resultat);

// The sentence for a saving whose rows are stored but whose report or files
// are not all in place; empty when everything is.
QString messageProblemesBilan(const ResultatEnregistrement &resultat);

#endif // ENREGISTREMENT_H
