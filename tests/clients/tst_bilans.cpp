// The client file's two bilan panels over consultations really saved: the
// first and the latest bilan, folder names that the saving could not have
// written, and the view, print and e-mail buttons as the advisor presses them.

#include "aideclients.h"
#include "tests/common/basedonneestest.h"
#include "tests/common/consultationtest.h"
#include "tests/common/environnementtest.h"
#include "tests/common/fenetrestest.h"
#include "tests/common/impressiontest.h"
#include "tests/common/pdftest.h"

#include "results/creerpdf.h"
#include "clients/dossierclient.h"
#include "results/ecranemail.h"
#include "results/enregistrement.h"
#include "clients/ficheclient.h"
#include "app/fichiers.h"
#include "results/pagepdf.h"
#include "ui/progresswidget.h"
#include "clients/requetesclient.h"
#include "app/session.h"
#include "results/visualisationpdf.h"

#include <QDir>
#include <QLabel>
#include <QPointer>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QSqlQuery>
#include <QtTest>

#include <memory>

namespace {

// The day is fixed, so the tests vary only the hour and minute, and which bilan comes first or
// last never depends on the clock.
const QDate JOUR(2026, 12, 14);

// Gives each consultation its own picture colour, so a thumbnail's pixel tells which consultation
// it came from. n indexes the table directly and must be 0, 1 or 2.
QColor couleurBilan(int n)
{
    static const QColor couleurs[] = { QColor(220, 40, 40), QColor(40, 200, 40), QColor(40, 40, 220) };
    return couleurs[n];
}

// Samples the centre pixel, away from edges that scaling or cropping may alter: a 181 x 136
// thumbnail is read at (90, 68). A label without a picture yields an invalid QColor, which equals
// none of the bilan colours.
QColor milieu(const QLabel *label)
{
    const QImage image = label->pixmap(Qt::ReturnByValue).toImage();
    return image.isNull() ? QColor() : image.pixelColor(image.width() / 2, image.height() / 2);
}

} // namespace

// Each test saves consultations with enregistrer(), opens the client file with ouvrir(), then
// reads its widgets by object name and the paths kept in the session. Saving comes first, because
// the tests expect the panels to be filled as soon as the file opens. Qt Test runs init() and
// cleanup() around each test function and each data row, so every case starts with a new
// environment and a new client.
class TestBilans : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { preparerProcessusTest(); }
    void init();
    void cleanup();

    void unBilan();
    void troisBilans();
    void dernierDossierSupprime();
    void nomRefuse_data();
    void nomRefuse();
    void clientInvalide();
    void deuxDansLaMemeMinute();
    void voir_data();
    void voir();
    void voirRapportSupprime();
    void imprimerAnnule();
    void imprimerAccepte();
    void envoyer_data();
    void envoyer();

private:
    // Saves a consultation whose density picture has colour n, at JOUR h:m.
    QString enregistrer(int n, int heure, int minute = 0);
    FicheClient *ouvrir();
    QList<QLabel *> vignettes(int bilan) const;
    QList<QPushButton *> boutons(int bilan) const;

    std::unique_ptr<EnvironnementTest> m_env;
    std::unique_ptr<QWidget> m_hote;
    // Owned by m_hote through Qt parenting; the QPointer turns null when the host deletes it.
    QPointer<FicheClient> m_fiche;
    int m_id = -1;
};

void TestBilans::init()
{
    // reset() builds the new environment before it deletes the old one, so the two would overlap
    // if cleanup() had not already emptied the pointer.
    m_env.reset(new EnvironnementTest);
    QVERIFY(EnvironnementTest::ouvrirBase());
    initialiserDossiers();
    // The messages compared below are the French ones.
    setLangue(0);
    m_hote.reset(new QWidget);
    m_id = clientConsulte();
    QVERIFY(m_id > 0);
    // The paths live in the session, not in this object. One left by the preceding test would
    // defeat nomRefuse(), which expects an empty path.
    setCheminPdfBilan1(QString());
    setCheminPdfBilan2(QString());
}

void TestBilans::cleanup()
{
    // Takes the client file and its child windows with it, while the environment they work in
    // still exists.
    m_hote.reset();
    // Objects released with deleteLater() would otherwise wait for an event loop and could outlive
    // the environment reset on the next line.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    m_env.reset();
}

// Returns the consultation's folder, or an empty string when either the record or its PDF report
// was not written.
QString TestBilans::enregistrer(int n, int heure, int minute)
{
    QImage densite(320, 240, QImage::Format_RGB32);
    densite.fill(couleurBilan(n));
    // Only this picture is repainted, and before the saving that is to pick it up; the other four
    // keep their test colours. The path is relative, so it depends on the current directory.
    densite.save("./Photo_Analyse/densite.bmp");
    const ResultatEnregistrement r = enregistrerConsultation(
        { "Stimulant", "Soin long", "8", "00-00-0000", "--h--" }, QDateTime(JOUR, QTime(heure, minute)),
        CreerPdf::creerDiagnostic);
    return r.enregistre() && r.rapportEcrit ? r.dossier : QString();
}

FicheClient *TestBilans::ouvrir()
{
    // The session must hold the client before the window is built, since the client file works on
    // the session's current client.
    chargerClient(QString::number(m_id));
    m_fiche = new FicheClient(m_hote.get());
    m_fiche->setModal(true);
    // show() returns at once even for a modal window, where exec() would block the test.
    m_fiche->show();
    return m_fiche;
}

// Lists the five thumbnails of a panel, density picture first. The first panel's names carry no
// number: i = 3 gives "img3_bilan" for bilan 1 and "img3_bilan2" for bilan 2.
QList<QLabel *> TestBilans::vignettes(int bilan) const
{
    QList<QLabel *> labels;
    for (int i = 1; i <= 5; ++i)
        labels << m_fiche->findChild<QLabel *>(
            QString("img%1_bilan%2").arg(i).arg(bilan == 1 ? QString() : QString("2")));
    return labels;
}

// The order is relied on by index: 0 views, 1 prints, 2 sends. For bilan 2, index 1 is
// "bilan_2_print".
QList<QPushButton *> TestBilans::boutons(int bilan) const
{
    QList<QPushButton *> liste;
    for (const char *action : { "voir", "print", "send" })
        liste << m_fiche->findChild<QPushButton *>(QString("bilan_%1_%2").arg(bilan).arg(action));
    return liste;
}

void TestBilans::unBilan()
{
    const QString dossier = enregistrer(0, 9, 5);
    QVERIFY(!dossier.isEmpty());
    ouvrir();
    const QList<QLabel *> images = vignettes(1);
    for (int i = 0; i < 5; ++i) {
        // The height sets the scale: 136 / 240 x 320 = 181.3, hence a width of 181.
        const QPixmap p = images[i]->pixmap(Qt::ReturnByValue);
        // 320 x 240 covers the 136 square: 181 x 136
        QCOMPARE(p.size(), QSize(181, 136));
        // Index 0 is the density picture painted by enregistrer(); the others must show their own
        // colour, which also proves that the five are not swapped.
        QVERIFY(milieu(images[i]) == (i == 0 ? couleurBilan(0) : couleurResultat(i)));
    }
    for (QPushButton *b : boutons(1))
        QVERIFY(b->isEnabled());
    // A single consultation fills the first panel only; it is not repeated as the latest.
    for (QPushButton *b : boutons(2))
        QVERIFY(!b->isEnabled());
    QCOMPARE(getCheminPdfBilan1(), dossier + "/Diagnostic_capillaire.pdf");
    QCOMPARE(vignettes(2)[0]->pixmap(Qt::ReturnByValue).height(), 136); // scaled placeholder
}

void TestBilans::troisBilans()
{
    const QString premier = enregistrer(0, 9);
    // The middle consultation must appear in neither panel, so its folder is not kept.
    enregistrer(1, 10);
    const QString dernier = enregistrer(2, 11);
    ouvrir();
    QCOMPARE(milieu(vignettes(1)[0]), couleurBilan(0));
    QCOMPARE(milieu(vignettes(2)[0]), couleurBilan(2));
    QCOMPARE(getCheminPdfBilan1(), premier + "/Diagnostic_capillaire.pdf");
    QCOMPARE(getCheminPdfBilan2(), dernier + "/Diagnostic_capillaire.pdf");
    for (int bilan : { 1, 2 })
        for (QPushButton *b : boutons(bilan))
            QVERIFY(b->isEnabled());
}

void TestBilans::dernierDossierSupprime()
{
    enregistrer(0, 9);
    const QString dernier = enregistrer(1, 10);
    // Only the folder goes; nothing here touches the consultation's row in the database.
    QVERIFY(QDir(dernier).removeRecursively());
    ouvrir();
    QCOMPARE(milieu(vignettes(1)[0]), couleurBilan(0));
    for (QPushButton *b : boutons(1))
        QVERIFY(b->isEnabled());
    // The second panel stays off rather than falling back on the first bilan, which the other
    // panel already shows.
    for (QPushButton *b : boutons(2))
        QVERIFY(!b->isEnabled());
    QVERIFY(milieu(vignettes(2)[0]) != couleurBilan(1));
}

void TestBilans::nomRefuse_data()
{
    QTest::addColumn<QString>("date");
    QTest::addColumn<QString>("heure");
    QTest::addColumn<QString>("dossier"); // where the row would lead, relative to the client folder
    QTest::newRow("parent date") << ".." << "autre" << "../autre";
    // Joined as date/time, this gives 14-12-2026/9h5/../../../autre: two ".." cancel the two
    // folders, and the third leaves the client folder.
    QTest::newRow("slashes in the time") << "14-12-2026" << "9h5/../../../autre" << "../autre";
    // This one stays inside the client folder, so refusing only ".." would not be enough: the name
    // must also have the form of a date and time.
    QTest::newRow("plain name") << "copie" << "x" << "copie/x";
}

void TestBilans::nomRefuse()
{
    QFETCH(QString, date);
    QFETCH(QString, heure);
    QFETCH(QString, dossier);
    // a folder that holds a complete bilan, reachable only through the odd name
    const QString cible = QDir::cleanPath(dossierClient(QString::number(m_id)) + "/" + dossier);
    QVERIFY(QDir().mkpath(cible));
    for (const QString &f : imagesResultat())
        QVERIFY(QFile::copy("./Photo_Analyse/" + f, cible + "/" + f));
    // With the pictures and a report in place, a disabled panel can only come from the refused
    // name, not from a missing file.
    QVERIFY(ecrireFichier(cible + "/Diagnostic_capillaire.pdf", "%PDF-1.4"));
    QSqlQuery q;
    // The row is inserted directly because enregistrerConsultation() builds the folder names
    // itself.
    q.prepare("INSERT INTO Historique (idClient, titre, date, heure, supprimer) VALUES (?, '', ?, ?, '')");
    q.addBindValue(m_id);
    q.addBindValue(date);
    q.addBindValue(heure);
    QVERIFY(q.exec());
    ouvrir();
    for (QPushButton *b : boutons(1))
        QVERIFY(!b->isEnabled());
    QVERIFY(getCheminPdfBilan1().isEmpty());
}

void TestBilans::clientInvalide()
{
    enregistrer(0, 9);
    enregistrer(1, 10);
    ouvrir();
    // With id 1 the session holds "1 OR 1=1", a condition true for every row if it were pasted
    // into a query. Two complete bilans exist, so any match would light the buttons.
    setIdClient(QString::number(m_id) + " OR 1=1");
    m_fiche->refresh();
    for (int bilan : { 1, 2 })
        for (QPushButton *b : boutons(bilan))
            QVERIFY(!b->isEnabled());
}

void TestBilans::deuxDansLaMemeMinute()
{
    const QString premier = enregistrer(0, 9, 5);
    const QString second = enregistrer(1, 9, 5);
    // The folder name stops at the minute, so the second saving gets a suffix instead of
    // overwriting the first. The panels must still tell first from latest.
    QCOMPARE(second, premier + "-2");
    ouvrir();
    QCOMPARE(milieu(vignettes(1)[0]), couleurBilan(0));
    QCOMPARE(milieu(vignettes(2)[0]), couleurBilan(1));
    QCOMPARE(getCheminPdfBilan2(), second + "/Diagnostic_capillaire.pdf");
}

void TestBilans::voir_data()
{
    QTest::addColumn<int>("bilan");
    QTest::newRow("bilan 1") << 1;
    QTest::newRow("bilan 2") << 2;
}

void TestBilans::voir()
{
    QFETCH(int, bilan);
    const QString premier = enregistrer(0, 9);
    setPrenom("Zoe");
    const QString dernier = enregistrer(1, 10);
    ouvrir();
    QTest::mouseClick(boutons(bilan)[0], Qt::LeftButton);
    auto *visionneuse = m_fiche->findChild<VisualisationPDF *>();
    QVERIFY(visionneuse);
    QCOMPARE(getSourcePdf(), bilan);
    QCOMPARE(visionneuse->chemin(), (bilan == 1 ? premier : dernier) + "/Diagnostic_capillaire.pdf");
    QVERIFY(!visionneuse->findChild<QLabel *>("pdf")->pixmap(Qt::ReturnByValue).isNull());
    // Taken while the wait window may still be open; the QPointer can be tested after that window
    // has been destroyed.
    QPointer<ProgressWidget> attente = m_fiche->findChild<ProgressWidget *>();
    // The spy is attached after the click, so the signal has to arrive later, from the event loop,
    // within 3 seconds.
    QSignalSpy pret(visionneuse, &mafenetre::OkToclose);
    QVERIFY(pret.wait(3000));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(attente.isNull());
    QVERIFY(m_fiche->isVisible());
}

void TestBilans::voirRapportSupprime()
{
    const QString dossier = enregistrer(0, 9);
    ouvrir();
    // Removed after the file was opened, so the button is already enabled and the click itself
    // must notice the missing report.
    QVERIFY(QFile::remove(dossier + "/Diagnostic_capillaire.pdf"));
    QTest::mouseClick(boutons(1)[0], Qt::LeftButton);
    QVERIFY(!m_fiche->findChild<VisualisationPDF *>());
    QVERIFY(m_fiche->findChildren<ProgressWidget *>().isEmpty());
    QCOMPARE(messagePopUp(m_fiche), QString("Le rapport de ce bilan est introuvable."));
}

void TestBilans::imprimerAnnule()
{
    enregistrer(0, 9);
    ouvrir();
    bool vu = false;
    // Starts at the failing value, so the check below passes only if the handler ran and found no
    // wait window.
    bool attenteOuverte = true;
    // Installed before the click because the dialog opens and closes during it.
    surDialogueImpression([&](QPrintDialog *dialogue) {
        vu = true;
        attenteOuverte = !m_fiche->findChildren<ProgressWidget *>().isEmpty();
        dialogue->reject();
    });
    QTest::mouseClick(boutons(1)[1], Qt::LeftButton);
    QVERIFY(vu);
    QVERIFY(!attenteOuverte);
    QCOMPARE(messagePopUp(m_fiche), QString());
    QVERIFY(m_fiche->isVisible());
}

void TestBilans::imprimerAccepte()
{
    enregistrer(0, 9);
    enregistrer(1, 10);
    ouvrir();
    const QString sortie = m_env->chemin("imprime.pdf");
    // Starts at a value other than A4, so the comparison also proves that the handler was called.
    QPageSize::PageSizeId papier = QPageSize::Custom;
    surDialogueImpression([&](QPrintDialog *dialogue) {
        // Read before anything is altered: the A4 choice must already be made when the dialog
        // appears. The output then goes to a file, so no real printer is needed.
        papier = dialogue->printer()->pageLayout().pageSize().id();
        dialogue->printer()->setOutputFormat(QPrinter::PdfFormat);
        dialogue->printer()->setOutputFileName(sortie);
        dialogue->done(QDialog::Accepted);
    });
    QTest::mouseClick(boutons(2)[1], Qt::LeftButton);
    QCOMPARE(papier, QPageSize::A4);
    QCOMPARE(pagesPdf(sortie), 1);
    // the whole report page stretched over the printable area
    const QImage imprime = imagePdf(sortie);
    const QImage rapport = rendrePremierePage(getCheminPdfBilan2(), QSize(767, 1097));
    int differents = 0;
    // Every seventh pixel both ways gives 157 x 110 = 17270 points. Fewer than 200, about 1.2 %,
    // may differ by more than 60 in lightness, which leaves room for smoothing at the edges of
    // letters but not for a shifted or cropped page.
    for (int y = 0; y < 1097; y += 7)
        for (int x = 0; x < 767; x += 7)
            differents += qAbs(imprime.pixelColor(x, y).lightness() - rapport.pixelColor(x, y).lightness()) > 60;
    QVERIFY2(differents < 200, qPrintable(QString::number(differents)));
}

void TestBilans::envoyer_data()
{
    QTest::addColumn<int>("bilan");
    QTest::newRow("bilan 1") << 1;
    QTest::newRow("bilan 2") << 2;
}

void TestBilans::envoyer()
{
    QFETCH(int, bilan);
    enregistrer(0, 9);
    enregistrer(1, 10);
    ouvrir();
    // 0 is neither panel's number, so the value read after the click can only come from the
    // button.
    setSourceEmail(0);
    QTest::mouseClick(boutons(bilan)[2], Qt::LeftButton);
    QCOMPARE(getSourceEmail(), bilan);
    // the e-mail screen opens over the client file, which stays open
    QPointer<EcranEmail> email = m_fiche->findChild<EcranEmail *>();
    QVERIFY(email);
    QVERIFY(email->isVisible());
    // The screen is closed only once it has signalled that it may be.
    QVERIFY(attendreOkToclose(email));
    QVERIFY(m_fiche->isVisible());
    email->close();
}

// Creates the QApplication that widgets need. The moc file is included below because the Q_OBJECT
// class is declared in this source file.
QTEST_MAIN(TestBilans)
#include "tst_bilans.moc"
