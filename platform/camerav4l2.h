#ifndef CAMERAV4L2_H
#define CAMERAV4L2_H

#include "platform/camera.h"

#include <QByteArray>
#include <QList>

#include <atomic>
#include <memory>
#include <thread>
#include <vector>

class LecteurBouton;

// The calls through which the V4L2 backend reaches a device: the kernel's by
// default; tests give a device of their own. Each answers like the system
// call of the same role (-1 or MAP_FAILED with errno set). A descriptor from
// ouvrir() must be pollable: it turns readable when a frame can be dequeued.
class AccesV4l2
{
public:
    virtual ~AccesV4l2();
    virtual int ouvrir(const QString &chemin);
    virtual int ioctl(int fd, unsigned long requete, void *argument);
    virtual void *projeter(int fd, size_t longueur, qint64 decalage);
    virtual void liberer(void *debut, size_t longueur);
    virtual void fermer(int fd);
};

// The formats tried, in order, among those a device offers: Motion-JPEG
// (either code), then YUYV. Empty when it offers neither.
QList<quint32> formatsCameraRetenus(const QList<quint32> &offerts);
// "MJPG" for a V4L2 four-character code.
QString texteFourcc(quint32 code);

// A Linux video device through V4L2. Only nodes that capture video are
// listed, one per camera (a second node of the same device, such as its
// metadata node, is left out). The device is opened at the wanted size in
// Motion-JPEG or YUYV, whichever it offers, and the frames are read and
// decoded on a thread of their own, which keeps the latest one in the
// reserve; stills are taken from there without the GUI thread's event loop.
// The live picture is handed the latest frame each time the GUI thread is
// free. The camera's own still button, when the system reports one for the
// same USB device, takes a still like the trigger.
class CameraV4l2 : public Camera
{
    Q_OBJECT

public:
    // Devices are the nodes "video*" of dossier; the button is looked up
    // under the sysfs tree racineSys and opened in dossier + "/input".
    explicit CameraV4l2(const QString &dossier = QStringLiteral("/dev"), QObject *parent = nullptr);
    CameraV4l2(const QString &dossier, const QString &racineSys, std::unique_ptr<AccesV4l2> acces,
               QObject *parent = nullptr);
    ~CameraV4l2() override;

    QStringList chemins() const { return m_chemins; }
    // Format and button of the open device (0 and empty when none).
    quint32 formatObtenu() const { return m_format; }
    QString cheminBouton() const;

    // True when chemin is a V4L2 device that captures video by streaming;
    // its name in *nom, otherwise the reason in *erreur.
    static bool examinerPeripherique(const QString &chemin, QString *nom, QString *erreur);

signals:
    // A frame reached the live picture (GUI thread).
    void imageAffichee();

protected:
    bool listerPeripheriques(QStringList *noms) override;
    bool ouvrirPeripherique(int index, const OptionsCamera &options, QSize *obtenue) override;
    void fermerPeripherique() override;

private slots:
    void afficherDerniereImage();
    void appuiBouton();

private:
    struct Tampon
    {
        void *debut = nullptr;
        size_t longueur = 0;
    };

    static bool examiner(AccesV4l2 &acces, const QString &chemin, QString *nom, QByteArray *bus,
                         QString *erreur);
    int ioctlV4l2(unsigned long requete, void *argument);
    QList<quint32> formatsOfferts();
    bool demarrerFlux(const QString &chemin, quint32 format, const OptionsCamera &options, QString *erreur);
    void arreterFlux();
    bool echec(const QString &texte);
    void libererFlux();
    void ouvrirBouton(const QString &chemin);
    void signalerUneFois(bool *dejaDit, const QString &texte);
    void boucleCapture();

    QString m_dossier;
    QString m_racineSys;
    std::unique_ptr<AccesV4l2> m_acces;
    QStringList m_chemins;
    int m_fd = -1;
    std::vector<Tampon> m_tampons;
    bool m_fluxActif = false;
    quint32 m_format = 0;
    int m_largeur = 0;
    int m_hauteur = 0;
    int m_octetsParLigne = 0;
    std::thread m_fil;
    int m_reveil[2] = { -1, -1 }; // wakes the frame thread when the device closes
    std::atomic<bool> m_arret{ false };
    std::atomic<bool> m_imageEnRoute{ false };
    LecteurBouton *m_bouton;
    QString m_cheminBouton;
    bool m_sansBoutonDit = false;
    bool m_boutonPerduDit = false;
};

#endif // CAMERAV4L2_H
