#include "camerav4l2.h"

#include <QDebug>
#include <QDir>
#include <QFile>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstring>

#include <fcntl.h>
#include <libv4l2.h>
#include <linux/videodev2.h>
#include <sys/ioctl.h>
#include <sys/mman.h>
#include <sys/select.h>
#include <unistd.h>

namespace {

QString texteErrno(int code)
{
    return QString::fromLocal8Bit(std::strerror(code));
}

int ioctlV4l2(int fd, unsigned long requete, void *argument)
{
    int r;
    do {
        r = v4l2_ioctl(fd, requete, argument);
    } while (r < 0 && errno == EINTR);
    return r;
}

// Node number of "videoN", for a numeric order.
int numeroNoeud(const QString &nom)
{
    bool ok = false;
    const int n = nom.mid(5).toInt(&ok);
    return ok ? n : INT_MAX;
}

} // namespace

CameraV4l2::CameraV4l2(const QString &dossier, QObject *parent)
    : Camera(parent)
    , m_dossier(dossier)
{
    connect(this, &CameraV4l2::imageRecue, this, &CameraV4l2::afficherImageRecue,
            Qt::QueuedConnection);
}

CameraV4l2::~CameraV4l2()
{
    fermer();
}

bool CameraV4l2::examinerPeripherique(const QString &chemin, QString *nom, QString *erreur)
{
    const int fd = ::open(QFile::encodeName(chemin).constData(), O_RDWR | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        *erreur = QStringLiteral("%1 ne s'ouvre pas : %2").arg(chemin, texteErrno(errno));
        return false;
    }
    v4l2_capability capacites;
    std::memset(&capacites, 0, sizeof capacites);
    int r;
    do {
        r = ::ioctl(fd, VIDIOC_QUERYCAP, &capacites);
    } while (r < 0 && errno == EINTR);
    const int code = errno;
    ::close(fd);
    if (r < 0) {
        *erreur = QStringLiteral("%1 n'est pas un périphérique V4L2 : %2").arg(chemin, texteErrno(code));
        return false;
    }
    const quint32 caps = (capacites.capabilities & V4L2_CAP_DEVICE_CAPS) ? capacites.device_caps
                                                                        : capacites.capabilities;
    if (!(caps & V4L2_CAP_VIDEO_CAPTURE) || !(caps & V4L2_CAP_STREAMING)) {
        *erreur = QStringLiteral("%1 ne capture pas de vidéo en flux").arg(chemin);
        return false;
    }
    *nom = QString::fromUtf8(reinterpret_cast<const char *>(capacites.card),
                             int(strnlen(reinterpret_cast<const char *>(capacites.card),
                                         sizeof capacites.card)));
    return true;
}

bool CameraV4l2::listerPeripheriques(QStringList *noms)
{
    m_chemins.clear();
    noms->clear();
    QStringList entrees = QDir(m_dossier).entryList(QStringList{ QStringLiteral("video*") },
                                                    QDir::System | QDir::Files);
    std::sort(entrees.begin(), entrees.end(), [](const QString &a, const QString &b) {
        return numeroNoeud(a) < numeroNoeud(b);
    });
    QString raison;
    for (const QString &entree : entrees) {
        const QString chemin = QDir(m_dossier).filePath(entree);
        QString nom;
        QString erreur;
        if (examinerPeripherique(chemin, &nom, &erreur)) {
            m_chemins << chemin;
            *noms << nom;
        } else {
            raison = erreur;
        }
    }
    if (noms->isEmpty()) {
        definirErreur(raison.isEmpty()
                          ? QStringLiteral("aucune caméra V4L2 dans %1").arg(m_dossier)
                          : QStringLiteral("aucune caméra V4L2 dans %1 (%2)").arg(m_dossier, raison));
        return false;
    }
    return true;
}

bool CameraV4l2::echec(const QString &texte)
{
    definirErreur(texte);
    libererFlux();
    return false;
}

bool CameraV4l2::ouvrirPeripherique(int index, const OptionsCamera &options, QSize *obtenue)
{
    const QString chemin = m_chemins.value(index);
    m_fd = v4l2_open(QFile::encodeName(chemin).constData(), O_RDWR | O_NONBLOCK | O_CLOEXEC, 0);
    if (m_fd < 0)
        return echec(QStringLiteral("%1 ne s'ouvre pas : %2").arg(chemin, texteErrno(errno)));

    v4l2_format format;
    std::memset(&format, 0, sizeof format);
    format.type = V4L2_BUF_TYPE_VIDEO_CAPTURE;
    format.fmt.pix.width = quint32(options.taille.width());
    format.fmt.pix.height = quint32(options.taille.height());
    format.fmt.pix.pixelformat = V4L2_PIX_FMT_RGB24;
    format.fmt.pix.field = V4L2_FIELD_ANY;
    if (ioctlV4l2(m_fd, VIDIOC_S_FMT, &format) < 0)
        return echec(QStringLiteral("%1 refuse le format : %2").arg(chemin, texteErrno(errno)));
    if (format.fmt.pix.pixelformat != V4L2_PIX_FMT_RGB24 || format.fmt.pix.width == 0
        || format.fmt.pix.height == 0)
        return echec(QStringLiteral("%1 ne fournit pas d'image RGB").arg(chemin));
    m_largeur = int(format.fmt.pix.width);
    m_hauteur = int(format.fmt.pix.height);
    m_octetsParLigne = format.fmt.pix.bytesperline ? int(format.fmt.pix.bytesperline) : m_largeur * 3;

    // the rate is a wish; a device that ignores it keeps its own
    v4l2_streamparm parametres;
    std::memset(&parametres, 0, sizeof parametres);
    parametres.type = V4L2_BUF_TYPE_VIDEO_CAPTURE;
    parametres.parm.capture.timeperframe.numerator = 1;
    parametres.parm.capture.timeperframe.denominator = quint32(qMax(1, options.imagesParSeconde));
    ioctlV4l2(m_fd, VIDIOC_S_PARM, &parametres);

    v4l2_requestbuffers demande;
    std::memset(&demande, 0, sizeof demande);
    demande.count = 4;
    demande.type = V4L2_BUF_TYPE_VIDEO_CAPTURE;
    demande.memory = V4L2_MEMORY_MMAP;
    if (ioctlV4l2(m_fd, VIDIOC_REQBUFS, &demande) < 0)
        return echec(QStringLiteral("%1 n'a pas de tampons de capture : %2").arg(chemin, texteErrno(errno)));
    if (demande.count < 2)
        return echec(QStringLiteral("%1 n'a que %2 tampon(s) de capture").arg(chemin).arg(demande.count));
    for (quint32 i = 0; i < demande.count; ++i) {
        v4l2_buffer tampon;
        std::memset(&tampon, 0, sizeof tampon);
        tampon.type = V4L2_BUF_TYPE_VIDEO_CAPTURE;
        tampon.memory = V4L2_MEMORY_MMAP;
        tampon.index = i;
        if (ioctlV4l2(m_fd, VIDIOC_QUERYBUF, &tampon) < 0)
            return echec(QStringLiteral("%1 : tampon %2 introuvable : %3").arg(chemin).arg(i).arg(texteErrno(errno)));
        void *debut = v4l2_mmap(nullptr, tampon.length, PROT_READ | PROT_WRITE, MAP_SHARED, m_fd,
                                tampon.m.offset);
        if (debut == MAP_FAILED)
            return echec(QStringLiteral("%1 : tampon %2 non projeté : %3").arg(chemin).arg(i).arg(texteErrno(errno)));
        m_tampons.push_back(Tampon{ debut, tampon.length });
        if (ioctlV4l2(m_fd, VIDIOC_QBUF, &tampon) < 0)
            return echec(QStringLiteral("%1 : tampon %2 refusé : %3").arg(chemin).arg(i).arg(texteErrno(errno)));
    }
    v4l2_buf_type type = V4L2_BUF_TYPE_VIDEO_CAPTURE;
    if (ioctlV4l2(m_fd, VIDIOC_STREAMON, &type) < 0)
        return echec(QStringLiteral("%1 ne démarre pas la capture : %2").arg(chemin, texteErrno(errno)));
    m_fluxActif = true;

    m_arret = false;
    m_imageEnRoute = false;
    m_fil = std::thread(&CameraV4l2::boucleCapture, this);
    *obtenue = QSize(m_largeur, m_hauteur);
    return true;
}

void CameraV4l2::fermerPeripherique()
{
    m_arret = true;
    if (m_fil.joinable())
        m_fil.join();
    libererFlux();
}

void CameraV4l2::libererFlux()
{
    if (m_fd < 0)
        return;
    if (m_fluxActif) {
        v4l2_buf_type type = V4L2_BUF_TYPE_VIDEO_CAPTURE;
        if (ioctlV4l2(m_fd, VIDIOC_STREAMOFF, &type) < 0)
            qWarning() << "camera v4l2: stream off:" << texteErrno(errno);
        m_fluxActif = false;
    }
    for (const Tampon &tampon : m_tampons)
        v4l2_munmap(tampon.debut, tampon.longueur);
    if (!m_tampons.empty()) {
        v4l2_requestbuffers demande;
        std::memset(&demande, 0, sizeof demande);
        demande.type = V4L2_BUF_TYPE_VIDEO_CAPTURE;
        demande.memory = V4L2_MEMORY_MMAP;
        ioctlV4l2(m_fd, VIDIOC_REQBUFS, &demande);
    }
    m_tampons.clear();
    v4l2_close(m_fd);
    m_fd = -1;
}

void CameraV4l2::boucleCapture()
{
    const size_t taille = size_t(m_octetsParLigne) * size_t(m_hauteur);
    while (!m_arret.load()) {
        fd_set lecture;
        FD_ZERO(&lecture);
        FD_SET(m_fd, &lecture);
        timeval delai{ 0, 200000 };
        const int r = ::select(m_fd + 1, &lecture, nullptr, nullptr, &delai);
        if (r < 0 && errno == EINTR)
            continue;
        if (r < 0) {
            qWarning() << "camera v4l2: select:" << texteErrno(errno);
            return;
        }
        if (r == 0)
            continue;
        v4l2_buffer tampon;
        std::memset(&tampon, 0, sizeof tampon);
        tampon.type = V4L2_BUF_TYPE_VIDEO_CAPTURE;
        tampon.memory = V4L2_MEMORY_MMAP;
        if (ioctlV4l2(m_fd, VIDIOC_DQBUF, &tampon) < 0) {
            if (errno == EAGAIN)
                continue;
            // the device is gone or broken: no more frames, stills then fail
            qWarning() << "camera v4l2: frame lost:" << texteErrno(errno);
            return;
        }
        QImage image;
        if (tampon.index < m_tampons.size() && m_tampons[tampon.index].longueur >= taille) {
            image = QImage(static_cast<const uchar *>(m_tampons[tampon.index].debut), m_largeur,
                           m_hauteur, m_octetsParLigne, QImage::Format_RGB888)
                        .copy();
        }
        if (ioctlV4l2(m_fd, VIDIOC_QBUF, &tampon) < 0) {
            qWarning() << "camera v4l2: buffer not queued again:" << texteErrno(errno);
            return;
        }
        if (image.isNull())
            continue;
        reserve().deposerImage(image);
        if (!m_imageEnRoute.exchange(true))
            emit imageRecue(image);
    }
}

void CameraV4l2::afficherImageRecue(const QImage &image)
{
    m_imageEnRoute = false;
    if (estOuverte())
        montrerImage(image);
}
