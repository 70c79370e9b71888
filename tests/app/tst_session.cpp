// VLM_TEST_CORE: links the core library alone.

#include "tests/common/environnementtest.h"
#include "app/journal.h"
#include "app/session.h"

#include <QTranslator>
#include <QtTest>

// Runs first in its own process, so the start values are those of a fresh run.
class TestSession : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { preparerProcessusTest(); }

    // Qt Test runs slots in the order they are declared, so this must stay ahead of the tests that
    // call setters.
    void valeursDeDepart()
    {
        QVERIFY(!estAnglais());
        QCOMPARE(::langue, 0);
        QVERIFY(getTraducteur() == nullptr);

// The VLM_SESSION lists apply the macro they are given to each variable and accessor name.
// isNull() is tested apart because a null QString also counts as empty; #var names the culprit on
// failure.
#define VERIFIER_TEXTE_VIDE(var, Name) \
    QVERIFY2(get##Name().isEmpty() && !get##Name().isNull(), #var);
#define VERIFIER_TEXTE_NUL(var, Name) QVERIFY2(get##Name().isNull(), #var);
#define VERIFIER_ZERO(var, Name) QVERIFY2(get##Name() == 0, #var);
#define VERIFIER_FAUX(var, Name) QVERIFY2(get##Name() == false, #var);
        VLM_SESSION_TEXTES(VERIFIER_TEXTE_VIDE)
        VLM_SESSION_TEXTES_NULS(VERIFIER_TEXTE_NUL)
        VLM_SESSION_ENTIERS(VERIFIER_ZERO)
        VLM_SESSION_BOOLEENS(VERIFIER_FAUX)
        VLM_SESSION_REELS(VERIFIER_ZERO)
        // a null display word still reads as empty
        QCOMPARE(getLibelleDensite(), QString(""));
    }

    void chaqueValeurGardeLaSienne()
    {
        // every setter writes its own variable and no other
        int n = 0;
// The variable's own name serves as its text, so a value that lands in another variable is
// recognised.
#define ECRIRE_TEXTE(var, Name) set##Name(QStringLiteral(#var));
#define ECRIRE_ENTIER(var, Name) set##Name(++n);
#define ECRIRE_BOOLEEN(var, Name) set##Name(true);
// The counter runs on from the integers: after four of them, the first real gets 5.5. Halves are
// exact in binary, so plain equality holds when reading back.
#define ECRIRE_REEL(var, Name) set##Name(++n + 0.5);
        VLM_SESSION_TEXTES(ECRIRE_TEXTE)
        VLM_SESSION_TEXTES_NULS(ECRIRE_TEXTE)
        VLM_SESSION_ENTIERS(ECRIRE_ENTIER)
        VLM_SESSION_REELS(ECRIRE_REEL)
        VLM_SESSION_BOOLEENS(ECRIRE_BOOLEEN)

        int m = 0;
#define LIRE_TEXTE(var, Name) QCOMPARE(get##Name(), QStringLiteral(#var));
// m repeats the count of n, so integers must be read before reals, in the order they were written.
// Reading starts after the last write, which exposes a setter that overwrote another variable.
#define LIRE_ENTIER(var, Name) QCOMPARE(get##Name(), ++m);
#define LIRE_BOOLEEN(var, Name) QCOMPARE(get##Name(), true);
#define LIRE_REEL(var, Name) QCOMPARE(get##Name(), ++m + 0.5);
        VLM_SESSION_TEXTES(LIRE_TEXTE)
        VLM_SESSION_TEXTES_NULS(LIRE_TEXTE)
        VLM_SESSION_ENTIERS(LIRE_ENTIER)
        VLM_SESSION_REELS(LIRE_REEL)
        VLM_SESSION_BOOLEENS(LIRE_BOOLEEN)
    }

    void getterRendUneCopie()
    {
        setPrenom(QStringLiteral("Anne"));
        QString copie = getPrenom();
        // QString shares its data until one copy is modified; these two edits detach copie and
        // must leave the stored name alone.
        copie.append(QStringLiteral("-Marie"));
        copie[0] = QChar('X');
        QCOMPARE(getPrenom(), QStringLiteral("Anne"));
    }

    void langueEtAnglais_data()
    {
        QTest::addColumn<int>("valeur");
        QTest::addColumn<bool>("anglais");
        QTest::newRow("francais") << 0 << false;
        QTest::newRow("anglais") << 1 << true;
        // Only the value 1 counts as English; 2 is stored as given but is not.
        QTest::newRow("autre") << 2 << false;
    }

    void langueEtAnglais()
    {
        QFETCH(int, valeur);
        QFETCH(bool, anglais);
        setLangue(valeur);
        QCOMPARE(::langue, valeur);
        QCOMPARE(estAnglais(), anglais);
        // The language is global, so it is put back to its start value for the tests that follow.
        setLangue(0);
    }

    void traducteurEcritTroisLignes()
    {
        EnvironnementTest env;
        QTranslator traducteur;
        // The handler is installed just around the setter, so the log holds its three numbered
        // lines and nothing else.
        qInstallMessageHandler(messageHandler);
        setTraducteur(&traducteur);
        qInstallMessageHandler(nullptr);
        QCOMPARE(getTraducteur(), &traducteur);
        const QStringList lignes = env.lignesJournal();
        QCOMPARE(lignes.size(), 3);
        QVERIFY(lignes[0].endsWith(" Warning: 1"));
        QVERIFY(lignes[1].endsWith(" Warning: 2"));
        QVERIFY(lignes[2].endsWith(" Warning: 3"));
        // The session keeps a pointer to a local object, which would dangle once this function
        // returns.
        setTraducteur(nullptr);
    }
};

QTEST_MAIN(TestSession)
#include "tst_session.moc"
