/*
 * Builds a fixed 1280 by 800 viewer in code and shows the first page of a report in it as an
 * image, or a message when no image could be made. The report is not passed to the constructor but
 * read from the session, so ouvrirVisualisation stores the source before creating the window.
 * construire must run first, as the rest of the constructor uses the widgets it creates and the
 * label's size. Closing the window also deletes it.
 */
#include "results/visualisationpdf.h"

#include "results/creerpdf.h"
#include "ui/menuderoulant.h"
#include "ui/myscroll.h"
#include "results/pagepdf.h"
#include "ui/progresswidget.h"
#include "app/session.h"
#include "ui/transition.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>

namespace {

// Both sides of the scroll bar's handle get the same blue, so the track looks the same at any
// position.
const char *const STYLE_DEFILEMENT =
    "QScrollArea {background-color: transparent}"
    "QScrollBar:vertical { width: 25px;background-color: #d4d6d8;margin: 0 0 25px 0;}"
    "QScrollBar::sub-page:vertical{background: #1954a5;}"
    "QScrollBar::add-page:vertical{background: #1954a5;}";

// nom must match the middle part of an on_..._clicked slot, since that is how connectSlotsByName
// finds the button. Auto-default is turned off so that Enter in a dialog does not press it.
QPushButton *boutonPlat(QWidget *parent, const char *nom, const QRect &zone)
{
    auto *bouton = new QPushButton(parent);
    bouton->setObjectName(QLatin1String(nom));
    bouton->setGeometry(zone);
    bouton->setFlat(true);
    bouton->setAutoDefault(false);
    return bouton;
}

} // namespace

VisualisationPDF::VisualisationPDF(QWidget *parent)
    : mafenetre(parent)
    , path("")
    , widgets(new Widgets)
{
    construire();
    setAttribute(Qt::WA_DeleteOnClose);
    widgets->fond_ecran->setPixmap(QPixmap(QStringLiteral(":/images/fond_fiche_client.jpg")));

    // contentsRect leaves out the label's frame. As the label scales its contents, an image of
    // another size would be resampled a second time and blurred.
    path = cheminPdfSource(getSourcePdf());
    // the label shows the page at its own size: render it at that size
    const QSize taille = widgets->pdf->contentsRect().size();
    const QImage page = rendrePremierePage(path, taille);
    if (page.isNull()) {
        // an empty white page with the message at its top, where it is seen
        widgets->pdf->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        widgets->pdf->setWordWrap(true);
        widgets->pdf->setMargin(60);
        widgets->pdf->setStyleSheet(QStringLiteral(
            "color: #1954a5; background-color: white; font: 18pt Helvetica Neue;"));
        widgets->pdf->setText(tr("Le rapport est introuvable ou ne peut pas être lu."));
    } else {
        widgets->pdf->setPixmap(QPixmap::fromImage(page));
    }
    // Replaces the style sheet that construire gave the scroll area; the two are not combined.
    widgets->scrollArea->setStyleSheet(QLatin1String(STYLE_DEFILEMENT));
}

VisualisationPDF::~VisualisationPDF()
{
    // Frees the structure of pointers only; the widgets belong to their Qt parents.
    delete widgets;
}

void VisualisationPDF::construire()
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("VisualisationPDF"));
    resize(1280, 800);
    setWindowTitle(tr("Dialog"));

    widgets->retour = boutonPlat(this, "retour", QRect(10, 740, 61, 45));
    widgets->retour->setIconSize(QSize(50, 50));
    widgets->deplier = boutonPlat(this, "deplier", QRect(10, 10, 61, 41));

    widgets->logo = new QLabel(this);
    widgets->logo->setObjectName(QStringLiteral("logo"));
    widgets->logo->setGeometry(549, 741, 188, 52);
    widgets->logo->setScaledContents(true);

    widgets->scrollArea = new MyScroll(this);
    widgets->scrollArea->setObjectName(QStringLiteral("scrollArea"));
    widgets->scrollArea->setGeometry(90, 20, 1171, 711);
    widgets->scrollArea->setFrameShape(QFrame::NoFrame);
    widgets->scrollArea->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    widgets->scrollArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    widgets->scrollArea->setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);
    // The contents keep their own size, 1630 high in a view of 711, which leaves 919 pixels to
    // scroll. The page ends at x = 1127, clear of the 25-pixel bar that starts at 1146.
    widgets->scrollArea->setWidgetResizable(false);
    widgets->scrollArea->setStyleSheet(QStringLiteral("background-color: rgb(250,0,0,0);"));

    // Created without a parent; setWidget below hands it to the scroll area, which then deletes
    // it.
    widgets->scrollAreaWidgetContents = new QWidget();
    widgets->scrollAreaWidgetContents->setObjectName(QStringLiteral("scrollAreaWidgetContents"));
    widgets->scrollAreaWidgetContents->setGeometry(0, 0, 1150, 1630);
    widgets->scrollAreaWidgetContents->setStyleSheet(
        QStringLiteral("background-color: rgb(255,0,0,0);"));

    widgets->pdf = new QLabel(widgets->scrollAreaWidgetContents);
    widgets->pdf->setObjectName(QStringLiteral("pdf"));
    widgets->pdf->setGeometry(6, 20, 1121, 1584);
    widgets->pdf->setFrameShape(QFrame::Box);
    widgets->pdf->setScaledContents(true);
    widgets->scrollArea->setWidget(widgets->scrollAreaWidgetContents);

    widgets->fond_ecran = new QLabel(this);
    widgets->fond_ecran->setObjectName(QStringLiteral("fond_ecran"));
    widgets->fond_ecran->setGeometry(0, 0, 1280, 800);
    widgets->fond_ecran->setScaledContents(true);

    // Created last, the background would cover its siblings, so it is sent to the bottom.
    widgets->fond_ecran->lower();
    widgets->logo->raise();
    widgets->deplier->raise();
    widgets->retour->raise();
    // Has to come after the buttons exist and are named, otherwise their slots would stay
    // unconnected.
    QMetaObject::connectSlotsByName(this);
}

void VisualisationPDF::on_deplier_clicked()
{
    ouvrirOverlay<MenuDeroulant>(this);
}

void VisualisationPDF::on_retour_clicked()
{
    close();
}

// The waiting text is looked up under the class name of the calling screen, so each class that
// calls this needs its own translation of it. The returned pointer is valid only until the viewer
// is closed.
VisualisationPDF *ouvrirVisualisation(QWidget *ecran, int source)
{
    ProgressWidget *attente =
        afficherAttente(ecran, QCoreApplication::translate(ecran->metaObject()->className(),
                                                           "Veuillez patienter, chargement..."));
    // Must precede the constructor, which reads this source to choose the file.
    setSourcePdf(source);
    auto *visionneuse = new VisualisationPDF(ecran);
    finirAttente(visionneuse, attente, nullptr, Qt::AutoConnection);
    afficherEcran(visionneuse);
    return visionneuse;
}
