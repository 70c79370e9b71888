#include "clients/reponsesquestion.h"

#include "app/session.h"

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

QStringList numerotes(const QString &prefixe, int premier, int dernier)
{
    QStringList noms;
    for (int i = premier; i <= dernier; ++i)
        noms << prefixe + QString::number(i);
    return noms;
}

QVector<ReponseQuestion> construireReponses()
{
    using G = GenreReponse;
    const auto ouiNon = [](const QString &groupe, int premier) {
        return numerotes(QStringLiteral("res_%1_").arg(groupe), premier, premier + 1);
    };
    const auto seul = [](const QString &objet) { return QStringList { objet }; };
    return {
        { "pb_1", G::OuiNon, ouiNon("pb", 1), getPb_1, setPb_1 },
        { "pb_2", G::OuiNon, ouiNon("pb", 3), getPb_2, setPb_2 },
        { "pb_3", G::OuiNon, ouiNon("pb", 5), getPb_3, setPb_3 },
        { "pb_4", G::Case, seul("res_pb_7"), getPb_4, setPb_4 },
        { "pb_5", G::Case, seul("res_pb_8"), getPb_5, setPb_5 },
        { "pb_6", G::Case, seul("res_pb_9"), getPb_6, setPb_6 },
        { "pb_7", G::Case, seul("res_pb_10"), getPb_7, setPb_7 },
        { "pb_8", G::Case, seul("res_pb_11"), getPb_8, setPb_8 },
        { "pb_9", G::OuiNon, ouiNon("pb", 12), getPb_9, setPb_9 },
        { "pb_10", G::OuiNon, ouiNon("pb", 14), getPb_10, setPb_10 },
        { "mode_1", G::OuiNon, ouiNon("mode", 1), getMode_1, setMode_1 },
        { "mode_2", G::OuiNon, ouiNon("mode", 3), getMode_2, setMode_2 },
        { "mode_3", G::OuiNon, ouiNon("mode", 5), getMode_3, setMode_3 },
        { "mode_4", G::OuiNon, ouiNon("mode", 7), getMode_4, setMode_4 },
        { "mode_5", G::OuiNon, ouiNon("mode", 9), getMode_5, setMode_5 },
        { "mode_6", G::OuiNon, ouiNon("mode", 11), getMode_6, setMode_6 },
        { "soin_1", G::Case, seul("res_soin_1"), getSoin_1, setSoin_1 },
        { "soin_2", G::Case, seul("res_soin_2"), getSoin_2, setSoin_2 },
        { "soin_3", G::Case, seul("res_soin_3"), getSoin_3, setSoin_3 },
        { "soin_4", G::Case, seul("res_soin_4"), getSoin_4, setSoin_4 },
        { "soin_5", G::QuatreChoix, numerotes("res_soin_", 5, 8), getSoin_5, setSoin_5 },
        { "soin_6", G::QuatreChoix, numerotes("res_soin_", 9, 12), getSoin_6, setSoin_6 },
        { "soin_7", G::OuiNon, ouiNon("soin", 13), getSoin_7, setSoin_7 },
        { "soin_8", G::OuiNon, ouiNon("soin", 15), getSoin_8, setSoin_8 },
        { "etat_1", G::QuatreChoix, numerotes("res_etat_", 1, 4), getEtat_1, setEtat_1 },
        { "etat_2", G::OuiNon, ouiNon("etat", 5), getEtat_2, setEtat_2 },
        { "etat_3", G::OuiNon, ouiNon("etat", 7), getEtat_3, setEtat_3 },
        { "divers_1", G::OuiNon, ouiNon("divers", 1), getDivers_1, setDivers_1 },
        { "divers_2", G::OuiNon, ouiNon("divers", 3), getDivers_2, setDivers_2 },
        { "divers_3", G::OuiNon, ouiNon("divers", 5), getDivers_3, setDivers_3 },
        { "divers_4", G::OuiNon, ouiNon("divers", 7), getDivers_4, setDivers_4 },
        { "divers_5", G::OuiNon, ouiNon("divers", 9), getDivers_5, setDivers_5 },
        { "divers_6", G::OuiNon, ouiNon("divers", 11), getDivers_6, setDivers_6 },
    };
}

} // namespace

const QVector<ReponseQuestion> &reponsesQuestionnaire()
{
    static const QVector<ReponseQuestion> reponses = construireReponses();
    return reponses;
}

bool trouverBoutonReponse(const QString &objet, int *reponse, int *position)
{
    static const QHash<QString, QPair<int, int>> index = [] {
        QHash<QString, QPair<int, int>> h;
        const auto &reponses = reponsesQuestionnaire();
        for (int r = 0; r < reponses.size(); ++r) {
            for (int p = 0; p < reponses[r].boutons.size(); ++p)
                h.insert(reponses[r].boutons[p], qMakePair(r, p));
        }
        return h;
    }();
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
    return QString::number(position + 1);
}

int positionCode(const ReponseQuestion &reponse, const QString &code)
{
    const int positions = reponse.genre == GenreReponse::Case ? 1 : reponse.boutons.size();
    for (int p = 0; p < positions; ++p) {
        if (code == codeReponse(reponse.genre, p, true))
            return p;
    }
    return -1;
}

bool civiliteMasculine(const QString &civilite)
{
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
    recherche.finish();

    QStringList noms;
    for (const ReponseQuestion &r : colonnes)
        noms << r.nom;

    QSqlQuery ecriture;
    bool pret = false;
    if (existe) {
        pret = ecriture.prepare(QStringLiteral("UPDATE Question SET %1 = ? WHERE idClient = ?")
                             .arg(noms.join(QStringLiteral(" = ?, "))));
        for (const QString &valeur : reponses)
            ecriture.addBindValue(texteStocke(valeur));
        ecriture.addBindValue(idClient);
    } else {
        QStringList marques;
        for (int i = 0; i <= noms.size(); ++i)
            marques << QStringLiteral("?");
        pret = ecriture.prepare(QStringLiteral("INSERT INTO Question (idClient, %1) VALUES (%2)")
                             .arg(noms.join(QStringLiteral(", ")), marques.join(QStringLiteral(", "))));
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
