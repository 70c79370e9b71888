/*
 * Opens the questionnaire over a root window with a known client and blank answers, and gives
 * tests access to the answers both in memory and in the database. reponse() and fixer() go through
 * the named accessors, while ligneQuestion() reads what was saved. ouvrir() sets the journey
 * before building the screen, and cleanup() undoes the English translation if a test installed it.
 */
#include "tests/common/questiontest.h"

#include "tests/common/basedonneestest.h"
#include "tests/common/fenetrestest.h"
#include "tests/common/reponsestest.h"

#include "app/fichiers.h"
#include "clients/question.h"
#include "app/session.h"
#include "ui/transition.h"

#include <QSqlQuery>
#include <QtTest>

int indexReponse(const QString &nom)
{
    const QVector<AccesReponse> &reponses = accesReponses();
    for (int i = 0; i < reponses.size(); ++i) {
        if (reponses[i].nom == nom)
            return i;
    }
    // qFatal ends the process, so a misspelt name stops the run and -1 does not reach the callers
    // as an index.
    qFatal("unknown answer");
    return -1;
}

QString reponse(const QString &nom)
{
    return accesReponses()[indexReponse(nom)].lire();
}

void fixer(const QString &nom, const QString &valeur)
{
    accesReponses()[indexReponse(nom)].ecrire(valeur);
}

int compterTout(const QString &table)
{
    QSqlQuery q;
    // A table name cannot be bound, so it is put into the text. An empty table gives 0, a failed
    // query -1.
    if (!q.exec(QStringLiteral("SELECT COUNT(*) FROM %1").arg(table)) || !q.next())
        return -1;
    return q.value(0).toInt();
}

QStringList ligneQuestion(int id)
{
    QSqlQuery q;
    q.prepare(QStringLiteral("SELECT * FROM Question WHERE idClient = ?"));
    q.addBindValue(id);
    QStringList valeurs;
    if (!q.exec() || !q.next())
        return valeurs;
    // Column 0 is skipped and columns are taken by position, so column 1 lands at index 0. NULL is
    // written as "<null>" to tell it from an empty answer; without a row the list is empty.
    for (int c = 1; c <= 33; ++c)
        valeurs << (q.value(c).isNull() ? QStringLiteral("<null>") : q.value(c).toString());
    return valeurs;
}

QAbstractButton *bouton(QWidget *fenetre, const QString &nom)
{
    return enfant<QAbstractButton>(fenetre, nom);
}

// A tap near the left end of the button, on its indicator or its text.
void taper(QAbstractButton *b)
{
    // A button 100 wide is tapped at x = 12, one 16 wide at x = 8, so the point stays inside
    // narrow buttons.
    QTest::mouseClick(b, Qt::LeftButton, Qt::NoModifier, QPoint(qMin(12, b->width() / 2), b->height() / 2));
}

void QuestionTest::initTestCase()
{
    preparerProcessusTest();
}

void QuestionTest::init()
{
    m_env = std::make_unique<EnvironnementTest>();
    QVERIFY(EnvironnementTest::ouvrirBase());
    initialiserDossiers();
    m_client = ajouterClient(QStringLiteral("Martin"), QStringLiteral("Alice"));
    QVERIFY(m_client > 0);
    setIdClient(QString::number(m_client));
    setNom(QStringLiteral("Martin"));
    setPrenom(QStringLiteral("Alice"));
    setCivilite(QStringLiteral("Mme"));
    setParcours(QString(""));
    // The answers live outside the screen, so they are blanked here to keep those of an earlier
    // test out.
    ecrireToutesLesReponses(QString(""));

    m_racine = nouvelleRacine();
    QVERIFY(QTest::qWaitForWindowExposed(m_racine));
}

void QuestionTest::cleanup()
{
    delete m_racine;
    m_racine = nullptr;
    supprimerFenetresRestantes();
    // m_anglais is set only by installerAnglais(). The screens are gone by now, so the language
    // change sent on removal does not reach them.
    if (m_anglais) {
        QCoreApplication::removeTranslator(m_anglais.get());
        m_anglais.reset();
        setLangue(0);
    }
    m_env.reset();
}

Question *QuestionTest::ouvrir(const QString &parcours)
{
    setParcours(parcours);
    auto *q = new Question(m_racine);
    // There is no wait here: a test that needs the window exposed has to wait for it.
    afficherEcran(q);
    return q;
}

void QuestionTest::installerAnglais()
{
    m_anglais = std::make_unique<QTranslator>();
    QVERIFY(m_anglais->load(QStringLiteral(":/lang_files/VelmoraV3_en.qm")));
    QVERIFY(QCoreApplication::installTranslator(m_anglais.get()));
    setLangue(1);
}
