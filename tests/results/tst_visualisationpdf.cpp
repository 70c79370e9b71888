// The PDF viewer and the printing of a report: the file each source opens,
// the first page only, unreadable files met with a message, the wait screen
// always gone, the print dialog cancelled or accepted.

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
    if (!p.begin(&ecrivain))
        return false;
    for (int i = 0; i < pages.size(); ++i) {
        if (i > 0)
            ecrivain.newPage();
        p.fillRect(QRect(0, 0, ecrivain.width(), ecrivain.height()), pages.at(i));
    }
    return p.end();
}

QColor milieu(const QImage &image)
{
    return image.pixelColor(image.width() / 2, image.height() / 2);
}

bool proche(QColor a, QColor b)
{
    return qAbs(a.red() - b.red()) + qAbs(a.green() - b.green()) + qAbs(a.blue() - b.blue()) < 40;
}

// Answers the next print dialog: accepted into fichier (PDF), or rejected.
void repondreImpression(const QString &fichier, QPageSize::PageSizeId papier = QPageSize::A4)
{
    surDialogueImpression([=](QPrintDialog *dialogue) {
        if (fichier.isEmpty()) {
            dialogue->reject();
            return;
        }
        dialogue->printer()->setOutputFormat(QPrinter::PdfFormat);
        dialogue->printer()->setOutputFileName(fichier);
        dialogue->printer()->setPageSize(QPageSize(papier));
        dialogue->done(QDialog::Accepted);
    });
}

} // namespace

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

private:
    VisualisationPDF *ouvrir(int source);
    QLabel *page(VisualisationPDF *v) { return v->findChild<QLabel *>("pdf"); }

    std::unique_ptr<EnvironnementTest> m_env;
    std::unique_ptr<QWidget> m_ecran;
};

void TestVisualisationPdf::init()
{
    m_env.reset(new EnvironnementTest);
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

void TestVisualisationPdf::cleanup()
{
    m_ecran.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    m_env.reset();
}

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
    const QPixmap image = page(v)->pixmap(Qt::ReturnByValue);
    QVERIFY(!image.isNull());
    // rendered at the size it is shown, not at 320 dpi
    QVERIFY(image.width() <= page(v)->width() && image.width() > 1000);
    QVERIFY(proche(milieu(image.toImage()), couleur));
}

void TestVisualisationPdf::premierePageSeulement()
{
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
    QTest::newRow("unknown source") << 7 << QByteArray("unused");
}

void TestVisualisationPdf::illisible()
{
    QFETCH(int, source);
    QFETCH(QByteArray, contenu);
    QFile::remove("bilan1.pdf");
    if (!contenu.isEmpty())
        QVERIFY(ecrireFichier("bilan1.pdf", contenu));
    VisualisationPDF *v = ouvrir(source);
    QVERIFY(page(v)->pixmap(Qt::ReturnByValue).isNull());
    QCOMPARE(page(v)->text(), QString("Le rapport est introuvable ou ne peut pas être lu."));
    // the back arrow still closes it
    QPointer<VisualisationPDF> garde(v);
    QTest::mouseClick(v->findChild<QPushButton *>("retour"), Qt::LeftButton);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(garde.isNull());
}

void TestVisualisationPdf::defilement()
{
    VisualisationPDF *v = ouvrir(3);
    QVERIFY(QTest::qWaitForWindowExposed(v));
    auto *zone = v->findChild<MyScroll *>("scrollArea");
    QVERIFY(zone);
    QCOMPARE(zone->verticalScrollBar()->maximum(), 1630 - 711);
    QVERIFY(!zone->horizontalScrollBar()->isVisible());
    QCOMPARE(zone->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
}

void TestVisualisationPdf::attenteRetireeEtRetour()
{
    VisualisationPDF *v = ouvrirVisualisation(m_ecran.get(), 2);
    QCOMPARE(getSourcePdf(), 2);
    QPointer<ProgressWidget> attente = m_ecran->findChild<ProgressWidget *>();
    QVERIFY(attente);
    QVERIFY(v->isModal());
    QSignalSpy pret(v, &mafenetre::OkToclose);
    QVERIFY(pret.wait(3000));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(attente.isNull());
    QVERIFY(proche(milieu(page(v)->pixmap(Qt::ReturnByValue).toImage()), Qt::green));

    QPointer<VisualisationPDF> garde(v);
    QTest::mouseClick(v->findChild<QPushButton *>("retour"), Qt::LeftButton);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(garde.isNull());
    QVERIFY(m_ecran->isVisible());
}

void TestVisualisationPdf::impressionAnnulee()
{
    repondreImpression(QString());
    QCOMPARE(imprimerRapport(m_ecran.get(), CreerPdf::cheminRapport()), ResultatImpression::Annule);
    QVERIFY(m_ecran->findChildren<ProgressWidget *>().isEmpty()
            || !m_ecran->findChild<ProgressWidget *>()->isVisible());
    QCOMPARE(messagePopUp(m_ecran.get()), QString());
}

void TestVisualisationPdf::impressionAcceptee_data()
{
    QTest::addColumn<int>("papier");
    QTest::addColumn<QSizeF>("points");
    QTest::newRow("A4") << int(QPageSize::A4) << QSizeF(595, 842);
    QTest::newRow("another paper chosen: A5") << int(QPageSize::A5) << QSizeF(420, 595);
}

void TestVisualisationPdf::impressionAcceptee()
{
    QFETCH(int, papier);
    QFETCH(QSizeF, points);
    QVERIFY(ecrirePdf(CreerPdf::cheminRapport(), { Qt::blue, Qt::red }));
    repondreImpression(m_env->chemin("imprime.pdf"), QPageSize::PageSizeId(papier));
    QCOMPARE(imprimerRapport(m_ecran.get(), CreerPdf::cheminRapport()), ResultatImpression::Imprime);
    QCOMPARE(pagesPdf("imprime.pdf"), 1);
    const QSizeF taille = taillePagePdf("imprime.pdf");
    QVERIFY(qAbs(taille.width() - points.width()) < 2 && qAbs(taille.height() - points.height()) < 2);
    // the first page fills the printable area
    const QImage imprime = rendrePremierePage("imprime.pdf", (taille * 2).toSize());
    QVERIFY(proche(milieu(imprime), Qt::blue));
    QVERIFY(proche(imprime.pixelColor(imprime.width() / 10, imprime.height() / 10), Qt::blue));
    QVERIFY(proche(imprime.pixelColor(imprime.width() * 9 / 10, imprime.height() * 9 / 10), Qt::blue));
}

void TestVisualisationPdf::impressionIllisible()
{
    QVERIFY(ecrireFichier(CreerPdf::cheminRapport(), "not a PDF"));
    QCOMPARE(imprimerRapport(m_ecran.get(), CreerPdf::cheminRapport()), ResultatImpression::Illisible);
    QCOMPARE(messagePopUp(m_ecran.get()), QString("Le rapport est introuvable ou ne peut pas être lu."));
    QVERIFY(m_ecran->findChildren<QPrintDialog *>().isEmpty());
    QVERIFY(m_ecran->findChildren<ProgressWidget *>().isEmpty());
}

QTEST_MAIN(TestVisualisationPdf)
#include "tst_visualisationpdf.moc"
