// The question before a client file, its history or its photos is deleted:
// what YES removes from the base and the folder, what it refuses, and what a
// failure leaves and says.
// VLM_TEST_XVFB: the pop-ups are shown over a real 1280x800 screen.

#include "tests/common/popupstest.h"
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
#include <QDir>
#include <QFile>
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

namespace {

// Turns a list of relative file paths into what inventaire() is expected to return for the folder:
// the files plus the folders that hold them, sorted. Only the first segment is added, so
// "Bilan_1/radar.png" adds "Bilan_1", while "a/b/c.png" would add "a" and not "a/b". Two files of
// one folder add its name twice, hence removeDuplicates(). An empty list stays empty.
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

const QString REFUS = QStringLiteral("Aucun client valide n'est sélectionné : rien n'a été supprimé.");
const QString DOSSIER_LIE =
    QStringLiteral("Le dossier de ce client est un lien : rien n'a été supprimé.");
// Shown when the rows are already gone but part of the folder is left, unlike the two texts above,
// which go with a deletion that removed nothing.
const QString DOSSIER_RESTE =
    QStringLiteral("Le dossier du client n'a pas pu être entièrement supprimé.");

} // namespace

// Each test opens the client file, opens the question over it, presses a button, then looks at the
// client's rows in the base, the folder on disk and the windows left open. m_client is the client
// whose file is open, m_autre a second one that must come through untouched. m_boites->vues
// collects the message boxes, so an empty list means that none was shown.
class TestMyPopUp : public PopUpsTest
{
    Q_OBJECT

private slots:
    void suppression_data();
    void suppression();
    void suppressionRefusee_data();
    void suppressionRefusee();
    void dossierLie_data();
    void dossierLie();
    void ficheEchecBase_data();
    void ficheEchecBase();
    void dossierBloque_data();
    void dossierBloque();
    void reinitialisationEchecs_data();
    void reinitialisationEchecs();
    void dossierNonSupprime_data();
    void dossierNonSupprime();
    void myPopUpSansSuite_data();
    void myPopUpSansSuite();
};

// The six counts start with the client's own row. "fiche" removes the client from all six tables,
// "reset" keeps that first row and clears the other five, and "avap" leaves every row and takes
// two photos from the folder.
void TestMyPopUp::suppression_data()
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

void TestMyPopUp::suppression()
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
    // The full folder is checked before the press, otherwise an empty folder afterwards would
    // prove nothing.
    QCOMPARE(inventaire(dossierClient), inventaireComplet(CONTENU_DOSSIER));
    const QList<int> lignesAutre = lignesClient(m_autre);
    QCOMPARE(lignesAutre, QList<int>({ 1, 1, 1, 1, 1, 1 }));
    // After "reset" and "avap" the next screen has the same class as the old one, so its name
    // alone cannot tell them apart. This pointer turning null proves that the old screen went and
    // a new one took its place.
    QPointer<mafenetre> ancien = m_ecran;

    QVERIFY(appuyer(popup, QStringLiteral("OUI")));

    QCOMPARE(lignesClient(m_client), lignesApres);
    QCOMPARE(lignesClient(m_autre), lignesAutre);
    // a client file built anew may bring back an empty folder
    QCOMPARE(inventaire(dossierClient), dossierApres);
    QCOMPARE(inventaire(dossierAutre), inventaireComplet(CONTENU_DOSSIER));

    // The question must be gone together with the old screen, hence no second wait for it.
    // Deferred deletions are flushed before the windows are counted, so that a window on its way
    // out is not listed.
    QTRY_VERIFY(ancien.isNull());
    QVERIFY(popup.isNull());
    viderSuppressionsDifferees();
    QCOMPARE(fenetresOuvertes(m_racine), QStringList { ecranSuivant });
    auto *suivant = m_racine->findChild<QDialog *>(QString(), Qt::FindDirectChildrenOnly);
    QVERIFY(suivant->isModal());
    QVERIFY(suivant->findChildren<PopUp *>().isEmpty());
    QVERIFY(m_boites->vues.isEmpty());
}

// Ids that are not the exact text of a known client. "01" and " 1" both read as 1 in a plain
// number conversion, so converting the id is not enough to refuse them. As a path,
// "DossierClient/1/.." is DossierClient itself, the folder of all clients, which is why the test
// takes the inventory of that whole folder.
void TestMyPopUp::suppressionRefusee_data()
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

void TestMyPopUp::suppressionRefusee()
{
    QFETCH(QString, action);
    QFETCH(QString, id);

    ouvrirFicheClient();
    QPointer<MyPopUp> popup = ouvrirMyPopUp(action);
    QVERIFY(popup);
    // The id changes after the question is open and before the press, so the refusal has to come
    // from the session as it is when the button is pressed.
    setIdClient(id);
    const QStringList dossiers = inventaire(QStringLiteral("DossierClient"));
    const QList<int> lignes1 = lignesClient(m_client);
    const QList<int> lignes2 = lignesClient(m_autre);

    QVERIFY(appuyer(popup, QStringLiteral("OUI")));
    // Waiting here gives a late close the time to happen; without it, a question that closes a
    // moment later would still look open below.
    QVERIFY(attendreOkToclose(popup));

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

void TestMyPopUp::dossierLie_data()
{
    QTest::addColumn<QString>("action");
    QTest::newRow("fiche") << "fiche";
    QTest::newRow("reset") << "reset";
    QTest::newRow("avap") << "avap";
}

// The client folder is a link to a folder elsewhere: nothing is deleted,
// there nor in the base, and the advisor is told why.
void TestMyPopUp::dossierLie()
{
    QFETCH(QString, action);

    ouvrirFicheClient();
    const QString dossierClient = QStringLiteral("DossierClient/%1").arg(m_client);
    // The rename comes first, because a link cannot be made under a name still in use. The link
    // target is an absolute path: a relative one would be resolved from DossierClient, where there
    // is no "ailleurs".
    QVERIFY(QDir().rename(dossierClient, QStringLiteral("ailleurs")));
    QVERIFY(QFile::link(QDir(QStringLiteral("ailleurs")).absolutePath(), dossierClient));
    QPointer<MyPopUp> popup = ouvrirMyPopUp(action);
    QVERIFY(popup);
    const QList<int> lignes = lignesClient(m_client);
    QCOMPARE(lignes, QList<int>({ 1, 1, 1, 1, 1, 1 }));

    QVERIFY(appuyer(popup, QStringLiteral("OUI")));
    viderSuppressionsDifferees();

    const auto messages = popup->findChildren<PopUp *>();
    QCOMPARE(messages.size(), 1);
    QVERIFY(messages.first()->isVisible());
    QCOMPARE(texteMessage(messages.first()), DOSSIER_LIE);
    QCOMPARE(inventaire(QStringLiteral("ailleurs")), inventaireComplet(CONTENU_DOSSIER));
    QVERIFY(QFileInfo(dossierClient).isSymLink());
    QCOMPARE(lignesClient(m_client), lignes);
    QVERIFY(m_boites->vues.isEmpty());
    QCOMPARE(fenetresOuvertes(m_racine), QStringList { "FicheClient" });
    QVERIFY(popup && popup->isVisible());
}

void TestMyPopUp::ficheEchecBase_data()
{
    QTest::addColumn<QString>("table");
    // whichever table refuses, nothing of the client goes
    for (const char *table : { "Client", "Question", "Historique", "Mesures", "RecoSoin", "PDFTable" })
        QTest::newRow(table) << QString::fromLatin1(table);
}

void TestMyPopUp::ficheEchecBase()
{
    QFETCH(QString, table);
    // In SQLite, RAISE(ABORT) makes the DELETE fail with this text, which the message box has to
    // show as it is. A row trigger fires only when there is a row to delete; the client has one in
    // each of the six tables, so the deletion meets it whichever table is named.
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
    // All six counts are still 1, so what was deleted before the refusing table has been rolled
    // back.
    QCOMPARE(lignesClient(m_client), QList<int>({ 1, 1, 1, 1, 1, 1 }));
    QCOMPARE(inventaire(QStringLiteral("DossierClient")), dossiers);

    QVERIFY(attendreOkToclose(popup));
    QVERIFY(popup && popup->isVisible());
    QVERIFY(m_ecran);
    QCOMPARE(fenetresOuvertes(m_racine), QStringList { "FicheClient" });

    // OUI can be pressed again
    QVERIFY(appuyer(popup, QStringLiteral("OUI")));
    // The trigger is still in place: the second press fails like the first, and the count going
    // from 1 to 2 shows that the button still acts.
    QCOMPARE(m_boites->vues.size(), 2);
    QVERIFY(popup);
}

// Both actions fail the same way on the base and the folder; they differ in the question, which
// stays open after "fiche" and closes after "reset".
void TestMyPopUp::dossierBloque_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<bool>("questionReste");

    QTest::newRow("fiche") << "fiche" << true;
    QTest::newRow("reset") << "reset" << false;
}

void TestMyPopUp::dossierBloque()
{
    QFETCH(QString, action);
    QFETCH(bool, questionReste);

    // a client folder that cannot be moved keeps every row of the client
    const QString dossier = QStringLiteral("DossierClient/%1").arg(m_client);
    const QStringList contenu = inventaire(dossier);
    {
        // The lock lives in this inner block only, so the two checks after it read the folder once
        // the lock object is destroyed.
        EntreeBloquee blocage(dossier);
        // A trial rename decides whether the test means anything here: if the folder can still be
        // moved under the lock, the failure cannot be produced and the row is skipped.
        if (!blocage.actif() || QDir().rename(dossier, dossier + QStringLiteral("-essai")))
            QSKIP("no way to keep a folder from moving here");
        ouvrirFicheClient();
        QPointer<MyPopUp> popup = ouvrirMyPopUp(action);
        QVERIFY(popup);

        QVERIFY(appuyer(popup, QStringLiteral("OUI")));

        QCOMPARE(m_boites->vues.size(), 1);
        QCOMPARE(m_boites->vues[0].icone, QMessageBox::Critical);
        QCOMPARE(m_boites->vues[0].texte,
                 QStringLiteral("Le dossier du client n'a pas pu être supprimé : rien n'a été "
                                "supprimé."));
        QCOMPARE(lignesClient(m_client), QList<int>({ 1, 1, 1, 1, 1, 1 }));
        if (questionReste)
            QVERIFY(popup && popup->isVisible());
        else
            QTRY_VERIFY(popup.isNull());
        QVERIFY(m_ecran && m_ecran->isVisible());
    }
    QCOMPARE(inventaire(dossier), contenu);
    QCOMPARE(inventaire(QStringLiteral("DossierClient")).filter(QStringLiteral(".suppression")),
             QStringList());
}

// Each message joins a fixed sentence for the table and the error of the database, with a line
// break between. tablesSupprimees names the tables that the row itself drops and that cannot be
// counted afterwards. In the last row both RecoSoin and Question are missing and the message names
// Question, so Question is reached before RecoSoin.
void TestMyPopUp::reinitialisationEchecs_data()
{
    QTest::addColumn<QStringList>("sql");
    QTest::addColumn<QStringList>("tablesSupprimees");
    QTest::addColumn<QString>("message");

    const auto refus = [](const char *table) {
        return QStringList { QStringLiteral("CREATE TRIGGER garde BEFORE DELETE ON %1 "
                                            "BEGIN SELECT RAISE(ABORT, 'suppression interdite'); END")
                                 .arg(QLatin1String(table)) };
    };
    // whichever table refuses, the ones before it come back
    QTest::newRow("first table refuses")
        << refus("Historique") << QStringList()
        << "erreur de réinitialisation de l'historique\nsuppression interdite";
    QTest::newRow("pdf refuses") << refus("PDFTable") << QStringList()
                                 << "erreur de réinitialisation des pdf\nsuppression interdite";
    QTest::newRow("last table refuses")
        << refus("RecoSoin") << QStringList()
        << "erreur de réinitialisation des forfaits soin\nsuppression interdite";
    QTest::newRow("table missing") << QStringList { "DROP TABLE Mesures" } << QStringList { "Mesures" }
                                   << "erreur de réinitialisation des mesures\nno such table: Mesures";
    // the first failure stops the rest: one message
    QTest::newRow("two tables missing")
        << QStringList { "DROP TABLE RecoSoin", "DROP TABLE Question" }
        << QStringList { "RecoSoin", "Question" }
        << "erreur de réinitialisation du questionnaire\nno such table: Question";
}

void TestMyPopUp::reinitialisationEchecs()
{
    QFETCH(QStringList, sql);
    QFETCH(QStringList, tablesSupprimees);
    QFETCH(QString, message);

    ouvrirFicheClient();
    // The base is altered once the client file is open, so that the screen is built on whole
    // tables and only the reset meets the change.
    for (const QString &instruction : sql)
        QVERIFY(executer(instruction));
    QPointer<MyPopUp> popup = ouvrirMyPopUp(QStringLiteral("reset"));
    QVERIFY(popup);
    const QStringList dossiers = inventaire(QStringLiteral("DossierClient"));
    QPointer<mafenetre> ecran = m_ecran;

    QVERIFY(appuyer(popup, QStringLiteral("OUI")));

    QCOMPARE(m_boites->vues.size(), 1);
    QCOMPARE(m_boites->vues[0].titre, QStringLiteral("erreur"));
    QCOMPARE(m_boites->vues[0].texte, message);
    QCOMPARE(m_boites->vues[0].icone, QMessageBox::Critical);
    QCOMPARE(m_boites->vues[0].boutons, 1);

    // all or nothing: every row of the client is still there, and its folder
    QCOMPARE(compterLignes(QStringLiteral("Client"), m_client, QStringLiteral("id")), 1);
    for (const QString &table : TABLES_CLIENT) {
        // Counting in a dropped table could only fail, so those are left out: with Mesures
        // dropped, the other tables of the list must still hold one row each.
        if (!tablesSupprimees.contains(table))
            QCOMPARE(compterLignes(table, m_client), 1);
    }
    QCOMPARE(inventaire(QStringLiteral("DossierClient")), dossiers);

    QTRY_VERIFY(popup.isNull());
    viderSuppressionsDifferees();
    // Two null pointers would also be equal, so the next line checks that the screen is really
    // there.
    QCOMPARE(ecran.data(), m_ecran.data());
    QVERIFY(ecran && ecran->isVisible());
    QCOMPARE(fenetresOuvertes(m_racine), QStringList { "FicheClient" });
}

void TestMyPopUp::dossierNonSupprime_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("ecranSuivant");
    QTest::addColumn<int>("lignesFiche");

    QTest::newRow("fiche") << "fiche" << "Liste" << 0;
    QTest::newRow("reset") << "reset" << "FicheClient" << 1;
}

// Unlike dossierBloque(), where the folder cannot move and every row stays, here one file deep in
// the folder is held: the rows go, the advisor moves on to the next screen and is told there that
// the folder is not entirely removed.
void TestMyPopUp::dossierNonSupprime()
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

    // Proves that the lock held during the deletion; if the file were gone, the message checked
    // below would have no cause.
    QVERIFY(QFileInfo::exists(bloque));
    QCOMPARE(lignesClient(m_client),
             QList<int>({ lignesFiche, 0, 0, 0, 0, 0 }));
    QTRY_VERIFY(popup.isNull());
    viderSuppressionsDifferees();
    auto *suivant = m_racine->findChild<QDialog *>(QString(), Qt::FindDirectChildrenOnly);
    QVERIFY(suivant);
    const auto messages = suivant->findChildren<PopUp *>();
    QCOMPARE(messages.size(), 1);
    // the message leaves the new screen open
    QPointer<PopUp> message = messages.first();
    QVERIFY(attendreOkToclose(message));
    QCOMPARE(fenetresOuvertes(m_racine), QStringList { ecranSuivant });
    QVERIFY(message && message->isVisible());
    QCOMPARE(texteMessage(messages.first()), DOSSIER_RESTE);
    QVERIFY(m_boites->vues.isEmpty());
}

// The action is compared exactly: "Fiche" with a capital is as unknown as an empty one. NON closes
// the question, while OUI with an unknown action does nothing and leaves it open.
void TestMyPopUp::myPopUpSansSuite_data()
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

void TestMyPopUp::myPopUpSansSuite()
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
    // Staying open has to be watched over time, while closing only needs the deferred deletions to
    // run; a null popup then means closed.
    if (resteOuverte)
        QVERIFY(attendreOkToclose(popup));
    else
        viderSuppressionsDifferees();

    QCOMPARE(!popup.isNull(), resteOuverte);
    if (resteOuverte)
        QVERIFY(popup->isVisible() && popup->findChildren<PopUp *>().isEmpty());
    QVERIFY(m_ecran && m_ecran->isVisible());
    QCOMPARE(fenetresOuvertes(m_racine), QStringList { "FicheClient" });
    QCOMPARE(lignesClient(m_client), QList<int>({ 1, 1, 1, 1, 1, 1 }));
    QCOMPARE(inventaire(QStringLiteral("DossierClient")), dossiers);
}

QTEST_MAIN(TestMyPopUp)
#include "tst_mypopup.moc"
