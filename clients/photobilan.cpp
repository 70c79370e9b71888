/*
 * Shows one enlarged photo chosen through three selectors in the session, where 0 selects nothing.
 * The opener has to set a selector before building the viewer, because the constructor reads them
 * and turns them into a file path. An empty path leaves the picture untouched. Closing and
 * destruction both put the selectors back to 0.
 */
#include "clients/photobilan.h"

#include "app/cheminstravail.h"
#include "ui/cadrepopup.h"
#include "app/fichiers.h"
#include "app/session.h"

#include <QLabel>
#include <QPixmap>
#include <QPushButton>

QString fichierPhotoBilan(int selecteur)
{
    // Positions start at 1 and the array at 0, so 5 reads entry 4; the test keeps the index
    // between 0 and 4.
    if (selecteur < 1 || selecteur > 5)
        return QString();
    return cheminAnalyse(NOMS_MESURES[selecteur - 1]);
}

QString fichierPhotoAvantApres(int selecteur)
{
    if (selecteur == 1)
        return cheminAnalyse(NOM_AVANT);
    if (selecteur == 2)
        return cheminAnalyse(NOM_APRES);
    return QString();
}

void Ui_PhotoBilan::setupUi(QDialog *PhotoBilan)
{
    PhotoBilan->setObjectName(QStringLiteral("PhotoBilan"));
    PhotoBilan->resize(1280, 800);

    img_photo = new QLabel(PhotoBilan);
    img_photo->setObjectName(QStringLiteral("img_photo"));
    // Centred on the screen: (1280 - 640) / 2 = 320 and (800 - 480) / 2 = 160.
    img_photo->setGeometry(320, 160, 640, 480);
    img_photo->setFrameShape(QFrame::NoFrame);
    img_photo->setScaledContents(true);

    fermer = new QPushButton(PhotoBilan);
    fermer->setObjectName(QStringLiteral("fermer"));
    fermer->setGeometry(0, 0, 1280, 800);
    fermer->setFlat(true);
    fermer->setAutoDefault(false);
    fermer->setIconSize(QSize(50, 50));

    fond = new QLabel(PhotoBilan);
    fond->setObjectName(QStringLiteral("fond"));
    fond->setGeometry(0, 0, 1280, 800);
    fond->setScaledContents(true);

    // Stacks the veil at the back, the full-screen button over it and the photo in front, so a
    // touch on the photo does not reach the button.
    fond->raise();
    fermer->raise();
    img_photo->raise();

    // Links the button to on_fermer_clicked through its object name, which must be set before this
    // call.
    QMetaObject::connectSlotsByName(PhotoBilan);
}

PhotoBilan::PhotoBilan(QWidget *parent)
    : mafenetre(parent)
    , ui(new Ui_PhotoBilan)
{
    ui->setupUi(this);

    setWindowFlags(Qt::Window | Qt::FramelessWindowHint | Qt::WindowTitleHint
                   | Qt::CustomizeWindowHint);
    setAttribute(Qt::WA_DeleteOnClose);
    appliquerVoile(this, ui->fond);

    // If several selectors were set, the last one giving a file would win, with before/after read
    // last.
    AfficherBilan1();
    AfficherBilan2();
    AfficherAvantApres();
}

PhotoBilan::~PhotoBilan()
{
    // however the viewer went, the next opener starts from no selection
    setPhotoAvantApres(0);
    setPhotoBilan1(0);
    setPhotoBilan2(0);
    delete ui;
}

void PhotoBilan::afficher(const QString &fichier)
{
    if (!fichier.isEmpty())
        ui->img_photo->setPixmap(lireImageSansCache(fichier));
}

void PhotoBilan::AfficherBilan1()
{
    afficher(fichierPhotoBilan(getPhotoBilan1()));
}

void PhotoBilan::AfficherBilan2()
{
    afficher(fichierPhotoBilan(getPhotoBilan2()));
}

void PhotoBilan::AfficherAvantApres()
{
    afficher(fichierPhotoAvantApres(getPhotoAvantApres()));
}

void PhotoBilan::on_fermer_clicked()
{
    setPhotoAvantApres(0);
    setPhotoBilan1(0);
    setPhotoBilan2(0);
    close();
}
