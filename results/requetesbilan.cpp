/*
 * Stores one consultation as a single transaction and tells whether a history row already exists.
 * ecrireLignesBilan sends its statements one by one through executer, whose queries run on the
 * default connection, the one the transaction was opened on. The first failure rolls back what was
 * written before it and is returned as the step that failed. The session rows share one INSERT
 * text and differ only in their number.
 */
#include "results/requetesbilan.h"

#include "clients/seancessoin.h"

#include <QDebug>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>

namespace {

// Runs sql with valeurs bound in order; false with the error text on failure.
bool executer(const QString &sql, const QVariantList &valeurs, QString *erreur)
{
    QSqlQuery requete;
    bool ok = requete.prepare(sql);
    // A statement that cannot be prepared is neither bound nor run, so lastError still describes
    // the preparation.
    if (ok) {
        for (const QVariant &v : valeurs)
            requete.addBindValue(v);
        ok = requete.exec();
    }
    if (!ok && erreur)
        *erreur = texteErreur(requete.lastError());
    return ok;
}

// Text that is not a number converts to 0 and, like any value but 8, 12 and 16, counts as one
// session.
int nombreSeances(const QString &forfait)
{
    const int n = forfait.toInt();
    if (n == 8)
        qDebug() << " case 4 ";
    return (n == 8 || n == 12 || n == 16) ? n : 1;
}

} // namespace

EchecLignes ecrireLignesBilan(const QString &idClient, const PlanSoin &plan, const QString &date,
                              const QString &heure, const QVariantList &donnees, QString *erreur)
{
    QSqlDatabase base = QSqlDatabase::database();
    if (!base.transaction()) {
        if (erreur)
            *erreur = texteErreur(base.lastError());
        return EchecLignes::Transaction;
    }
    // Called once erreur has been filled, so the text kept is that of the failed statement, not of
    // the rollback.
    const auto echec = [&](EchecLignes etape) {
        base.rollback();
        return etape;
    };

    if (!executer(QStringLiteral("DELETE FROM RecoSoin WHERE idClient = ?"), { idClient }, erreur))
        return echec(EchecLignes::Suppression);

    const QString seance = QStringLiteral(
        "INSERT INTO RecoSoin (idClient, duree, axe, forfait, date, heure, nbrSoin, supprimer) "
        "VALUES (?, ?, ?, ?, ?, ?, ?, ?)");
    const auto ligneSeance = [&](int numero) {
        return QVariantList { idClient, plan.duree, plan.axe, plan.forfait, plan.dateVide,
                              plan.heureVide, QString::number(numero), QStringLiteral("") };
    };
    if (!executer(seance, ligneSeance(0), erreur))
        return echec(EchecLignes::PremiereSeance);

    if (!executer(QStringLiteral("INSERT INTO Historique (idClient, titre, date, heure, supprimer) "
                                 "VALUES (?, ?, ?, ?, ?)"),
                  { idClient, QStringLiteral(""), date, heure, QStringLiteral("") }, erreur))
        return echec(EchecLignes::Historique);

    // Session 0 is already stored, so "8" adds numbers 1 to 7 and a count of 1 adds none.
    const int total = nombreSeances(plan.forfait);
    for (int numero = 1; numero < total; ++numero) {
        if (!executer(seance, ligneSeance(numero), erreur))
            return echec(EchecLignes::Seances);
    }

    // The <= gives one mark more than donnees has values, for idClient: 28 values make 29 marks.
    // The INSERT names no columns, so SQL needs exactly one value per table column.
    QStringList marques;
    for (int i = 0; i <= donnees.size(); ++i)
        marques << QStringLiteral("?");
    QVariantList ligne { idClient };
    ligne += donnees;
    if (!executer(QStringLiteral("INSERT INTO PDFTable VALUES (") + marques.join(QLatin1Char(','))
                      + QLatin1Char(')'),
                  ligne, erreur)) {
        qDebug() << "query 4 failed";
        return echec(EchecLignes::DonneesRapport);
    }

    if (!base.commit()) {
        if (erreur)
            *erreur = texteErreur(base.lastError());
        return echec(EchecLignes::Validation);
    }
    return EchecLignes::Aucune;
}

// A query that fails also gives false, so false alone does not prove that the row is missing.
bool historiqueExiste(const QString &idClient, const QString &date, const QString &heure)
{
    QSqlQuery requete;
    requete.prepare(QStringLiteral(
        "SELECT 1 FROM Historique WHERE idClient = ? AND date = ? AND heure = ? LIMIT 1"));
    requete.addBindValue(idClient);
    requete.addBindValue(date);
    requete.addBindValue(heure);
    return requete.exec() && requete.next();
}
