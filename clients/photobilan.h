#ifndef PHOTOBILAN_H
#define PHOTOBILAN_H

#include "ui/mafenetre.h"

class QLabel;
class QPushButton;

// The viewer's three widgets, built in code.
class Ui_PhotoBilan
{
public:
    QLabel *img_photo;
    QPushButton *fermer;
    QLabel *fond;

    void setupUi(QDialog *PhotoBilan);
};

// Photo viewer: one bilan or before/after photo enlarged over a dark veil.
// A touch outside the photo closes it.
class PhotoBilan : public mafenetre
{
    Q_OBJECT

public:
    explicit PhotoBilan(QWidget *parent = nullptr);
    ~PhotoBilan() override;

public slots:
    void on_fermer_clicked();
    void AfficherBilan1();
    void AfficherBilan2();
    void AfficherAvantApres();

private:
    void afficher(const QString &fichier);

    Ui_PhotoBilan *ui;
};

// The analysis-folder file a bilan thumbnail position (1 to 5) names; empty
// for any other value.
QString fichierPhotoBilan(int selecteur);

// The before (1) or after (2) working copy; empty for any other value.
QString fichierPhotoAvantApres(int selecteur);

#endif // PHOTOBILAN_H
