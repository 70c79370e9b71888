/*
 * Sets up two clients with the same history rows and folder contents, then opens the client file
 * and its pop-ups for a test to press. init() makes Martin the current client; ouvrirFicheClient()
 * has to run before the two pop-up helpers, which use m_ecran as parent. Windows are shown without
 * exec(), so control returns to the test while a question is still open.
 */
#include "tests/common/popupstest.h"

#include "tests/common/basedonneestest.h"
#include "tests/common/fichierstest.h"

#include "app/fichiers.h"
#include "clients/ficheclient.h"
#include "ui/mybutton.h"
#include "ui/mypopup.h"
#include "ui/popupquitter.h"
#include "app/session.h"
#include "ui/transition.h"

#include <QSqlQuery>
#include <QtTest>

namespace {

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
        // The statement's own text picks the binding: "Mesures" occurs in just one of the five.
        if (QByteArray(sql).contains("Mesures"))
            requete.bindValue(QStringLiteral(":id"), QString::number(id));
        else
            requete.bindValue(QStringLiteral(":id"), id);
        if (!requete.exec())
            return false;
    }
    return true;
}

} // namespace

bool appuyer(QWidget *fenetre, const QString &texte)
{
    myButton *bouton = boutonTactile(fenetre, texte);
    if (!bouton || !bouton->isVisible())
        return false;
    // The click goes straight to the button, so true means that it was sent, not that the button
    // was uncovered or what it led to.
    QTest::mouseClick(bouton, Qt::LeftButton);
    return true;
}

void PopUpsTest::initTestCase()
{
    preparerProcessusTest();
}

void PopUpsTest::init()
{
    m_env = std::make_unique<EnvironnementTest>();
    m_boites = std::make_unique<BoitesMessages>();
    QVERIFY(EnvironnementTest::ouvrirBase());
    initialiserDossiers();

    m_client = ajouterClient(QStringLiteral("Martin"));
    // Durand gets the same rows and files as Martin, so a deletion that reaches beyond the current
    // client can be noticed.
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

void PopUpsTest::cleanup()
{
    // Windows go first, then pending deletions, then the session values, which would otherwise
    // carry over into the next test. The environment is released last, after the windows that may
    // use its folder and database. m_racine is a plain pointer and is cleared by hand, whereas the
    // QPointers m_ecran and m_menu clear themselves.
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

void PopUpsTest::ouvrirFicheClient()
{
    m_ecran = new FicheClient(m_racine);
    afficherEcran(m_ecran);
    QVERIFY(QTest::qWaitForWindowExposed(m_ecran));
}

MyPopUp *PopUpsTest::ouvrirMyPopUp(const QString &action)
{
    // The action is stored before the pop-up is built, so it is already in place when the pop-up
    // is created or pressed.
    setActionEnCours(action);
    auto *popup = new MyPopUp(m_ecran);
    popup->setMessage(QStringLiteral("Etes-vous sûr de vouloir supprimer cette fiche ?"));
    popup->setModal(true);
    popup->show();
    return QTest::qWaitForWindowExposed(popup) ? popup : nullptr;
}

PopUpQuitter *PopUpsTest::ouvrirQuestionMenu(int choix)
{
    m_menu = new mafenetre(m_ecran);
    // Changing window flags hides a widget that is already visible, so this comes before show().
    m_menu->setWindowFlags(Qt::Window | Qt::FramelessWindowHint | Qt::WindowTitleHint
                           | Qt::CustomizeWindowHint);
    // Once closed, the strip is deleted together with the question, its child, and m_menu turns
    // null, which a test can check.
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
