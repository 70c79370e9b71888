/*
 * Keeps one table of answers, each with its name, getter and setter, so the bulk read and the bulk
 * write walk the same entries in the same order. The values themselves stay in the session: each
 * read calls the getters again.
 */
#include "tests/common/reponsestest.h"

#include "app/session.h"

// VLM_R(pb_1, Pb_1) becomes { "pb_1", getPb_1, setPb_1 }, with the trailing comma included, so the
// entries below follow one another without a separator.
#define VLM_R(var, Name) { QStringLiteral(#var), get##Name, set##Name },

const QVector<AccesReponse> &accesReponses()
{
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid.
    static const QVector<AccesReponse> reponses {
        VLM_R(pb_1, Pb_1) VLM_R(pb_2, Pb_2) VLM_R(pb_3, Pb_3) VLM_R(pb_4, Pb_4) VLM_R(pb_5, Pb_5)
        VLM_R(pb_6, Pb_6) VLM_R(pb_7, Pb_7) VLM_R(pb_8, Pb_8) VLM_R(pb_9, Pb_9) VLM_R(pb_10, Pb_10)
        VLM_R(mode_1, Mode_1) VLM_R(mode_2, Mode_2) VLM_R(mode_3, Mode_3) VLM_R(mode_4, Mode_4)
        VLM_R(mode_5, Mode_5) VLM_R(mode_6, Mode_6)
        VLM_R(soin_1, Soin_1) VLM_R(soin_2, Soin_2) VLM_R(soin_3, Soin_3) VLM_R(soin_4, Soin_4)
        VLM_R(soin_5, Soin_5) VLM_R(soin_6, Soin_6) VLM_R(soin_7, Soin_7) VLM_R(soin_8, Soin_8)
        VLM_R(etat_1, Etat_1) VLM_R(etat_2, Etat_2) VLM_R(etat_3, Etat_3)
        VLM_R(divers_1, Divers_1) VLM_R(divers_2, Divers_2) VLM_R(divers_3, Divers_3)
        VLM_R(divers_4, Divers_4) VLM_R(divers_5, Divers_5) VLM_R(divers_6, Divers_6)
    };
    return reponses;
}

#undef VLM_R

QStringList reponsesSession()
{
    QStringList valeurs;
    for (const AccesReponse &r : accesReponses())
        valeurs << r.lire();
    return valeurs;
}

void ecrireToutesLesReponses(const QString &valeur)
{
    for (const AccesReponse &r : accesReponses())
        r.ecrire(valeur);
}
