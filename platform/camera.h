#ifndef CAMERA_H
#define CAMERA_H

// Still camera layer: a session over the video-input devices, the choice of
// one by name, its live picture inside a widget, the capture of a still, the
// hand-over of that still to a buffer of the layer and its saving as BMP.
// Every captured still (trigger or the camera's own button) is announced by
// an EvenementCliche posted to the application; a FiltreCliche installed on
// the application turns each announcement into boutonClicked().
//
// All operations are called on the GUI thread. A backend that streams on a
// thread of its own keeps its frames in a ReserveCliches, so that triggering
// and taking a still never wait for the GUI thread's event loop.

#include "platform/camerareserve.h"

#include <QEvent>
#include <QImage>
#include <QObject>
#include <QPointer>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>

#include <functional>

class ApercuCamera;
class QWidget;

// Announcement of one captured still; may be posted from any thread.
class EvenementCliche : public QEvent
{
public:
    EvenementCliche();
    static QEvent::Type typeEvenement();
};

// Posts one announcement to the application (nothing without an application).
void annoncerCliche();

// Application event filter: every announcement, whatever its receiver, emits
// boutonClicked(); no event is consumed.
class FiltreCliche : public QObject
{
    Q_OBJECT

public:
    explicit FiltreCliche(QObject *parent = nullptr);
    ~FiltreCliche() override;

    // Installs the filter on the application; installing again keeps one.
    void installer();
    bool eventFilter(QObject *objet, QEvent *evenement) override;

signals:
    void boutonClicked();
};

// What a device is opened with.
struct OptionsCamera
{
    QWidget *fenetre = nullptr; // the live picture is shown inside it
    QSize taille = QSize(640, 480);
    int imagesParSeconde = 25;
};

class Camera : public QObject
{
    Q_OBJECT

public:
    explicit Camera(QObject *parent = nullptr);
    ~Camera() override;

    // Session: lists the video-input devices; false (with erreur()) when
    // there is none. Starting again lists them again.
    bool demarrer();
    // Closes the device, then ends the session.
    void arreter();
    bool estDemarree() const { return m_demarree; }
    QStringList peripheriques() const { return m_noms; }
    // The last device whose name is nom (nomCameraCorrespond); -1 if none.
    int indexPeripherique(const QString &nom) const;

    // Opens a device of the list and starts its capture; its live picture is
    // prepared (hidden) inside options.fenetre.
    bool ouvrir(int index, const OptionsCamera &options);
    void fermer();
    bool estOuverte() const { return m_indexOuvert >= 0; }
    int indexOuvert() const { return m_indexOuvert; }
    QSize tailleObtenue() const { return m_taille; }
    ApercuCamera *apercu() const;
    bool placerApercu(const QRect &zone);
    bool afficherApercu(bool visible);

    // Arms the capture of a still and returns at once; the still is held for
    // copierCliche() and announced.
    virtual bool declencher();
    // Moves the held still into the hand-over buffer; false when none is held.
    virtual bool copierCliche();
    QImage cliche() const { return m_tampon; }
    // Writes the hand-over buffer as a BMP file. An existing file is removed
    // first, so that a failure never leaves an older still at that path. The
    // buffer is consumed whatever the outcome.
    bool enregistrerBmp(const QString &chemin);

    QString erreur() const { return m_erreur; }

protected:
    virtual bool listerPeripheriques(QStringList *noms) = 0;
    virtual bool ouvrirPeripherique(int index, const OptionsCamera &options, QSize *obtenue) = 0;
    virtual void fermerPeripherique() = 0;
    virtual bool ecrireBmp(const QImage &image, const QString &chemin);

    void definirErreur(const QString &texte) { m_erreur = texte; }
    void montrerImage(const QImage &image);
    ReserveCliches &reserve() { return m_reserve; }

private:
    bool m_demarree = false;
    QStringList m_noms;
    int m_indexOuvert = -1;
    QSize m_taille;
    QPointer<ApercuCamera> m_apercu;
    ReserveCliches m_reserve;
    QImage m_tampon;
    QString m_erreur;
};

// The capture of one still into a file: remove the file, trigger, wait,
// take the still over, save it as BMP.
enum class ResultatCapture {
    Reussie,
    AncienFichierBloque, // the earlier file cannot be removed
    NonOuverte,          // no device open: nothing is triggered, no wait
    DeclenchementEchoue,
    ClicheAbsent,        // no still held once the wait is over
    EnregistrementEchoue
};
// avantEcriture, when given, is called once the still is taken over, right
// before the file is written.
ResultatCapture capturerCliche(Camera &camera, const QString &chemin, int attenteMs,
                               const std::function<void()> &avantEcriture = {});

// Longest device name a V4L2 driver reports (its card field holds 32 bytes
// with the terminating zero).
constexpr int LongueurMaxNomV4l2 = 31;

// The text of a card field of taille bytes: up to its first zero, without a
// trailing UTF-8 sequence that the driver's limit cut.
QString nomDepuisCarte(const char *carte, int taille);

// True when the device name nomPeripherique names the camera nom: the same
// name (case-sensitive), or the forms a V4L2 driver gives it: "nom: nom"
// (any text after ": "), and either of them cut at LongueurMaxNomV4l2 bytes.
bool nomCameraCorrespond(const QString &nomPeripherique, const QString &nom);

// Name of the camera to choose: deployment key "cameraNom", by default
// "Lenovo EasyCamera".
QString nomCameraInstallation();

// The camera of this installation: deployment key "camera", "v4l2" for the
// Linux video devices, "simulee" or empty for the simulated camera. Any
// other value gives a camera without devices, so that the mistake shows.
Camera *creerCamera(QObject *parent = nullptr);

#endif // CAMERA_H
