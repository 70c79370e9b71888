#ifndef CREERPDF_H
#define CREERPDF_H

// Writes the consultation report as a PDF through a QPrinter; the painting
// and the file's path are in results/rapport.

#include "results/rapport.h"

namespace CreerPdf {

// Writes the report of the session state to cheminRapport(), replacing
// the file. False when the file could not be written (nothing is shown).
bool creerDiagnostic();

// The same for given values and file.
bool creerDiagnostic(const DonneesRapport &donnees, const QString &chemin);

} // namespace CreerPdf

#endif // CREERPDF_H
