#ifndef ECRANMESURE_H
#define ECRANMESURE_H

// What the measurement screens share: header, photo, result image, and the
// ways out (hub, comparison, side menu).

#include "ui/mafenetre.h"

#include <QPixmap>

class QPushButton;

// The photo at chemin, or the placeholder picture when the file is missing.
QPixmap chargerPhoto(const QString &chemin);

// Writes image as the result image at chemin (format from the suffix),
// replacing an earlier file. False when nothing valid could be written.
bool ecrireImageResultat(const QPixmap &image, const QString &chemin);

class EcranMesure : public mafenetre
{
    Q_OBJECT

protected:
    explicit EcranMesure(QWidget *parent);

    // Once the form is built: full screen, deleted on close.
    void afficherPleinEcran();
    // "Client : " followed by the first name and the surname.
    QString ligneClient() const;
    void preparerBoutons(QPushButton *comparatif, QPushButton *valider);

    // Writes the result image; when that fails the user is told and false
    // is returned, so that nothing is recorded without its image.
    bool enregistrerImage(const QPixmap &image, const QString &chemin);

    // A new hub replaces this screen.
    void ouvrirConsultation();
    // The comparison of measurement code over this screen.
    void ouvrirComparatif(int code);
    void ouvrirMenu();
};

#endif // ECRANMESURE_H
