#ifndef REQUETESBILAN_H
#define REQUETESBILAN_H

// The rows a saved consultation writes: the client's care sessions, its
// history row and its report-data row. Every value is bound.

#include <QString>
#include <QVariantList>

struct PlanSoin
{
    QString axe;      // text of the chosen axis button
    QString duree;    // text of the chosen duration button
    QString forfait;  // "8", "12" or "16"
    QString dateVide; // marks of a session not yet done
    QString heureVide;
};

// Which statement failed; Aucune when every row was stored.
enum class EchecLignes { Aucune, Transaction, Suppression, PremiereSeance, Historique, Seances,
                         DonneesRapport, Validation };

// In one transaction: replaces the client's care sessions by the plan's
// (numbered from 0), adds the history row (date, heure) and the report-data
// row (donnees: the 28 values after idClient, in the table's order). On any
// failure nothing is changed and erreur receives the database's text.
EchecLignes ecrireLignesBilan(const QString &idClient, const PlanSoin &plan, const QString &date,
                              const QString &heure, const QVariantList &donnees,
                              QString *erreur = nullptr);

// True when the client has a history row with this date and time key.
bool historiqueExiste(const QString &idClient, const QString &date, const QString &heure);

#endif // REQUETESBILAN_H
