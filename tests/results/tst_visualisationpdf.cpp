// The PDF viewer and the printing of a report: the file each source opens,
// the first page only, unreadable files met with a message, the wait screen
// always gone, the print dialog cancelled or accepted, the printed page
// rendered under a wait screen into a picture no larger than A4 at 300 dpi.

#include "../clients/aideclients.h"
#include "tests/common/environnementtest.h"
#include "tests/common/impressiontest.h"
#include "tests/common/pdftest.h"

#include "results/creerpdf.h"
#include "app/fichiers.h"
#include "results/impression.h"
#include "ui/myscroll.h"
#include "results/pagepdf.h"
#include "ui/progresswidget.h"
#include "app/session.h"
#include "results/visualisationpdf.h"
#include "ui/transition.h"

#include <QLabel>
#include <QPainter>
#include <QPdfWriter>
#include <QPointer>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QScrollBar>
#include <QtTest>

#include <memory>

namespace {

// An A4 PDF whose pages are filled with the given colours, in order.
bool ecrirePdf(const QString &chemin, const QList<QColor> &pages)
{
    QPdfWriter ecrivain(chemin);
    ecrivain.setPageSize(QPageSize(QPageSize::A4));
    QPainter p;
    // Painting cannot begin if the file cannot be opened for writing, so a bad path is reported
    // here.
    if (!p.begin(&ecrivain))
        return false;
    for (int i = 0; i < pages.size(); ++i) {
        // begin() has already opened the first page. Calling newPage() for it too would leave a
        // blank page in front.
        if (i > 0)
            ecrivain.newPage();
        // The writer's width and height cover the area inside the margins, so a white border stays
        // around the colour.
        p.fillRect(QRect(0, 0, ecrivain.width(), ecrivain.height()), pages.at(i));
    }
    // Ending the painter completes the PDF, so the file must not be read before this returns.
    return p.end();
}

// The centre is well away from the page margins, so it shows the page's fill colour.
QColor milieu(const QImage &image)
{
    return image.pixelColor(image.width() / 2, image.height() / 2);
}

// Adds up the differences of the three channels and accepts less than 40: 10 off on each channel
// (30) passes, 20 off on two (40) does not. This leaves room for rendering and compression.
bool proche(QColor a, QColor b)
{
    return qAbs(a.red() - b.red()) + qAbs(a.green() - b.green()) + qAbs(a.blue() - b.blue()) < 40;
}

// Answers the next print dialog: accepted into fichier (PDF), or rejected.
// *repondu is set once it has answered.
void repondreImpression(const QString &fichier, QPageSize::PageSizeId papier = QPageSize::A4,
                        bool *repondu = nullptr)
{
    // Captured by value, because the dialog opens only after this function has returned. The bool
    // behind repondu is still the caller's and must outlive the dialog.
    surDialogueImpression([=](QPrintDialog *dialogue) {
        if (repondu)
            *repondu = true;
        if (fichier.isEmpty()) {
            dialogue->reject();
            return;
        }
        // Printing to a PDF file needs no real printer and leaves a result that can be measured.
        dialogue->printer()->setOutputFormat(QPrinter::PdfFormat);
        dialogue->printer()->setOutputFileName(fichier);
        dialogue->printer()->setPageSize(QPageSize(papier));
        // Ends the dialog directly with the accepted result instead of going through accept().
        dialogue->done(QDialog::Accepted);
    });
}

// Every wait screen shown over an écran: whether the print dialog had been
// answered when it showed, and the pages of the printed file when it went.
class TemoinAttentes : public QObject
{
public:
    // One record per wait screen, in order of appearance. The count of -2 stays until the screen
    // is destroyed, so a wait screen left behind can be told from one that went before anything
    // was printed.
    struct Attente
    {
        bool apresDialogue = false;
        int pagesALaFin = -2; // -2: still there
    };

    TemoinAttentes(QWidget *ecran, const QString &fichier, const bool *repondu)
        : m_fichier(fichier)
        , m_repondu(repondu)
    {
        // Lets this object see the child events of the écran itself. Wait screens are noticed only
        // as its direct children.
        ecran->installEventFilter(this);
    }

    QList<Attente> attentes;

protected:
    bool eventFilter(QObject *objet, QEvent *evenement) override
    {
        // ChildPolished is used rather than ChildAdded because the latter is sent while the child
        // is still under construction, when qobject_cast cannot yet recognise a ProgressWidget.
        auto *attente = evenement->type() == QEvent::ChildPolished
            ? qobject_cast<ProgressWidget *>(static_cast<QChildEvent *>(evenement)->child())
            : nullptr;
        if (attente) {
            // Filters the wait screen too, because its Show event goes to the widget itself and
            // not to its parent. Polishing comes before showing, so the filter is in place in
            // time.
            attente->installEventFilter(this);
            const int n = attentes.size();
            attentes.append(Attente());
            // The lambda keeps the index and not a reference, since a later append may move the
            // list's items. qMax turns a negative page count into 0, which keeps -2 for a screen
            // that is still there.
            connect(attente, &QObject::destroyed, this,
                    [this, n] { attentes[n].pagesALaFin = qMax(0, pagesPdf(m_fichier)); });
        } else if (evenement->type() == QEvent::Show && qobject_cast<ProgressWidget *>(objet)) {
            // Only recorded wait screens can get here, so the list is not empty. It takes the
            // latest record to be the screen now showing.
            attentes.last().apresDialogue = *m_repondu;
        }
        // The witness only observes; events go on to their target.
        return false;
    }

private:
    QString m_fichier;
    const bool *m_repondu;
};

} // namespace

// Each source file is a page of a different colour, so the colour in the middle of the viewer or
// of the printout tells which document and which page was used. Viewers and print runs have
// m_ecran as their parent, and the tests look for wait screens, dialogs and messages below it.
class TestVisualisationPdf : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { preparerProcessusTest(); }
    void init();
    void cleanup();

    void sources_data();
    void sources();
    void premierePageSeulement();
    void illisible_data();
    void illisible();
    void defilement();
    void attenteRetireeEtRetour();

    void impressionAnnulee();
    void impressionAcceptee_data();
    void impressionAcceptee();
    void impressionIllisible();
    void impressionSousAttente_data();
    void impressionSousAttente();
    void tailleImpression_data();
    void tailleImpression();

private:
    VisualisationPDF *ouvrir(int source);
    QLabel *page(VisualisationPDF *v) { return v->findChild<QLabel *>("pdf"); }

    std::unique_ptr<EnvironnementTest> m_env;
    // Declared after m_env, so it is destroyed before it even if cleanup() did not run.
    std::unique_ptr<QWidget> m_ecran;
};

void TestVisualisationPdf::init()
{
    // Comes first because the relative file names used below are resolved inside this environment.
    m_env.reset(new EnvironnementTest);
    // The report lies in a subfolder, which has to exist before ecrirePdf() writes to it.
    initialiserDossiers();
    m_ecran.reset(new QWidget);
    m_ecran->resize(1280, 800);
    m_ecran->show();
    QVERIFY(ecrirePdf("bilan1.pdf", { Qt::red }));
    QVERIFY(ecrirePdf("bilan2.pdf", { Qt::green }));
    QVERIFY(ecrirePdf(CreerPdf::cheminRapport(), { Qt::blue }));
    setCheminPdfBilan1("bilan1.pdf");
    setCheminPdfBilan2("bilan2.pdf");
}

// The screen goes first, while its files and session still exist. Deletions requested with
// deleteLater() are then carried out explicitly, so no object outlives its environment and reaches
// the next test.
void TestVisualisationPdf::cleanup()
{
    m_ecran.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    m_env.reset();
}

// The source is set in the session before the viewer is built, because the constructor is given
// only a parent. m_ecran owns the viewer, so tests need not delete it.
VisualisationPDF *TestVisualisationPdf::ouvrir(int source)
{
    setSourcePdf(source);
    auto *v = new VisualisationPDF(m_ecran.get());
    afficherEcran(v);
    return v;
}

void TestVisualisationPdf::sources_data()
{
    QTest::addColumn<int>("source");
    QTest::addColumn<QString>("chemin");
    QTest::addColumn<QColor>("couleur");
    QTest::newRow("bilan 1") << 1 << "bilan1.pdf" << QColor(Qt::red);
    QTest::newRow("bilan 2") << 2 << "bilan2.pdf" << QColor(Qt::green);
    // The third source has no path set in init(); it is the report of the current consultation, at
    // its fixed place.
    QTest::newRow("this consultation") << 3 << "./Photo_Analyse/Diagnostic_capillaire.pdf"
                                       << QColor(Qt::blue);
}

void TestVisualisationPdf::sources()
{
    QFETCH(int, source);
    QFETCH(QString, chemin);
    QFETCH(QColor, couleur);
    VisualisationPDF *v = ouvrir(source);
    QCOMPARE(v->chemin(), chemin);
    QVERIFY(v->isFullScreen());
    // For comparison, an A4 page is 8.27 inches wide and would take about 2646 pixels at 320 dpi.
    // The check below wants no more than the label's width, yet over 1000 pixels so that the text
    // stays readable.
    const QPixmap image = page(v)->pixmap(Qt::ReturnByValue);
    QVERIFY(!image.isNull());
    // rendered at the size it is shown, not at 320 dpi
    QVERIFY(image.width() <= page(v)->width() && image.width() > 1000);
    QVERIFY(proche(milieu(image.toImage()), couleur));
}

void TestVisualisationPdf::premierePageSeulement()
{
    // Replaces the single-page file from init(). Showing the last page, or a later one drawn over
    // the first, would give green or blue.
    QVERIFY(ecrirePdf("bilan1.pdf", { Qt::red, Qt::blue, Qt::green }));
    VisualisationPDF *v = ouvrir(1);
    QVERIFY(proche(milieu(page(v)->pixmap(Qt::ReturnByValue).toImage()), Qt::red));
}

void TestVisualisationPdf::illisible_data()
{
    QTest::addColumn<int>("source");
    QTest::addColumn<QByteArray>("contenu"); // written to bilan1.pdf; empty: file removed
    QTest::newRow("missing") << 1 << QByteArray();
    QTest::newRow("not a pdf") << 1 << QByteArray("hello, not a PDF");
    QTest::newRow("truncated") << 1 << QByteArray("%PDF-1.4\n1 0 obj\n<<");
    // A source number that init() does not prepare must lead to the same message as a damaged
    // file, not to a crash or an empty page.
    QTest::newRow("unknown source") << 7 << QByteArray("unused");
}

void TestVisualisationPdf::illisible()
{
    QFETCH(int, source);
    QFETCH(QByteArray, contenu);
    // init() has written a valid file under this name, so it must go before the missing case means
    // anything.
    QFile::remove("bilan1.pdf");
    if (!contenu.isEmpty())
        QVERIFY(ecrireFichier("bilan1.pdf", contenu));
    VisualisationPDF *v = ouvrir(source);
    // A QLabel holds either a picture or a text, so the null picture and the message below go
    // together.
    QVERIFY(page(v)->pixmap(Qt::ReturnByValue).isNull());
    QCOMPARE(page(v)->text(), QString("Le rapport est introuvable ou ne peut pas être lu."));
    // the back arrow still closes it
    QPointer<VisualisationPDF> garde(v);
    QTest::mouseClick(v->findChild<QPushButton *>("retour"), Qt::LeftButton);
    // The click may only schedule the deletion. Running the deferred deletes makes the guarded
    // pointer null at once if the viewer was closed for good.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(garde.isNull());
}

void TestVisualisationPdf::defilement()
{
    VisualisationPDF *v = ouvrir(3);
    // Scroll ranges are settled once the window is laid out and shown, so they are not read
    // before.
    QVERIFY(QTest::qWaitForWindowExposed(v));
    auto *zone = v->findChild<MyScroll *>("scrollArea");
    QVERIFY(zone);
    // The maximum is the content height minus the visible height, 1630 - 711 = 919, so scrolling
    // to the end brings the last row into view.
    QCOMPARE(zone->verticalScrollBar()->maximum(), 1630 - 711);
    QVERIFY(!zone->horizontalScrollBar()->isVisible());
    QCOMPARE(zone->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
}

void TestVisualisationPdf::attenteRetireeEtRetour()
{
    // Goes through the application's own entry point rather than ouvrir(), so setting the source
    // and showing the wait screen are tested as well.
    VisualisationPDF *v = ouvrirVisualisation(m_ecran.get(), 2);
    QCOMPARE(getSourcePdf(), 2);
    QPointer<ProgressWidget> attente = m_ecran->findChild<ProgressWidget *>();
    QVERIFY(attente);
    QVERIFY(v->isModal());
    // The spy is attached after the viewer has been opened, so the signal has to come later, from
    // the event loop. wait() runs that loop for up to three seconds.
    QSignalSpy pret(v, &mafenetre::OkToclose);
    QVERIFY(pret.wait(3000));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(attente.isNull());
    QVERIFY(proche(milieu(page(v)->pixmap(Qt::ReturnByValue).toImage()), Qt::green));

    QPointer<VisualisationPDF> garde(v);
    QTest::mouseClick(v->findChild<QPushButton *>("retour"), Qt::LeftButton);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(garde.isNull());
    // Closing the viewer must not take the screen underneath with it.
    QVERIFY(m_ecran->isVisible());
}

void TestVisualisationPdf::impressionAnnulee()
{
    // The answer has to be registered before the call, because imprimerRapport() returns only
    // after the dialog has been dealt with.
    repondreImpression(QString());
    QCOMPARE(imprimerRapport(m_ecran.get(), CreerPdf::cheminRapport()), ResultatImpression::Annule);
    // A wait screen may still exist while its deletion is pending, so a hidden one is accepted
    // too.
    QVERIFY(m_ecran->findChildren<ProgressWidget *>().isEmpty()
            || !m_ecran->findChild<ProgressWidget *>()->isVisible());
    QCOMPARE(messagePopUp(m_ecran.get()), QString());
}

void TestVisualisationPdf::impressionAcceptee_data()
{
    QTest::addColumn<int>("papier");
    QTest::addColumn<QSizeF>("points");
    // Sizes are in points, 72 to the inch: 210 mm is 8.27 inches, hence 595.
    QTest::newRow("A4") << int(QPageSize::A4) << QSizeF(595, 842);
    QTest::newRow("another paper chosen: A5") << int(QPageSize::A5) << QSizeF(420, 595);
}

void TestVisualisationPdf::impressionAcceptee()
{
    QFETCH(int, papier);
    QFETCH(QSizeF, points);
    // The second page is red, so printing it as well would show in the page count, and printing it
    // instead would show in the colour.
    QVERIFY(ecrirePdf(CreerPdf::cheminRapport(), { Qt::blue, Qt::red }));
    repondreImpression(m_env->chemin("imprime.pdf"), QPageSize::PageSizeId(papier));
    QCOMPARE(imprimerRapport(m_ecran.get(), CreerPdf::cheminRapport()), ResultatImpression::Imprime);
    QCOMPARE(pagesPdf("imprime.pdf"), 1);
    const QSizeF taille = taillePagePdf("imprime.pdf");
    QVERIFY(qAbs(taille.width() - points.width()) < 2 && qAbs(taille.height() - points.height()) < 2);
    // the first page fills the printable area
    const QImage imprime = rendrePremierePage("imprime.pdf", (taille * 2).toSize());
    QVERIFY(proche(milieu(imprime), Qt::blue));
    // Points at 10 and 90 per cent of the page lie just inside the margins. A picture printed too
    // small or pushed into a corner would leave one of them white.
    QVERIFY(proche(imprime.pixelColor(imprime.width() / 10, imprime.height() / 10), Qt::blue));
    QVERIFY(proche(imprime.pixelColor(imprime.width() * 9 / 10, imprime.height() * 9 / 10), Qt::blue));
}

void TestVisualisationPdf::impressionIllisible()
{
    QVERIFY(ecrireFichier(CreerPdf::cheminRapport(), "not a PDF"));
    QCOMPARE(imprimerRapport(m_ecran.get(), CreerPdf::cheminRapport()), ResultatImpression::Illisible);
    QCOMPARE(messagePopUp(m_ecran.get()), QString("Le rapport est introuvable ou ne peut pas être lu."));
    // An unreadable report is refused before the dialog opens. No answer is registered in this
    // test, so nothing would close one.
    QVERIFY(m_ecran->findChildren<QPrintDialog *>().isEmpty());
    QVERIFY(m_ecran->findChildren<ProgressWidget *>().isEmpty());
}

void TestVisualisationPdf::impressionSousAttente_data()
{
    QTest::addColumn<int>("papier");
    QTest::addColumn<bool>("plafonnee"); // more than A4 at 300 dpi would be needed
    QTest::newRow("A4") << int(QPageSize::A4) << false;
    // A3 has twice the area of A4, so 300 dpi would need about 17.4 million pixels against the 8.7
    // million of an A4 page.
    QTest::newRow("A3") << int(QPageSize::A3) << true;
}

void TestVisualisationPdf::impressionSousAttente()
{
    QFETCH(int, papier);
    QFETCH(bool, plafonnee);
    const QString fichier = m_env->chemin("imprime.pdf");
    bool repondu = false;
    // Must be watching before printing starts, or the first wait screen would be missed. It reads
    // repondu, which the registered answer sets.
    TemoinAttentes temoin(m_ecran.get(), fichier, &repondu);
    repondreImpression(fichier, QPageSize::PageSizeId(papier), &repondu);
    QCOMPARE(imprimerRapport(m_ecran.get(), CreerPdf::cheminRapport()), ResultatImpression::Imprime);

    // one wait screen while the report is read, gone before the dialog; one
    // from the dialog's OK until the page was in the printer's file
    QCOMPARE(temoin.attentes.size(), 2);
    QVERIFY(!temoin.attentes[0].apresDialogue);
    // Nothing has been printed when the first wait screen goes, so the output file has no page
    // yet; after the second one it has exactly one.
    QCOMPARE(temoin.attentes[0].pagesALaFin, 0);
    QVERIFY(temoin.attentes[1].apresDialogue);
    QCOMPARE(temoin.attentes[1].pagesALaFin, 1);
    QVERIFY(m_ecran->findChildren<ProgressWidget *>().isEmpty());

    // the page picture: 300 dpi over the printable area, or capped
    const QList<QSize> images = imagesPdf(fichier);
    QCOMPARE(images.size(), 1);
    // Widened before multiplying, so the product is computed in 64 bits.
    const qint64 pixels = qint64(images.first().width()) * images.first().height();
    QVERIFY2(pixels <= PIXELS_MAX_IMPRESSION, qPrintable(QString::number(pixels)));
    // A second printer with the same format and paper gives the printable area in inches. Dividing
    // the picture's width by it yields the resolution really used.
    QPrinter imprimante(QPrinter::ScreenResolution);
    imprimante.setOutputFormat(QPrinter::PdfFormat);
    imprimante.setPageSize(QPageSize(QPageSize::PageSizeId(papier)));
    const QSizeF pouces = imprimante.pageLayout().paintRect(QPageLayout::Inch).size();
    const double dpi = images.first().width() / pouces.width();
    // Halving the pixels of an A3 page divides its resolution by about 1.41, from 300 to roughly
    // 212 dpi. The picture must also use at least 99 per cent of the limit, so it is not shrunk
    // more than needed.
    if (plafonnee)
        QVERIFY2(dpi < 250 && pixels > PIXELS_MAX_IMPRESSION * 99 / 100, qPrintable(QString::number(dpi)));
    else
        QVERIFY2(qAbs(dpi - 300) < 1, qPrintable(QString::number(dpi)));
    QVERIFY(proche(milieu(rendrePremierePage(fichier, QSize(400, 560))), Qt::blue));
}

void TestVisualisationPdf::tailleImpression_data()
{
    QTest::addColumn<QSizeF>("pouces");
    QTest::addColumn<QSize>("peripherique");
    QTest::addColumn<QSize>("attendue");
    // 210 / 25.4 x 300 gives 2480 and 297 / 25.4 x 300 gives 3508. The screen-resolution device
    // has far fewer pixels, so the 300 dpi size wins.
    QTest::newRow("whole A4 page at screen resolution: 300 dpi, the largest")
        << QSizeF(210 / 25.4, 297 / 25.4) << QSize(794, 1123) << QSize(2480, 3508);
    // 300 dpi would give 600 x 900. The device offers 1200 x 1800, which is larger and still below
    // the limit, so it is kept as it is.
    QTest::newRow("device finer than 300 dpi, small area: its own pixels")
        << QSizeF(2, 3) << QSize(1200, 1800) << QSize(1200, 1800);
    // 300 dpi would give 3507 x 4962. Both sides are scaled by about 0.707 to meet the pixel limit
    // without distorting the page.
    QTest::newRow("A3: capped, proportions kept")
        << QSizeF(11.69, 16.54) << QSize(1123, 1587) << QSize(2480, 3508);
    QTest::newRow("A0: capped") << QSizeF(33.11, 46.81) << QSize(3179, 4494) << QSize(2479, 3505);
    // The limit applies to the device's own pixels too: 9924 x 14028 is cut to a quarter on each
    // side.
    QTest::newRow("A4 at 1200 dpi: capped to 300 dpi")
        << QSizeF(8.27, 11.69) << QSize(9924, 14028) << QSize(2480, 3506);
    QTest::newRow("landscape A3") << QSizeF(16.54, 11.69) << QSize(1587, 1123) << QSize(3508, 2480);
    // Without a size in inches no resolution can be worked out, so the device's pixel size is
    // returned unchanged.
    QTest::newRow("no inches known: the device's pixels")
        << QSizeF() << QSize(794, 1123) << QSize(794, 1123);
}

void TestVisualisationPdf::tailleImpression()
{
    QFETCH(QSizeF, pouces);
    QFETCH(QSize, peripherique);
    QFETCH(QSize, attendue);
    // The leading :: is needed because the test method has the same name and would hide the
    // function.
    const QSize taille = ::tailleImpression(pouces, peripherique);
    QVERIFY(qint64(taille.width()) * taille.height() <= PIXELS_MAX_IMPRESSION);
    // Two pixels of tolerance absorb the rounding, while the pixel limit above is checked
    // strictly.
    QVERIFY2(qAbs(taille.width() - attendue.width()) <= 2 && qAbs(taille.height() - attendue.height()) <= 2,
             qPrintable(QString("%1 x %2").arg(taille.width()).arg(taille.height())));
}

QTEST_MAIN(TestVisualisationPdf)
#include "tst_visualisationpdf.moc"
