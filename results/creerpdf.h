#ifndef CREERPDF_H
#define CREERPDF_H

// Writes the consultation report; carries the translation context of every
// report text.

#include <QObject>

struct DonneesRapport;

class CreerPdf : public QObject
{
    Q_OBJECT

public:
    ~CreerPdf() override;

    // "./Photo_Analyse/Diagnostic_capillaire.pdf"
    static QString cheminRapport();

    // Writes the report of the session state to cheminRapport(), replacing
    // the file. False when the file could not be written (nothing is shown).
    static bool creerDiagnostic();

    // The same for given values and file.
    static bool creerDiagnostic(const DonneesRapport &donnees, const QString &chemin);
};

// The report file of a source value: 1 cheminPdfBilan1, 2 cheminPdfBilan2,
// 3 the running consultation's report; "" otherwise.
QString cheminPdfSource(int source);

#endif // CREERPDF_H
