/*
 * Prints a report in two stages: imprimerRapport() runs the wait screens, the dialog and the
 * messages, then imprimerPage() renders the PDF page and paints it. Both work on one QPrinter, so
 * what the user chooses in the dialog sets the area the page is rendered for.
 */
#include "results/impression.h"

#include "clients/messagesclient.h"
#include "results/pagepdf.h"
#include "ui/progresswidget.h"
#include "ui/transition.h"

#include <QCoreApplication>
#include <QDebug>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>

bool imprimerPage(QPrinter &imprimante, const QString &chemin)
{
    const QRect zone(0, 0, imprimante.width(), imprimante.height());
    const QSizeF pouces = imprimante.pageLayout().paintRect(QPageLayout::Inch).size();
    // Rendered before the painter begins, so an unreadable file starts no print job.
    const QImage page = rendrePremierePage(chemin, tailleImpression(pouces, zone.size()));
    if (page.isNull())
        return false;
    QPainter peintre;
    if (!peintre.begin(&imprimante)) {
        qWarning() << "printer not ready for" << chemin;
        return false;
    }
    // The picture may have more pixels than zone, so drawImage() has to rescale it.
    peintre.setRenderHint(QPainter::SmoothPixmapTransform);
    peintre.drawImage(zone, page);
    return peintre.end();
}

ResultatImpression imprimerRapport(QWidget *ecran, const QString &chemin)
{
    // The messages are translated in the context of the screen's run-time class.
    const char *contexte = ecran->metaObject()->className();
    ProgressWidget *attente = afficherAttente(
        ecran, QCoreApplication::translate(contexte, "Veuillez patienter, chargement..."));
    const bool lisible = pdfLisible(chemin);
    // Pending events are handled after the delete so that the wait screen is gone from the display
    // before the pop-up or the dialog opens.
    delete attente;
    QCoreApplication::processEvents();
    if (!lisible) {
        montrerPopUp(ecran, QCoreApplication::translate(
                                contexte, "Le rapport est introuvable ou ne peut pas être lu."));
        return ResultatImpression::Illisible;
    }

    QPrinter imprimante(QPrinter::ScreenResolution);
    imprimante.setPageSize(QPageSize(QPageSize::A4));
    QPrintDialog dialogue(&imprimante, ecran);
    if (dialogue.exec() != QDialog::Accepted)
        return ResultatImpression::Annule;
    // rendering and sending the page take seconds: the wait screen stays
    // until the page has gone to the printer
    attente = afficherAttente(
        ecran, QCoreApplication::translate(contexte, "Veuillez patienter, chargement..."));
    // The file is loaded afresh here, so it can still fail after the first check; that gives
    // EchecImpression, not Illisible.
    const bool imprime = imprimerPage(imprimante, chemin);
    delete attente;
    if (!imprime) {
        montrerPopUp(ecran, QCoreApplication::translate(contexte,
                                                        "Le rapport n'a pas pu être imprimé."));
        return ResultatImpression::EchecImpression;
    }
    return ResultatImpression::Imprime;
}
