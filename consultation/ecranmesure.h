#ifndef ECRANMESURE_H
#define ECRANMESURE_H

// What the measurement screens share: header, photo, result image, and the
// ways out (hub, comparison, side menu) behind VALIDER, COMPARATIF, retour and
// the menu button.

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

public slots:
    // Records the measurement, then a new hub replaces this screen.
    void on_valider_clicked();
    // Records what the comparison needs, then opens it over this screen.
    void on_comparatif_clicked();
    // Leaves without recording: a new hub replaces this screen.
    void on_retour_clicked();
    void on_deplier_clicked();

protected:
    // code: the measurement's number in the comparison (1 to 5).
    EcranMesure(QWidget *parent, int code);

    // Records the measurement; false when nothing was recorded (its result
    // image could not be written, or there is no result), and the screen stays.
    virtual bool enregistrer() = 0;
    // What COMPARATIF records first; by default the whole measurement.
    virtual bool enregistrerPourComparatif() { return enregistrer(); }
    // What retour undoes before leaving; nothing by default.
    virtual void abandonner() {}

    // "Client : " followed by the first name and the surname.
    QString ligneClient() const;
    void preparerBoutons(QPushButton *comparatif, QPushButton *valider);

    // Writes the result image; when that fails the user is told and false
    // is returned, so that nothing is recorded without its image.
    bool enregistrerImage(const QPixmap &image, const QString &chemin);

private:
    // A new hub replaces this screen.
    void ouvrirConsultation();

    const int m_code;
};

#endif // ECRANMESURE_H
