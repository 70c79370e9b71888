#include "preview.h"

#include <QDebug>

const QString nomFichierCapture = QStringLiteral("previewPause.bmp");

namespace {

const QString nomCamera = QStringLiteral("Lenovo EasyCamera");
const QRect zoneApercu(0, 0, 640, 480);
const int attenteCaptureMs = 300;

} // namespace

Preview::Preview(QWidget *parent)
    : QWidget(parent)
    , m_camera(creerCamera(this))
    , m_filtre(new FiltreCliche(this))
{
    m_openOptions.fenetre = this;
    m_openOptions.taille = QSize(640, 480);
    m_openOptions.imagesParSeconde = 25;
    connect(m_filtre, &FiltreCliche::boutonClicked, this, [this]() {
        qDebug() << "clic camera";
        emit boutonClicked();
    });
}

Preview::~Preview() = default;

void Preview::startSession()
{
    qDebug() << "start session device number :" << m_deviceIndex;
    if (m_camera->estOuverte()) {
        // the live picture keeps running
        selectDevice();
        return;
    }
    if (!m_camera->demarrer())
        qDebug().noquote() << "ohoh open session" << m_camera->erreur();
    selectDevice();
}

void Preview::selectDevice()
{
    const QStringList noms = m_camera->peripheriques();
    qDebug() << "imaging devices count" << noms.size();
    for (const QString &nom : noms)
        qDebug().noquote() << "Preview: device name :" << nom;
    const int trouve = m_camera->indexPeripherique(nomCamera);
    if (trouve >= 0) {
        qDebug().noquote() << "Preview: selection de device :" << noms.at(trouve);
        m_deviceIndex = trouve;
    }
}

void Preview::startPreview()
{
    if (m_previewShown)
        return;
    selectDevice();
    const bool ouvert = m_camera->ouvrir(m_deviceIndex, m_openOptions);
    m_filtre->installer();
    if (!ouvert)
        qDebug().noquote() << "ohoh" << m_camera->erreur();
    if (!m_camera->placerApercu(zoneApercu))
        qDebug().noquote() << "Preview : impossible set preview position" << m_camera->erreur();
    if (!m_camera->afficherApercu(true))
        qDebug().noquote() << "Preview : impossible show preview" << m_camera->erreur();
    m_previewShown = true;
}

bool Preview::capture()
{
    const QString chemin = QStringLiteral("./Photo_Analyse/") + nomFichierCapture;
    switch (capturerCliche(*m_camera, chemin, attenteCaptureMs)) {
    case ResultatCapture::Reussie:
        qDebug().noquote() << "save file" << chemin;
        return true;
    case ResultatCapture::AncienFichierBloque:
        qDebug().noquote() << "Preview : Impossible de supprimer l'ancienne capture" << chemin;
        return false;
    case ResultatCapture::NonOuverte:
        return false;
    case ResultatCapture::DeclenchementEchoue:
        qDebug().noquote() << "Preview : Impossible de capturer le sample" << m_camera->erreur();
        return false;
    case ResultatCapture::ClicheAbsent:
        qDebug().noquote() << "Preview : Impossible de copier le sample dans le clipboard" << m_camera->erreur();
        return false;
    case ResultatCapture::EnregistrementEchoue:
        qDebug().noquote() << "Preview : Impossible de sauver le bitmap" << m_camera->erreur();
        return false;
    }
    return false;
}

void Preview::stopSession()
{
    qDebug() << "stop session";
    if (m_camera->estOuverte()) {
        qDebug() << "close device";
        m_camera->fermer();
    }
    if (m_camera->estDemarree()) {
        qDebug() << "close session";
        m_camera->arreter();
    }
    qDebug() << "stop session done";
    m_previewShown = false;
}
