#ifndef CAMERABOUTON_H
#define CAMERABOUTON_H

// The still button of a USB camera. The uvcvideo driver reports it as an
// input event device (key KEY_CAMERA) hanging under the same USB device as
// the camera's video node.

#include <QByteArray>
#include <QObject>
#include <QString>

class QSocketNotifier;

// The event device node of the camera button that belongs to the same USB
// device as the video node named noeudVideo ("video0"), looked up under the
// sysfs tree at racineSys; the node's path is dossierEntrees + "/eventN".
// Only devices that report KEY_CAMERA count; the lowest event number wins.
// Empty when there is none (not a USB camera, no button).
QString trouverBoutonCamera(const QString &noeudVideo, const QString &racineSys = QStringLiteral("/sys"),
                            const QString &dossierEntrees = QStringLiteral("/dev/input"));

// Takes the whole input_event records at the start of tampon out of it
// (a partial record stays for the next read) and counts the presses of
// KEY_CAMERA among them (key down; releases and repeats do not count).
int extraireAppuisCamera(QByteArray *tampon);

// Reads the input_event records of an event device (or of any file
// descriptor) on the thread it lives in, and announces each press of the
// camera key.
class LecteurBouton : public QObject
{
    Q_OBJECT

public:
    explicit LecteurBouton(QObject *parent = nullptr);
    ~LecteurBouton() override;

    // Opens the device read-only; false with erreur() when it cannot be.
    bool ouvrir(const QString &chemin);
    // Watches fd, which the reader owns from then on and closes.
    void surveiller(int fd);
    void fermer();
    bool estActif() const { return m_fd >= 0; }
    QString erreur() const { return m_erreur; }

signals:
    void appui();
    // The device went away (unplugged, end of file, read error).
    void perdu();

private:
    void lire();

    int m_fd = -1;
    QSocketNotifier *m_notificateur = nullptr;
    QByteArray m_tampon;
    QString m_erreur;
};

#endif // CAMERABOUTON_H
