/*
 * Runs a camera from device listing to a BMP on disk, leaving the device work to a backend that
 * creerCamera picks from the deployment settings. The names listed by demarrer give the indexes
 * that ouvrir accepts, and one device is open at a time. A still then goes from the backend's
 * reserve to m_tampon (copierCliche) and from there to the file (enregistrerBmp); capturerCliche
 * chains these steps and returns a distinct result for each failure. Separately, a camera button
 * press travels as a posted application event, which FiltreCliche turns into a signal.
 */
#include "platform/camera.h"
#include "platform/cameraapercu.h"
#include "platform/camerasimulee.h"
#include "platform/camerav4l2.h"
#include "app/reglages.h"

#include <QCoreApplication>
#include <QDebug>
#include <QFile>
#include <QImageWriter>
#include <QThread>
#include <QWidget>

EvenementCliche::EvenementCliche()
    : QEvent(typeEvenement())
{
}

QEvent::Type EvenementCliche::typeEvenement()
{
    // The static local registers the type once, on first use, so the sender and the filter compare
    // the same number.
    static const int type = QEvent::registerEventType();
    return static_cast<QEvent::Type>(type);
}

void annoncerCliche()
{
    // postEvent takes ownership of the event and returns at once; the filter sees it later, from
    // the application's event loop.
    if (QCoreApplication *application = QCoreApplication::instance())
        QCoreApplication::postEvent(application, new EvenementCliche);
}

FiltreCliche::FiltreCliche(QObject *parent)
    : QObject(parent)
{
}

FiltreCliche::~FiltreCliche()
{
    if (QCoreApplication *application = QCoreApplication::instance())
        application->removeEventFilter(this);
}

void FiltreCliche::installer()
{
    if (QCoreApplication *application = QCoreApplication::instance())
        application->installEventFilter(this);
}

bool FiltreCliche::eventFilter(QObject *objet, QEvent *evenement)
{
    // The event is not consumed here, so other installed filters can react to the same press.
    if (evenement->type() == EvenementCliche::typeEvenement())
        emit boutonClicked();
    return QObject::eventFilter(objet, evenement);
}

Camera::Camera(QObject *parent)
    : QObject(parent)
{
}

Camera::~Camera()
{
    // the backend has closed its device in its own destructor
    delete m_apercu.data();
}

bool Camera::demarrer()
{
    QStringList noms;
    const bool liste = listerPeripheriques(&noms);
    // A failed listing clears the names too, so indexes from an earlier call cannot be used; the
    // message set below is for a listing that worked but found nothing.
    m_noms = liste ? noms : QStringList();
    if (liste && m_noms.isEmpty())
        definirErreur(QStringLiteral("aucun périphérique vidéo"));
    m_demarree = !m_noms.isEmpty();
    return m_demarree;
}

void Camera::arreter()
{
    fermer();
    m_demarree = false;
    m_noms.clear();
}

int Camera::indexPeripherique(const QString &nom) const
{
    // Searching from the end makes the last match win: with the same name at 0 and 2, the result
    // is 2.
    for (int i = m_noms.size() - 1; i >= 0; --i)
        if (nomCameraCorrespond(m_noms.at(i), nom))
            return i;
    return -1;
}

bool Camera::ouvrir(int index, const OptionsCamera &options)
{
    if (estOuverte()) {
        definirErreur(QStringLiteral("un périphérique est déjà ouvert"));
        return false;
    }
    if (index < 0 || index >= m_noms.size()) {
        definirErreur(QStringLiteral("aucun périphérique vidéo à l'index %1 (%2 trouvé(s))")
                          .arg(index)
                          .arg(m_noms.size()));
        return false;
    }
    // The preview exists, hidden, before the backend opens the device, and is deleted again if
    // that fails. Without a window there is no preview, and the placing and showing calls return
    // false.
    if (options.fenetre) {
        m_apercu = new ApercuCamera(options.fenetre);
        m_apercu->hide();
    }
    QSize obtenue;
    if (!ouvrirPeripherique(index, options, &obtenue)) {
        delete m_apercu.data();
        return false;
    }
    m_taille = obtenue;
    m_indexOuvert = index;
    return true;
}

void Camera::fermer()
{
    // The device is closed before the reserve is emptied and the preview deleted. m_tampon is left
    // alone, so a still already copied can be saved after closing.
    if (estOuverte())
        fermerPeripherique();
    m_indexOuvert = -1;
    m_taille = QSize();
    m_reserve.vider();
    delete m_apercu.data();
}

ApercuCamera *Camera::apercu() const
{
    return m_apercu.data();
}

bool Camera::placerApercu(const QRect &zone)
{
    if (!estOuverte() || !m_apercu) {
        definirErreur(QStringLiteral("aucun aperçu : aucun périphérique ouvert dans une fenêtre"));
        return false;
    }
    m_apercu->setGeometry(zone);
    return true;
}

bool Camera::afficherApercu(bool visible)
{
    if (!estOuverte() || !m_apercu) {
        definirErreur(QStringLiteral("aucun aperçu : aucun périphérique ouvert dans une fenêtre"));
        return false;
    }
    m_apercu->setVisible(visible);
    if (visible)
        m_apercu->raise();
    return true;
}

bool Camera::declencher()
{
    if (!estOuverte()) {
        definirErreur(QStringLiteral("déclenchement impossible : aucun périphérique ouvert"));
        return false;
    }
    m_reserve.declencher();
    return true;
}

bool Camera::copierCliche()
{
    if (!estOuverte()) {
        definirErreur(QStringLiteral("aucun périphérique ouvert"));
        return false;
    }
    if (!m_reserve.prendreCliche(&m_tampon)) {
        definirErreur(QStringLiteral("aucun cliché retenu par la caméra"));
        return false;
    }
    return true;
}

bool Camera::enregistrerBmp(const QString &chemin)
{
    // Taking the image out of m_tampon first means each copy can be saved once, whatever the
    // outcome. A second call without a new copierCliche fails, but still removes the file at that
    // path.
    const QImage image = m_tampon;
    m_tampon = QImage();
    QFile ancien(chemin);
    if (ancien.exists() && !ancien.remove()) {
        definirErreur(QStringLiteral("ancien fichier impossible à supprimer : %1 (%2)")
                          .arg(chemin, ancien.errorString()));
        return false;
    }
    if (image.isNull()) {
        definirErreur(QStringLiteral("aucun cliché transmis"));
        return false;
    }
    if (!ecrireBmp(image, chemin)) {
        // A failed write may leave a partial file, which must not pass for a photo.
        QFile::remove(chemin);
        return false;
    }
    return true;
}

bool Camera::ecrireBmp(const QImage &image, const QString &chemin)
{
    QImageWriter ecrivain(chemin, "bmp");
    if (!ecrivain.write(image.convertToFormat(QImage::Format_RGB888))) {
        definirErreur(QStringLiteral("écriture de %1 impossible : %2")
                          .arg(chemin, ecrivain.errorString()));
        return false;
    }
    return true;
}

void Camera::montrerImage(const QImage &image)
{
    if (m_apercu)
        m_apercu->afficherImage(image);
}

ResultatCapture capturerCliche(Camera &camera, const QString &chemin, int attenteMs,
                               const std::function<void()> &avantEcriture)
{
    // The old photo goes before any other check, so no later failure can leave it to be taken for
    // the new one.
    if (QFile::exists(chemin) && !QFile::remove(chemin))
        return ResultatCapture::AncienFichierBloque;
    if (!camera.estOuverte())
        return ResultatCapture::NonOuverte;
    // The wait blocks the calling thread and runs even when the trigger failed; that result is
    // only looked at afterwards.
    const bool declenche = camera.declencher();
    if (attenteMs > 0)
        QThread::msleep(static_cast<unsigned long>(attenteMs));
    if (!declenche)
        return ResultatCapture::DeclenchementEchoue;
    if (!camera.copierCliche())
        return ResultatCapture::ClicheAbsent;
    // Called once the still is in m_tampon and before the file is written, so not after an earlier
    // failure.
    if (avantEcriture)
        avantEcriture();
    if (!camera.enregistrerBmp(chemin))
        return ResultatCapture::EnregistrementEchoue;
    return ResultatCapture::Reussie;
}

QString nomDepuisCarte(const char *carte, int taille)
{
    // The field may fill all its bytes with no terminating zero, hence the bounded length.
    int n = int(qstrnlen(carte, uint(qMax(0, taille))));
    // a lead byte whose sequence does not fit before the end was cut
    for (int retour = 1; retour <= 3 && retour <= n; ++retour) {
        const uchar c = uchar(carte[n - retour]);
        if ((c & 0xC0) == 0x80)
            continue; // continuation byte: look further back
        const int longueur = (c & 0xE0) == 0xC0 ? 2 : (c & 0xF0) == 0xE0 ? 3 : (c & 0xF8) == 0xF0 ? 4 : 1;
        // For "é" (C3 A9) cut after C3, the lead byte is 1 from the end but needs 2, so it is
        // dropped; when whole, it is found at 2 and kept.
        if (longueur > retour)
            n -= retour;
        break;
    }
    return QString::fromUtf8(carte, n);
}

bool nomCameraCorrespond(const QString &nomPeripherique, const QString &nom)
{
    if (nom.isEmpty() || nomPeripherique.isEmpty())
        return false;
    if (nomPeripherique == nom)
        return true;
    // Accepts a device called "Cam: Cam" or "Cam: other" for the name "Cam".
    const int separateur = nomPeripherique.indexOf(QLatin1String(": "));
    if (separateur >= 0 && nomPeripherique.left(separateur) == nom)
        return true;
    // Names too long for the driver's field arrive cut, so the name alone and its doubled form are
    // cut the same way before comparing. "Lenovo EasyCamera" has 17 bytes and its doubled form 36.
    // Forms within the limit are skipped, as the tests above cover them.
    const QByteArray formes[] = { nom.toUtf8(), (nom + QStringLiteral(": ") + nom).toUtf8() };
    for (const QByteArray &forme : formes)
        if (forme.size() > LongueurMaxNomV4l2
            && nomPeripherique == nomDepuisCarte(forme.constData(), LongueurMaxNomV4l2))
            return true;
    return false;
}

QString nomCameraInstallation()
{
    const QString nom = valeurDeploiement(CleDeploiement::cameraNom).trimmed();
    return nom.isEmpty() ? QStringLiteral("Lenovo EasyCamera") : nom;
}

Camera *creerCamera(QObject *parent)
{
    const QString choix = valeurDeploiement(CleDeploiement::camera).trimmed();
    if (choix == QLatin1String("v4l2"))
        return new CameraV4l2(QStringLiteral("/dev"), parent);
    CameraSimulee *camera = new CameraSimulee(parent);
    if (choix.isEmpty() || choix == QLatin1String("simulee")) {
        camera->definirImageSource(valeurDeploiement(CleDeploiement::cameraImage));
    } else {
        // An unknown value gives a simulated camera set to have no device, so a mistyped setting
        // does not pass simulated pictures off as real ones.
        qWarning() << "camera: unknown deployment value" << choix << "- no camera";
        camera->definirPannes(CameraSimulee::AucunPeripherique);
    }
    return camera;
}
