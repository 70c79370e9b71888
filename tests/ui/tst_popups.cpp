// Pop-ups and wait screen, met as the user meets them: real screens, real
// database file and client folders, touch buttons pressed with the mouse.
// VLM_TEST_XVFB: positions are checked on a real 1280x800 screen.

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

// PopUpsTest gives the shared start: ouvrirFicheClient() opens the client file as m_ecran, and
// ouvrirQuestionMenu() opens the question for one menu choice, with the menu as m_menu. The number
// passed is the choice that OUI will carry out. Windows are held in QPointers where a check asks
// whether they have been deleted.
class TestPopups : public PopUpsTest
{
    Q_OBJECT

private slots:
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
};

// The position is centring in whole numbers on 1280x800 for a size of 567x303: 640 - 283 = 357
// across and 400 - 151 = 249 down. The widget and its native window are compared apart, because
// the second is where the pop-up really stands on the screen.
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

// Choices 1 to 4 each lead to a screen. 0 and 7 name nothing in the menu, and an empty
// ecranSuivant marks them. Choices 5 and 6 act differently and have quitterApplication() and
// quitterParametres() for themselves.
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
        QVERIFY(attendreOkToclose(question));
        QCOMPARE(oui.count(), 0);
        QVERIFY(question && question->isVisible());
        QVERIFY(m_menu && m_menu->isVisible());
        QVERIFY(ecran);
        QCOMPARE(fenetresOuvertes(m_racine), QStringList { "FicheClient" });
        return;
    }
    // With a known choice, clicOui is emitted once and the three old windows are all deleted,
    // which leaves the next screen alone under the root.
    QCOMPARE(oui.count(), 1);
    QVERIFY(ecran.isNull());
    QVERIFY(m_menu.isNull());
    QVERIFY(question.isNull());
    QCOMPARE(fenetresOuvertes(m_racine), QStringList { ecranSuivant });
    auto *suivant = m_racine->findChild<QDialog *>(QString(), Qt::FindDirectChildrenOnly);
    QVERIFY(suivant->isModal());
}

// Choice 6 replaces no screen: the code window opens over the client file, which stays, while the
// menu and the question close. The session action has become "parametres" by then.
void TestPopups::quitterParametres()
{
    ouvrirFicheClient();
    QPointer<PopUpQuitter> question = ouvrirQuestionMenu(6);
    QVERIFY(question);
    QSignalSpy oui(question.data(), &PopUpQuitter::clicOui);

    QVERIFY(appuyer(question, QStringLiteral("OUI")));

    QCOMPARE(oui.count(), 1);
    QCOMPARE(getActionEnCours(), QStringLiteral("parametres"));
    // Looked for among the direct children of the client file: a code window parented to the menu
    // or the question would be deleted with them.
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

// fermable governs the user's ways out: when false, Escape, close() and reject() leave the wait
// screen up. accept() closes it all the same, and auto_close() follows fermetureAuto, closing it
// even though fermable is false.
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

    // close() returns whether the window accepted to close, so it must give false when the wait
    // screen stays: resteAffiche true makes the expected value false.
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
    // Closing is expected to delete the wait screen, and a deferred deletion has to run before the
    // pointer can be null.
    viderSuppressionsDifferees();

    if (resteAffiche) {
        QVERIFY(attendreOkToclose(attente));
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
    // An empty text is tried after a real one, which shows that the current sentence is kept and
    // the default one does not come back.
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

// The wait screen is opened over the client file, then handed to finirAttente() with the window
// that follows. Given m_ecran as third argument, the old screen goes as well; given nullptr, it
// stays under the overlay.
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
    // The next window is shown and the deferred deletions have run, yet the wait screen still
    // exists: it is taken away a little later, from the event loop, so the two overlap.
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
    // The parent is a small widget in a corner of the window, so centring on it and centring on
    // its window give clearly different positions.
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
    // The move falls between construction and show(): a position worked out in the constructor
    // would be centred on where the window used to be.
    if (parentDeplace) {
        fenetre.move(300, 150);
        // The window system may apply the move later, so the test waits for it before reading the
        // frame.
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
    // The centre is that of the window frame, less half the pop-up rounded down, 567 / 2 = 283 and
    // 303 / 2 = 151. With a bare 800x600 window moved to (300, 150), this gives 300 + 400 - 283 =
    // 417 and 150 + 300 - 151 = 299.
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
    // QVERIFY and QCOMPARE leave the function on failure, so the translator is removed by a
    // destructor. Declared after anglais, retrait is destroyed first and takes the translator out
    // while it is still alive.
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

    // With no client selected, YES leads to the refusal message, so its English text can be read
    // without deleting anything.
    setIdClient(QString());
    MyPopUp *popup = ouvrirMyPopUp(QStringLiteral("fiche"));
    QVERIFY(popup);
    QVERIFY(boutonTactile(popup, QStringLiteral("NO")));
    QVERIFY(appuyer(popup, QStringLiteral("YES")));
    const auto messages = popup->findChildren<PopUp *>();
    QCOMPARE(messages.size(), 1);
    QCOMPARE(texteMessage(messages.first()), QStringLiteral("No valid client is selected: nothing was deleted."));
    // This message appears only when a folder is left behind, so its translation is read through
    // tr() and no such failure is staged here.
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

// Choice 5 ends the event loop and closes nothing: clicOui is not emitted, and the question, the
// menu and the client file are all still there once the loop has returned.
void TestPopups::quitterApplication()
{
    ouvrirFicheClient();
    QPointer<PopUpQuitter> question = ouvrirQuestionMenu(5);
    QVERIFY(question);
    QSignalSpy oui(question.data(), &PopUpQuitter::clicOui);
    QSignalSpy fin(qApp, &QCoreApplication::aboutToQuit);
    const int fenetresAvant = QApplication::topLevelWidgets().size();

    // The press has to happen inside the event loop, because a request to quit has no effect when
    // no loop is running. The timer queues it for the first turn of the loop, and with question as
    // context it is dropped if the question is deleted before.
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
