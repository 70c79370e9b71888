#include "platform/camerasimulee.h"

#include <QColor>
#include <QFont>
#include <QImageReader>
#include <QLinearGradient>
#include <QPainter>

CameraSimulee::CameraSimulee(QObject *parent)
    : Camera(parent)
    , m_noms{ QStringLiteral("Camera simulee") }
{
}

CameraSimulee::~CameraSimulee()
{
    fermer();
}

void CameraSimulee::definirNoms(const QStringList &noms)
{
    m_noms = noms;
}

void CameraSimulee::definirImageSource(const QString &chemin)
{
    m_source = chemin;
}

void CameraSimulee::definirPannes(Pannes pannes)
{
    m_pannes = pannes;
}

bool CameraSimulee::appuyerBouton()
{
    if (!estOuverte()) {
        definirErreur(QStringLiteral("bouton sans effet : aucun périphérique ouvert"));
        return false;
    }
    reserve().retenirCliche(nouveauCliche());
    return true;
}

bool CameraSimulee::declencher()
{
    if (!estOuverte()) {
        definirErreur(QStringLiteral("déclenchement impossible : aucun périphérique ouvert"));
        return false;
    }
    if (m_pannes & DeclenchementEchoue) {
        definirErreur(QStringLiteral("déclenchement refusé par la caméra simulée"));
        return false;
    }
    if (m_pannes & ClicheAbsent)
        return true;
    reserve().retenirCliche(nouveauCliche());
    return true;
}

bool CameraSimulee::listerPeripheriques(QStringList *noms)
{
    *noms = (m_pannes & AucunPeripherique) ? QStringList() : m_noms;
    return true;
}

bool CameraSimulee::ouvrirPeripherique(int index, const OptionsCamera &options, QSize *obtenue)
{
    if (m_pannes & OuvertureEchoue) {
        definirErreur(QStringLiteral("ouverture de %1 refusée par la caméra simulée")
                          .arg(m_noms.value(index)));
        return false;
    }
    m_taille = options.taille.isValid() ? options.taille : QSize(640, 480);
    m_imageSource = QImage();
    if (!m_source.isEmpty()) {
        QImageReader lecteur(m_source);
        const QImage image = lecteur.read();
        if (image.isNull()) {
            definirErreur(QStringLiteral("image de la caméra simulée illisible : %1 (%2)")
                              .arg(m_source, lecteur.errorString()));
            return false;
        }
        m_imageSource = image.size() == m_taille
            ? image
            : image.scaled(m_taille, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    }
    *obtenue = m_taille;
    QImage attente(m_taille, QImage::Format_RGB32);
    attente.fill(Qt::darkGray);
    montrerImage(m_imageSource.isNull() ? attente : m_imageSource);
    return true;
}

void CameraSimulee::fermerPeripherique()
{
    m_imageSource = QImage();
}

bool CameraSimulee::ecrireBmp(const QImage &image, const QString &chemin)
{
    if (m_pannes & EnregistrementEchoue) {
        definirErreur(QStringLiteral("écriture de %1 refusée par la caméra simulée").arg(chemin));
        return false;
    }
    return Camera::ecrireBmp(image, chemin);
}

QImage CameraSimulee::nouveauCliche()
{
    ++m_compteur;
    QImage image;
    if (!m_imageSource.isNull()) {
        image = m_imageSource;
    } else {
        image = QImage(m_taille, QImage::Format_RGB32);
        QPainter peintre(&image);
        // the colour turns with each still, the number is written in
        const QColor teinte = QColor::fromHsv((m_compteur * 47) % 360, 160, 200);
        QLinearGradient degrade(0, 0, image.width(), image.height());
        degrade.setColorAt(0, teinte);
        degrade.setColorAt(1, teinte.darker(250));
        peintre.fillRect(image.rect(), degrade);
        peintre.setPen(QColor(255, 255, 255, 90));
        for (int x = 0; x < image.width(); x += 40)
            peintre.drawLine(x, 0, x, image.height());
        for (int y = 0; y < image.height(); y += 40)
            peintre.drawLine(0, y, image.width(), y);
        QFont police = peintre.font();
        police.setPixelSize(qMax(12, image.height() / 6));
        peintre.setFont(police);
        peintre.setPen(Qt::white);
        peintre.drawText(image.rect(), Qt::AlignCenter, QString::number(m_compteur));
    }
    montrerImage(image);
    return image;
}
