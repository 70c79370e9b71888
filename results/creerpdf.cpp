/*
 * Paints the report onto a PDF printer device. The overload without arguments supplies the
 * session's values and the usual path; the other reports success only after the painting has ended
 * and the file has content.
 */
#include "results/creerpdf.h"

#include <QDebug>
#include <QFileInfo>
#include <QPainter>
#include <QPrinter>

bool CreerPdf::creerDiagnostic()
{
    return creerDiagnostic(donneesRapportSession(), cheminRapport());
}

bool CreerPdf::creerDiagnostic(const DonneesRapport &donnees, const QString &chemin)
{
    QPrinter imprimante(QPrinter::ScreenResolution);
    imprimante.setOutputFileName(chemin);
    imprimante.setOutputFormat(QPrinter::PdfFormat);
    imprimante.setPageSize(QPageSize(QPageSize::A4));

    QPainter peintre;
    if (!peintre.begin(&imprimante)) {
        qWarning() << "report not written:" << chemin;
        return false;
    }
    // the layout is in 96 dpi units whatever the screen's resolution
    const qreal echelle = imprimante.resolution() / 96.0;
    peintre.scale(echelle, echelle);
    const QRectF page(0, 0, imprimante.width() / echelle, imprimante.height() / echelle);
    peindreRapport(peintre, donnees, page);
    // end() completes the document, so the size is tested after it; a missing file also has size
    // 0.
    if (!peintre.end() || QFileInfo(chemin).size() == 0) {
        qWarning() << "report not completed:" << chemin;
        return false;
    }
    return true;
}
