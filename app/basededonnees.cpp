/*
 * Opens the SQLite base on Qt's default connection and makes sure its tables exist. initDatabase
 * checks the driver, opens the file, then runs the table creators one after the other and stops at
 * the first failure. Each creator hands one statement to executer, which keeps the statement's
 * error in a variable shared by the whole file, and erreurConnexion picks the error to log from
 * there or from the connection. The creators need the connection to be open already.
 */
#include "app/basededonnees.h"

#include "app/tablequestion.h"

#include <QDebug>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>

namespace {

const QString DRIVER = QStringLiteral("QSQLITE");
const QString DOSSIER = QStringLiteral("./");
const QString FICHIER = QStringLiteral("Dermalys_DB.db");
QSqlDatabase base;
QSqlError derniereErreur;

bool executer(const QString &sql)
{
    // Built without a connection, the query runs on the default one, which is why initDatabase
    // registers the base without a name.
    QSqlQuery requete;
    const bool ok = requete.exec(sql);
    // Stored after a success too, so the variable describes the last statement and not an older
    // failure.
    derniereErreur = requete.lastError();
    return ok;
}

// The connection's own error, or the failed statement's when the driver keeps
// none on the connection (SQLite reports statement errors only there).
QSqlError erreurConnexion()
{
    return base.lastError().isValid() ? base.lastError() : derniereErreur;
}

} // namespace

bool createClientTable()
{
    // An existing table is left as it is, rows and columns alike: a column added to this text does
    // not reach a base that already has the table. With autoincrement, SQLite does not give a
    // deleted client's id to a new one.
    return executer(QStringLiteral(
        "CREATE TABLE IF NOT EXISTS Client (id integer primary key autoincrement, "
        "Civilite text, Nom text, Prenom text, Naissance text, Adresse text, Cp text, "
        "Ville text, Telephone text, Email text, ConnaissanceMarque text)"));
}

bool createHistoriqueTable()
{
    return executer(QStringLiteral(
        "CREATE TABLE IF NOT EXISTS Historique (idClient integer, titre text, date text, "
        "heure text, supprimer text)"));
}

bool createClientPhotoTable()
{
    return executer(QStringLiteral(
        "CREATE TABLE IF NOT EXISTS Mesures (idClient text, DatePhoto text)"));
}

bool createQuestionTable()
{
    return executer(sqlCreationQuestion());
}

bool createRecoSoinTable()
{
    return executer(QStringLiteral(
        "CREATE TABLE IF NOT EXISTS RecoSoin (idClient integer, duree text, axe text, "
        "forfait text, date text, heure text, nbrSoin text, supprimer text)"));
}

bool createPDFTable()
{
    return executer(QStringLiteral(
        "CREATE TABLE IF NOT EXISTS PDFTable (idClient integer, nomClient text, "
        "prenomClient text, dateReco text, valeur_densite text, libelle_densite text, "
        "valeur_epaisseur text, libelle_epaisseur text, valeur_sensibilite text, "
        "libelle_sensibilite text, libelle_sebum text, libelle_pellicules text, "
        "axe_soin text, forfait_soin text, gamme_1 integer, gamme_2 integer, "
        "vm0_1 integer, vm1_1 integer, vm2_1 integer, vm3_1 integer, vm41_1 integer, "
        "vm42_1 integer, vm0_2 integer, vm1_2 integer, vm2_2 integer, vm3_2 integer, "
        "vm41_2 integer, vm42_2 integer, duree_soin text)"));
}

bool initDatabase()
{
    if (!QSqlDatabase::drivers().contains(DRIVER)) {
        qWarning() << "Unable to load database: need SQLITE driver";
        return false;
    }
    base = QSqlDatabase::addDatabase(DRIVER);
    base.setDatabaseName(DOSSIER + FICHIER);
    // SQLite creates a missing file here, so a first start goes on with an empty base.
    if (!base.open()) {
        qWarning() << "db connection error:" << base.lastError();
        return false;
    }
    struct Createur {
        bool (*creer)();
        const char *message;
    };
    const Createur createurs[] = {
        { createClientTable, "createClientTable error:" },
        { createHistoriqueTable, "createHistoriqueTable error:" },
        { createClientPhotoTable, "createClientPhotoTable error:" },
        { createQuestionTable, "createQuestionTable error:" },
        { createRecoSoinTable, "createRecoSoinTable error:" },
        { createPDFTable, "createPDFTable error:" },
    };
    for (const Createur &c : createurs) {
        // No transaction surrounds the loop: tables created before a failure stay, and the next
        // start passes over them thanks to IF NOT EXISTS.
        if (!c.creer()) {
            qWarning() << c.message << erreurConnexion();
            return false;
        }
    }
    return true;
}
