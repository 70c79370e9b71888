/*
 * Plays one client's visit through touches and typed fields. Each step touches a button on the
 * current screen and waits by type for the screen that follows, which then takes the next touch,
 * so the steps can't be reordered. MESURES drives the middle part, where a measurement starts from
 * the hub and ends on a hub again. *accueil is written only on the last line of the walk, so a run
 * cut short leaves the caller's pointer as it was.
 */
#include "tests/common/consultationentieretest.h"

#include "tests/common/fenetrestest.h"

#include "clients/homepage.h"
#include "clients/nouveauclient.h"
#include "clients/question.h"
#include "consultation/consultation.h"
#include "consultation/densitometrie.h"
#include "consultation/ecranpdv.h"
#include "consultation/epaisseur.h"
#include "consultation/pellicules.h"
#include "consultation/sebometrie.h"
#include "consultation/sensibilite.h"
#include "results/analyse.h"
#include "results/recoproduit.h"
#include "results/recosoin.h"
#include "results/resultat.h"
#include "results/visualisationpdf.h"
#include "ui/accueilclient.h"
#include "ui/menuderoulant.h"
#include "ui/mybutton.h"
#include "ui/popupquitter.h"
#include "ui/progresswidget.h"

#include <QApplication>
#include <QLabel>
#include <QRadioButton>
#include <QScrollArea>

namespace {

// Rows are played in this order. The bouton is touched on the hub and the code picks the screen to
// wait for in the switch of consultationEntiere, so a new row needs its own case there.
const Mesure MESURES[] = {
    { "btn_densite", 1, 1, "densite", nullptr, nullptr, nullptr },
    { "btn_epaisseur", 2, 3, "epaisseur", nullptr, nullptr, nullptr },
    { "btn_sensibilte", 3, 1, "sensibilite", nullptr, nullptr, nullptr },
    { "btn_sebum", 4, 1, "sebum", nullptr, nullptr, nullptr },
    { "btn_pellicules", 5, 1, "pellicules", nullptr, nullptr, nullptr },
};

// A name of letters only, one per numero: a second client of the same
// identity would be refused.
QString nomClient(int numero)
{
    QString nom = QStringLiteral("Durand");
    // Appends the base-26 digits of numero as letters, lowest first: 1 gives "Durandb", 26 gives
    // "Durandab". The last letter added is never 'a', so two positive numbers can't share a name;
    // 0 gives plain "Durand".
    for (int n = numero; n > 0; n /= 26)
        nom += QLatin1Char(char('a' + n % 26));
    return nom;
}

} // namespace

int ConsultationEntiereTest::fenetresVivantes()
{
    // A widget whose deleteLater() is still pending counts too, so run the deferred deletions
    // before relying on the figure.
    return QApplication::topLevelWidgets().size();
}

void ConsultationEntiereTest::consultationEntiere(AccueilClient **accueil, int numero)
{
    EXIGER(toucherNomme(*accueil, "nouveau_client"));

    ATTENDRE(NouveauClient, formulaire);
    TOUCHER(enfant<QRadioButton>(formulaire, "femme"));
    EXIGER(saisir(formulaire, "nom", nomClient(numero)));
    EXIGER(saisir(formulaire, "prenom", QString(), HELENE.prenom));
    EXIGER(saisir(formulaire, "email", HELENE.email));
    EXIGER(saisir(formulaire, "naissance", QStringLiteral("12031985")));
    EXIGER(saisir(formulaire, "adresse", HELENE.adresse));
    EXIGER(saisir(formulaire, "codepostal", HELENE.cp));
    EXIGER(saisir(formulaire, "ville", HELENE.ville));
    EXIGER(saisir(formulaire, "telephone", HELENE.telephone));
    TOUCHER(boutonTactile(formulaire, QStringLiteral("ENREG.")));

    ATTENDRE(HomePage, pageClient);
    EXIGER(toucherNomme(pageClient, "bilan_capillaire"));

    ATTENDRE(Question, questionnaire);
    auto *defilement = enfant<QScrollArea>(questionnaire, "scrollArea");
    QVERIFY(defilement);
    for (const char *reponse : { "res_pb_1", "res_pb_4", "res_soin_6", "res_etat_3", "res_divers_2" }) {
        auto *bouton = enfant<QAbstractButton>(questionnaire, reponse);
        QVERIFY2(bouton, reponse);
        // An answer can lie outside the visible part of the scroll area; it is scrolled into view,
        // and the events run, before it is touched.
        defilement->ensureWidgetVisible(bouton, 20, 60);
        QCoreApplication::processEvents();
        TOUCHER(bouton);
    }
    TOUCHER(boutonTactile(questionnaire, QStringLiteral("COMMENCER")));

    ATTENDRE(Consultation, hub);
    for (const Mesure &mesure : MESURES) {
        EXIGER(toucherNomme(hub, mesure.bouton));
        ATTENDRE(ecranPDV, photo);
        prendrePhotos(photo, mesure, nullptr);
        // A failed QVERIFY in a helper returns from that helper alone, so the failure has to be
        // tested here to end the walk. Callers of consultationEntiere are in the same position.
        if (QTest::currentTestFailed())
            return;
        // Stays null for a code without a case, which the check after the switch then meets.
        QDialog *ecran = nullptr;
        switch (mesure.code) {
        case 1: {
            ecran = attendre<Densitometrie>();
            EXIGER(ecran);
            EXIGER(toucherNomme(ecran, "btn_double"));
            // The points are positions inside the density image, touched one after the other
            // before the screen is validated.
            for (const QPoint &p : { QPoint(60, 60), QPoint(160, 200), QPoint(260, 330) })
                TOUCHER(enfant<QLabel>(ecran, "img_densite"), p);
            break;
        }
        case 2: ecran = attendre<Epaisseur>(); break;
        case 3:
            ecran = attendre<Sensibilite>();
            EXIGER(ecran);
            EXIGER(toucherNomme(ecran, "btn_rougeur"));
            break;
        case 4: ecran = attendre<sebometrie>(); break;
        case 5: ecran = attendre<Pellicules>(); break;
        }
        EXIGER(ecran);
        EXIGER(toucherNomme(ecran, "valider"));
        // The next measurement, and the analysis button after the loop, must be touched on the hub
        // awaited here, not on the pointer held before.
        hub = attendre<Consultation>();
        EXIGER(hub);
    }
    EXIGER(toucherNomme(hub, "btn_analyse"));

    ATTENDRE(Resultat, resultat);
    EXIGER(toucherNomme(resultat, "btn_analyse"));
    ATTENDRE(Analyse, analyse);
    EXIGER(toucherNomme(analyse, "btn_analyse"));
    ATTENDRE(RecoProduit, produits);
    EXIGER(toucherNomme(produits, "btn_produit"));

    // the care plan saved: a new care plan screen replaces this one
    QPointer<RecoSoin> choix = attendre<RecoSoin>();
    EXIGER(choix);
    for (const char *nom : { "stimulant", "long_2", "forfait_1" })
        EXIGER(toucherNomme(choix, nom));
    TOUCHER(boutonTactile(choix, QStringLiteral("ENREG.")));
    // Both care plan screens are of class RecoSoin. Waiting until the first is destroyed, which
    // clears the QPointer, keeps the next wait from finding the old one again.
    QTRY_VERIFY_WITH_TIMEOUT(choix.isNull(), 5000);
    ATTENDRE(RecoSoin, soin);

    // its report viewed, then left
    EXIGER(toucherNomme(soin, "voir"));
    QPointer<VisualisationPDF> visionneuse = attendreOverlay<VisualisationPDF>(soin);
    EXIGER(visionneuse);
    // The report's pixmap is checked only once no progress widget is left under the care plan
    // screen.
    QTRY_VERIFY(soin->findChildren<ProgressWidget *>().isEmpty());
    QVERIFY(!enfant<QLabel>(visionneuse, "pdf")->pixmap(Qt::ReturnByValue).isNull());
    EXIGER(toucherNomme(visionneuse, "retour"));
    // The viewer lies over the care plan screen, so it must be gone before that screen is touched
    // again.
    QTRY_VERIFY(visionneuse.isNull());

    // home through the side menu
    EXIGER(toucherNomme(soin, "deplier"));
    auto *menu = attendreOverlay<MenuDeroulant>(soin);
    EXIGER(menu);
    EXIGER(toucherNomme(menu, "menu_accueil"));
    // The question is looked for over the menu, not over the care plan screen.
    auto *question = attendreOverlay<PopUpQuitter>(menu);
    EXIGER(question);
    TOUCHER(boutonTactile(question, QStringLiteral("OUI")));
    ATTENDRE(AccueilClient, retour);
    // the screen it replaced is closed and deleted by now
    QVERIFY(attendreOkToclose(retour));
    *accueil = retour;
}
