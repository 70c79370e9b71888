/*
 * Looks up, loads, resets and deletes clients, copying what it reads into the session state
 * through its setters. Ids arrive as text: the two functions that judge an id parse it strictly
 * first, while loading and deleting bind it as given. Both deletions follow one path: open a
 * transaction on the default connection, delete table by table, call the caller's function,
 * commit, and roll back if a step after the opening fails. Where a function takes erreur, an empty
 * text with a false result means that the database itself did not fail.
 */
#include "clients/requetesclient.h"

#include "app/session.h"
#include "app/tablequestion.h"

#include <QDebug>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

namespace {

// text() joins the driver's wording to the database's, so it serves when the database gave no text
// of its own.
QString texteErreurBase(const QSqlError &erreur)
{
    return erreur.databaseText().isEmpty() ? erreur.text() : erreur.databaseText();
}

// Deletes the client's rows of table, whose client column is colonne.
bool supprimerLignes(const char *table, const char *colonne, const QString &id, QSqlError *erreur)
{
    // Table and column names cannot be bound, so they go into the statement's text and must come
    // from constants such as the callers' lists. Deleting no row counts as success, which lets a
    // client without any sessions or measures pass.
    QSqlQuery q;
    // A failed prepare skips the binding and the execution, so lastError() still holds the reason
    // for the first failure.
    const bool ok = q.prepare(QStringLiteral("DELETE FROM %1 WHERE %2 = ?")
                                  .arg(QLatin1String(table), QLatin1String(colonne)))
        && (q.addBindValue(id), q.exec());
    if (!ok)
        *erreur = q.lastError();
    return ok;
}

// The id as a number when written as the database writes it, so that the
// folder name is the client's own ("01" or " 1" would name another folder);
// 0 otherwise.
qlonglong idBienForme(const QString &id)
{
    bool nombre = false;
    const qlonglong valeur = id.toLongLong(&nombre);
    // Writing the number back catches what toLongLong() tolerates: "+7" parses as 7, but "7"
    // differs from "+7", so the result is 0. A number too large for the type fails the parse and
    // gives 0 as well.
    return nombre && valeur > 0 && QString::number(valeur) == id ? valeur : 0;
}

} // namespace

QString echapperMotifLike(const QString &texte)
{
    QString resultat;
    resultat.reserve(texte.size());
    for (const QChar c : texte) {
        // The backslash is escaped too, or a typed one would act on the character after it. For
        // example a_b becomes a\_b. A wildcard meant as such must be added after this call.
        if (c == QLatin1Char('\\') || c == QLatin1Char('%') || c == QLatin1Char('_'))
            resultat.append(QLatin1Char('\\'));
        resultat.append(c);
    }
    return resultat;
}

bool idClientValide(const QString &id)
{
    const qlonglong valeur = idBienForme(id);
    if (valeur <= 0)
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
    // COUNT(*) returns a row even when nothing matches, so an unknown client shows here as 0,
    // while a missing row above is an error.
    return q.value(0).toInt() == 1;
}

bool chargerClient(const QString &id, QString *erreur)
{
    QSqlQuery q;
    const bool prepare = q.prepare(QStringLiteral(
        "SELECT id, Civilite, Nom, Prenom, Naissance, Adresse, Cp, Ville, Telephone, Email, "
        "ConnaissanceMarque FROM Client WHERE id = ?"));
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
    // The setters run once a row is in hand, so a failed load leaves the session's current client
    // as it was. The indexes follow the SELECT list and must change with it.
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
    // Writes "" and not a null text, the form in which an unanswered question is also stored.
    for (const ColonneQuestion &c : colonnesQuestion())
        c.ecrire(QString(""));
}

bool chargerQuestionnaire(const QString &id, QString *erreur)
{
    // Emptied before the query, so that neither a client without a row nor a failed statement
    // leaves the previous client's answers in the session.
    viderQuestionnaire();
    QSqlQuery q;
    // one row read once: no cache of rows to walk back through
    q.setForwardOnly(true);
    const bool prepare = q.prepare(sqlLectureQuestion());
    q.addBindValue(id);
    if (!prepare || !q.exec()) {
        if (erreur)
            *erreur = q.lastError().text();
        return false;
    }
    if (q.next()) {
        // Column i goes to answer i, so the statement must select the columns in the order of
        // colonnesQuestion().
        const QVector<ColonneQuestion> &colonnes = colonnesQuestion();
        for (int i = 0; i < colonnes.size(); ++i)
            colonnes[i].ecrire(q.value(i).toString());
    }
    return true;
}

bool supprimerClientEnBase(const QString &id, const std::function<bool()> &avantValidation,
                           QString *erreur)
{
    // Each table comes with the column holding the client's id, which is id in Client and idClient
    // elsewhere.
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
        QSqlError echec;
        if (!supprimerLignes(l.table, l.colonne, id, &echec)) {
            if (erreur)
                *erreur = texteErreurBase(echec);
            base.rollback();
            return false;
        }
    }
    // Called while the deletions can still be undone. The rollback covers the database alone, not
    // what the function did elsewhere, and a commit can still fail after it returned true. An
    // empty function counts as agreement.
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

bool reinitialiserClientEnBase(const QString &id, const std::function<bool()> &avantValidation,
                               std::optional<DonneesClient> *echec, QString *erreur)
{
    // Client is not listed, so the person's own row stays. The value beside each name tells the
    // caller which deletion stopped the reset.
    static const struct {
        DonneesClient donnees;
        const char *table;
    } tables[] = { { DonneesClient::Historique, "Historique" },
                   { DonneesClient::Mesures, "Mesures" },
                   { DonneesClient::Pdf, "PDFTable" },
                   { DonneesClient::Questionnaire, "Question" },
                   { DonneesClient::Forfaits, "RecoSoin" } };

    // Fills both outputs on every failing path, so that no value from an earlier call survives; a
    // success touches neither. It returns false so that callers can return its result directly.
    const auto refuser = [&](std::optional<DonneesClient> table, const QString &texte) {
        if (echec)
            *echec = table;
        if (erreur)
            *erreur = texte;
        return false;
    };
    // half a history is worse than none deleted: all or nothing
    QSqlDatabase base = QSqlDatabase::database();
    if (!base.transaction())
        return refuser(std::nullopt, texteErreurBase(base.lastError()));
    for (const auto &t : tables) {
        QSqlError echecTable;
        if (!supprimerLignes(t.table, "idClient", id, &echecTable)) {
            base.rollback();
            return refuser(t.donnees, texteErreurBase(echecTable));
        }
    }
    if (avantValidation && !avantValidation()) {
        base.rollback();
        return refuser(std::nullopt, QString());
    }
    if (!base.commit()) {
        // Read before rollback(), which could replace the connection's last error.
        const QString texte = texteErreurBase(base.lastError());
        base.rollback();
        return refuser(std::nullopt, texte);
    }
    return true;
}

bool confirmerIdClient(const QString &id, const QString &nom, const QString &prenom,
                       QString *erreur)
{
    // Emptied first, so a malformed id, a missing row or a different name leaves it empty and a
    // failed lookup alone fills it.
    if (erreur)
        erreur->clear();
    const qlonglong valeur = idBienForme(id);
    if (valeur <= 0) {
        qWarning() << "client id refused, not an id:" << id;
        return false;
    }
    QSqlQuery q;
    const bool prepare = q.prepare(QStringLiteral("SELECT Nom, Prenom FROM Client WHERE id = ?"));
    q.addBindValue(valeur);
    if (!prepare || !q.exec()) {
        qWarning() << "client id lookup error:" << q.lastError();
        if (erreur)
            *erreur = texteErreurBase(q.lastError());
        return false;
    }
    if (!q.next()) {
        qWarning() << "client id refused, no such client:" << id;
        return false;
    }
    // Both names must match exactly, case included: "Martin" against "MARTIN" is refused. A NULL
    // column reads as an empty text and so equals an empty name.
    if (q.value(0).toString() != nom || q.value(1).toString() != prenom) {
        qWarning() << "client id refused, it names another client:" << id;
        return false;
    }
    return true;
}
