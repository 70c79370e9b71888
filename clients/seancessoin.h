#ifndef SEANCESSOIN_H
#define SEANCESSOIN_H

// Cabin-care sessions of a client (table RecoSoin): their labels, their done
// mark, and the care packages appended to them. Every value is bound.

#include <QSqlQueryModel>
#include <QString>

class QDate;
class QDateTime;
class QTime;

// Marks of a session not yet done.
QString dateSeanceNonFaite();  // "00-00-0000"
QString heureSeanceNonFaite(); // "--h--"

// Done marks: the day as "dd-MM-yyyy", the hour without a leading zero, "h",
// and the minutes on two digits (9:05 gives "9h05").
QString dateSeance(const QDate &jour);
QString heureSeance(const QTime &heure);

// What the list shows of a session: date + "  à  " + heure; empty when either
// is null.
QString momentSeance(const QString &date, const QString &heure);

// True when the moment names a done session (neither the not-done marks nor
// empty).
bool seanceFaite(const QString &moment);

// The care label: a compact English label for the English pairs, otherwise
// duree + " " + axe.
QString libelleSoin(const QString &duree, const QString &axe);

// Number that follows the highest nbrSoin of the client (0 when it has none);
// -1 with the database's error text when the statement fails.
int prochainNumeroSoin(const QString &idClient, QString *erreur = nullptr);

enum class ResultatForfait { Ajoute, EchecNumerotation, EchecInsertion };

// Appends a package of taille sessions, numbered after the highest existing
// nbrSoin, in one transaction: either every row is stored or none.
ResultatForfait ajouterForfait(const QString &idClient, const QString &duree, const QString &axe,
                               int taille, QString *erreur = nullptr);

enum class ResultatBascule { Basculee, Introuvable, EchecLecture, EchecEcriture };

// Marks the session stored in RecoSoin row ligne (its rowid) of the client
// done at maintenant, or back to not done when it was done. On a failed
// statement erreur receives the database's text.
ResultatBascule basculerSeance(qlonglong ligne, const QString &idClient, const QDateTime &maintenant,
                               QString *erreur = nullptr);

// The sessions of one client in the order they were written: column 0 the
// care label, 1 the moment, 2 supprimer; the row's rowid and axis follow in
// columns 3 and 4, which the list hides.
class ModeleSeances : public QSqlQueryModel
{
    Q_OBJECT

public:
    enum Colonne { Libelle = 0, Moment = 1, Supprimer = 2, Ligne = 3, Axe = 4 };

    explicit ModeleSeances(QObject *parent = nullptr);

    // Runs the statement and fetches every row; false when it fails
    // (lastError() then holds why).
    bool charger(const QString &idClient);

    qlonglong ligne(int rangee) const;
    QString moment(int rangee) const;

    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
};

// The database's own error text, or Qt's when the driver gives none.
QString texteErreur(const QSqlError &erreur);

#endif // SEANCESSOIN_H
