/*
 * Delivers stills without hardware, from an image file loaded at opening or from a scene computed
 * on the thread pool. Opening shows the file's picture, or grey while preparerScene() has the
 * scene made. A trigger or button press then goes through nouveauCliche(), and the reserve holds
 * and announces the result. The shot number is shared by the cameras of the process and moves on
 * only when a scene is taken.
 */
#include "platform/camerasimulee.h"

#include "app/session.h"
#include "platform/scenecamera.h"

#include <QImageReader>
#include <QtConcurrent>

namespace {

// Shots taken in this run by every simulated camera: a new photo screen
// does not start the scenes over.
quint32 numeroCliche = 0;

} // namespace

CameraSimulee::CameraSimulee(QObject *parent)
    : Camera(parent)
    , m_noms{ QStringLiteral("Camera simulee") }
{
    // A scene that finishes after the device closed, or after a still took it, is not shown from
    // here: m_scenePreparee is false by then.
    connect(&m_veilleScene, &QFutureWatcher<QImage>::finished, this, [this] {
        if (m_scenePreparee && estOuverte())
            montrerImage(m_veilleScene.result());
    });
}

CameraSimulee::~CameraSimulee()
{
    // Closed here because the base destructor can no longer reach this class's
    // fermerPeripherique().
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
    // Cleared first, so that an opening without a file, or a failed load, does not keep the
    // earlier picture.
    m_imageSource = QImage();
    if (!m_source.isEmpty()) {
        QImageReader lecteur(m_source);
        const QImage image = lecteur.read();
        if (image.isNull()) {
            definirErreur(QStringLiteral("image de la caméra simulée illisible : %1 (%2)")
                              .arg(m_source, lecteur.errorString()));
            return false;
        }
        // Scaled once here, then reused for each still. Proportions are not kept: at 640 x 480, an
        // 800 x 800 file is flattened.
        m_imageSource = image.size() == m_taille
            ? image
            : image.scaled(m_taille, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    }
    *obtenue = m_taille;
    if (m_imageSource.isNull()) {
        // grey until the scene is made
        QImage attente(m_taille, QImage::Format_RGB32);
        attente.fill(Qt::darkGray);
        montrerImage(attente);
        preparerScene();
    } else {
        montrerImage(m_imageSource);
    }
    return true;
}

void CameraSimulee::fermerPeripherique()
{
    m_imageSource = QImage();
    // the next opening may be for another client; a scene under way is dropped
    m_scenePreparee = false;
}

bool CameraSimulee::ecrireBmp(const QImage &image, const QString &chemin)
{
    if (m_pannes & EnregistrementEchoue) {
        definirErreur(QStringLiteral("écriture de %1 refusée par la caméra simulée").arg(chemin));
        return false;
    }
    return Camera::ecrireBmp(image, chemin);
}

quint32 CameraSimulee::numeroProchainCliche()
{
    return numeroCliche;
}

void CameraSimulee::preparerScene()
{
    // A scene already started keeps its seed and size until a still takes it or the device closes.
    if (m_scenePreparee)
        return;
    // The seed and size are worked out on the calling thread and captured by value, so the task
    // uses no member of the camera.
    const quint32 graine = graineCliche(getIdClient(), numeroCliche);
    const QSize taille = m_taille;
    m_sceneSuivante = QtConcurrent::run([graine, taille] { return sceneCliche(graine, taille).image; });
    m_scenePreparee = true;
    m_veilleScene.setFuture(m_sceneSuivante);
}

QImage CameraSimulee::nouveauCliche()
{
    ++m_compteur;
    QImage image = m_imageSource;
    if (image.isNull()) {
        // Starts a scene only if none is under way; result() then blocks until it is made. Nothing
        // prepares the next scene after a shot, so a second shot in the same opening waits for its
        // whole generation.
        preparerScene();
        image = m_sceneSuivante.result();
        m_scenePreparee = false;
        // Advanced only here: if the scene seeded with 3 is dropped by closing, the next opening
        // uses 3 again; once it is taken, the next uses 4.
        ++numeroCliche;
    }
    montrerImage(image);
    return image;
}
