#ifndef CAMERAV4L2_H
#define CAMERAV4L2_H

#include "camera.h"

#include <atomic>
#include <thread>
#include <vector>

// A Linux video device through V4L2 (libv4l2 converts its frames to RGB).
// The frames are read on a thread of its own, which keeps the latest one in
// the reserve; stills are taken from there without the GUI thread's event
// loop. The live picture receives the frames by queued signals, one at a
// time so that a busy GUI thread is not flooded.
class CameraV4l2 : public Camera
{
    Q_OBJECT

public:
    // Devices are the nodes "video*" of dossier that capture video.
    explicit CameraV4l2(const QString &dossier = QStringLiteral("/dev"), QObject *parent = nullptr);
    ~CameraV4l2() override;

    QStringList chemins() const { return m_chemins; }

    // True when chemin is a V4L2 device that captures video by streaming;
    // its name in *nom, otherwise the reason in *erreur.
    static bool examinerPeripherique(const QString &chemin, QString *nom, QString *erreur);

signals:
    void imageRecue(const QImage &image);

protected:
    bool listerPeripheriques(QStringList *noms) override;
    bool ouvrirPeripherique(int index, const OptionsCamera &options, QSize *obtenue) override;
    void fermerPeripherique() override;

private slots:
    void afficherImageRecue(const QImage &image);

private:
    struct Tampon
    {
        void *debut = nullptr;
        size_t longueur = 0;
    };

    bool echec(const QString &texte);
    void libererFlux();
    void boucleCapture();

    QString m_dossier;
    QStringList m_chemins;
    int m_fd = -1;
    std::vector<Tampon> m_tampons;
    bool m_fluxActif = false;
    int m_largeur = 0;
    int m_hauteur = 0;
    int m_octetsParLigne = 0;
    std::thread m_fil;
    std::atomic<bool> m_arret{ false };
    std::atomic<bool> m_imageEnRoute{ false };
};

#endif // CAMERAV4L2_H
