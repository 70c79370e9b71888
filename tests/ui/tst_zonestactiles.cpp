// Every screen as a finger meets it (VLM_TEST_XVFB): a touch on any visible
// button or touch zone, on its middle or on a caption printed over it,
// reaches that button or zone, whatever the form stacks above it.

#include "../catalogue/aidecatalogue.h"
#include "../results/aideresultats.h"
#include "tests/common/consultationtest.h"
#include "tests/common/environnementtest.h"
#include "tests/common/fenetrestest.h"
#include "tests/common/parcourstest.h"

#include "app/fichiers.h"
#include "app/session.h"
#include "catalogue/accueilcatalogue.h"
#include "catalogue/catalogueproduits.h"
#include "catalogue/ficheproduit.h"
#include "clients/ajoutersoin.h"
#include "clients/editclient.h"
#include "clients/ficheclient.h"
#include "clients/homepage.h"
#include "clients/liste.h"
#include "clients/nouveauclient.h"
#include "clients/photobilan.h"
#include "clients/question.h"
#include "clients/requetesclient.h"
#include "consultation/avantapres.h"
#include "consultation/comparatif.h"
#include "consultation/consultation.h"
#include "consultation/densitometrie.h"
#include "consultation/ecranpdv.h"
#include "consultation/epaisseur.h"
#include "consultation/pellicules.h"
#include "consultation/sebometrie.h"
#include "consultation/sensibilite.h"
#include "results/analyse.h"
#include "results/creerpdf.h"
#include "results/ecranemail.h"
#include "results/enregistrement.h"
#include "results/recoproduit.h"
#include "results/recosoin.h"
#include "results/resultat.h"
#include "results/visualisationpdf.h"
#include "ui/accueilclient.h"
#include "ui/codemanager.h"
#include "ui/fichecentre.h"
#include "ui/labelclick.h"
#include "ui/menuderoulant.h"
#include "ui/mqlabel.h"
#include "ui/mypopup.h"
#include "ui/popup.h"
#include "ui/popupquitter.h"
#include "ui/progresswidget.h"
#include "ui/transition.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <QScrollArea>
#include <QtTest>

#include <functional>
#include <memory>

namespace {

// Builds one screen over racine, shown as its opener shows it; returns the
// window whose touch targets are checked.
using Ouverture = std::function<QWidget *(QWidget *racine)>;

struct EcranTeste
{
    // Starts the row names of toucherLaCible(), and with them the keys of RECOUVERTS; rangDe()
    // searches for it too. A renamed screen has to be renamed in those places as well.
    QString nom;
    Ouverture ouvrir;
};


// the client of the saved consultation; screens before hers may clear the session
int g_client = 0;

// Built once, on the first call. A screen is known to the rows by its index here, so the order
// must not change during a run. The functions run later, at each opening, which is why they can
// read g_client although it is set in initTestCase().
const QList<EcranTeste> &ecrans()
{
    static const QList<EcranTeste> liste {
        { "home", ouvrirEcranDessus<AccueilClient> },
        { "side menu", ouvrirOverlay<MenuDeroulant> },
        { "menu confirmation",
          [](QWidget *r) {
              setChoixMenu(1);
              // The inner call runs first: the menu is opened over racine, then the pop-up over
              // the menu. The pop-up is returned, so its targets are the ones checked. The other
              // nested entries work the same way.
              return ouvrirOverlay<PopUpQuitter>(ouvrirOverlay<MenuDeroulant>(r));
          } },
        { "pop-up", ouvrirOverlay<PopUp> },
        { "confirmation", ouvrirOverlay<MyPopUp> },
        { "access code", ouvrirOverlay<CodeManager> },
        { "centre settings", ouvrirEcranDessus<FicheCentre> },
        { "new client", ouvrirEcranDessus<NouveauClient> },
        { "edit client", ouvrirEcranDessus<EditClient> },
        { "client list", ouvrirEcranDessus<Liste> },
        { "client file", ouvrirEcranDessus<FicheClient> },
        { "care package", [](QWidget *r) { return ouvrirOverlay<AjouterSoin>(ouvrirEcranDessus<FicheClient>(r)); } },
        { "photo viewer",
          [](QWidget *r) {
              // Set before PhotoBilan is built over the client file.
              setPhotoBilan1(1);
              return ouvrirOverlay<PhotoBilan>(ouvrirEcranDessus<FicheClient>(r));
          } },
        { "client home",
          [](QWidget *r) {
              // Reloads her at opening time, so this entry does not depend on which screens were
              // opened before it.
              chargerClient(QString::number(g_client));
              return ouvrirEcranDessus<HomePage>(r);
          } },
        { "questionnaire", ouvrirEcranDessus<Question> },
        { "before after", ouvrirEcranDessus<AvantApres> },
        { "hub", ouvrirEcranDessus<Consultation> },
        { "photo",
          [](QWidget *r) {
              setMesureEnCours(1);
              // This constructor takes two more arguments than the parent, so the screen is built
              // here and shown with afficherEcran().
              auto *ecran = new ecranPDV(r, false, false);
              afficherEcran(ecran);
              return static_cast<QWidget *>(ecran);
          } },
        { "density", ouvrirEcranDessus<Densitometrie> },
        { "thickness", ouvrirEcranDessus<Epaisseur> },
        { "sensitivity", ouvrirEcranDessus<Sensibilite> },
        { "sebum", ouvrirEcranDessus<sebometrie> },
        { "dandruff", ouvrirEcranDessus<Pellicules> },
        { "comparison",
          [](QWidget *r) {
              setMesureComparee(2);
              return ouvrirEcranDessus<Comparatif>(ouvrirEcranDessus<Epaisseur>(r));
          } },
        { "result", ouvrirEcranDessus<Resultat> },
        { "analysis", ouvrirEcranDessus<Analyse> },
        { "product recommendation",
          [](QWidget *r) {
              // the lines validated before: no message about the rules over the screen
              setRecoProduitValide(1);
              setGammeChoisie1(0);
              setGammeChoisie2(2);
              return ouvrirEcranDessus<RecoProduit>(r);
          } },
        { "care plan", ouvrirEcranDessus<RecoSoin> },
        { "report viewer",
          [](QWidget *r) {
              setSourcePdf(3);
              return ouvrirEcranDessus<VisualisationPDF>(ouvrirEcranDessus<RecoSoin>(r));
          } },
        { "e-mail",
          [](QWidget *r) {
              setSourceEmail(3);
              return ouvrirEcranDessus<EcranEmail>(ouvrirEcranDessus<RecoSoin>(r));
          } },
        { "catalogue", ouvrirEcranDessus<AccueilCatalogue> },
        { "product list", ouvrirEcranDessus<CatalogueProduits> },
        { "product sheet", ouvrirEcranDessus<FicheProduit> },
    };
    return liste;
}

// Buttons that a screen covers on purpose, and what lies over their middle
// instead: form buttons under the touch buttons built in code, the close
// zones under a panel or a photo, pictures under the thickness photos.
const QMap<QString, QString> RECOUVERTS {
    { "menu confirmation/non", "myButton 'NON'" },
    { "menu confirmation/oui", "myButton 'OUI'" },
    { "confirmation/btn_non", "myButton 'NON'" },
    { "confirmation/btn_oui", "myButton 'OUI'" },
    { "care package/fermer", "QWidget 'horizontalLayoutWidget_2'" },
    { "photo viewer/fermer", "QLabel 'img_photo'" },
    { "care plan/enregistrer", "myButton 'ENREG.'" },
    { "thickness/img_epaisseur", "ImageWidget 'image_1'" },
    { "thickness/img_epaisseur_2", "ImageWidget 'image_1'" },
    { "thickness/img_epaisseur_3", "ImageWidget 'image_1'" },
};

// What a finger can press: buttons and the labels that report a press.
bool estCible(QWidget *w)
{
    // A disabled button does not react to a finger and is left out. The labels below are accepted
    // whether enabled or not.
    if (qobject_cast<QAbstractButton *>(w))
        return w->isEnabled();
    return qobject_cast<LabelClick *>(w) || qobject_cast<mQLabel *>(w);
}

// The part of w that shows inside every ancestor, in fenetre's coordinates.
QRect partVisible(QWidget *w, QWidget *fenetre)
{
    // fenetre must be an ancestor of w, as mapTo() requires. The rectangle is then clipped by each
    // parent in turn: a widget 100 wide placed at x = 250 in a parent 300 wide keeps 50. The
    // result is empty when nothing shows.
    QRect r(w->mapTo(fenetre, QPoint(0, 0)), w->size());
    for (QWidget *p = w->parentWidget(); p && p != fenetre; p = p->parentWidget())
        r &= QRect(p->mapTo(fenetre, QPoint(0, 0)), p->size());
    return r & fenetre->rect();
}

// The page that w lies on, when a finger drags it into view; nullptr for none.
QScrollArea *pageDe(QWidget *w, QWidget *fenetre)
{
    // Climbs from the parent and stops below fenetre, so the nearest enclosing page wins.
    for (QWidget *p = w->parentWidget(); p && p != fenetre; p = p->parentWidget()) {
        // Being inside the scroll area is not enough: its scroll bars are inside too but do not
        // move with the page. w has to belong to the widget that is scrolled.
        if (auto *page = qobject_cast<QScrollArea *>(p); page && page->widget() && page->widget()->isAncestorOf(w))
            return page;
    }
    return nullptr;
}

// Brings w into view on its page, as a finger drags the page.
void amenerEnVue(QWidget *w, QWidget *fenetre)
{
    if (QScrollArea *page = pageDe(w, fenetre)) {
        // Margins of 0 scroll just far enough to show w. The events are then processed so that
        // positions are read after the move. Without a page nothing happens.
        page->ensureWidgetVisible(w, 0, 0);
        QCoreApplication::processEvents();
    }
}

// A name that finds the same widget again on a new instance of the screen.
QString identifiant(QWidget *w, QWidget *fenetre)
{
    // An object name serves only when no other widget in the window shares it; otherwise two
    // targets would get the same key and one would replace the other in cibles().
    if (!w->objectName().isEmpty()
        && fenetre->findChildren<QWidget *>(w->objectName()).size() == 1)
        return w->objectName();
    QString nom = QString::fromLatin1(w->metaObject()->className());
    if (auto *b = qobject_cast<QAbstractButton *>(w); b && !b->text().isEmpty())
        nom += QStringLiteral(" '%1'").arg(b->text());
    const auto freres = fenetre->findChildren<QWidget *>();
    // The rank counts the widgets of exactly the same class that come earlier in findChildren()
    // order. The third myButton, if it reads OUI and has no name, becomes "myButton 'OUI' #2".
    // This finds it again as long as the screen creates its children in the same order.
    int rang = 0;
    for (QWidget *f : freres) {
        if (f == w)
            break;
        if (f->metaObject() == w->metaObject())
            ++rang;
    }
    return nom + QStringLiteral(" #%1").arg(rang);
}

// The visible touch targets of fenetre, keyed by their name.
QMap<QString, QWidget *> cibles(QWidget *fenetre)
{
    QMap<QString, QWidget *> trouvees;
    for (QWidget *w : fenetre->findChildren<QWidget *>()) {
        // findChildren() also returns the contents of dialogs parented to fenetre; window() tells
        // them apart, since they belong to another window.
        if (w->window() != fenetre || !w->isVisible() || !estCible(w))
            continue;
        // A target out of sight is kept if it lies on a page, because amenerEnVue() can scroll to
        // it. Elsewhere a finger could not get to it.
        if (partVisible(w, fenetre).isEmpty() && !pageDe(w, fenetre))
            continue;
        trouvees.insert(identifiant(w, fenetre), w);
    }
    return trouvees;
}

// A point a finger presses on cible, and what it stands for.
struct Point
{
    // In the coordinates of fenetre.
    QPoint place;
    // Goes into the failure message, to tell which of the points was missed.
    QString quoi;
};

// The middle of cible, then the middle of each label printed over it.
QList<Point> pointsDe(QWidget *cible, QWidget *fenetre)
{
    // cible has to be in view already: the centre of an empty rectangle would mean nothing. The
    // middle is put in first, so the list has at least one point and the caller may take last().
    const QRect zone = partVisible(cible, fenetre);
    QList<Point> points { { zone.center(), QStringLiteral("its middle") } };
    for (QLabel *l : fenetre->findChildren<QLabel *>()) {
        // Left out are labels of other windows, hidden ones, those inside cible, and those that
        // contain it, such as a background.
        if (l == cible || l->window() != fenetre || !l->isVisible() || cible->isAncestorOf(l)
            || l->isAncestorOf(cible))
            continue;
        // The point is the centre of the overlap, not of the label, so it stays within cible. With
        // a target over x 0 to 99 and a label over 80 to 179, the shared part is 80 to 99 and the
        // press is at 89. The stacking order is not looked at here.
        const QRect commun = partVisible(l, fenetre) & zone;
        if (commun.isEmpty())
            continue;
        // A caption centred on its button gives the same point as the middle; it is checked once.
        const bool dejaVu = std::any_of(points.cbegin(), points.cend(),
                                        [&](const Point &p) { return p.place == commun.center(); });
        if (!dejaVu)
            points << Point { commun.center(), QStringLiteral("label %1").arg(l->objectName()) };
    }
    return points;
}

QString decrire(const QWidget *w)
{
    // widgetAt() returns null where no widget of this application lies.
    if (!w)
        return QStringLiteral("nothing");
    QString nom = w->objectName();
    // An unnamed button is described by its text, giving "myButton 'OUI'". The values of
    // RECOUVERTS are written in this format and compared as strings, so both must change together.
    if (auto *b = qobject_cast<const QAbstractButton *>(w); b && nom.isEmpty())
        nom = b->text();
    return QStringLiteral("%1 '%2'").arg(QLatin1String(w->metaObject()->className()), nom);
}

} // namespace

// Lets a test table hold the class of an expected screen as a column.
Q_DECLARE_METATYPE(const QMetaObject *)

class TestZonesTactiles : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void toucherLaCible_data();
    void toucherLaCible();
    void lEcranReagit_data();
    void lEcranReagit();

private:
    int rangDe(const QString &nom) const;
    QWidget *ouvrirEcran(int rang);
    void fermerEcran();

    std::unique_ptr<EnvironnementTest> m_env;
    std::unique_ptr<QWidget> m_racine;
    // Becomes null by itself when the screen is deleted, including when the screen closes on its
    // own; toucherLaCible() relies on this to know that it must open a new one.
    QPointer<QWidget> m_ecran;
    // Index in ecrans() of the open screen, -1 when there is none.
    int m_rang = -1;
};

void TestZonesTactiles::initTestCase()
{
    preparerProcessusTest();
    // Kept for the whole class and not for one test: Qt Test calls initTestCase() before the data
    // functions, and toucherLaCible_data() already opens the screens.
    m_env = std::make_unique<EnvironnementTest>();
    QVERIFY(EnvironnementTest::ouvrirBase());
    initialiserDossiers();
    QVERIFY(installerCatalogueLivre());
    QVERIFY(copierReglesLivrees());
    // a client with a saved consultation: her file shows a bilan and its report
    const int id = clientConsulte();
    // A failed QVERIFY leaves this function at once, and Qt Test then runs no test function, so
    // the screens are not opened on half-made data.
    QVERIFY(id > 0);
    g_client = id;
    const ResultatEnregistrement r = enregistrerConsultation(
        { "Stimulant", "Soin long", "8", "00-00-0000", "--h--" }, QDateTime::currentDateTime(),
        CreerPdf::creerDiagnostic);
    // Both are needed: the saved record and the report written to disk.
    QVERIFY(r.enregistre() && r.rapportEcrit);
    QVERIFY(chargerClient(QString::number(id)));
    m_racine.reset(nouvelleRacine());
}

void TestZonesTactiles::cleanupTestCase()
{
    // Screens first, then the window they stand on, then the environment they work in.
    fermerEcran();
    m_racine.reset();
    m_env.reset();
}

// Every screen starts from a finished consultation with its five measurements.
QWidget *TestZonesTactiles::ouvrirEcran(int rang)
{
    // The previous screen goes before the data is filled in again, so it cannot alter the new
    // values while it closes.
    fermerEcran();
    remplirConsultation();
    ecrireImagesConsultation();
    // The five setters share one signature, so one loop marks all measurements as done. This is
    // repeated at each opening because the screen before may have changed them.
    for (auto faite : { setDensiteFaite, setEpaisseurFaite, setSensibiliteFaite, setSebumFait,
                        setPelliculesFait })
        faite(QStringLiteral("true"));
    m_ecran = ecrans().at(rang).ouvrir(m_racine.get());
    m_rang = rang;
    // Null when the window is not exposed in time, and also when the screen deleted itself during
    // the wait.
    return QTest::qWaitForWindowExposed(m_ecran) ? m_ecran.data() : nullptr;
}

void TestZonesTactiles::fermerEcran()
{
    // Deleting the direct children of the root takes their descendants along, so screens stacked
    // on one another go as well. The list is complete before the first deletion, and empty when
    // there is no root.
    for (QWidget *w : m_racine ? m_racine->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly)
                               : QList<QWidget *>())
        delete w;
    viderSuppressionsDifferees();
    // m_ecran needs no reset, as the deletion clears it.
    m_rang = -1;
}

void TestZonesTactiles::toucherLaCible_data()
{
    QTest::addColumn<int>("rang");
    QTest::addColumn<QString>("cible");

    // Opens all the screens once just to list their targets. The rows hold names and not pointers,
    // because the widgets are gone as soon as the next screen opens.
    for (int rang = 0; rang < ecrans().size(); ++rang) {
        QWidget *ecran = ouvrirEcran(rang);
        // Ends the run: the targets of this screen could not be listed, and their rows would be
        // missing without notice.
        if (!ecran)
            qFatal("%s did not open", qPrintable(ecrans().at(rang).nom));
        for (const QString &nom : cibles(ecran).keys())
            QTest::newRow(qPrintable(ecrans().at(rang).nom + QLatin1Char('/') + nom)) << rang << nom;
    }
    fermerEcran();
}

void TestZonesTactiles::toucherLaCible()
{
    QFETCH(int, rang);
    QFETCH(QString, cible);

    // Rows of one screen follow each other, so the open one serves again for its next button. A
    // new one is built when the rank changes or when the last row closed it.
    if (m_rang != rang || !m_ecran)
        QVERIFY(ouvrirEcran(rang));
    QWidget *fenetre = m_ecran;
    // Searched by name on this instance; value() gives null when the name is not there.
    QWidget *w = cibles(fenetre).value(cible);
    QVERIFY2(w, qPrintable(cible + QStringLiteral(" not found again")));
    // Another modal window on top would keep the presses from reaching fenetre.
    QCOMPARE(QApplication::activeModalWidget(), fenetre);
    amenerEnVue(w, fenetre);
    QVERIFY2(!partVisible(w, fenetre).isEmpty(), "out of sight");

    // The row name has the form "screen/target", as do the keys of RECOUVERTS.
    const QString ligne = QString::fromLatin1(QTest::currentDataTag());
    if (RECOUVERTS.contains(ligne)) {
        const QPoint milieu = partVisible(w, fenetre).center();
        // For a covered target the test is reversed: the widget over its middle must be the one
        // listed. For "confirmation/btn_oui" that is the button reading OUI. No press follows.
        QCOMPARE(decrire(QApplication::widgetAt(fenetre->mapToGlobal(milieu))), RECOUVERTS.value(ligne));
        return;
    }

    // Misses are collected, so one failure names all the points that were covered.
    QStringList rates;
    const QList<Point> points = pointsDe(w, fenetre);
    for (const Point &p : points) {
        QWidget *dessous = QApplication::widgetAt(fenetre->mapToGlobal(p.place));
        // A child of w counts as w. Finding nothing at all counts as a miss.
        if (dessous != w && !w->isAncestorOf(dessous))
            rates << QStringLiteral("%1 at (%2, %3): %4")
                         .arg(p.quoi)
                         .arg(p.place.x())
                         .arg(p.place.y())
                         .arg(decrire(dessous));
    }
    QVERIFY2(rates.isEmpty(), qPrintable(rates.join(QStringLiteral("; "))));

    // the finger on the last point: the button goes down, or the zone reports it
    const QPoint doigt = points.last().place;
    // The press goes to the window and not to w, so Qt picks the receiver as it would for a real
    // finger. The last point is the middle of a caption if one lies over w, else its own middle.
    if (auto *bouton = qobject_cast<QAbstractButton *>(w)) {
        QSignalSpy presse(bouton, &QAbstractButton::pressed);
        QTest::mousePress(fenetre->windowHandle(), Qt::LeftButton, Qt::NoModifier, doigt);
        QCOMPARE(presse.count(), 1);
        // lifted without a click: the screen stays as it is for the next row
        bouton->setDown(false);
        // A QAbstractButton emits clicked() on release only if it is still down, so after
        // setDown(false) this release starts nothing.
        QTest::mouseRelease(fenetre->windowHandle(), Qt::LeftButton, Qt::NoModifier, doigt);
    } else {
        // The signal is given as text because LabelClick and mQLabel each declare their own
        // Mouse_Pressed(); one line then serves both.
        QSignalSpy presse(w, SIGNAL(Mouse_Pressed()));
        QTest::mousePress(fenetre->windowHandle(), Qt::LeftButton, Qt::NoModifier, doigt);
        QCOMPARE(presse.count(), 1);
        QTest::mouseRelease(fenetre->windowHandle(), Qt::LeftButton, Qt::NoModifier, doigt);
        // a zone acts on the press: the next row builds the screen anew
        fermerEcran();
    }
}

// Returns -1 for an unknown name. ouvrirEcran() would use that as an index, so the rows of
// lEcranReagit_data() must spell the names as ecrans() does.
int TestZonesTactiles::rangDe(const QString &nom) const
{
    for (int rang = 0; rang < ecrans().size(); ++rang) {
        if (ecrans().at(rang).nom == nom)
            return rang;
    }
    return -1;
}

void TestZonesTactiles::lEcranReagit_data()
{
    QTest::addColumn<QString>("ecran");
    // Object name of the widget under the finger, often a caption and not the zone that reacts.
    QTest::addColumn<QString>("legende");
    QTest::addColumn<bool>("anglais");
    // Class of the screen that must be left alone on the root after the press.
    QTest::addColumn<const QMetaObject *>("suivant");

    QTest::newRow("home, GUEST LIST") << "home" << "txt_liste_client" << true << &Liste::staticMetaObject;
    QTest::newRow("home, NOUVEAU CLIENT") << "home" << "txt_nouveau_client" << false << &NouveauClient::staticMetaObject;
    QTest::newRow("client home, CONSULTATION") << "client home" << "txt_consultation" << false << &Consultation::staticMetaObject;
    QTest::newRow("client home, BEFORE / AFTER") << "client home" << "txt_bilan_avap" << true << &AvantApres::staticMetaObject;
    // The density caption leads to ecranPDV and not directly to Densitometrie.
    QTest::newRow("hub, DENSITÉ") << "hub" << "titre_densite" << false << &ecranPDV::staticMetaObject;
    QTest::newRow("result, ANALYSIS") << "result" << "txt_ANALYSE" << true << &Analyse::staticMetaObject;
    QTest::newRow("product recommendation, back arrow") << "product recommendation" << "retour" << false << &Analyse::staticMetaObject;
    QTest::newRow("care plan, PRODUITS") << "care plan" << "txt_ANALYSE" << false << &RecoProduit::staticMetaObject;
}

// A finger on the words, as the advisor presses them: the next screen replaces this one.
void TestZonesTactiles::lEcranReagit()
{
    QFETCH(QString, ecran);
    QFETCH(QString, legende);
    QFETCH(bool, anglais);
    QFETCH(const QMetaObject *, suivant);

    // Created before the screen and kept until the function returns, so the screen is built and
    // replaced in the same language.
    Langue langue(anglais);
    QWidget *fenetre = ouvrirEcran(rangDe(ecran));
    QVERIFY(fenetre);
    auto *mot = enfantNomme<QWidget>(fenetre, legende);
    QVERIFY(mot);
    // Clicked through the window at the middle of the words. A click sent straight to mot would
    // skip whatever is stacked above it and prove nothing.
    QTest::mouseClick(fenetre->windowHandle(), Qt::LeftButton, Qt::NoModifier,
                      mot->mapTo(fenetre, mot->rect().center()));
    QString echec;
    // Waits up to 5 seconds for the next screen; echec receives the reason when it does not come.
    QDialog *ouvert = attendreEcranSeul(m_racine.get(), *suivant, 5000, &echec);
    QVERIFY2(ouvert, qPrintable(echec));
    // Removes the new screen, which m_ecran does not point to. If a check above failed, the next
    // ouvrirEcran() does this instead.
    fermerEcran();
}

PARCOURS_MAIN(TestZonesTactiles)
#include "tst_zonestactiles.moc"
