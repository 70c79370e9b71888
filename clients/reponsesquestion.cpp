/*
 * Describes the questionnaire as one table that ties each answer column to its kind of answer and
 * its widget names, then uses it to go from a widget to its answer, from an answer to its code and
 * back, and to save a client's answers. The table is built by pairing a local list with
 * colonnesQuestion() index by index, so both must keep the same order. Answers travel as a plain
 * list of strings in that order: lireReponses() collects them through the session readers and
 * enregistrerQuestionnaire() binds them by position.
 */
#include "clients/reponsesquestion.h"

#include "app/tablequestion.h"

#include <QHash>
#include <QPair>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

namespace {

// A null text would be stored as NULL; an unanswered question is "".
QString texteStocke(const QString &valeur)
{
    return valeur.isNull() ? QString("") : valeur;
}

// Both ends are included: ("res_soin_", 5, 8) gives res_soin_5 to res_soin_8.
QStringList numerotes(const QString &prefixe, int premier, int dernier)
{
    QStringList noms;
    for (int i = premier; i <= dernier; ++i)
        noms << prefixe + QString::number(i);
    return noms;
}

struct GenreEtBoutons
{
    GenreReponse genre;
    QStringList boutons;
};

QVector<ReponseQuestion> construireReponses()
{
    using G = GenreReponse;
    // A yes/no pair takes two consecutive numbers, oui first: ("pb", 3) gives res_pb_3, whose code
    // is "1", and res_pb_4, whose code is "2".
    const auto ouiNon = [](const QString &groupe, int premier) {
        return numerotes(QStringLiteral("res_%1_").arg(groupe), premier, premier + 1);
    };
    const auto seul = [](const QString &objet) { return QStringList { objet }; };
    // in the column order of table Question
    const GenreEtBoutons lignes[] = {
        // pb_1 to pb_10
        { G::OuiNon, ouiNon("pb", 1) },
        { G::OuiNon, ouiNon("pb", 3) },
        { G::OuiNon, ouiNon("pb", 5) },
        { G::Case, seul("res_pb_7") },
        { G::Case, seul("res_pb_8") },
        { G::Case, seul("res_pb_9") },
        { G::Case, seul("res_pb_10") },
        { G::Case, seul("res_pb_11") },
        { G::OuiNon, ouiNon("pb", 12) },
        { G::OuiNon, ouiNon("pb", 14) },
        // mode_1 to mode_6
        { G::OuiNon, ouiNon("mode", 1) },
        { G::OuiNon, ouiNon("mode", 3) },
        { G::OuiNon, ouiNon("mode", 5) },
        { G::OuiNon, ouiNon("mode", 7) },
        { G::OuiNon, ouiNon("mode", 9) },
        { G::OuiNon, ouiNon("mode", 11) },
        // soin_1 to soin_8
        { G::Case, seul("res_soin_1") },
        { G::Case, seul("res_soin_2") },
        { G::Case, seul("res_soin_3") },
        { G::Case, seul("res_soin_4") },
        { G::QuatreChoix, numerotes("res_soin_", 5, 8) },
        { G::QuatreChoix, numerotes("res_soin_", 9, 12) },
        { G::OuiNon, ouiNon("soin", 13) },
        { G::OuiNon, ouiNon("soin", 15) },
        // etat_1 to etat_3
        { G::QuatreChoix, numerotes("res_etat_", 1, 4) },
        { G::OuiNon, ouiNon("etat", 5) },
        { G::OuiNon, ouiNon("etat", 7) },
        // divers_1 to divers_6
        { G::OuiNon, ouiNon("divers", 1) },
        { G::OuiNon, ouiNon("divers", 3) },
        { G::OuiNon, ouiNon("divers", 5) },
        { G::OuiNon, ouiNon("divers", 7) },
        { G::OuiNon, ouiNon("divers", 9) },
        { G::OuiNon, ouiNon("divers", 11) },
    };
    // The loop below reads lignes with the indexes of colonnesQuestion(). This checks the count
    // alone: two lines in the wrong order still compile and exchange the widgets of their answers.
    static_assert(sizeof(lignes) / sizeof(lignes[0]) == NOMBRE_COLONNES_QUESTION,
                  "one line per answer column");

    QVector<ReponseQuestion> reponses;
    const QVector<ColonneQuestion> &colonnes = colonnesQuestion();
    for (int i = 0; i < colonnes.size(); ++i) {
        reponses.append({ colonnes[i].nom, lignes[i].genre, lignes[i].boutons, colonnes[i].lire,
                          colonnes[i].ecrire });
    }
    return reponses;
}

} // namespace

const QVector<ReponseQuestion> &reponsesQuestionnaire()
{
    // Built at the first call and kept until the program ends, so callers may hold the reference
    // and the indexes that trouverBoutonReponse() gives out.
    static const QVector<ReponseQuestion> reponses = construireReponses();
    return reponses;
}

bool trouverBoutonReponse(const QString &objet, int *reponse, int *position)
{
    // The table turned round, from widget name to answer index and position. For example
    // res_soin_6 gives (20, 1): 20 answers come before the group res_soin_5 to res_soin_8, and it
    // is the second widget of that group.
    static const QHash<QString, QPair<int, int>> index = [] {
        QHash<QString, QPair<int, int>> h;
        const auto &reponses = reponsesQuestionnaire();
        for (int r = 0; r < reponses.size(); ++r) {
            for (int p = 0; p < reponses[r].boutons.size(); ++p)
                h.insert(reponses[r].boutons[p], qMakePair(r, p));
        }
        return h;
    }();
    // An unknown name leaves both outputs as the caller set them.
    const auto it = index.constFind(objet);
    if (it == index.constEnd())
        return false;
    *reponse = it->first;
    *position = it->second;
    return true;
}

QString codeReponse(GenreReponse genre, int position, bool coche)
{
    if (genre == GenreReponse::Case)
        return coche ? QStringLiteral("1") : QStringLiteral("0");
    // Positions count from 0 and codes from 1, so position 1 of a yes/no pair gives "2". coche
    // plays no part outside check boxes.
    return QString::number(position + 1);
}

int positionCode(const ReponseQuestion &reponse, const QString &code)
{
    // A check box is tried at position 0 with its ticked code, so "0" matches nothing and gives
    // -1, as an unanswered question does.
    const int positions = reponse.genre == GenreReponse::Case ? 1 : reponse.boutons.size();
    // Compares with the codes that codeReponse() writes instead of parsing the text, so the two
    // stay in step and "01", or "5" in a group of four, gives -1.
    for (int p = 0; p < positions; ++p) {
        if (code == codeReponse(reponse.genre, p, true))
            return p;
    }
    return -1;
}

bool civiliteMasculine(const QString &civilite)
{
    // The spelling must match exactly, case included: "monsieur" gives false.
    static const QStringList hommes { "Monsieur", "M.", "M", "Mr.", "Mr" };
    return hommes.contains(civilite, Qt::CaseSensitive);
}

QStringList lireReponses()
{
    QStringList valeurs;
    for (const ReponseQuestion &r : reponsesQuestionnaire())
        valeurs << r.lire();
    return valeurs;
}

bool enregistrerQuestionnaire(const QString &idClient, const QStringList &reponses,
                              QString *erreur)
{
    const auto &colonnes = reponsesQuestionnaire();
    // Values are matched to columns by position alone, so a list of another length is refused
    // before the database is touched.
    if (reponses.size() != colonnes.size()) {
        *erreur = QStringLiteral("expected %1 answers, got %2").arg(colonnes.size()).arg(reponses.size());
        return false;
    }

    // a statement that cannot be prepared reports its own error, not the binding's
    QSqlQuery recherche;
    const bool prete = recherche.prepare(QStringLiteral("SELECT idClient FROM Question WHERE idClient = ?"));
    recherche.addBindValue(idClient);
    if (!prete || !recherche.exec()) {
        // without knowing whether the row exists, an insert could double it
        *erreur = recherche.lastError().text();
        return false;
    }
    const bool existe = recherche.next();
    // Whether a row exists is all that was needed, so the read is ended before the write to the
    // same table.
    recherche.finish();

    QSqlQuery ecriture;
    bool pret = false;
    // The binding order must follow the placeholders of each statement: the id comes last for the
    // update and first for the insertion.
    if (existe) {
        pret = ecriture.prepare(sqlMiseAJourQuestion());
        for (const QString &valeur : reponses)
            ecriture.addBindValue(texteStocke(valeur));
        ecriture.addBindValue(idClient);
    } else {
        pret = ecriture.prepare(sqlInsertionQuestion());
        ecriture.addBindValue(idClient);
        for (const QString &valeur : reponses)
            ecriture.addBindValue(texteStocke(valeur));
    }
    if (!pret || !ecriture.exec()) {
        *erreur = ecriture.lastError().text();
        return false;
    }
    return true;
}
