#ifndef RAPPORT_H
#define RAPPORT_H

// The one-page consultation report painted on any paint device, in page
// units of a 767 x 1097 printable area at 96 dpi (origin at its top left).

#include "app/cheminstravail.h"

#include <QString>
#include <QStringList>

#include <array>

class QPainter;
class QRectF;

// The six product steps, VM 0 to VM 4.2, one flag each.
using EtapesChoisies = std::array<bool, 6>;

struct DonneesRapport
{
    QString prenom;
    QString nom;
    QString dateSoin;
    double valeurDensite = 0;
    double valeurEpaisseur = 0;
    QString libelleSensibilite;
    QStringList textesAnalyse; // density, thickness, sensitivity, sebum, dandruff
    QString dureeSoin;
    QString axeSoin;
    QString forfaitSoin;
    QString nomCentre;
    QString adresseCentre;
    QString telCentre;
    int gamme1 = 0; // recommendation numbers: 1 MIRELLE .. 5 TALVIK
    int gamme2 = 0;
    EtapesChoisies etapes1 {};
    EtapesChoisies etapes2 {};
    // where araignee.jpg, bar_sebum.jpg and bar_pellicule.jpg are read
    QString dossierImages = QLatin1String(DOSSIER_ANALYSE) + QLatin1Char('/');
};

// The report's values from the session state and the centre settings.
DonneesRapport donneesRapportSession();

// Paints the whole page; page is the printable area in page units, over
// which the artwork is stretched.
void peindreRapport(QPainter &p, const DonneesRapport &d, const QRectF &page);

// Paints the product strip of the two recommended lines. Draws nothing when
// either number is outside 1 to 5 (no pair was recommended).
void peindreBandeProduits(QPainter &p, int gamme1, int gamme2, const EtapesChoisies &etapes1,
                          const EtapesChoisies &etapes2);

// A value as the report prints it: general format, six significant digits.
QString texteValeur(double valeur);

// The report's file; its writer (results/creerpdf) is in the ui library.
namespace CreerPdf {
// "./Photo_Analyse/Diagnostic_capillaire.pdf"
QString cheminRapport();
}

// The report file of a source value: 1 cheminPdfBilan1, 2 cheminPdfBilan2,
// 3 the running consultation's report; "" otherwise.
QString cheminPdfSource(int source);

#endif // RAPPORT_H
