/*
 * Drives the camera layer behind the live preview: startSession() starts it and picks a device,
 * startPreview() opens that device and places the picture, capture() saves one still, and
 * stopSession() closes and stops what is running. The choice made by selectDevice() reaches the
 * opening through m_deviceIndex. Stills announced by the camera arrive separately, through the
 * filter, and are passed on as boutonClicked() without any capture being made here.
 */
#include "consultation/preview.h"

#include "app/cheminstravail.h"

#include <QDebug>

namespace {

const QRect zoneApercu(0, 0, 640, 480);
const int attenteCaptureMs = 300;
// number of the window message that announced a still
const int messageCliche = 0x8001;

// The reason of the camera layer's last failure, under the line that
// reported it.
void journaliserRaison(const Camera &camera)
{
    if (!camera.erreur().isEmpty())
        qDebug().noquote() << "camera:" << camera.erreur();
}

} // namespace

Preview::Preview(QWidget *parent)
    : QWidget(parent)
    , m_camera(creerCamera(this))
    , m_filtre(new FiltreCliche(this))
    , m_nomCamera(nomCameraInstallation())
{
    m_openOptions.fenetre = this;
    m_openOptions.taille = QSize(640, 480);
    m_openOptions.imagesParSeconde = 25;
    connect(m_filtre, &FiltreCliche::boutonClicked, this, [this]() {
        qDebug() << "clic camera" << messageCliche;
        emit boutonClicked();
    });
}

Preview::~Preview() = default;

void Preview::startSession()
{
    qDebug() << "start session device number :" << m_deviceIndex;
    // An open device is left running: only the index is chosen again, and it takes effect at the
    // next opening.
    if (m_camera->estOuverte()) {
        // the live picture keeps running
        selectDevice();
        return;
    }
    if (!m_camera->demarrer()) {
        qDebug() << "ohoh open session";
        journaliserRaison(*m_camera);
    }
    selectDevice();
}

void Preview::selectDevice()
{
    // With no matching name the index keeps its earlier value, 0 at first. With matches at
    // positions 1 and 3, the loop runs to the end and leaves 3.
    const QStringList noms = m_camera->peripheriques();
    qDebug() << "imaging devices count" << noms.size();
    for (int i = 0; i < noms.size(); ++i) {
        qDebug().noquote() << "Preview: device name :" << noms.at(i);
        // the last device of that name wins
        if (nomCameraCorrespond(noms.at(i), m_nomCamera)) {
            qDebug().noquote() << "Preview: selection de device :" << noms.at(i);
            m_deviceIndex = i;
        }
    }
}

void Preview::startPreview()
{
    // The flag stays set until stopSession(), so repeated calls neither reopen the device nor
    // install the filter again.
    if (m_previewShown)
        return;
    selectDevice();
    const bool ouvert = m_camera->ouvrir(m_deviceIndex, m_openOptions);
    m_filtre->installer();
    if (!ouvert) {
        qDebug() << "ohoh";
        journaliserRaison(*m_camera);
    }
    if (!m_camera->placerApercu(zoneApercu))
        qDebug() << "Preview : impossible set preview position";
    if (!m_camera->afficherApercu(true))
        qDebug() << "Preview : impossible show preview";
    m_previewShown = true;
}

bool Preview::capture()
{
    const QString chemin = cheminAnalyse(NOM_CAPTURE);
    const ResultatCapture resultat = capturerCliche(*m_camera, chemin, attenteCaptureMs, [&chemin]() {
        qDebug().noquote() << "save file" << chemin;
    });
    // Cases that return log no further detail; those that break go on to the shared logging of the
    // camera layer's reason and the false result.
    switch (resultat) {
    case ResultatCapture::Reussie:
        return true;
    case ResultatCapture::AncienFichierBloque:
        qDebug().noquote() << "Preview : Impossible de supprimer l'ancienne capture" << chemin;
        return false;
    case ResultatCapture::NonOuverte:
        return false;
    case ResultatCapture::DeclenchementEchoue:
        qDebug() << "Preview : Impossible de capturer le sample";
        break;
    case ResultatCapture::ClicheAbsent:
        qDebug() << "Preview : Impossible de copier le sample dans le clipboard";
        break;
    case ResultatCapture::EnregistrementEchoue:
        qDebug() << "Preview : Impossible de sauver le bitmap";
        break;
    }
    journaliserRaison(*m_camera);
    return false;
}

void Preview::stopSession()
{
    qDebug() << "stop session";
    // The device is closed before the session is stopped, and each is tested apart because a
    // session can run with no device open.
    if (m_camera->estOuverte()) {
        qDebug() << "stillcapclose m_hDevice";
        m_camera->fermer();
    }
    if (m_camera->estDemarree()) {
        qDebug() << "stillcapclose m_hSession";
        m_camera->arreter();
    }
    qDebug() << "stop session done";
    // Lets the next startPreview() open the device again.
    m_previewShown = false;
}
