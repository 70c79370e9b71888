#include "clients/requetesclient.h"

#include "app/session.h"

#include <QDebug>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

namespace {

using Setter = void (*)(QString);

// The questionnaire answers in the column order of table Question.
const Setter REPONSES[] = {
    setPb_1, setPb_2, setPb_3, setPb_4, setPb_5, setPb_6, setPb_7, setPb_8, setPb_9, setPb_10,
    setMode_1, setMode_2, setMode_3, setMode_4, setMode_5, setMode_6,
    setSoin_1, setSoin_2, setSoin_3, setSoin_4, setSoin_5, setSoin_6, setSoin_7, setSoin_8,
    setEtat_1, setEtat_2, setEtat_3,
    setDivers_1, setDivers_2, setDivers_3, setDivers_4, setDivers_5, setDivers_6,
};

} // namespace

QString echapperMotifLike(const QString &texte)
{
    QString resultat;
    resultat.reserve(texte.size());
    for (const QChar c : texte) {
        if (c == QLatin1Char('\\') || c == QLatin1Char('%') || c == QLatin1Char('_'))
            resultat.append(QLatin1Char('\\'));
        resultat.append(c);
    }
    return resultat;
}

bool idClientValide(const QString &id)
{
    // written as the database writes it, so that the folder name is the
    // client's own ("01" or " 1" would name another folder)
    bool nombre = false;
    const qlonglong valeur = id.toLongLong(&nombre);
    if (!nombre || valeur <= 0 || QString::number(valeur) != id)
        return false;
    QSqlQuery q;
    if (!q.prepare(QStringLiteral("SELECT COUNT(*) FROM Client WHERE id = ?"))) {
        qWarning() << "client lookup error:" << q.lastError();
        return false;
    }
    q.addBindValue(valeur);
    if (!q.exec() || !q.next()) {
        qWarning() << "client lookup error:" << q.lastError();
        return false;
    }
    return q.value(0).toInt() == 1;
}

bool clientPorteLeNom(const QString &id, const QString &nom, const QString &prenom)
{
    if (!idClientValide(id))
        return false;
    QSqlQuery q;
    q.prepare(QStringLiteral("SELECT COUNT(*) FROM Client WHERE id = ? AND Nom = ? AND Prenom = ?"));
    q.addBindValue(id.toLongLong());
    q.addBindValue(nom);
    q.addBindValue(prenom);
    return q.exec() && q.next() && q.value(0).toInt() == 1;
}

bool chargerClient(const QString &id, QString *erreur)
{
    QSqlQuery q;
    const bool prepare = q.prepare(QStringLiteral("SELECT * FROM Client WHERE id = ?"));
    q.addBindValue(id);
    if (!prepare || !q.exec()) {
        if (erreur)
            *erreur = q.lastError().text();
        return false;
    }
    if (!q.next()) {
        if (erreur)
            erreur->clear();
        return false;
    }
    setIdClient(q.value(0).toString());
    setCivilite(q.value(1).toString());
    setNom(q.value(2).toString());
    setPrenom(q.value(3).toString());
    setNaissance(q.value(4).toString());
    setAdresse(q.value(5).toString());
    setCp(q.value(6).toString());
    setVille(q.value(7).toString());
    setTelephone(q.value(8).toString());
    setEmail(q.value(9).toString());
    setConnaissanceMarque(q.value(10).toString());
    return true;
}

void viderQuestionnaire()
{
    for (Setter s : REPONSES)
        s(QString(""));
}

bool chargerQuestionnaire(const QString &id, QString *erreur)
{
    viderQuestionnaire();
    QSqlQuery q;
    // one row read once: no cache of rows to walk back through
    q.setForwardOnly(true);
    const bool prepare = q.prepare(QStringLiteral("SELECT * FROM Question WHERE idClient = ?"));
    q.addBindValue(id);
    if (!prepare || !q.exec()) {
        if (erreur)
            *erreur = q.lastError().text();
        return false;
    }
    if (q.next()) {
        int colonne = 1;
        for (Setter s : REPONSES)
            s(q.value(colonne++).toString());
    }
    return true;
}

namespace {

QString texteErreurBase(const QSqlError &erreur)
{
    return erreur.databaseText().isEmpty() ? erreur.text() : erreur.databaseText();
}

} // namespace

bool supprimerClientEnBase(const QString &id, const std::function<bool()> &avantValidation,
                           QString *erreur)
{
    static const struct {
        const char *table;
        const char *colonne;
    } lignes[] = { { "Client", "id" },          { "Question", "idClient" },
                   { "Historique", "idClient" }, { "Mesures", "idClient" },
                   { "RecoSoin", "idClient" },   { "PDFTable", "idClient" } };

    QSqlDatabase base = QSqlDatabase::database();
    if (!base.transaction()) {
        if (erreur)
            *erreur = texteErreurBase(base.lastError());
        return false;
    }
    for (const auto &l : lignes) {
        QSqlQuery q;
        const bool ok = q.prepare(QStringLiteral("DELETE FROM %1 WHERE %2 = ?")
                                      .arg(QLatin1String(l.table), QLatin1String(l.colonne)))
            && (q.addBindValue(id), q.exec());
        if (!ok) {
            if (erreur)
                *erreur = texteErreurBase(q.lastError());
            base.rollback();
            return false;
        }
    }
    if (avantValidation && !avantValidation()) {
        if (erreur)
            erreur->clear();
        base.rollback();
        return false;
    }
    if (!base.commit()) {
        if (erreur)
            *erreur = texteErreurBase(base.lastError());
        base.rollback();
        return false;
    }
    return true;
}

QString retrouverIdClient(const QString &idActuel, const QString &nom, const QString &prenom,
                          QString *erreur)
{
    // a client chosen by id stays that client, whatever namesakes exist
    if (clientPorteLeNom(idActuel, nom, prenom))
        return idActuel;
    // otherwise the client was just created: the newest row of that name
    QSqlQuery q;
    const bool prepare = q.prepare(QStringLiteral("SELECT id FROM Client WHERE Nom LIKE ? ESCAPE '\\' "
                                                  "AND Prenom LIKE ? ESCAPE '\\' ORDER BY id DESC"));
    q.addBindValue(echapperMotifLike(nom));
    q.addBindValue(echapperMotifLike(prenom));
    if (!prepare || !q.exec()) {
        qWarning() << "HomePage client lookup error:" << q.lastError();
        if (erreur)
            *erreur = texteErreurBase(q.lastError());
        return idActuel;
    }
    if (!q.next())
        return idActuel;
    return q.value(0).toString();
}
