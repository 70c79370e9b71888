#ifndef CAMERASIMULEE_H
#define CAMERASIMULEE_H

#include "platform/camera.h"

#include <QFlags>
#include <QFuture>
#include <QFutureWatcher>

// A camera without hardware, for tests and machines without a camera. Its
// stills come from an image file, or are synthetic scalp close-ups
// (sceneCliche) seeded by the current client and the shot's number in this
// run. Opening the device starts generating the next shot's scene on the
// global thread pool; the live picture shows it once it is made, and the
// still takes it (waiting for it if need be). Faults can be injected at each
// step.
class CameraSimulee : public Camera
{
    Q_OBJECT

public:
    enum Panne {
        AucunePanne = 0,
        AucunPeripherique = 0x01,    // the session finds no device
        OuvertureEchoue = 0x02,      // the device does not open
        DeclenchementEchoue = 0x04,  // the trigger is refused
        ClicheAbsent = 0x08,         // the trigger is accepted, no still ever comes
        EnregistrementEchoue = 0x10  // the BMP file cannot be written
    };
    Q_DECLARE_FLAGS(Pannes, Panne)

    explicit CameraSimulee(QObject *parent = nullptr);
    ~CameraSimulee() override;

    // Device names of the session ("Camera simulee" by default).
    void definirNoms(const QStringList &noms);
    // Image file of the stills, scaled to the opened size; empty: the scenes.
    void definirImageSource(const QString &chemin);
    void definirPannes(Pannes pannes);
    Pannes pannes() const { return m_pannes; }

    // A press of the camera's own button: a still is held and announced.
    // False when no device is open.
    bool appuyerBouton();
    // Stills delivered since construction.
    int nombreCliches() const { return m_compteur; }
    // Number of the next generated still in this run, whatever the camera.
    static quint32 numeroProchainCliche();

    bool declencher() override;

protected:
    bool listerPeripheriques(QStringList *noms) override;
    bool ouvrirPeripherique(int index, const OptionsCamera &options, QSize *obtenue) override;
    void fermerPeripherique() override;
    bool ecrireBmp(const QImage &image, const QString &chemin) override;

private:
    QImage nouveauCliche();
    // Starts generating the next shot's scene unless it is under way.
    void preparerScene();

    QStringList m_noms;
    QString m_source;
    QImage m_imageSource;
    QFuture<QImage> m_sceneSuivante;
    bool m_scenePreparee = false;
    QFutureWatcher<QImage> m_veilleScene;
    Pannes m_pannes;
    QSize m_taille;
    int m_compteur = 0;
};

Q_DECLARE_OPERATORS_FOR_FLAGS(CameraSimulee::Pannes)

#endif // CAMERASIMULEE_H
