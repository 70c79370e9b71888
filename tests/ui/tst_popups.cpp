// Pop-ups and wait screen, met as the user meets them: real screens, real
// database file and client folders, touch buttons pressed with the mouse.
// VLM_TEST_XVFB: positions are checked on a real 1280x800 screen.

#include "tests/common/environnementtest.h"
#include "tests/common/basedonneestest.h"
#include "tests/common/fenetrestest.h"
#include "tests/common/fichierstest.h"

#include "catalogue/accueilcatalogue.h"
#include "ui/accueilclient.h"
#include "ui/codemanager.h"
#include "app/fichiers.h"
#include "clients/ficheclient.h"
#include "clients/liste.h"
#include "ui/mybutton.h"
#include "ui/mypopup.h"
#include "clients/nouveauclient.h"
#include "ui/popup.h"
#include "ui/popupquitter.h"
#include "ui/progresswidget.h"
#include "app/session.h"
#include "ui/transition.h"

#include <QApplication>
#include <QFileInfo>
#include <QLabel>
#include <QMessageBox>
#include <QMovie>
#include <QPointer>
#include <QScreen>
#include <QSqlQuery>
#include <QTimer>
#include <QTranslator>
#include <QtTest>

#include <memory>

namespace {

const QStringList TABLES_CLIENT { "Question", "Historique", "Mesures", "PDFTable", "RecoSoin" };

const QStringList CONTENU_DOSSIER { ".cache", "apres.bmp", "avant.bmp", "Bilan_1/.index",
                                    "Bilan_1/Diagnostic_capillaire.pdf", "Bilan_1/radar.png",
                                    ".vignettes/avant.jpg" };

QStringList inventaireComplet(const QStringList &fichiers)
{
    QStringList entrees = fichiers;
    for (const QString &f : fichiers) {
        if (f.contains('/'))
            entrees << f.section('/', 0, 0);
    }
    entrees.removeDuplicates();
    entrees.sort();
    return entrees;
}

int ajouterClient(const QString &nom)
{
    QSqlQuery requete;
    requete.prepare(QStringLiteral("INSERT INTO Client (Nom, Prenom) VALUES (:nom, 'Alice')"));
    requete.bindValue(QStringLiteral(":nom"), nom);
    if (!requete.exec())
        return -1;
    return requete.lastInsertId().toInt();
}

// One row per history table, as the other screens write them (Mesures keeps
// its id as text).
bool ajouterHistorique(int id)
{
    const char *insertions[] = {
        "INSERT INTO Question (idClient, pb_1) VALUES (:id, 'oui')",
        "INSERT INTO Historique (idClient, titre) VALUES (:id, 'Bilan 1')",
        "INSERT INTO Mesures (idClient, DatePhoto) VALUES (:id, '01/02/2024')",
        "INSERT INTO PDFTable (idClient, nomClient) VALUES (:id, 'Martin')",
        "INSERT INTO RecoSoin (idClient, duree) VALUES (:id, '3 mois')",
    };
    for (const char *sql : insertions) {
        QSqlQuery requete;
        requete.prepare(QString::fromLatin1(sql));
        if (QByteArray(sql).contains("Mesures"))
            requete.bindValue(QStringLiteral(":id"), QString::number(id));
        else
            requete.bindValue(QStringLiteral(":id"), id);
        if (!requete.exec())
            return false;
    }
    return true;
}

int compter(const QString &table, const QString &colonne, int id)
{
    QSqlQuery requete;
    requete.prepare(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2 = :id").arg(table, colonne));
    requete.bindValue(QStringLiteral(":id"), QString::number(id));
    if (!requete.exec() || !requete.next())
        return -1;
    return requete.value(0).toInt();
}

// Rows of the client in Client and in each history table, in that order.
QList<int> lignesClient(int id)
{
    QList<int> lignes { compter(QStringLiteral("Client"), QStringLiteral("id"), id) };
    for (const QString &table : TABLES_CLIENT)
        lignes << compter(table, QStringLiteral("idClient"), id);
    return lignes;
}

bool appuyer(QWidget *fenetre, const QString &texte)
{
    myButton *bouton = boutonTactile(fenetre, texte);
    if (!bouton || !bouton->isVisible())
        return false;
    QTest::mouseClick(bouton, Qt::LeftButton);
    return true;
}

const QString REFUS = QStringLiteral("Aucun client valide n'est sélectionné : rien n'a été supprimé.");
const QString DOSSIER_RESTE =
    QStringLiteral("Le dossier du client n'a pas pu être entièrement supprimé.");
const QString QUESTION_MENU = QStringLiteral(
    "Attention vous risquez de perdre toutes vos données si vous êtes en plein examen, "
    "voulez-vous continuer ?");

} // namespace

class TestPopups : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void suppression_data();
    void suppression();
    void suppressionRefusee_data();
    void suppressionRefusee();
    void ficheEchecBase_data();
    void ficheEchecBase();
    void ficheDossierBloque();
    void reinitialisationEchecs_data();
    void reinitialisationEchecs();
    void dossierNonSupprime_data();
    void dossierNonSupprime();
    void myPopUpSansSuite_data();
    void myPopUpSansSuite();

    void quitterPosition();
    void quitterNon();
    void quitterOui_data();
    void quitterOui();
    void quitterParametres();

    void attenteFermeture_data();
    void attenteFermeture();
    void attenteTexte();
    void attenteMotif_data();
    void attenteMotif();

    void centrage_data();
    void centrage();

    void traduction();

    // ends the event loop: keep last
    void quitterApplication();

private:
    // The client file of client 1 under a root standing for the splash.
    void ouvrirFicheClient();
    MyPopUp *ouvrirMyPopUp(const QString &action);
    // A strip at the left edge standing for the side menu, then its question.
    PopUpQuitter *ouvrirQuestionMenu(int choix);

    std::unique_ptr<EnvironnementTest> m_env;
    // answers any message box, so that none can block a test
    std::unique_ptr<BoitesMessages> m_boites;
    QWidget *m_racine = nullptr;
    QPointer<mafenetre> m_ecran;
    QPointer<mafenetre> m_menu;
    int m_client = 0;
    int m_autre = 0;
};

void TestPopups::initTestCase()
{
    preparerProcessusTest();
}

void TestPopups::init()
{
    m_env = std::make_unique<EnvironnementTest>();
    m_boites = std::make_unique<BoitesMessages>();
    QVERIFY(EnvironnementTest::ouvrirBase());
    initialiserDossiers();

    m_client = ajouterClient(QStringLiteral("Martin"));
    m_autre = ajouterClient(QStringLiteral("Durand"));
    QVERIFY(m_client > 0 && m_autre > 0);
    QVERIFY(ajouterHistorique(m_client));
    QVERIFY(ajouterHistorique(m_autre));
    creerArborescence(QStringLiteral("DossierClient/%1").arg(m_client), CONTENU_DOSSIER);
    creerArborescence(QStringLiteral("DossierClient/%1").arg(m_autre), CONTENU_DOSSIER);
    setIdClient(QString::number(m_client));

    m_racine = nouvelleRacine();
    QVERIFY(QTest::qWaitForWindowExposed(m_racine));
}

void TestPopups::cleanup()
{
    delete m_racine;
    m_racine = nullptr;
    supprimerFenetresRestantes();
    viderSuppressionsDifferees();
    setActionEnCours(QString());
    setChoixMenu(0);
    setIdClient(QString());
    m_boites.reset();
    m_env.reset();
}

void TestPopups::ouvrirFicheClient()
{
    m_ecran = new FicheClient(m_racine);
    afficherEcran(m_ecran);
    QVERIFY(QTest::qWaitForWindowExposed(m_ecran));
}

MyPopUp *TestPopups::ouvrirMyPopUp(const QString &action)
{
    setActionEnCours(action);
    auto *popup = new MyPopUp(m_ecran);
    popup->setMessage(QStringLiteral("Etes-vous sûr de vouloir supprimer cette fiche ?"));
    popup->setModal(true);
    popup->show();
    return QTest::qWaitForWindowExposed(popup) ? popup : nullptr;
}

PopUpQuitter *TestPopups::ouvrirQuestionMenu(int choix)
{
    m_menu = new mafenetre(m_ecran);
    m_menu->setWindowFlags(Qt::Window | Qt::FramelessWindowHint | Qt::WindowTitleHint
                           | Qt::CustomizeWindowHint);
    m_menu->setAttribute(Qt::WA_DeleteOnClose);
    m_menu->setGeometry(0, 0, 225, 800);
    m_menu->setModal(true);
    m_menu->show();

    setChoixMenu(choix);
    auto *question = new PopUpQuitter(m_menu);
    question->setMessage(QUESTION_MENU);
    question->setModal(true);
    connect(question, &PopUpQuitter::clicOui, m_menu.data(), &QWidget::close, connexionRelais);
    question->show();
    return QTest::qWaitForWindowExposed(question) ? question : nullptr;
}

void TestPopups::suppression_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("ecranSuivant");
    QTest::addColumn<QList<int>>("lignesApres");
    QTest::addColumn<QStringList>("dossierApres");

    const QList<int> tout { 1, 1, 1, 1, 1, 1 };
    QTest::newRow("fiche") << "fiche" << "Liste" << QList<int> { 0, 0, 0, 0, 0, 0 }
                           << QStringList();
    QTest::newRow("reset") << "reset" << "FicheClient" << QList<int> { 1, 0, 0, 0, 0, 0 }
                           << QStringList();
    QStringList sansPhotos = CONTENU_DOSSIER;
    sansPhotos.removeAll(QStringLiteral("avant.bmp"));
    sansPhotos.removeAll(QStringLiteral("apres.bmp"));
    QTest::newRow("avap") << "avap" << "FicheClient" << tout << inventaireComplet(sansPhotos);
}

void TestPopups::suppression()
{
    QFETCH(QString, action);
    QFETCH(QString, ecranSuivant);
    QFETCH(QList<int>, lignesApres);
    QFETCH(QStringList, dossierApres);

    ouvrirFicheClient();
    QPointer<MyPopUp> popup = ouvrirMyPopUp(action);
    QVERIFY(popup);
    const QString dossierClient = QStringLiteral("DossierClient/%1").arg(m_client);
    const QString dossierAutre = QStringLiteral("DossierClient/%1").arg(m_autre);
    QCOMPARE(inventaire(dossierClient), inventaireComplet(CONTENU_DOSSIER));
    const QList<int> lignesAutre = lignesClient(m_autre);
    QCOMPARE(lignesAutre, QList<int>({ 1, 1, 1, 1, 1, 1 }));
    QPointer<mafenetre> ancien = m_ecran;

    QVERIFY(appuyer(popup, QStringLiteral("OUI")));

    QCOMPARE(lignesClient(m_client), lignesApres);
    QCOMPARE(lignesClient(m_autre), lignesAutre);
    // a client file built anew may bring back an empty folder
    QCOMPARE(inventaire(dossierClient), dossierApres);
    QCOMPARE(inventaire(dossierAutre), inventaireComplet(CONTENU_DOSSIER));

    QTRY_VERIFY(ancien.isNull());
    QVERIFY(popup.isNull());
    viderSuppressionsDifferees();
    QCOMPARE(fenetresOuvertes(m_racine), QStringList { ecranSuivant });
    auto *suivant = m_racine->findChild<QDialog *>(QString(), Qt::FindDirectChildrenOnly);
    QVERIFY(suivant->isModal());
    QVERIFY(suivant->findChildren<PopUp *>().isEmpty());
    QVERIFY(m_boites->vues.isEmpty());
}

void TestPopups::suppressionRefusee_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("id");

    QTest::newRow("fiche, id vide") << "fiche" << "";
    QTest::newRow("reset, id vide") << "reset" << "";
    QTest::newRow("avap, id vide") << "avap" << "";
    QTest::newRow("fiche, client inconnu") << "fiche" << "999";
    QTest::newRow("reset, client inconnu") << "reset" << "3";
    QTest::newRow("avap, zero") << "avap" << "0";
    QTest::newRow("fiche, negatif") << "fiche" << "-1";
    QTest::newRow("reset, zero en tete") << "reset" << "01";
    QTest::newRow("fiche, espace") << "fiche" << " 1";
    QTest::newRow("fiche, texte") << "fiche" << "1 OR 1=1";
    QTest::newRow("avap, chemin") << "avap" << "1/..";
}

void TestPopups::suppressionRefusee()
{
    QFETCH(QString, action);
    QFETCH(QString, id);

    ouvrirFicheClient();
    QPointer<MyPopUp> popup = ouvrirMyPopUp(action);
    QVERIFY(popup);
    setIdClient(id);
    const QStringList dossiers = inventaire(QStringLiteral("DossierClient"));
    const QList<int> lignes1 = lignesClient(m_client);
    const QList<int> lignes2 = lignesClient(m_autre);

    QVERIFY(appuyer(popup, QStringLiteral("OUI")));
    viderSuppressionsDifferees();

    QCOMPARE(inventaire(QStringLiteral("DossierClient")), dossiers);
    QCOMPARE(lignesClient(m_client), lignes1);
    QCOMPARE(lignesClient(m_autre), lignes2);
    QVERIFY(m_boites->vues.isEmpty());
    QVERIFY(m_ecran);
    QCOMPARE(fenetresOuvertes(m_racine), QStringList { "FicheClient" });
    QVERIFY(popup && popup->isVisible());

    const auto messages = popup->findChildren<PopUp *>();
    QCOMPARE(messages.size(), 1);
    QPointer<PopUp> message = messages.first();
    QVERIFY(message->isVisible());
    QVERIFY(message->isModal());
    QCOMPARE(texteMessage(message), REFUS);

    QVERIFY(appuyer(message, QStringLiteral("OK")));
    QTRY_VERIFY(message.isNull());
    QVERIFY(popup && popup->isVisible());
    QCOMPARE(inventaire(QStringLiteral("DossierClient")), dossiers);
}

void TestPopups::ficheEchecBase_data()
{
    QTest::addColumn<QString>("table");
    // whichever table refuses, nothing of the client goes
    for (const char *table : { "Client", "Question", "Historique", "Mesures", "RecoSoin", "PDFTable" })
        QTest::newRow(table) << QString::fromLatin1(table);
}

void TestPopups::ficheEchecBase()
{
    QFETCH(QString, table);
    QVERIFY(executer(QStringLiteral("CREATE TRIGGER garde BEFORE DELETE ON %1 "
                                    "BEGIN SELECT RAISE(ABORT, 'suppression interdite'); END")
                         .arg(table)));
    ouvrirFicheClient();
    QPointer<MyPopUp> popup = ouvrirMyPopUp(QStringLiteral("fiche"));
    QVERIFY(popup);
    const QStringList dossiers = inventaire(QStringLiteral("DossierClient"));

    QVERIFY(appuyer(popup, QStringLiteral("OUI")));

    QCOMPARE(m_boites->vues.size(), 1);
    QCOMPARE(m_boites->vues[0].titre, QStringLiteral("erreur"));
    QCOMPARE(m_boites->vues[0].texte, QStringLiteral("suppression interdite"));
    QCOMPARE(m_boites->vues[0].icone, QMessageBox::Critical);
    QCOMPARE(m_boites->vues[0].boutons, 1);
    QCOMPARE(m_boites->vues[0].parent, popup.data());
    QCOMPARE(lignesClient(m_client), QList<int>({ 1, 1, 1, 1, 1, 1 }));
    QCOMPARE(inventaire(QStringLiteral("DossierClient")), dossiers);

    viderSuppressionsDifferees();
    QVERIFY(popup && popup->isVisible());
    QVERIFY(m_ecran);
    QCOMPARE(fenetresOuvertes(m_racine), QStringList { "FicheClient" });

    // OUI can be pressed again
    QVERIFY(appuyer(popup, QStringLiteral("OUI")));
    QCOMPARE(m_boites->vues.size(), 2);
    QVERIFY(popup);
}

void TestPopups::ficheDossierBloque()
{
    // a client folder that cannot be moved keeps every row of the client
    const QString dossier = QStringLiteral("DossierClient/%1").arg(m_client);
    const QStringList contenu = inventaire(dossier);
    {
        EntreeBloquee blocage(dossier);
        if (!blocage.actif() || QDir().rename(dossier, dossier + QStringLiteral("-essai")))
            QSKIP("no way to keep a folder from moving here");
        ouvrirFicheClient();
        QPointer<MyPopUp> popup = ouvrirMyPopUp(QStringLiteral("fiche"));
        QVERIFY(popup);

        QVERIFY(appuyer(popup, QStringLiteral("OUI")));

        QCOMPARE(m_boites->vues.size(), 1);
        QCOMPARE(m_boites->vues[0].icone, QMessageBox::Critical);
        QCOMPARE(m_boites->vues[0].texte,
                 QStringLiteral("Le dossier du client n'a pas pu être supprimé : rien n'a été "
                                "supprimé."));
        QCOMPARE(lignesClient(m_client), QList<int>({ 1, 1, 1, 1, 1, 1 }));
        QVERIFY(popup && popup->isVisible());
    }
    QCOMPARE(inventaire(dossier), contenu);
    QCOMPARE(inventaire(QStringLiteral("DossierClient")).filter(QStringLiteral(".suppression")),
             QStringList());
}

void TestPopups::reinitialisationEchecs_data()
{
    QTest::addColumn<QStringList>("tablesSupprimees");
    QTest::addColumn<QStringList>("messages");

    QTest::newRow("pdf") << QStringList { "PDFTable" }
                         << QStringList { "erreur de réinitialisation des pdf" };
    QTest::newRow("historique et forfaits")
        << QStringList { "RecoSoin", "Historique" }
        << QStringList { "erreur de réinitialisation de l'historique",
                         "erreur de réinitialisation des forfaits soin" };
    QTest::newRow("mesures et questionnaire")
        << QStringList { "Question", "Mesures" }
        << QStringList { "erreur de réinitialisation des mesures",
                         "erreur de réinitialisation du questionnaire" };
}

void TestPopups::reinitialisationEchecs()
{
    QFETCH(QStringList, tablesSupprimees);
    QFETCH(QStringList, messages);

    ouvrirFicheClient();
    for (const QString &table : tablesSupprimees)
        QVERIFY(executer(QStringLiteral("DROP TABLE %1").arg(table)));
    QPointer<MyPopUp> popup = ouvrirMyPopUp(QStringLiteral("reset"));
    QVERIFY(popup);
    const QStringList dossiers = inventaire(QStringLiteral("DossierClient"));
    QPointer<mafenetre> ecran = m_ecran;

    QVERIFY(appuyer(popup, QStringLiteral("OUI")));

    QStringList vus;
    for (const BoitesMessages::Boite &b : qAsConst(m_boites->vues)) {
        vus << b.texte;
        QCOMPARE(b.titre, QStringLiteral("erreur"));
        QCOMPARE(b.icone, QMessageBox::Critical);
        QCOMPARE(b.boutons, 1);
    }
    QCOMPARE(vus, messages);

    // the tables still there are cleared, for this client only
    QCOMPARE(compter(QStringLiteral("Client"), QStringLiteral("id"), m_client), 1);
    for (const QString &table : TABLES_CLIENT) {
        if (tablesSupprimees.contains(table))
            continue;
        QCOMPARE(compter(table, QStringLiteral("idClient"), m_client), 0);
        QCOMPARE(compter(table, QStringLiteral("idClient"), m_autre), 1);
    }
    QCOMPARE(inventaire(QStringLiteral("DossierClient")), dossiers);

    QTRY_VERIFY(popup.isNull());
    viderSuppressionsDifferees();
    QCOMPARE(ecran.data(), m_ecran.data());
    QVERIFY(ecran && ecran->isVisible());
    QCOMPARE(fenetresOuvertes(m_racine), QStringList { "FicheClient" });
}

void TestPopups::dossierNonSupprime_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("ecranSuivant");
    QTest::addColumn<int>("lignesFiche");

    QTest::newRow("fiche") << "fiche" << "Liste" << 0;
    QTest::newRow("reset") << "reset" << "FicheClient" << 1;
}

void TestPopups::dossierNonSupprime()
{
    QFETCH(QString, action);
    QFETCH(QString, ecranSuivant);
    QFETCH(int, lignesFiche);

    const QString bloque = QStringLiteral("DossierClient/%1/Bilan_1/radar.png").arg(m_client);
    EntreeBloquee blocage(bloque);
    if (!blocage.actif())
        QSKIP("no way to make a file undeletable here");
    ouvrirFicheClient();
    QPointer<MyPopUp> popup = ouvrirMyPopUp(action);
    QVERIFY(popup);

    QVERIFY(appuyer(popup, QStringLiteral("OUI")));

    QVERIFY(QFileInfo::exists(bloque));
    QCOMPARE(lignesClient(m_client),
             QList<int>({ lignesFiche, 0, 0, 0, 0, 0 }));
    QTRY_VERIFY(popup.isNull());
    viderSuppressionsDifferees();
    QCOMPARE(fenetresOuvertes(m_racine), QStringList { ecranSuivant });
    auto *suivant = m_racine->findChild<QDialog *>(QString(), Qt::FindDirectChildrenOnly);
    const auto messages = suivant->findChildren<PopUp *>();
    QCOMPARE(messages.size(), 1);
    QVERIFY(messages.first()->isVisible());
    QCOMPARE(texteMessage(messages.first()), DOSSIER_RESTE);
    QVERIFY(m_boites->vues.isEmpty());
}

void TestPopups::myPopUpSansSuite_data()
{
    QTest::addColumn<QString>("bouton");
    QTest::addColumn<QString>("action");
    QTest::addColumn<bool>("resteOuverte");

    QTest::newRow("NON sur fiche") << "NON" << "fiche" << false;
    QTest::newRow("NON sur reset") << "NON" << "reset" << false;
    QTest::newRow("OUI, action inconnue") << "OUI" << "parametres" << true;
    QTest::newRow("OUI, casse differente") << "OUI" << "Fiche" << true;
    QTest::newRow("OUI, action vide") << "OUI" << "" << true;
}

void TestPopups::myPopUpSansSuite()
{
    QFETCH(QString, bouton);
    QFETCH(QString, action);
    QFETCH(bool, resteOuverte);

    ouvrirFicheClient();
    QPointer<MyPopUp> popup = ouvrirMyPopUp(action);
    QVERIFY(popup);
    QCOMPARE(texteMessage(popup), QStringLiteral("Etes-vous sûr de vouloir supprimer cette fiche ?"));
    const QStringList dossiers = inventaire(QStringLiteral("DossierClient"));

    QVERIFY(appuyer(popup, bouton));
    viderSuppressionsDifferees();

    QCOMPARE(!popup.isNull(), resteOuverte);
    if (resteOuverte)
        QVERIFY(popup->isVisible() && popup->findChildren<PopUp *>().isEmpty());
    QVERIFY(m_ecran && m_ecran->isVisible());
    QCOMPARE(fenetresOuvertes(m_racine), QStringList { "FicheClient" });
    QCOMPARE(lignesClient(m_client), QList<int>({ 1, 1, 1, 1, 1, 1 }));
    QCOMPARE(inventaire(QStringLiteral("DossierClient")), dossiers);
}

void TestPopups::quitterPosition()
{
    ouvrirFicheClient();
    PopUpQuitter *question = ouvrirQuestionMenu(1);
    QVERIFY(question);
    viderSuppressionsDifferees();
    QCOMPARE(question->size(), QSize(567, 303));
    QCOMPARE(question->pos(), QPoint(357, 249));
    QCOMPARE(question->windowHandle()->position(), QPoint(357, 249));
    QCOMPARE(texteMessage(question), QUESTION_MENU);
}

void TestPopups::quitterNon()
{
    ouvrirFicheClient();
    QPointer<PopUpQuitter> question = ouvrirQuestionMenu(1);
    QVERIFY(question);
    QSignalSpy oui(question.data(), &PopUpQuitter::clicOui);

    QVERIFY(appuyer(question, QStringLiteral("NON")));
    QTRY_VERIFY(question.isNull());
    viderSuppressionsDifferees();

    QCOMPARE(oui.count(), 0);
    QVERIFY(m_menu && m_menu->isVisible());
    QVERIFY(m_ecran && m_ecran->isVisible());
    QCOMPARE(fenetresOuvertes(m_racine), QStringList { "FicheClient" });
    QCOMPARE(fenetresOuvertes(m_ecran), QStringList { "mafenetre" });
}

void TestPopups::quitterOui_data()
{
    QTest::addColumn<int>("choix");
    QTest::addColumn<QString>("ecranSuivant");

    QTest::newRow("accueil") << 1 << "AccueilClient";
    QTest::newRow("nouveau client") << 2 << "NouveauClient";
    QTest::newRow("liste") << 3 << "Liste";
    QTest::newRow("catalogue") << 4 << "AccueilCatalogue";
    QTest::newRow("choix inconnu") << 0 << "";
    QTest::newRow("choix hors menu") << 7 << "";
}

void TestPopups::quitterOui()
{
    QFETCH(int, choix);
    QFETCH(QString, ecranSuivant);

    ouvrirFicheClient();
    QPointer<PopUpQuitter> question = ouvrirQuestionMenu(choix);
    QVERIFY(question);
    QSignalSpy oui(question.data(), &PopUpQuitter::clicOui);
    QPointer<mafenetre> ecran = m_ecran;

    QVERIFY(appuyer(question, QStringLiteral("OUI")));
    viderSuppressionsDifferees();

    if (ecranSuivant.isEmpty()) {
        QCOMPARE(oui.count(), 0);
        QVERIFY(question && question->isVisible());
        QVERIFY(m_menu && m_menu->isVisible());
        QVERIFY(ecran);
        QCOMPARE(fenetresOuvertes(m_racine), QStringList { "FicheClient" });
        return;
    }
    QCOMPARE(oui.count(), 1);
    QVERIFY(ecran.isNull());
    QVERIFY(m_menu.isNull());
    QVERIFY(question.isNull());
    QCOMPARE(fenetresOuvertes(m_racine), QStringList { ecranSuivant });
    auto *suivant = m_racine->findChild<QDialog *>(QString(), Qt::FindDirectChildrenOnly);
    QVERIFY(suivant->isModal());
}

void TestPopups::quitterParametres()
{
    ouvrirFicheClient();
    QPointer<PopUpQuitter> question = ouvrirQuestionMenu(6);
    QVERIFY(question);
    QSignalSpy oui(question.data(), &PopUpQuitter::clicOui);

    QVERIFY(appuyer(question, QStringLiteral("OUI")));

    QCOMPARE(oui.count(), 1);
    QCOMPARE(getActionEnCours(), QStringLiteral("parametres"));
    const auto codes = m_ecran->findChildren<CodeManager *>(QString(), Qt::FindDirectChildrenOnly);
    QCOMPARE(codes.size(), 1);
    QVERIFY(codes.first()->isModal());
    QTRY_VERIFY(m_menu.isNull());
    QTRY_VERIFY(question.isNull());
    QVERIFY(attendreOkToclose(codes.first()));
    QVERIFY(m_ecran && m_ecran->isVisible());
    QVERIFY(codes.first()->isVisible());
    QCOMPARE(fenetresOuvertes(m_racine), QStringList { "FicheClient" });
}

void TestPopups::attenteFermeture_data()
{
    QTest::addColumn<QString>("geste");
    QTest::addColumn<bool>("fermable");
    QTest::addColumn<bool>("fermetureAuto");
    QTest::addColumn<bool>("resteAffiche");

    QTest::newRow("Echap") << "echap" << false << true << true;
    QTest::newRow("fermeture") << "close" << false << true << true;
    QTest::newRow("rejet") << "reject" << false << true << true;
    QTest::newRow("acceptation") << "accept" << false << true << false;
    QTest::newRow("fermeture automatique") << "auto_close" << false << true << false;
    QTest::newRow("sans fermeture automatique") << "auto_close" << false << false << true;
    QTest::newRow("Echap, fermable") << "echap" << true << true << false;
    QTest::newRow("fermeture, fermable") << "close" << true << true << false;
}

void TestPopups::attenteFermeture()
{
    QFETCH(QString, geste);
    QFETCH(bool, fermable);
    QFETCH(bool, fermetureAuto);
    QFETCH(bool, resteAffiche);

    ouvrirFicheClient();
    QPointer<ProgressWidget> attente = new ProgressWidget(m_ecran);
    attente->setModal(true);
    attente->set_closable(fermable);
    attente->set_auto_close(fermetureAuto);
    attente->wait_screen();
    QVERIFY(QTest::qWaitForWindowExposed(attente));

    if (geste == QLatin1String("echap"))
        QTest::keyClick(attente, Qt::Key_Escape);
    else if (geste == QLatin1String("close"))
        QCOMPARE(attente->close(), !resteAffiche);
    else if (geste == QLatin1String("reject"))
        attente->reject();
    else if (geste == QLatin1String("accept"))
        attente->accept();
    else
        attente->auto_close();
    viderSuppressionsDifferees();

    if (resteAffiche) {
        QVERIFY(attente && attente->isVisible());
    } else {
        QVERIFY(attente.isNull());
    }
    QVERIFY(m_ecran && m_ecran->isVisible());
}

void TestPopups::attenteTexte()
{
    ouvrirFicheClient();
    auto *attente = new ProgressWidget(m_ecran);
    attente->wait_screen();
    QVERIFY(QTest::qWaitForWindowExposed(attente));
    auto *phrase = attente->findChild<QLabel *>(QStringLiteral("label"));
    QVERIFY(phrase);
    QCOMPARE(phrase->text(), QStringLiteral("Veuillez patienter pendant l'envoi de l'email."));
    attente->set_label(QString());
    QCOMPARE(phrase->text(), QStringLiteral("Veuillez patienter pendant l'envoi de l'email."));
    attente->set_label(QStringLiteral("Veuillez patienter, lancement de la prise de vue"));
    QCOMPARE(phrase->text(), QStringLiteral("Veuillez patienter, lancement de la prise de vue"));
    attente->set_label(QStringLiteral(""));
    QCOMPARE(phrase->text(), QStringLiteral("Veuillez patienter, lancement de la prise de vue"));

    // the animation runs from the compiled-in picture
    auto *image = attente->findChild<QLabel *>(QStringLiteral("chargement"));
    QVERIFY(image && image->movie());
    QVERIFY(image->movie()->isValid());
    QCOMPARE(image->movie()->state(), QMovie::Running);
    QVERIFY(image->movie()->frameCount() > 1);
}

void TestPopups::attenteMotif_data()
{
    QTest::addColumn<bool>("ecranComplet");

    QTest::newRow("ecran suivant") << true;
    QTest::newRow("overlay suivant") << false;
}

void TestPopups::attenteMotif()
{
    QFETCH(bool, ecranComplet);

    ouvrirFicheClient();
    QPointer<mafenetre> ecran = m_ecran;
    const QString phrase = QStringLiteral("Veuillez patienter, lancement de la prise de vue");
    QPointer<ProgressWidget> attente = afficherAttente(m_ecran, phrase);

    QVERIFY(attente);
    QCOMPARE(attente->parentWidget(), m_ecran.data());
    QVERIFY(attente->isVisible());
    QVERIFY(attente->isModal());
    QCOMPARE(attente->findChild<QLabel *>(QStringLiteral("label"))->text(), phrase);

    mafenetre *suivant = nullptr;
    if (ecranComplet) {
        suivant = new Liste(m_racine);
        suivant->setModal(true);
        finirAttente(suivant, attente, m_ecran);
    } else {
        suivant = new PopUp(m_ecran);
        static_cast<PopUp *>(suivant)->setMessage(QStringLiteral("fini"));
        suivant->setModal(true);
        finirAttente(suivant, attente, nullptr, Qt::AutoConnection);
    }
    QPointer<mafenetre> garde = suivant;
    suivant->show();
    viderSuppressionsDifferees();
    QVERIFY(attente);

    QTRY_VERIFY(attente.isNull());
    viderSuppressionsDifferees();
    QVERIFY(garde && garde->isVisible());
    if (ecranComplet) {
        QVERIFY(ecran.isNull());
        QCOMPARE(fenetresOuvertes(m_racine), QStringList { "Liste" });
    } else {
        QVERIFY(ecran && ecran->isVisible());
    }
}

void TestPopups::centrage_data()
{
    QTest::addColumn<QString>("classe");
    QTest::addColumn<bool>("parentDeplace");

    for (const char *classe : { "PopUp", "MyPopUp", "ProgressWidget" }) {
        QTest::addRow("%s", classe) << classe << false;
        QTest::addRow("%s, parent deplace avant affichage", classe) << classe << true;
    }
}

void TestPopups::centrage()
{
    QFETCH(QString, classe);
    QFETCH(bool, parentDeplace);

    // full screen: the pop-up sits in the middle of the screen
    ouvrirFicheClient();
    // a window of its own, with the pop-up's parent a widget inside it
    QWidget fenetre;
    fenetre.setGeometry(100, 50, 800, 600);
    auto *zone = new QWidget(&fenetre);
    zone->setGeometry(10, 10, 200, 100);
    fenetre.show();
    QVERIFY(QTest::qWaitForWindowExposed(&fenetre));

    const auto construire = [&](QWidget *parent) -> mafenetre * {
        if (classe == QLatin1String("PopUp")) {
            auto *p = new PopUp(parent);
            p->setMessage(QStringLiteral("message"));
            return p;
        }
        if (classe == QLatin1String("MyPopUp"))
            return new MyPopUp(parent);
        return new ProgressWidget(parent);
    };

    mafenetre *surEcran = construire(m_ecran);
    mafenetre *surFenetre = construire(zone);
    if (parentDeplace) {
        fenetre.move(300, 150);
        QTRY_COMPARE(fenetre.frameGeometry().topLeft(), QPoint(300, 150));
    }
    const QRect cadre = fenetre.frameGeometry();
    for (mafenetre *p : { surEcran, surFenetre }) {
        p->setModal(true);
        p->show();
        QVERIFY(QTest::qWaitForWindowExposed(p));
    }
    viderSuppressionsDifferees();

    QCOMPARE(surEcran->size(), QSize(567, 303));
    QCOMPARE(surEcran->pos(), QPoint(357, 249));
    QCOMPARE(surFenetre->pos(), QPoint(cadre.x() + cadre.width() / 2 - 283,
                                       cadre.y() + cadre.height() / 2 - 151));
    QCOMPARE(surFenetre->windowHandle()->position(), surFenetre->pos());
    delete surFenetre;
}

void TestPopups::traduction()
{
    QTranslator anglais;
    QVERIFY(anglais.load(QStringLiteral(":/lang_files/VelmoraV3_en.qm")));
    QVERIFY(QCoreApplication::installTranslator(&anglais));
    struct Retrait {
        QTranslator *t;
        ~Retrait() { QCoreApplication::removeTranslator(t); }
    } retrait { &anglais };

    ouvrirFicheClient();
    auto *attente = new ProgressWidget(m_ecran);
    QCOMPARE(attente->findChild<QLabel *>(QStringLiteral("label"))->text(),
             QStringLiteral("Please wait while sending email."));
    delete attente;

    PopUpQuitter *question = ouvrirQuestionMenu(0);
    QVERIFY(question);
    QVERIFY(boutonTactile(question, QStringLiteral("YES")));
    QVERIFY(boutonTactile(question, QStringLiteral("NO")));

    setIdClient(QString());
    MyPopUp *popup = ouvrirMyPopUp(QStringLiteral("fiche"));
    QVERIFY(popup);
    QVERIFY(boutonTactile(popup, QStringLiteral("NO")));
    QVERIFY(appuyer(popup, QStringLiteral("YES")));
    const auto messages = popup->findChildren<PopUp *>();
    QCOMPARE(messages.size(), 1);
    QCOMPARE(texteMessage(messages.first()), QStringLiteral("No valid client is selected: nothing was deleted."));
    QCOMPARE(MyPopUp::tr("Le dossier du client n'a pas pu être entièrement supprimé."),
             QStringLiteral("The client's folder could not be removed entirely."));

    // these stay French in both languages
    for (const char *texte : { "erreur", "erreur de réinitialisation de l'historique",
                               "erreur de réinitialisation des mesures",
                               "erreur de réinitialisation des pdf",
                               "erreur de réinitialisation du questionnaire",
                               "erreur de réinitialisation des forfaits soin" })
        QCOMPARE(MyPopUp::tr(texte), QString::fromUtf8(texte));
}

void TestPopups::quitterApplication()
{
    ouvrirFicheClient();
    QPointer<PopUpQuitter> question = ouvrirQuestionMenu(5);
    QVERIFY(question);
    QSignalSpy oui(question.data(), &PopUpQuitter::clicOui);
    QSignalSpy fin(qApp, &QCoreApplication::aboutToQuit);
    const int fenetresAvant = QApplication::topLevelWidgets().size();

    QTimer::singleShot(0, question, [question] { appuyer(question, QStringLiteral("OUI")); });
    const int code = executerApplication(5000);

    QCOMPARE(code, 0);
    QCOMPARE(fin.count(), 1);
    QCOMPARE(oui.count(), 0);
    QCOMPARE(QApplication::topLevelWidgets().size(), fenetresAvant);
    QVERIFY(question && m_menu && m_ecran);
    QCOMPARE(fenetresOuvertes(m_racine), QStringList { "FicheClient" });
}

QTEST_MAIN(TestPopups)
#include "tst_popups.moc"
