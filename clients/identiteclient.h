#ifndef IDENTITECLIENT_H
#define IDENTITECLIENT_H

// A client's identity as the client forms store it: the field rules, the
// duplicate test and the statements on table Client. Every value is bound.

#include <QString>
#include <QStringList>

#include <functional>

// The ten text columns of table Client, in their order.
struct IdentiteClient
{
    QString civilite;
    QString nom;
    QString prenom;
    QString naissance;
    QString adresse;
    QString cp;
    QString ville;
    QString telephone;
    QString email;
    QString connaissanceMarque;
};

bool operator==(const IdentiteClient &a, const IdentiteClient &b);

// Input masks: each 0 allows one digit and does not require it.
extern const char MASQUE_NAISSANCE[];   // "00/00/0000"
extern const char MASQUE_CODE_POSTAL[]; // "0000000000"
// Text of the birth-date field when nothing is typed.
extern const char NAISSANCE_VIDE[];     // "//"

// "//" or a real date "dd/MM/yyyy".
bool dateNaissanceValide(const QString &texte);

// A name counts as typed when it is not the empty text (blanks count).
bool identiteComplete(bool civiliteChoisie, const QString &nom, const QString &prenom);

// The French source of the message for the first missing value, nullptr when
// nothing is missing; translate it in the form's context.
const char *valeurManquante(bool civiliteExigee, bool civiliteChoisie, const QString &nom,
                            const QString &prenom);

// Sources of the texts shared by both forms, translated in each form's context.
extern const char *const TEXTE_DATE_INVALIDE;
extern const char *const CIVILITE_FEMME; // "Mme"
extern const char *const CIVILITE_HOMME; // "M."

// The answers to "how did you hear of us", translated in contexte.
QStringList reponsesConnaissance(const char *contexte);

// The stored civility: "Mme" / "M." translated in contexte, or untranslated
// when contexte is nullptr; empty when neither button is checked.
QString civiliteStockee(bool femme, bool homme, const char *contexte);

enum class Civilite { Aucune, Femme, Homme };
// Which button a stored civility checks: its French text or its translation.
Civilite civiliteLue(const QString &valeur, const char *contexte);

// Looks for a stored client whose name, first name, birth date and e-mail
// each match the typed ones with LIKE (ASCII case ignored, "%" and "_" only
// match themselves). False when the statement fails (erreur gets its text).
bool chercherDoublon(const IdentiteClient &client, bool *existe, QString *erreur);

// Inserts a new Client row; its id, or -1 on failure (erreur gets the text).
// avantValidation, when given, runs with the new id before the row is
// committed; when it returns false the row is rolled back, -1 is returned and
// erreur is emptied.
qlonglong insererClient(const IdentiteClient &client, QString *erreur,
                        const std::function<bool(qlonglong)> &avantValidation = {});

// Rewrites the Client row id. False when the statement fails (erreur gets the
// text) or when no row has that id (erreur empty).
bool mettreAJourClient(const QString &id, const IdentiteClient &client, QString *erreur);

// The ten identity values of the session state.
IdentiteClient identiteSession();
void ecrireIdentiteSession(const IdentiteClient &client);

#endif // IDENTITECLIENT_H
