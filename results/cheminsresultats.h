#ifndef CHEMINSRESULTATS_H
#define CHEMINSRESULTATS_H

// Files of the analysis folder written by the result and analysis screens,
// and the rules file.

#include <QString>

const QString IMAGE_BAR_SEBUM = QStringLiteral("./Photo_Analyse/bar_sebum.jpg");
const QString IMAGE_BAR_PELLICULE = QStringLiteral("./Photo_Analyse/bar_pellicule.jpg");
const QString IMAGE_ARAIGNEE = QStringLiteral("./Photo_Analyse/araignee.jpg");
const QString FICHIER_REGLES = QStringLiteral("./Algo/AlgoVelmora.html");

#endif // CHEMINSRESULTATS_H
