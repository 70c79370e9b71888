// The client list journey from the splash: a client found by name among
// namesakes, its file, and a before photo taken and stored.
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

// A single slot follows one client from the search to the file and the before photo. Her database
// id, kept from the insertion, ties the steps together: it is compared with the session and names
// the folder of the stored photo.
class TestParcoursListe : public ParcoursAccueilTest
{
    Q_OBJECT

private slots:
    void listeClients();
};

void TestParcoursListe::listeClients()
{
    // the client and three namesakes, stored beforehand
    QString erreur;
    // Each of the others shares something with the client sought: Marc the surname, Hélène Martin
    // the first name, and Hugo Durandal a surname that starts with "Durand" and a first name in H.
    // A search on "Durand H" that took the surname as a mere prefix would keep Hugo too.
    const IdentiteClient autres[] = {
        { "M.", "Durand", "Marc", "//", "", "", "", "", "", "" },
        { "Mme", "Martin", "Hélène", "//", "", "", "", "", "", "" },
        { "Mme", "Durandal", "Hugo", "//", "", "", "", "", "", "" },
    };
    QVERIFY(insererClient(autres[0], &erreur) > 0);
    // Inserted between the others, so that she is neither the first nor the last row stored.
    const qlonglong id = insererClient(HELENE, &erreur);
    QVERIFY2(id > 0, qPrintable(erreur));
    QVERIFY(insererClient(autres[1], &erreur) > 0);
    QVERIFY(insererClient(autres[2], &erreur) > 0);

    AccueilClient *accueil = demarrer();
    EXIGER(accueil);
    EXIGER(toucherNomme(accueil, "liste_client"));
    ATTENDRE(Liste, liste);
    capturer(QStringLiteral("liste"));
    auto *vue = enfant<QTableView>(liste, "listeClient");
    QVERIFY(vue);
    // The three others and the client herself.
    QCOMPARE(vue->model()->rowCount(), 4);

    // the client is found by surname then first name, and the other way round
    const struct
    {
        const char *etape;
        // Accented text is kept apart from plain text because saisir() takes them as two
        // arguments. The second search reads "Hélène " followed by "Du".
        QString accents;
        QString ascii;
    } recherches[] = {
        { "liste-recherche-nom-prenom", QString(), QStringLiteral("Durand H") },
        { "liste-recherche-prenom-nom", QStringLiteral("Hélène "), QStringLiteral("Du") },
    };
    for (const auto &r : recherches) {
        // Back to four rows before each search: otherwise the single row left by the first search
        // would satisfy the wait of the second before its text had any effect.
        TOUCHER(boutonTactile(liste, QStringLiteral("TOUT AFFICHER")));
        QTRY_COMPARE(vue->model()->rowCount(), 4);
        EXIGER(saisir(liste, "lineEdit", r.ascii, r.accents));
        QTRY_COMPARE(vue->model()->rowCount(), 1);
        QCOMPARE(vue->model()->index(0, 0).data().toString(), HELENE.nom);
        QCOMPARE(vue->model()->index(0, 1).data().toString(), HELENE.prenom);
        capturer(QLatin1String(r.etape));
    }

    // visualRect() is in viewport coordinates, so the touch goes to the viewport and not to the
    // view. The search left one row, hence row 0.
    TOUCHER(vue->viewport(), vue->visualRect(vue->model()->index(0, 1)).center());
    ATTENDRE(FicheClient, fiche);
    capturer(QStringLiteral("fiche-client"));
    // The names alone could come from another row; the id proves that the touched client was
    // opened.
    QCOMPARE(getIdClient(), QString::number(id));
    QCOMPARE(enfant<QTextEdit>(fiche, "res_nom")->toPlainText(), HELENE.nom);
    QCOMPARE(enfant<QTextEdit>(fiche, "res_prenom")->toPlainText(), HELENE.prenom);
    QCOMPARE(enfant<QLabel>(fiche, "res_ville")->text(), HELENE.ville);
    QCOMPARE(enfant<QLabel>(fiche, "avant")->pixmap(Qt::ReturnByValue).size(), QSize(250, 188));

    // COMMENCER lies at the foot of the file: scrolled to, then touched
    myButton *commencer = boutonTactile(fiche, QStringLiteral("COMMENCER"));
    QVERIFY(commencer);
    // A touch needs the button on screen. The events are processed after the scroll so that the
    // new position is in place before the touch.
    enfant<QScrollArea>(fiche, "scrollArea")->ensureWidgetVisible(commencer);
    QCoreApplication::processEvents();
    capturer(QStringLiteral("fiche-client-bas"));
    TOUCHER(commencer);
    ATTENDRE(HomePage, pageClient);
    EXIGER(toucherNomme(pageClient, "avant_apres"));
    ATTENDRE(AvantApres, avantApres);
    capturer(QStringLiteral("avant-apres"));
    // Nothing to save yet: the same button is touched further down, once the photo is there.
    QVERIFY(!enfant<myButton>(avantApres, "boutonEnregAvant")->isEnabled());

    EXIGER(toucherNomme(avantApres, "click_avant"));
    ATTENDRE(ecranPDV, photo);
    capturer(QStringLiteral("avant-apres-photo"));
    QCOMPARE(getModeAvantApres(), 1);
    QImage cliche;
    const Mesure avant { "click_avant", 0, 1, "avant", "", "", "" };
    prendrePhotos(photo, avant, &cliche);
    // A check that fails inside prendrePhotos() returns from that helper only, so the slot has to
    // stop here itself.
    if (QTest::currentTestFailed())
        return;

    avantApres = attendre<AvantApres>();
    EXIGER(avantApres);
    capturer(QStringLiteral("avant-apres-avec-photo"));
    // The photo is expected on disk before boutonEnregAvant is touched, under the client's id.
    const QString stockee = QStringLiteral("./DossierClient/%1/avant.bmp").arg(id);
    QVERIFY2(QFileInfo::exists(stockee), qPrintable(stockee));
    QVERIFY2(memeImage(QImage(stockee), cliche), "the stored before photo is not the still");
    QVERIFY(memeImage(enfant<QLabel>(avantApres, "img_avant")->pixmap(Qt::ReturnByValue).toImage(), cliche));

    TOUCHER(enfant<myButton>(avantApres, "boutonEnregAvant"));
    ATTENDRE(FicheClient, ficheApres);
    capturer(QStringLiteral("fiche-client-avec-avant"));
    // The file is a new screen here, and its photo must now be the still just taken.
    auto *vueAvant = enfant<QLabel>(ficheApres, "avant");
    QVERIFY(memeImage(vueAvant->pixmap(Qt::ReturnByValue).toImage(), cliche));
    enfant<QScrollArea>(ficheApres, "scrollArea")->ensureWidgetVisible(vueAvant);
    QCoreApplication::processEvents();
    capturer(QStringLiteral("fiche-client-photos-avant-apres"));
    // Only the before photo was taken, so nothing may have been written in the place of the after
    // photo.
    QVERIFY(!QFileInfo::exists(QStringLiteral("./DossierClient/%1/apres.bmp").arg(id)));
}

PARCOURS_MAIN(TestParcoursListe)

#include "tst_parcours_liste.moc"
