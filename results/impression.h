#ifndef IMPRESSION_H
#define IMPRESSION_H

// Printing the first page of a report through the platform's print dialog.

#include <QString>

class QPrinter;
class QWidget;

enum class ResultatImpression { Imprime, Annule, Illisible, EchecImpression };

// Paints the first page of chemin over the printer's whole printable area,
// rendered at tailleImpression() for that area. False when the file cannot be read
// or the printer cannot be painted on.
bool imprimerPage(QPrinter &imprimante, const QString &chemin);

// Behind a wait screen over ecran, checks that chemin is a readable PDF,
// then runs the print dialog (A4 preset) and, on acceptance, prints behind
// a wait screen again until the page has gone to the printer. A report
// that cannot be read or printed is told in a pop-up over ecran.
ResultatImpression imprimerRapport(QWidget *ecran, const QString &chemin);

#endif // IMPRESSION_H
