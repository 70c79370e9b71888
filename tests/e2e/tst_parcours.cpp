// The first journey through the real screens, from the splash, as the
// advisor walks it: a new client up to the five measurements.
// VLM_TEST_XVFB: a real 1280x800 screen; every step is grabbed into the
// folder named by VLM_CAPTURES when it is set.

#include "tests/common/parcoursaccueiltest.h"

#include "ui/accueil.h"
#include "ui/accueilclient.h"
#include "consultation/avantapres.h"
#include "platform/clavier.h"
#include "consultation/comparatif.h"
#include "consultation/consultation.h"
#include "consultation/densitometrie.h"
#include "consultation/ecranpdv.h"
#include "consultation/epaisseur.h"
#include "clients/ficheclient.h"
#include "app/fichiers.h"
#include "consultation/grades.h"
#include "clients/homepage.h"
#include "clients/identiteclient.h"
#include "clients/liste.h"
#include "ui/mybutton.h"
#include "clients/nouveauclient.h"
#include "consultation/pellicules.h"
#include "ui/popup.h"
#include "ui/progresswidget.h"
#include "clients/question.h"
#include "consultation/sebometrie.h"
#include "consultation/sensibilite.h"
#include "app/session.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTableView>
#include <QTextEdit>
#include <QTimer>
#include <QTranslator>
#include <QWindow>
#include <QtTest>

namespace {

QImage imageDeSubstitution()
{
    return QImage(QStringLiteral(":/images/img_resultat.jpg"));
}

const QString PRISE_DE_VUE = QStringLiteral("Veuillez patienter, lancement de la prise de vue");

const Mesure MESURES[] = {
    { "btn_densite", 1, 1, "densite", "./Photo_Analyse/densite.bmp", "res_densite",
      "MOYENNE - 107/cm²" },
    { "btn_epaisseur", 2, 3, "epaisseur", "./Photo_Analyse/epaisseur.bmp", "res_epaisseur",
      "NORMAUX - 82µm" },
    { "btn_sensibilte", 3, 1, "sensibilite", "./Photo_Analyse/sensibilite.bmp", "res_sensibilite",
      "ROUGEURS" },
    { "btn_sebum", 4, 1, "sebum", "./Photo_Analyse/sebum.bmp", "res_sebum", nullptr },
    { "btn_pellicules", 5, 1, "pellicules", "./Photo_Analyse/pellicule.bmp", "res_pellicules",
      nullptr },
};

// The questionnaire answers touched, and the code each stores.
struct Reponse
{
    const char *bouton;
    const char *colonne;
    const char *code;
};

const Reponse REPONSES[] = {
    { "res_pb_1", "pb_1", "1" },      { "res_pb_4", "pb_2", "2" },
    { "res_pb_5", "pb_3", "1" },      { "res_pb_8", "pb_5", "1" },
    { "res_soin_6", "soin_5", "2" },  { "res_etat_3", "etat_1", "3" },
    { "res_divers_2", "divers_1", "2" },
};

} // namespace

class TestParcours : public ParcoursAccueilTest
{
    Q_OBJECT

private slots:
    void nouveauClient();

private:
    // Parts of the first journey.
    void remplirFormulaire(NouveauClient *formulaire);
    void repondreQuestionnaire(Question *questionnaire);
    void mesurerDensite();
    void mesurerEpaisseur();
    void mesurerSensibilite();
    void comparerSebum();
    void validerPellicules();
};

void TestParcours::remplirFormulaire(NouveauClient *formulaire)
{
    myButton *enregistrer = boutonTactile(formulaire, QStringLiteral("ENREG."));
    QVERIFY2(enregistrer, "no ENREG. button on the new-client form");
    QVERIFY(!enregistrer->isEnabled());

    TOUCHER(enfant<QRadioButton>(formulaire, "femme"));
    QVERIFY(enfant<QRadioButton>(formulaire, "femme")->isChecked());
    EXIGER(saisir(formulaire, "nom", HELENE.nom));
    QVERIFY(!enregistrer->isEnabled());
    EXIGER(saisir(formulaire, "prenom", QString(), HELENE.prenom));
    EXIGER(saisir(formulaire, "email", HELENE.email));
    EXIGER(saisir(formulaire, "naissance", QStringLiteral("12031985")));
    EXIGER(saisir(formulaire, "adresse", HELENE.adresse));
    EXIGER(saisir(formulaire, "codepostal", HELENE.cp));
    EXIGER(saisir(formulaire, "ville", HELENE.ville));
    EXIGER(saisir(formulaire, "telephone", HELENE.telephone));
    QCOMPARE(enfant<QLineEdit>(formulaire, "naissance")->text(), HELENE.naissance);
    QVERIFY2(m_clavier.ouvertures >= 8, "touching a field did not ask for the on-screen keyboard");
    QVERIFY(enregistrer->isEnabled());
    capturer(QStringLiteral("nouveau-client-rempli"));

    // the list of answers opens under the arrow; an entry is touched
    auto *marque = enfant<QComboBox>(formulaire, "marque");
    TOUCHER(enfant<QPushButton>(formulaire, "fleche"));
    QTRY_VERIFY_WITH_TIMEOUT(marque->view()->isVisible() && marque->view()->window()->windowHandle()
                                 && marque->view()->window()->windowHandle()->isExposed(),
                             2000);
    // the list ignores a release right after it opened
    QTest::qWait(QApplication::doubleClickInterval() + 100);
    capturer(QStringLiteral("nouveau-client-liste-marque"));
    const int ligne = marque->findText(HELENE.connaissanceMarque);
    QVERIFY2(ligne >= 0, "MAGAZINE is not among the answers");
    QAbstractItemView *vue = marque->view();
    TOUCHER(vue->viewport(), vue->visualRect(vue->model()->index(ligne, 0)).center());
    QTRY_VERIFY(!vue->isVisible());
    QCOMPARE(enfant<QLineEdit>(formulaire, "champMarque")->text(), HELENE.connaissanceMarque);
    capturer(QStringLiteral("nouveau-client-marque-choisie"));

    TOUCHER(enregistrer);
}

void TestParcours::repondreQuestionnaire(Question *questionnaire)
{
    auto *defilement = enfant<QScrollArea>(questionnaire, "scrollArea");
    QVERIFY(defilement);
    for (const Reponse &r : REPONSES) {
        auto *bouton = enfant<QAbstractButton>(questionnaire, r.bouton);
        QVERIFY2(bouton, r.bouton);
        // the advisor scrolls the answer into view, then touches it
        defilement->ensureWidgetVisible(bouton, 20, 60);
        QCoreApplication::processEvents();
        TOUCHER(bouton);
        QVERIFY2(bouton->isChecked(), r.bouton);
        if (qstrcmp(r.bouton, "res_pb_5") == 0)
            capturer(QStringLiteral("questionnaire-reponses"));
    }
    capturer(QStringLiteral("questionnaire-fin"));
}

void TestParcours::mesurerDensite()
{
    ATTENDRE(Densitometrie, ecran);
    capturer(QStringLiteral("densite"));
    auto *photo = enfant<QLabel>(ecran, "img_densite");
    QVERIFY(photo);
    // three single hairs, two double, two triple: 13 hairs, 107.9 per cm²
    const struct
    {
        const char *mode;
        QList<QPoint> touches;
    } marques[] = {
        { "btn_simple", { { 60, 60 }, { 160, 60 }, { 260, 60 } } },
        { "btn_double", { { 60, 200 }, { 160, 200 } } },
        { "btn_triple", { { 60, 330 }, { 260, 330 } } },
    };
    for (const auto &m : marques) {
        EXIGER(toucherNomme(ecran, m.mode));
        for (const QPoint &p : m.touches)
            TOUCHER(photo, p);
    }
    QCOMPARE(enfant<QLabel>(ecran, "densite_0")->text(), QStringLiteral("107"));
    QVERIFY(enfant<QLabel>(ecran, "densite_2")->styleSheet().contains(QLatin1String("#98d09e")));
    capturer(QStringLiteral("densite-comptee"));
    EXIGER(toucherNomme(ecran, "valider"));
}

void TestParcours::mesurerEpaisseur()
{
    ATTENDRE(Epaisseur, ecran);
    capturer(QStringLiteral("epaisseur"));
    auto *valeur = enfant<QLabel>(ecran, "epaisseur_0");
    // each photo: the hair's far edge is reached by stepping the second line
    const struct
    {
        const char *choix;
        const char *bouton;
        int pas;
        const char *attendu;
    } photos[] = {
        { nullptr, "plus", 4, "90" },
        { "ChoixImage2", "plus_2", 2, "84" },
        { "ChoixImage3", "moins_3", 2, "72" },
    };
    int numero = 0;
    for (const auto &p : photos) {
        ++numero;
        if (p.choix) {
            EXIGER(toucherNomme(ecran, p.choix));
            QVERIFY(enfant<QRadioButton>(ecran, p.choix)->isChecked());
        }
        for (int i = 0; i < p.pas; ++i)
            EXIGER(toucherNomme(ecran, p.bouton));
        QCOMPARE(valeur->text(), QLatin1String(p.attendu));
        capturer(QStringLiteral("epaisseur-photo%1").arg(numero));
    }
    QVERIFY(enfant<QLabel>(ecran, "epaisseur_2")->styleSheet().contains(QLatin1String("#98d09e")));
    EXIGER(toucherNomme(ecran, "valider"));
}

void TestParcours::mesurerSensibilite()
{
    ATTENDRE(Sensibilite, ecran);
    capturer(QStringLiteral("sensibilite"));
    EXIGER(toucherNomme(ecran, "btn_rougeur"));
    QVERIFY(enfant<QLabel>(ecran, "txt_rougeurs")->styleSheet().contains(QLatin1String("#a2a5aa")));
    QCOMPARE(getRougeurCochee(), QStringLiteral("true"));
    capturer(QStringLiteral("sensibilite-rougeurs"));
    EXIGER(toucherNomme(ecran, "valider"));
}

void TestParcours::comparerSebum()
{
    ATTENDRE(sebometrie, ecran);
    const int pourcentage = int(getValeurSebum());
    QVERIFY2(resultatAnalyseValide(getValeurSebum()), "the sebum analysis gave no result");
    QCOMPARE(enfant<QLabel>(ecran, "pourcentage")->text(), QStringLiteral("%1%").arg(pourcentage));
    QCOMPARE(enfant<QProgressBar>(ecran, "bar_sebum")->value(), pourcentage);
    capturer(QStringLiteral("sebum"));

    EXIGER(toucherNomme(ecran, "comparatif"));
    auto *comparaison = attendreOverlay<Comparatif>(ecran);
    EXIGER(comparaison);
    QCOMPARE(getMesureComparee(), 4);
    const QStringList mots { "SAIN", "TENDANCE GRASSE", "GRAS" };
    for (int i = 0; i < 3; ++i) {
        const QByteArray nom = "comparatif_" + QByteArray::number(i + 1);
        QCOMPARE(enfant<QLabel>(comparaison, nom.constData())->text(), mots[i]);
    }
    capturer(QStringLiteral("sebum-comparatif"));
    EXIGER(toucherNomme(comparaison, "compare_3"));
    const QImage reference(QStringLiteral("./BanqueImage/sebum3.bmp"));
    QVERIFY(memeImage(enfant<QLabel>(comparaison, "img_comparatif")->pixmap(Qt::ReturnByValue).toImage(),
                      reference.scaled(QSize(541, 407), Qt::KeepAspectRatio)));
    capturer(QStringLiteral("sebum-comparatif-reference3"));
    EXIGER(toucherNomme(comparaison, "suivant"));
}

void TestParcours::validerPellicules()
{
    ATTENDRE(Pellicules, ecran);
    QVERIFY2(resultatAnalyseValide(getValeurPellicules()), "the dandruff analysis gave no result");
    QCOMPARE(enfant<QLabel>(ecran, "pourcentage")->text(),
             QStringLiteral("%1%").arg(int(getValeurPellicules())));
    capturer(QStringLiteral("pellicules"));
    EXIGER(toucherNomme(ecran, "valider"));
}

void TestParcours::nouveauClient()
{
    AccueilClient *accueil = demarrer();
    EXIGER(accueil);
    capturer(QStringLiteral("accueil-client"));
    EXIGER(toucherNomme(accueil, "nouveau_client"));

    ATTENDRE(NouveauClient, formulaire);
    capturer(QStringLiteral("nouveau-client"));
    remplirFormulaire(formulaire);
    if (QTest::currentTestFailed())
        return;

    ATTENDRE(HomePage, pageClient);
    capturer(QStringLiteral("page-client"));
    QCOMPARE(enfant<QLabel>(pageClient, "nom_client")->text(), QStringLiteral("Client : Hélène Durand"));

    // the stored client row
    QSqlQuery client(QStringLiteral("SELECT * FROM Client"));
    QVERIFY(client.next());
    const QString id = client.value(0).toString();
    const IdentiteClient stocke { client.value(1).toString(), client.value(2).toString(),
                                  client.value(3).toString(), client.value(4).toString(),
                                  client.value(5).toString(), client.value(6).toString(),
                                  client.value(7).toString(), client.value(8).toString(),
                                  client.value(9).toString(), client.value(10).toString() };
    QVERIFY(!client.next());
    QVERIFY(stocke == HELENE);
    QCOMPARE(getIdClient(), id);

    EXIGER(toucherNomme(pageClient, "bilan_capillaire"));
    ATTENDRE(Question, questionnaire);
    capturer(QStringLiteral("questionnaire"));
    repondreQuestionnaire(questionnaire);
    if (QTest::currentTestFailed())
        return;
    TOUCHER(boutonTactile(questionnaire, QStringLiteral("COMMENCER")));

    ATTENDRE(Consultation, hub);
    capturer(QStringLiteral("consultation"));

    // the stored answers: the ones touched, every other one empty
    QSqlQuery question;
    QVERIFY(question.prepare(QStringLiteral("SELECT * FROM Question WHERE idClient = ?")));
    question.addBindValue(id);
    QVERIFY(question.exec());
    QVERIFY2(question.next(), "no Question row for the client");
    const QSqlRecord ligne = question.record();
    for (int c = 1; c < ligne.count(); ++c) {
        QString attendu("");
        for (const Reponse &r : REPONSES) {
            if (ligne.fieldName(c) == QLatin1String(r.colonne))
                attendu = QLatin1String(r.code);
        }
        QVERIFY2(ligne.value(c).toString() == attendu && !ligne.value(c).isNull(),
                 qPrintable(QStringLiteral("column %1 holds \"%2\", expected \"%3\"")
                                .arg(ligne.fieldName(c), ligne.value(c).toString(), attendu)));
    }
    QVERIFY(!question.next());
    QCOMPARE(getParcours(), QStringLiteral("questionRempli"));

    for (const Mesure &mesure : MESURES) {
        // this measurement is open, the later ones are not yet
        bool suivante = false;
        for (const Mesure &m : MESURES) {
            auto *bouton = enfant<QPushButton>(hub, m.bouton);
            QVERIFY2(bouton, m.bouton);
            if (suivante)
                QVERIFY2(bouton->isHidden(), qPrintable(QStringLiteral("%1 is open too early").arg(m.bouton)));
            if (&m == &mesure)
                suivante = true;
        }
        QVERIFY(!enfant<QPushButton>(hub, "btn_analyse")->isEnabled());

        m_attenteVue = false;
        m_phraseAttente.clear();
        m_etapeAttente = QStringLiteral("%1-attente").arg(QLatin1String(mesure.nom));
        const bool attente = mesure.code != 1;
        EXIGER(toucherNomme(hub, mesure.bouton));
        ATTENDRE(ecranPDV, photo);
        m_etapeAttente.clear();
        QCOMPARE(m_attenteVue, attente);
        if (attente)
            QCOMPARE(m_phraseAttente, PRISE_DE_VUE);
        QCOMPARE(getMesureEnCours(), mesure.code);
        QCOMPARE(enfant<QLabel>(photo, "zoom")->text(),
                 mesure.code == 2 ? QStringLiteral("ZOOM FORT") : QStringLiteral("ZOOM FAIBLE"));
        capturer(QStringLiteral("%1-photo").arg(QLatin1String(mesure.nom)));
        QImage cliche;
        prendrePhotos(photo, mesure, &cliche);
        if (QTest::currentTestFailed())
            return;

        switch (mesure.code) {
        case 1: mesurerDensite(); break;
        case 2: mesurerEpaisseur(); break;
        case 3: mesurerSensibilite(); break;
        case 4: comparerSebum(); break;
        case 5: validerPellicules(); break;
        }
        if (QTest::currentTestFailed())
            return;

        hub = attendre<Consultation>();
        EXIGER(hub);
        capturer(QStringLiteral("consultation-apres-%1").arg(QLatin1String(mesure.nom)));

        const QImage resultat(QString::fromLatin1(mesure.image));
        QVERIFY2(!resultat.isNull(), mesure.image);
        QVERIFY2(!memeImage(resultat, imageDeSubstitution()), "the result image is the placeholder");
        if (mesure.code == 1 || mesure.code == 3)
            QVERIFY2(memeImage(resultat, cliche), "the result image is not the still");
        QString ligneAttendue = QString::fromUtf8(mesure.attendu);
        if (mesure.code == 4)
            ligneAttendue = QStringLiteral("%1 - %2%").arg(niveauSebum(int(getValeurSebum())).libelle).arg(getValeurSebum());
        if (mesure.code == 5)
            ligneAttendue = QStringLiteral("%1 - %2%")
                                .arg(niveauPellicules(int(getValeurPellicules())).libelle)
                                .arg(getValeurPellicules());
        QCOMPARE(enfant<QLineEdit>(hub, mesure.ligne)->text(), ligneAttendue);
    }

    // all five results: ANALYSE opens
    QVERIFY(enfant<QPushButton>(hub, "btn_analyse")->isEnabled());
    for (const Mesure &m : MESURES)
        QVERIFY2(QFileInfo::exists(QString::fromLatin1(m.image)), m.image);
    QVERIFY(!QFileInfo::exists(QStringLiteral("./Photo_Analyse/sebumtmp.bmp")));

    // what the consultation leaves in the session state
    const struct
    {
        QString (*faite)();
        QString (*libelle)();
        int (*note)();
        double (*valeur)();
    } etats[] = {
        { getDensiteFaite, getLibelleDensite, getNoteDensite, getValeurDensite },
        { getEpaisseurFaite, getLibelleEpaisseur, getNoteEpaisseur, getValeurEpaisseur },
        { getSensibiliteFaite, getLibelleSensibilite, getNoteSensibilite, getValeurSensibilite },
        { getSebumFait, getLibelleSebum, getNoteSebum, getValeurSebum },
        { getPelliculesFait, getLibellePellicules, getNotePellicules, getValeurPellicules },
    };
    for (const auto &e : etats)
        QCOMPARE(e.faite(), QStringLiteral("true"));
    QCOMPARE(getValeurDensite(), 107.0);
    QCOMPARE(getLibelleDensite(), QStringLiteral("MOYENNE"));
    QCOMPARE(getNiveauDensite(), QStringLiteral("moyenne"));
    QCOMPARE(getNoteDensite(), 2);
    QCOMPARE(getValeurEpaisseur(), 82.0);
    QCOMPARE(getLibelleEpaisseur(), QStringLiteral("NORMAUX"));
    QCOMPARE(getNoteEpaisseur(), 2);
    QCOMPARE(getLibelleSensibilite(), QStringLiteral("ROUGEURS"));
    QCOMPARE(getNiveauSensibilite(), QStringLiteral("sensible"));
    QCOMPARE(getNoteSensibilite(), 2);
    QCOMPARE(getRougeurCochee(), QStringLiteral("true"));
    QVERIFY(getIrritationCochee().isEmpty());
    const Niveau sebum = niveauSebum(int(getValeurSebum()));
    QCOMPARE(getLibelleSebum(), sebum.libelle);
    QCOMPARE(getNoteSebum(), sebum.note);
    const Niveau pellicules = niveauPellicules(int(getValeurPellicules()));
    QCOMPARE(getLibellePellicules(), pellicules.libelle);
    QCOMPARE(getNotePellicules(), pellicules.note);
    QCOMPARE(getMesureComparee(), 4);
    QCOMPARE(getIdClient(), id);
    QCOMPARE(identiteSession().nom, HELENE.nom);
    QCOMPARE(getPb_1(), QStringLiteral("1"));
    QCOMPARE(getSoin_5(), QStringLiteral("2"));
}

PARCOURS_MAIN(TestParcours)

#include "tst_parcours.moc"
