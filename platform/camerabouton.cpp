/*
 * Finds the input event node under the same USB device as a video node, then turns its key records
 * into one signal per press. The search compares resolved sysfs paths. LecteurBouton owns the
 * descriptor it reads: a notifier wakes lire(), which gathers bytes in a buffer and has
 * extraireAppuisCamera() count the presses. Closing drops the notifier, the descriptor and a
 * partial record together.
 */
#include "platform/camerabouton.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSocketNotifier>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstring>

#include <fcntl.h>
#include <linux/input.h>
#include <unistd.h>

namespace {

// The first folder at or above chemin that is a USB device (it has idVendor;
// its interfaces do not).
QString peripheriqueUsb(QString chemin)
{
    // chemin must be absolute for the climb to end at "/". From 1-2/1-2:1.0/video4linux/video0 it
    // stops at 1-2.
    while (!chemin.isEmpty() && chemin != QLatin1String("/")) {
        if (QFileInfo::exists(chemin + QStringLiteral("/idVendor")))
            return chemin;
        chemin = QFileInfo(chemin).path();
    }
    return QString();
}

// True when a "capabilities/key" bitmap (hexadecimal words, the most
// significant first, each a C long) has the bit of code.
bool porteTouche(const QByteArray &bitmap, int code)
{
    const QList<QByteArray> mots = bitmap.simplified().split(' ');
    const int bitsParMot = int(sizeof(long)) * CHAR_BIT;
    // Words count from the right. With 64-bit longs, code 212 is bit 20 of the fourth word from
    // the end: four words give rang 0, three give -1, so the key is absent.
    const int rang = mots.size() - 1 - code / bitsParMot;
    if (rang < 0)
        return false;
    bool ok = false;
    const qulonglong mot = mots.at(rang).toULongLong(&ok, 16);
    return ok && (mot >> (code % bitsParMot)) & 1u;
}

// Sorting by number puts event2 before event10, which text order would not; a name without a
// number goes last.
int numeroEvenement(const QString &nom)
{
    bool ok = false;
    const int n = nom.mid(5).toInt(&ok);
    return ok ? n : INT_MAX;
}

} // namespace

QString trouverBoutonCamera(const QString &noeudVideo, const QString &racineSys,
                            const QString &dossierEntrees)
{
    // Class entries are symbolic links; once resolved, paths can be compared by prefix. A node
    // that does not exist gives an empty path.
    const QString video = QFileInfo(racineSys + QStringLiteral("/class/video4linux/") + noeudVideo)
                              .canonicalFilePath();
    if (video.isEmpty())
        return QString();
    const QString usb = peripheriqueUsb(video);
    if (usb.isEmpty())
        return QString();

    const QDir classeEntrees(racineSys + QStringLiteral("/class/input"));
    QStringList evenements = classeEntrees.entryList({ QStringLiteral("event*") },
                                                     QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot);
    std::sort(evenements.begin(), evenements.end(), [](const QString &a, const QString &b) {
        return numeroEvenement(a) < numeroEvenement(b);
    });
    for (const QString &evenement : evenements) {
        const QString chemin = QFileInfo(classeEntrees.filePath(evenement)).canonicalFilePath();
        // The added slash keeps device 1-1 from matching a path under 1-10.
        if (!chemin.startsWith(usb + QLatin1Char('/')))
            continue;
        // eventN sits in the folder of its inputM device
        QFile touches(QFileInfo(chemin).path() + QStringLiteral("/capabilities/key"));
        if (!touches.open(QIODevice::ReadOnly) || !porteTouche(touches.readAll(), KEY_CAMERA))
            continue;
        return dossierEntrees + QLatin1Char('/') + evenement;
    }
    return QString();
}

int extraireAppuisCamera(QByteArray *tampon)
{
    const int taille = int(sizeof(input_event));
    const int entiers = tampon->size() / taille;
    int appuis = 0;
    for (int i = 0; i < entiers; ++i) {
        input_event evenement;
        // Copied out because the buffer does not promise the alignment of an input_event.
        std::memcpy(&evenement, tampon->constData() + i * taille, sizeof evenement);
        if (evenement.type == EV_KEY && evenement.code == KEY_CAMERA && evenement.value == 1)
            ++appuis;
    }
    // With 24-byte records, 60 bytes give two records and leave 12 for the next read.
    tampon->remove(0, entiers * taille);
    return appuis;
}

LecteurBouton::LecteurBouton(QObject *parent)
    : QObject(parent)
{
}

LecteurBouton::~LecteurBouton()
{
    fermer();
}

bool LecteurBouton::ouvrir(const QString &chemin)
{
    const int fd = ::open(QFile::encodeName(chemin).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        m_erreur = QStringLiteral("%1 ne s'ouvre pas : %2").arg(chemin, QString::fromLocal8Bit(std::strerror(errno)));
        return false;
    }
    // Reached only once the new device is open, so a failed opening leaves the one being watched
    // in place.
    surveiller(fd);
    return true;
}

void LecteurBouton::surveiller(int fd)
{
    fermer();
    m_fd = fd;
    // lire() reads until nothing is left; a blocking descriptor would hang the thread there.
    const int drapeaux = ::fcntl(fd, F_GETFL);
    if (drapeaux >= 0)
        ::fcntl(fd, F_SETFL, drapeaux | O_NONBLOCK);
    m_notificateur = new QSocketNotifier(fd, QSocketNotifier::Read, this);
    connect(m_notificateur, &QSocketNotifier::activated, this, &LecteurBouton::lire);
}

void LecteurBouton::fermer()
{
    // The notifier goes before the descriptor is closed, so it never watches a number the system
    // may have given to another file.
    delete m_notificateur;
    m_notificateur = nullptr;
    if (m_fd >= 0)
        ::close(m_fd);
    m_fd = -1;
    m_tampon.clear();
}

void LecteurBouton::lire()
{
    char octets[64 * sizeof(input_event)];
    for (;;) {
        const ssize_t lus = ::read(m_fd, octets, sizeof octets);
        if (lus > 0) {
            m_tampon.append(octets, int(lus));
            continue;
        }
        if (lus < 0 && errno == EINTR)
            continue;
        if (lus < 0 && (errno == EAGAIN || errno == EWOULDBLOCK))
            break;
        // end of file, or the device is gone (ENODEV once unplugged)
        m_erreur = lus == 0 ? QStringLiteral("fin du flux du bouton")
                            : QString::fromLocal8Bit(std::strerror(errno));
        // Counted before fermer() empties the buffer, and emitted after it: the last presses are
        // not lost, they come before perdu(), and receivers find the descriptor already released.
        const int appuis = extraireAppuisCamera(&m_tampon);
        fermer();
        for (int i = 0; i < appuis; ++i)
            emit appui();
        emit perdu();
        return;
    }
    const int appuis = extraireAppuisCamera(&m_tampon);
    for (int i = 0; i < appuis; ++i)
        emit appui();
}
