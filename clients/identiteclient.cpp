/*
 * Moves a client's identity between the forms, the session state and table Client, and holds the
 * rules for its fields. The checks touch neither database nor session, and the statements do not
 * call them, so a caller must check the values before storing them. The statements use the default
 * database connection and report failure by their return value, with the database's text in
 * erreur. The session functions copy values only and never write the table.
 */
#include "clients/identiteclient.h"

#include "clients/requetesclient.h"
#include "app/session.h"

#include <QCoreApplication>
#include <QDate>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

const char MASQUE_NAISSANCE[] = "00/00/0000";
const char MASQUE_CODE_POSTAL[] = "0000000000";
const char NAISSANCE_VIDE[] = "//";

// French sources, translated in the context of the form that shows them.
const char *const TEXTE_DATE_INVALIDE = "La date de naissance n'est pas valide.";
const char *const CIVILITE_FEMME = "Mme";
const char *const CIVILITE_HOMME = "M.";

namespace {

const char *const REPONSES[] = {
    "SITE WEB",
    "MAGAZINE",
    "RÉSEAUX SOCIAUX",
    "BOUCHE-À-OREILLE",
    "PUBLICITÉ",
    "AUTRE",
};

QString traduire(const char *contexte, const char *source)
{
    // Without a context the source is returned as it stands; fromUtf8 is needed for the accents in
    // REPONSES. With one, a text that has no translation also comes back in French.
    return contexte ? QCoreApplication::translate(contexte, source) : QString::fromUtf8(source);
}

void lier(QSqlQuery &q, const IdentiteClient &c)
{
    // Binding is positional, so this order must match the columns of both the INSERT and the
    // UPDATE. A null QString would be stored as NULL, which LIKE never matches, and
    // chercherDoublon would then miss the row; empty text is stored instead.
    for (const QString *valeur : { &c.civilite, &c.nom, &c.prenom, &c.naissance, &c.adresse, &c.cp,
                                   &c.ville, &c.telephone, &c.email, &c.connaissanceMarque })
        q.addBindValue(valeur->isNull() ? QStringLiteral("") : *valeur);
}

} // namespace

bool operator==(const IdentiteClient &a, const IdentiteClient &b)
{
    return a.civilite == b.civilite && a.nom == b.nom && a.prenom == b.prenom
        && a.naissance == b.naissance && a.adresse == b.adresse && a.cp == b.cp
        && a.ville == b.ville && a.telephone == b.telephone && a.email == b.email
        && a.connaissanceMarque == b.connaissanceMarque;
}

bool dateNaissanceValide(const QString &texte)
{
    // The calendar is checked too: "29/02/2000" passes and "31/02/2000" does not. There is no
    // range test, so a future date is accepted.
    return texte == QLatin1String(NAISSANCE_VIDE)
        || QDate::fromString(texte, QStringLiteral("dd/MM/yyyy")).isValid();
}

bool identiteComplete(bool civiliteChoisie, const QString &nom, const QString &prenom)
{
    return civiliteChoisie && !nom.isEmpty() && !prenom.isEmpty();
}

const char *valeurManquante(bool civiliteExigee, bool civiliteChoisie, const QString &nom,
                            const QString &prenom)
{
    // The order of the tests decides which message comes first: with everything missing, the
    // civility is asked for if it is required, otherwise the name.
    if (civiliteExigee && !civiliteChoisie)
        return "Veuillez saisir une civilité s'il vous plaît";
    if (nom.isEmpty())
        return "Veuillez saisir un nom s'il vous plaît";
    if (prenom.isEmpty())
        return "Veuillez saisir un prénom s'il vous plaît";
    return nullptr;
}

QStringList reponsesConnaissance(const char *contexte)
{
    QStringList reponses;
    for (const char *source : REPONSES)
        reponses << traduire(contexte, source);
    return reponses;
}

QString civiliteStockee(bool femme, bool homme, const char *contexte)
{
    if (femme)
        return traduire(contexte, CIVILITE_FEMME);
    if (homme)
        return traduire(contexte, CIVILITE_HOMME);
    return QStringLiteral("");
}

Civilite civiliteLue(const QString &valeur, const char *contexte)
{
    // The French text is accepted beside the translation, so a row stored as "Mme" still checks
    // its button in a translated form. A civility stored in a third language matches neither and
    // gives Aucune.
    if (valeur == traduire(contexte, CIVILITE_FEMME) || valeur == QLatin1String(CIVILITE_FEMME))
        return Civilite::Femme;
    if (valeur == traduire(contexte, CIVILITE_HOMME) || valeur == QLatin1String(CIVILITE_HOMME))
        return Civilite::Homme;
    return Civilite::Aucune;
}

bool chercherDoublon(const IdentiteClient &client, bool *existe, QString *erreur)
{
    *existe = false;
    QSqlQuery q;
    // All four columns must match: the same name and birth date with another e-mail is not a
    // duplicate. The doubled backslash in the C++ text reaches SQL as a single one, the escape
    // character.
    const bool pret = q.prepare(QStringLiteral("SELECT COUNT(*) FROM Client WHERE Nom LIKE ? ESCAPE '\\' "
                             "AND Prenom LIKE ? ESCAPE '\\' AND Naissance LIKE ? ESCAPE '\\' "
                             "AND Email LIKE ? ESCAPE '\\'"));
    for (const QString &valeur : { client.nom, client.prenom, client.naissance, client.email })
        q.addBindValue(echapperMotifLike(valeur));
    // pret is tested first so that a statement that failed to prepare is not run. COUNT(*) gives
    // one row even when nothing matches, so a failing next() is an error and not "no duplicate".
    if (!pret || !q.exec() || !q.next()) {
        *erreur = q.lastError().text();
        return false;
    }
    *existe = q.value(0).toLongLong() > 0;
    return true;
}

qlonglong insererClient(const IdentiteClient &client, QString *erreur,
                        const std::function<bool(qlonglong)> &avantValidation)
{
    QSqlDatabase base = QSqlDatabase::database();
    // A transaction is opened only when there is a callback to wait for. The callback runs inside
    // it, so it must not begin or end one on this connection.
    if (avantValidation && !base.transaction()) {
        *erreur = base.lastError().text();
        return -1;
    }
    // Shared failure exit: it rolls back only if a transaction was opened. Callers fill erreur
    // first, since the rollback could replace the connection's last error.
    const auto annuler = [&] {
        if (avantValidation)
            base.rollback();
        return qlonglong(-1);
    };
    QSqlQuery q;
    const bool pret = q.prepare(QStringLiteral("insert into Client (Civilite,Nom,Prenom,Naissance,Adresse,Cp,Ville,"
                             "Telephone,Email,ConnaissanceMarque) Values (?,?,?,?,?,?,?,?,?,?)"));
    lier(q, client);
    if (!pret || !q.exec()) {
        *erreur = q.lastError().text();
        return annuler();
    }
    bool ok = false;
    // An id that cannot be read converts to 0, so ok is what tells failure from a usable number.
    const qlonglong id = q.lastInsertId().toLongLong(&ok);
    if (!ok) {
        *erreur = q.lastError().text();
        return annuler();
    }
    if (avantValidation) {
        if (!avantValidation(id)) {
            // Empty text with -1 tells the caller that the callback refused, not that the database
            // failed.
            erreur->clear();
            return annuler();
        }
        if (!base.commit()) {
            *erreur = base.lastError().text();
            return annuler();
        }
    }
    return id;
}

bool mettreAJourClient(const QString &id, const IdentiteClient &client, QString *erreur)
{
    // Cleared first so that false with an empty text can only mean that no row was updated.
    erreur->clear();
    QSqlQuery q;
    const bool pret = q.prepare(QStringLiteral("UPDATE Client SET Civilite = ?, Nom = ?, Prenom = ?, Naissance = ?, "
                             "Adresse = ?, Cp = ?, Ville = ?, Telephone = ?, Email = ?, "
                             "ConnaissanceMarque = ? WHERE id = ?"));
    lier(q, client);
    // The id fills the eleventh placeholder, in the WHERE clause, so it must be bound after the
    // ten values of lier.
    q.addBindValue(id);
    if (!pret || !q.exec()) {
        *erreur = q.lastError().text();
        return false;
    }
    return q.numRowsAffected() > 0;
}

IdentiteClient identiteSession()
{
    // The getters follow the field order of IdentiteClient, not the order of the setters below.
    return { getCivilite(), getNom(), getPrenom(), getNaissance(), getAdresse(),
             getCp(), getVille(), getTelephone(), getEmail(), getConnaissanceMarque() };
}

// The client id is not among these values: switching to another client also needs setIdClient, or
// later statements would still aim at the previous row.
void ecrireIdentiteSession(const IdentiteClient &client)
{
    setCivilite(client.civilite);
    setNom(client.nom);
    setPrenom(client.prenom);
    setNaissance(client.naissance);
    setEmail(client.email);
    setAdresse(client.adresse);
    setCp(client.cp);
    setVille(client.ville);
    setTelephone(client.telephone);
    setConnaissanceMarque(client.connaissanceMarque);
}
