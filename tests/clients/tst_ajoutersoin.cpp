// The care-package overlay as the advisor meets it: choices, the save button
// rule, what "ENREG." writes to the real database, a tap outside, and a save
// that the database refuses.

#include "tests/common/environnementtest.h"
#include "tests/common/basedonneestest.h"
#include "tests/common/fenetrestest.h"

#include "clients/ajoutersoin.h"
#include "app/fichiers.h"
#include "ui/mybutton.h"
#include "clients/seancessoin.h"
#include "app/session.h"

#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <QRadioButton>
#include <QSqlQuery>
#include <QTranslator>
#include <QtTest>

#include <memory>

namespace {

// The client's sessions in written order: "duree|axe|forfait|date|heure|nbrSoin|supprimer".
QStringList seances(int idClient)
{
    // Fields are joined in SELECT order, so a null or empty supprimer leaves a trailing "|". A
    // client without sessions gives an empty list.
    QStringList resultat;
    QSqlQuery requete;
    // Ordering by rowid gives the order of insertion, which lets the tests compare whole lists and
    // cut off older sessions with mid().
    requete.prepare("SELECT duree, axe, forfait, date, heure, nbrSoin, supprimer FROM RecoSoin "
                    "WHERE idClient = ? ORDER BY rowid");
    requete.addBindValue(idClient);
    requete.exec();
    while (requete.next()) {
        QStringList champs;
        for (int i = 0; i < 7; ++i)
            champs << requete.value(i).toString();
        resultat << champs.join('|');
    }
    return resultat;
}

// The rows a new package should leave, in the format of seances(): no date or hour yet, and
// numbers running on from premier. For example ("Soin long", "Stimulant", 2, 0) gives "Soin
// long|Stimulant|2|00-00-0000|--h--|0|" and the same line ending in "|1|".
QStringList forfait(const QString &duree, const QString &axe, int taille, int premier)
{
    QStringList resultat;
    for (int i = 0; i < taille; ++i)
        resultat << QStringLiteral("%1|%2|%3|00-00-0000|--h--|%4|")
                        .arg(duree, axe, QString::number(taille), QString::number(premier + i));
    return resultat;
}

// QVERIFY returns only from this helper: a null button records a failure without being
// dereferenced, but the calling test goes on to its next line.
void cliquer(QAbstractButton *bouton)
{
    QVERIFY(bouton);
    QTest::mouseClick(bouton, Qt::LeftButton, {}, bouton->rect().center());
}

} // namespace

// Qt Test runs init() and cleanup() around each test, and around each data row too, so a case
// never sees the sessions of the one before. Tests open the overlay themselves, after preparing
// the rows or triggers they need.
class TestAjouterSoin : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { preparerProcessusTest(); }
    void init();
    void cleanup();

    void boutonSelonLesChoix_data();
    void boutonSelonLesChoix();
    void enregistreLeForfait_data();
    void enregistreLeForfait();
    void enAnglais();
    void toucherDehorsFerme();
    void toucherLePanneauNeFaitRien();
    void insertionRefusee();
    void numerotationImpossible();
    void clientSupprimeEntreTemps();

private:
    AjouterSoin *ouvrir();
    QRadioButton *choix(const char *nom) const;
    myButton *enregistrer() const;

    std::unique_ptr<EnvironnementTest> m_env;
    // Parent of the overlay, so destroying it also destroys an overlay that is still open.
    std::unique_ptr<QWidget> m_fiche;
    // Becomes null by itself when the overlay is deleted; the tests rely on this to tell a closed
    // overlay from one that stayed.
    QPointer<AjouterSoin> m_ajout;
    int m_id = 0;
};

// The overlay's constructor receives only its parent, so the client is passed through the session
// with setIdClient(), which has to come before ouvrir(). The points given to childAt() in the
// tests lie within the 1280 x 800 window.
void TestAjouterSoin::init()
{
    m_env.reset(new EnvironnementTest);
    QVERIFY(EnvironnementTest::ouvrirBase());
    initialiserDossiers();
    m_id = ajouterClient(QStringLiteral("Martin"), QStringLiteral("Alice"));
    QVERIFY(m_id > 0);
    setIdClient(QString::number(m_id));
    m_fiche.reset(new QWidget);
    m_fiche->resize(1280, 800);
    m_fiche->show();
}

// Order matters: the window goes first and takes its overlay along, then pending deleteLater()
// calls are carried out, and the environment is released only when no widget of the test is left.
void TestAjouterSoin::cleanup()
{
    m_fiche.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    m_env.reset();
}

// Uses show() and not exec(), so control comes back to the test, which can then click. A second
// call makes m_ajout follow the new overlay.
AjouterSoin *TestAjouterSoin::ouvrir()
{
    m_ajout = new AjouterSoin(m_fiche.get());
    m_ajout->setModal(true);
    m_ajout->show();
    return m_ajout;
}

QRadioButton *TestAjouterSoin::choix(const char *nom) const
{
    return m_ajout->findChild<QRadioButton *>(QLatin1String(nom));
}

// Finds the button by its French or English label, so it works in both languages. Gives nullptr
// when neither label is present.
myButton *TestAjouterSoin::enregistrer() const
{
    for (myButton *b : m_ajout->findChildren<myButton *>()) {
        if (b->text() == QLatin1String("ENREG.") || b->text() == QLatin1String("CHECK-IN"))
            return b;
    }
    return nullptr;
}

// The choices form three rows: axis (stimulant, apaisant), duration (court, long_2) and package
// (forfait1 to forfait3). One choice from each is needed, in any order; three clicks within the
// duration row still leave the button disabled.
void TestAjouterSoin::boutonSelonLesChoix_data()
{
    QTest::addColumn<QStringList>("clics");
    QTest::addColumn<bool>("actif");
    QTest::newRow("nothing") << QStringList() << false;
    QTest::newRow("axis only") << QStringList { "stimulant" } << false;
    QTest::newRow("axis and duration") << QStringList { "stimulant", "court" } << false;
    QTest::newRow("duration and package") << QStringList { "long_2", "forfait3" } << false;
    QTest::newRow("one row twice") << QStringList { "court", "long_2", "court" } << false;
    QTest::newRow("all three") << QStringList { "apaisant", "court", "forfait1" } << true;
    QTest::newRow("package first") << QStringList { "forfait2", "long_2", "stimulant" } << true;
}

void TestAjouterSoin::boutonSelonLesChoix()
{
    QFETCH(QStringList, clics);
    QFETCH(bool, actif);
    ouvrir();
    QVERIFY(enregistrer());
    QVERIFY(!enregistrer()->isEnabled());
    // Nothing is preselected, so a save needs three deliberate choices.
    for (const QRadioButton *r : m_ajout->findChildren<QRadioButton *>())
        QVERIFY(!r->isChecked());

    for (const QString &nom : clics)
        cliquer(choix(nom.toLatin1().constData()));
    QCOMPARE(enregistrer()->isEnabled(), actif);
    QCOMPARE(enregistrer()->styleSheet().contains("#7e9ed1"), actif);

    // a disabled button saves nothing
    cliquer(enregistrer());
    if (!actif)
        QVERIFY(seances(m_id).isEmpty());
}

void TestAjouterSoin::enregistreLeForfait_data()
{
    QTest::addColumn<int>("existantes");
    QTest::addColumn<QStringList>("clics");
    QTest::addColumn<QString>("duree");
    QTest::addColumn<QString>("axe");
    QTest::addColumn<int>("taille");
    QTest::newRow("new client, X 8") << 0 << QStringList { "stimulant", "court", "forfait1" }
                                     << "Soin court" << "Stimulant" << 8;
    QTest::newRow("plan of 12, X 16") << 12 << QStringList { "apaisant", "long_2", "forfait3" }
                                      << "Soin long" << "Apaisant" << 16;
    // Six clicks, two per row: long_2, apaisant and forfait2 replace the earlier picks. With 3
    // sessions already there, the 12 new ones are numbered 3 to 14.
    QTest::newRow("last choice of a row counts")
        << 3 << QStringList { "court", "stimulant", "forfait1", "long_2", "apaisant", "forfait2" }
        << "Soin long" << "Apaisant" << 12;
}

void TestAjouterSoin::enregistreLeForfait()
{
    QFETCH(int, existantes);
    QFETCH(QStringList, clics);
    QFETCH(QString, duree);
    QFETCH(QString, axe);
    QFETCH(int, taille);
    QStringList avant;
    if (existantes > 0) {
        QCOMPARE(ajouterForfait(QString::number(m_id), "Soin long", "Stimulant", existantes),
                 ResultatForfait::Ajoute);
        avant = seances(m_id);
    }

    ouvrir();
    QSignalSpy miseAJour(m_ajout.data(), &AjouterSoin::update);
    for (const QString &nom : clics)
        cliquer(choix(nom.toLatin1().constData()));
    cliquer(enregistrer());

    QCOMPARE(miseAJour.count(), 1);
    // The overlay may already be deleted or only hidden at this point, hence the null test before
    // isVisible().
    QVERIFY(m_ajout.isNull() || !m_ajout->isVisible());
    // Deferred deletions wait for an event loop that the running test does not return to, so they
    // are sent by hand before checking the pointer.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(m_ajout.isNull());
    // Earlier sessions must stay untouched, and the new numbers start at their count: after 12
    // sessions numbered 0 to 11, the package of 16 takes 12 to 27.
    QCOMPARE(seances(m_id), avant + forfait(duree, axe, taille, existantes));
}

void TestAjouterSoin::enAnglais()
{
    QTranslator anglais;
    QVERIFY(anglais.load(":/lang_files/VelmoraV3_en.qm"));
    QCoreApplication::installTranslator(&anglais);
    setLangue(1);
    ouvrir();
    // The translator is removed while the overlay is open. The English labels and the English
    // words saved below show that it keeps the language it was built in.
    QCoreApplication::removeTranslator(&anglais);
    setLangue(0);

    QCOMPARE(enregistrer()->text(), QString("CHECK-IN"));
    QCOMPARE(m_ajout->findChild<QLabel *>("titre_axe")->text(), QString("HAIR CARE TREATMENT PROGRAMS"));
    QCOMPARE(m_ajout->findChild<QLabel *>("titre_duree")->text(), QString("DURATION"));
    QCOMPARE(m_ajout->findChild<QLabel *>("titre_forfait")->text(), QString("PACKAGE"));
    QCOMPARE(choix("forfait1")->text(), QString("X 8"));
    QCOMPARE(choix("forfait3")->text(), QString("X 16"));

    cliquer(choix("apaisant"));
    cliquer(choix("court"));
    cliquer(choix("forfait1"));
    cliquer(enregistrer());
    QCOMPARE(seances(m_id), forfait("Short care", "Soothing", 8, 0));

    ouvrir();
    cliquer(choix("stimulant"));
    cliquer(choix("long_2"));
    cliquer(choix("forfait2"));
    cliquer(enregistrer());
    // mid(8) skips the English package. The second overlay, built without the translator, writes
    // French words, yet the numbering carries on at 8.
    QCOMPARE(seances(m_id).mid(8), forfait("Soin long", "Stimulant", 12, 8));
}

void TestAjouterSoin::toucherDehorsFerme()
{
    ouvrir();
    QSignalSpy miseAJour(m_ajout.data(), &AjouterSoin::update);
    // All three choices are made first, so the save button is ready and the empty table proves
    // that closing discards them.
    cliquer(choix("stimulant"));
    cliquer(choix("court"));
    cliquer(choix("forfait1"));

    // outside the panel lies the full-window close button, over the veil
    QWidget *dehors = m_ajout->childAt(100, 100);
    QCOMPARE(dehors ? dehors->objectName() : QString(), QString("fermer"));
    QCOMPARE(m_ajout->childAt(1200, 750)->objectName(), QString("fermer"));
    cliquer(qobject_cast<QAbstractButton *>(dehors));

    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(m_ajout.isNull());
    QCOMPARE(miseAJour.count(), 0);
    QVERIFY(seances(m_id).isEmpty());
}

void TestAjouterSoin::toucherLePanneauNeFaitRien()
{
    ouvrir();
    QWidget *panneau = m_ajout->childAt(330, 100);
    QCOMPARE(panneau ? panneau->objectName() : QString(), QString("fond_ecran"));
    QCOMPARE(m_ajout->childAt(900, 675), static_cast<QWidget *>(enregistrer()));
    // The click position is relative to the panel, whereas the points given to childAt() are
    // relative to the overlay.
    QTest::mouseClick(panneau, Qt::LeftButton, {}, QPoint(10, 11));
    QVERIFY(attendreOkToclose(m_ajout));
    QVERIFY(!m_ajout.isNull());
    QVERIFY(m_ajout->isVisible());
}

void TestAjouterSoin::insertionRefusee()
{
    QCOMPARE(ajouterForfait(QString::number(m_id), "Soin long", "Stimulant", 2),
             ResultatForfait::Ajoute);
    // The refusal comes in mid-package: with 2 sessions present, the first two inserts see counts
    // of 2 and 3 and pass, and the third sees 4 and aborts.
    QVERIFY(executer("CREATE TRIGGER refus BEFORE INSERT ON RecoSoin "
                     "WHEN (SELECT COUNT(*) FROM RecoSoin) >= 4 "
                     "BEGIN SELECT RAISE(ABORT, 'disque plein'); END"));
    ouvrir();
    QSignalSpy miseAJour(m_ajout.data(), &AjouterSoin::update);
    cliquer(choix("apaisant"));
    cliquer(choix("long_2"));
    cliquer(choix("forfait1"));

    Message message;
    // Has to be armed before the click, because the message is raised during the save and its
    // contents are checked right after.
    fermerProchainMessage(&message);
    cliquer(enregistrer());

    QVERIFY(message.vu);
    QCOMPARE(message.titre, QString("Error 1::"));
    QCOMPARE(message.texte, QString("disque plein"));
    // readable: the box keeps its own background over the see-through overlay
    QCOMPARE(message.fond, QApplication::palette().color(QPalette::Window));
    // The two inserts that passed must be undone as well: a package is written whole or not at
    // all.
    QCOMPARE(seances(m_id), forfait("Soin long", "Stimulant", 2, 0));
    // The signal is emitted once even though the save was refused, so it does not by itself mean
    // that sessions were added.
    QCOMPARE(miseAJour.count(), 1);
    QVERIFY(attendreOkToclose(m_ajout));
    QVERIFY(!m_ajout.isNull());
    QVERIFY(m_ajout->isVisible());
    QVERIFY(enregistrer()->isEnabled());

    // pressed again once the database accepts: the whole package, numbered on
    QVERIFY(executer("DROP TRIGGER refus"));
    cliquer(enregistrer());
    // The choices are still in place, so one click is enough. The 8 sessions are numbered 2 to 9,
    // with no gap left by the refused attempt.
    QCOMPARE(seances(m_id).mid(2), forfait("Soin long", "Apaisant", 8, 2));
}

void TestAjouterSoin::numerotationImpossible()
{
    // Without the table the save cannot work out the first number. This gives a message with
    // another title than a refused insert, and without a parent; the overlay stays open.
    QVERIFY(executer("DROP TABLE RecoSoin"));
    ouvrir();
    cliquer(choix("apaisant"));
    cliquer(choix("long_2"));
    cliquer(choix("forfait1"));

    Message message;
    fermerProchainMessage(&message);
    cliquer(enregistrer());

    QVERIFY(message.vu);
    QVERIFY(!message.parent);
    QCOMPARE(message.titre, QString("Erreur sur albums"));
    QVERIFY(message.texte.contains("RecoSoin"));
    QVERIFY(!m_ajout.isNull());
    QVERIFY(m_ajout->isVisible());
}

void TestAjouterSoin::clientSupprimeEntreTemps()
{
    ouvrir();
    cliquer(choix("apaisant"));
    cliquer(choix("long_2"));
    cliquer(choix("forfait1"));
    // The client is deleted after the overlay has opened and the choices are made, so only a check
    // made while saving can notice it.
    QVERIFY(executer(QString("DELETE FROM Client WHERE id = %1").arg(m_id)));

    Message message;
    fermerProchainMessage(&message);
    cliquer(enregistrer());

    QVERIFY(message.vu);
    QCOMPARE(message.titre, QString("Error 1::"));
    QCOMPARE(message.texte, QString("Ce client est introuvable : le forfait n'est pas enregistré."));
    // no orphan sessions
    QCOMPARE(seances(m_id), QStringList());
    QVERIFY(!m_ajout.isNull());
    QVERIFY(m_ajout->isVisible());
}

// Supplies a main() with a QApplication, which widgets require. The moc file is included below
// because the Q_OBJECT class is defined in this .cpp.
QTEST_MAIN(TestAjouterSoin)
#include "tst_ajoutersoin.moc"
