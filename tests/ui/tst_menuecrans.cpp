// The side menu as the advisor opens it from the screens that carry a menu
// icon: a touch on it opens the menu over the screen, which stays open and
// records nothing, past the moment a hand-over would close it.

#include "tests/common/environnementtest.h"
#include "tests/common/basedonneestest.h"
#include "tests/common/fenetrestest.h"

#include "consultation/comparatif.h"
#include "consultation/consultation.h"
#include "consultation/densitometrie.h"
#include "consultation/epaisseur.h"
#include "app/fichiers.h"
#include "ui/menuderoulant.h"
#include "consultation/pellicules.h"
#include "clients/question.h"
#include "consultation/sebometrie.h"
#include "consultation/sensibilite.h"
#include "app/session.h"

#include <QDialog>
#include <QPointer>
#include <QPushButton>
#include <QtTest>

#include <functional>
#include <memory>

namespace {

// Builds the screen under test over racine; returns the window that carries
// the menu icon.
using Fabrique = std::function<QDialog *(QWidget *racine)>;

// What a screen records, to see that the menu changes none of it.
QStringList mesuresEnregistrees()
{
    // The snapshot holds five done flags, five scores as text, then the compared measure and the
    // product recommendation: twelve entries in a fixed order, so two snapshots compare in one
    // QCOMPARE.
    QStringList valeurs;
    for (auto faite : { getDensiteFaite, getEpaisseurFaite, getSensibiliteFaite, getSebumFait,
                        getPelliculesFait })
        valeurs << faite();
    for (auto note : { getNoteDensite, getNoteEpaisseur, getNoteSensibilite, getNoteSebum,
                       getNotePellicules })
        valeurs << QString::number(note());
    valeurs << QString::number(getMesureComparee()) << QString::number(getRecoProduitValide());
    return valeurs;
}

} // namespace

// Qt Test carries each column value in a meta-type, so the std::function has to be declared to Qt,
// at global scope and before addColumn and QFETCH use it.
Q_DECLARE_METATYPE(Fabrique)

class TestMenuEcrans : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { preparerProcessusTest(); }

    // Qt Test calls this before every data row. Every session value that the snapshot reads is set
    // again here, so no row depends on what the row before it left.
    void init()
    {
        m_env = std::make_unique<EnvironnementTest>();
        QVERIFY(EnvironnementTest::ouvrirBase());
        initialiserDossiers();
        const int client = ajouterClient(QStringLiteral("Martin"), QStringLiteral("Alice"));
        QVERIFY(client > 0);
        setIdClient(QString::number(client));
        setNom(QStringLiteral("Martin"));
        setPrenom(QStringLiteral("Alice"));
        setCivilite(QStringLiteral("Mme"));
        setParcours(QString());
        // measurements recorded earlier
        for (auto faite : { setDensiteFaite, setEpaisseurFaite, setSensibiliteFaite, setSebumFait,
                            setPelliculesFait })
            faite(QStringLiteral("true"));
        for (auto note : { setNoteDensite, setNoteEpaisseur, setNoteSensibilite, setNoteSebum,
                           setNotePellicules })
            note(3);
        setValeurSebum(10);
        setValeurPellicules(10);
        setMesureComparee(0);
        setRecoProduitValide(1);
        // The root comes last: the factories build their screens over it, and the constructors
        // then find the client and the measurements already in the session.
        m_racine.reset(nouvelleRacine());
    }

    void cleanup()
    {
        // The root goes before the environment, so that the screens built over it are gone while
        // the base and folders they were opened on still exist.
        m_racine.reset();
        m_env.reset();
    }

    void menuPardessus_data()
    {
        // The column holds a factory and not a screen, because Qt Test runs this function before
        // init(), when there is no root yet to build a screen over.
        QTest::addColumn<Fabrique>("fabrique");

        QTest::newRow("consultation hub") << Fabrique([](QWidget *r) -> QDialog * {
            return new Consultation(r);
        });
        QTest::newRow("density") << Fabrique([](QWidget *r) -> QDialog * {
            return new Densitometrie(r);
        });
        QTest::newRow("thickness") << Fabrique([](QWidget *r) -> QDialog * {
            return new Epaisseur(r);
        });
        QTest::newRow("sensitivity") << Fabrique([](QWidget *r) -> QDialog * {
            return new Sensibilite(r);
        });
        QTest::newRow("sebum") << Fabrique([](QWidget *r) -> QDialog * {
            return new sebometrie(r);
        });
        QTest::newRow("dandruff") << Fabrique([](QWidget *r) -> QDialog * {
            return new Pellicules(r);
        });
        // The parent is the thickness screen and not the root. The value 2 is set before the
        // comparison is built and before the test takes its snapshot, so it belongs to the
        // expected state and the 0 from init() does not.
        QTest::newRow("comparison") << Fabrique([](QWidget *r) -> QDialog * {
            // over the thickness screen that opened it
            auto *mesure = new Epaisseur(r);
            mesure->setModal(true);
            mesure->show();
            setMesureComparee(2);
            auto *comparaison = new Comparatif(mesure);
            comparaison->setModal(true);
            return comparaison;
        });
        QTest::newRow("questionnaire") << Fabrique([](QWidget *r) -> QDialog * {
            auto *q = new Question(r);
            q->setModal(true);
            return q;
        });
    }

    void menuPardessus()
    {
        QFETCH(Fabrique, fabrique);

        QPointer<QDialog> ecran = fabrique(m_racine.get());
        QVERIFY(ecran);
        ecran->show();
        QVERIFY(QTest::qWaitForWindowExposed(ecran));
        if (auto *fenetre = qobject_cast<mafenetre *>(ecran))
            QVERIFY(attendreOkToclose(fenetre));
        // Taken after the screen has settled and before the touch: what the screen records while
        // opening is not counted against the menu.
        const QStringList avant = mesuresEnregistrees();

        auto *deplier = enfantNomme<QPushButton>(ecran, QStringLiteral("deplier"));
        QVERIFY(deplier);
        QTest::mouseClick(deplier, Qt::LeftButton);

        // An exact list with one name: a second menu opened by the same touch would fail here too.
        QCOMPARE(fenetresOuvertes(ecran), QStringList { "MenuDeroulant" });
        QPointer<MenuDeroulant> menu =
            ecran->findChild<MenuDeroulant *>(QString(), Qt::FindDirectChildrenOnly);
        QVERIFY(menu->isModal());

        // once the menu's hand-over moment has passed, both are still there
        QVERIFY(attendreOkToclose(menu));
        QVERIFY(menu && menu->isVisible());
        QVERIFY(ecran && ecran->isVisible());
        QCOMPARE(mesuresEnregistrees(), avant);
    }

private:
    // Declared before m_racine, so that member destruction, which runs in reverse order, also
    // drops the root first, as cleanup() does.
    std::unique_ptr<EnvironnementTest> m_env;
    std::unique_ptr<QWidget> m_racine;
};

QTEST_MAIN(TestMenuEcrans)
#include "tst_menuecrans.moc"
