#ifndef ECRANPDV_H
#define ECRANPDV_H

#include "ui/mafenetre.h"

class QMediaPlayer;

namespace Ui {
class ecranPDV;
}

// Photo screen: live picture of the close-up camera, a still into one of up
// to three photo slots of the analysis folder, then the measurement screen of
// the measurement under way (after the analysis for sebum and dandruff) or,
// in before/after mode, the client's before or after photo.
class ecranPDV : public mafenetre
{
    Q_OBJECT

public:
    ecranPDV(QWidget *parent, bool threePhotos, bool beforeAfter);
    ~ecranPDV() override;

public slots:
    void snap();
    void redo();
    void selectphoto();
    void goBack();
    void validate();

private:
    void setValidateEnabled();
    void setValidateDisabled();
    void deleteCurrentPhoto();
    // Hides the still and starts the live picture again.
    void relancerApercu();
    // A message over the screen; the screen stays under it.
    // The still could not be taken: told, and the shutter works again once
    // the message is read.
    void signalerEchecCapture();
    // Runs the analysis of the measurement under way (4 sebum, 5 dandruff)
    // and records its percentage, or -1 when it failed; true on success.
    bool analyser(int code);
    void validerAvantApres();
    void validerMesure();
    // The next screen replaces this one; nothing here reacts any more.
    template <class Ecran>
    void ouvrirSuivant();

    Ui::ecranPDV *ui;
    bool threePhotos;
    bool beforeAfter;
    int numPhoto = 1;
    int snapTaken = 0;
    QMediaPlayer *player;
    bool suivantOuvert = false;
};

#endif // ECRANPDV_H
