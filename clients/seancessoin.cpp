/*
 * Numbers, stores, toggles and lists a client's care sessions. Whether a session is done is read
 * from the date and hour texts of its row, which hold fixed marks until then. ajouterForfait()
 * writes rows with those marks, and basculerSeance() replaces them with a real moment or puts them
 * back. The model joins date and hour with the same function that the toggle uses for its
 * decision, and supplies the rowid that the toggle needs. It does not follow later writes until
 * charger() runs again.
 */
#include "clients/seancessoin.h"

#include <QDateTime>
#include <QDebug>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

namespace {

const QString ENTRE_DATE_ET_HEURE = QStringLiteral("  à  ");

// Columns of the statement that the model shows through others.
enum ColonneCachee { Date = 1, Heure = 5 };

} // namespace

QString dateSeanceNonFaite()
{
    return QStringLiteral("00-00-0000");
}

QString heureSeanceNonFaite()
{
    return QStringLiteral("--h--");
}

QString dateSeance(const QDate &jour)
{
    return jour.toString(QStringLiteral("dd-MM-yyyy"));
}

QString heureSeance(const QTime &heure)
{
    return QString::number(heure.hour()) + QLatin1Char('h')
        + QStringLiteral("%1").arg(heure.minute(), 2, 10, QLatin1Char('0'));
}

QString momentSeance(const QString &date, const QString &heure)
{
    // The test is for null, which is how a NULL column reads, and not for an empty text.
    if (date.isNull() || heure.isNull())
        return QString();
    return date + ENTRE_DATE_ET_HEURE + heure;
}

bool seanceFaite(const QString &moment)
{
    // The not-done moment is rebuilt through momentSeance(), so the comparison follows any change
    // of marks or separator. Both marks must be there: "00-00-0000" with "9h05" counts as done.
    return !moment.isEmpty() && moment != momentSeance(dateSeanceNonFaite(), heureSeanceNonFaite());
}

QString libelleSoin(const QString &duree, const QString &axe)
{
    QString taille;
    if (duree == QLatin1String("Long care"))
        taille = QStringLiteral("Long");
    else if (duree == QLatin1String("Short care"))
        taille = QStringLiteral("Short");

    QString soin;
    if (axe == QLatin1String("Calming") || axe == QLatin1String("Soothing"))
        soin = QStringLiteral(" soothing care");
    else if (axe == QLatin1String("Stimulating"))
        soin = QStringLiteral(" stimulating care");

    // The short label needs both parts: "Long care" with "Calming" gives "Long soothing care", but
    // "Long care" with an unlisted axis "X" gives "Long care X".
    if (taille.isEmpty() || soin.isEmpty())
        return duree + QLatin1Char(' ') + axe;
    return taille + soin;
}

QString texteErreur(const QSqlError &erreur)
{
    return erreur.databaseText().isEmpty() ? erreur.text() : erreur.databaseText();
}

int prochainNumeroSoin(const QString &idClient, QString *erreur)
{
    // ajouterForfait() writes nbrSoin as text, hence the cast: compared as text, "9" would rank
    // above "10".
    QSqlQuery requete;
    const bool prepare = requete.prepare(QStringLiteral(
        "SELECT MAX(CAST(nbrSoin AS INTEGER)) FROM RecoSoin WHERE idClient = ?"));
    requete.addBindValue(idClient);
    if (!prepare || !requete.exec() || !requete.next()) {
        if (erreur)
            *erreur = texteErreur(requete.lastError());
        return -1;
    }
    // MAX returns a row even for a client without sessions, holding NULL, which gives 0. A highest
    // number of 7 gives 8.
    const QVariant plusGrand = requete.value(0);
    return plusGrand.isNull() ? 0 : plusGrand.toInt() + 1;
}

ResultatForfait ajouterForfait(const QString &idClient, const QString &duree, const QString &axe,
                               int taille, QString *erreur)
{
    QSqlDatabase base = QSqlDatabase::database();
    if (!base.transaction()) {
        if (erreur)
            *erreur = texteErreur(base.lastError());
        return ResultatForfait::EchecInsertion;
    }

    // Read inside the transaction that also holds the insertions. A negative number means failure,
    // and erreur is then already filled.
    const int premier = prochainNumeroSoin(idClient, erreur);
    if (premier < 0) {
        base.rollback();
        return ResultatForfait::EchecNumerotation;
    }

    QSqlQuery insertion;
    const bool prepare = insertion.prepare(QStringLiteral(
        "INSERT INTO RecoSoin (idClient, duree, axe, forfait, date, heure, nbrSoin, supprimer) "
        "VALUES (?, ?, ?, ?, ?, ?, ?, ?)"));
    // One prepared statement runs taille times with fresh values: with premier at 8 and taille at
    // 3, the rows are numbered 8, 9 and 10, and each has "3" as forfait. A taille of 0 inserts
    // nothing and still ends as Ajoute.
    for (int i = 0; i < taille; ++i) {
        insertion.bindValue(0, idClient);
        insertion.bindValue(1, duree);
        insertion.bindValue(2, axe);
        insertion.bindValue(3, QString::number(taille));
        insertion.bindValue(4, dateSeanceNonFaite());
        insertion.bindValue(5, heureSeanceNonFaite());
        insertion.bindValue(6, QString::number(premier + i));
        insertion.bindValue(7, QStringLiteral(""));
        // A failed prepare is caught here on the first pass, before anything is inserted.
        if (!prepare || !insertion.exec()) {
            if (erreur)
                *erreur = texteErreur(insertion.lastError());
            base.rollback();
            return ResultatForfait::EchecInsertion;
        }
    }

    if (!base.commit()) {
        if (erreur)
            *erreur = texteErreur(base.lastError());
        base.rollback();
        return ResultatForfait::EchecInsertion;
    }
    return ResultatForfait::Ajoute;
}

ResultatBascule basculerSeance(qlonglong ligne, const QString &idClient, const QDateTime &maintenant,
                               QString *erreur)
{
    // The client's id is checked along with the rowid, so a row belonging to another client gives
    // Introuvable and is not changed.
    QSqlQuery lecture;
    const bool lisible = lecture.prepare(QStringLiteral(
        "SELECT date, heure FROM RecoSoin WHERE rowid = ? AND idClient = ?"));
    lecture.addBindValue(ligne);
    lecture.addBindValue(idClient);
    if (!lisible || !lecture.exec()) {
        if (erreur)
            *erreur = texteErreur(lecture.lastError());
        return ResultatBascule::EchecLecture;
    }
    if (!lecture.next())
        return ResultatBascule::Introuvable;

    const QString moment = momentSeance(lecture.value(0).toString(), lecture.value(1).toString());
    // Ends the read before the same row is updated.
    lecture.finish();
    qDebug().noquote() << "affichage date 0 : " << moment;

    // Starts from the not-done marks, which is what a done session goes back to. A session not yet
    // done takes maintenant instead, so at 9:05 its hour becomes "9h05". A NULL date or hour gives
    // an empty moment, which counts as not done.
    QString date = dateSeanceNonFaite();
    QString heure = heureSeanceNonFaite();
    if (!seanceFaite(moment)) {
        qDebug() << "affichage date 1 : ";
        date = dateSeance(maintenant.date());
        heure = heureSeance(maintenant.time());
    }

    QSqlQuery ecriture;
    const bool prepare = ecriture.prepare(QStringLiteral(
        "UPDATE RecoSoin SET date = ?, heure = ?, supprimer = ? WHERE rowid = ? AND idClient = ?"));
    ecriture.addBindValue(date);
    ecriture.addBindValue(heure);
    // Each toggle empties supprimer, the value a new session starts with.
    ecriture.addBindValue(QStringLiteral(""));
    ecriture.addBindValue(ligne);
    ecriture.addBindValue(idClient);
    if (!prepare || !ecriture.exec()) {
        if (erreur)
            *erreur = texteErreur(ecriture.lastError());
        return ResultatBascule::EchecEcriture;
    }
    return ResultatBascule::Basculee;
}

ModeleSeances::ModeleSeances(QObject *parent)
    : QSqlQueryModel(parent)
{
}

bool ModeleSeances::charger(const QString &idClient)
{
    // The column order is a contract with Colonne and ColonneCachee: date sits at 1, where the
    // joined moment is shown, and heure at 5. Rows come in rowid order.
    QSqlQuery requete;
    const bool prepare = requete.prepare(QStringLiteral(
        "SELECT duree, date, supprimer, rowid, axe, heure FROM RecoSoin WHERE idClient = ? "
        "ORDER BY rowid"));
    requete.addBindValue(idClient);
    if (!prepare) {
        // clear() also resets the model's error, so it is copied first and put back afterwards for
        // the caller to read.
        const QSqlError erreur = requete.lastError();
        clear();
        setLastError(erreur);
        return false;
    }
    // The result is not tested here because setQuery() takes over the error of a statement that
    // failed, and lastError() is checked just after.
    requete.exec();
    setQuery(requete);
    if (lastError().isValid())
        return false;
    // The model may load rows in batches, and rowCount() counts those fetched so far; the loop
    // makes it cover every session.
    while (canFetchMore())
        fetchMore();
    return true;
}

qlonglong ModeleSeances::ligne(int rangee) const
{
    // Reads the raw column; a rangee outside the model gives 0.
    return QSqlQueryModel::data(index(rangee, Ligne)).toLongLong();
}

QString ModeleSeances::moment(int rangee) const
{
    // Goes through this class's data(), so it returns the joined text that seanceFaite() expects,
    // not the bare date.
    return data(index(rangee, Moment)).toString();
}

QVariant ModeleSeances::data(const QModelIndex &index, int role) const
{
    if (role != Qt::DisplayRole || !index.isValid())
        return QSqlQueryModel::data(index, role);
    // Names the base class on purpose: calling this class's data() for Libelle or Moment would
    // lead back here without end.
    auto valeur = [&](int colonne) {
        return QSqlQueryModel::data(this->index(index.row(), colonne)).toString();
    };
    if (index.column() == Libelle)
        return libelleSoin(valeur(Libelle), valeur(Axe));
    if (index.column() == Moment)
        return momentSeance(valeur(Date), valeur(Heure));
    return QSqlQueryModel::data(index, role);
}
