#ifndef CONSULTATIONTEST_H
#define CONSULTATIONTEST_H

// A finished consultation as the measurement, result and analysis screens
// leave it: session values and the images of the analysis folder.

#include <QColor>
#include <QSize>
#include <QString>
#include <QStringList>

// The five result images, in thumbnail order.
const QStringList &imagesResultat();

// Colour of the result image of position 0..4 written by ecrireImagesConsultation.
QColor couleurResultat(int position);

// Session values of a finished consultation (client Alice Martin), the
// recommended lines MIRELLE and SOLVANE with every step chosen.
void remplirConsultation();

// Writes the five result images (plain colours, of the size given), the
// radar and the two gauges into "./Photo_Analyse/", the last three recorded
// as written by this consultation.
void ecrireImagesConsultation(const QSize &taille = QSize(320, 240));

// In the open test base: client Alice Martin added and made the current
// client, with a finished consultation and its images. Her id, or -1.
int clientConsulte();

#endif // CONSULTATIONTEST_H
