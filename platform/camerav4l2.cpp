/*
 * Captures frames from a Linux video device into the reserve and shows the latest one as a live
 * picture. Opening settles format and size, maps the driver's buffers, starts the stream and then
 * the capture thread, which dequeues, decodes and requeues buffers and posts a call to the GUI
 * thread for display. That thread reads the descriptor, the buffers and the format without a lock,
 * so they must not change while it runs: closing joins it before releasing them. Opening, ioctl,
 * mapping and closing of the device go through m_acces, while select() waits on the descriptor
 * directly.
 */
#include "platform/camerav4l2.h"
#include "platform/camerabouton.h"
#include "platform/cameradecodage.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstring>

#include <fcntl.h>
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

// Node number of "videoN", for a numeric order.
int numeroNoeud(const QString &nom)
{
    // "video2" gives 2 and "video10" gives 10, where a text sort would put "video10" first. A name
    // with no number after "video" gets INT_MAX and goes last.
    bool ok = false;
    const int n = nom.mid(5).toInt(&ok);
    return ok ? n : INT_MAX;
}

bool estMjpeg(quint32 format)
{
    return format == V4L2_PIX_FMT_MJPEG || format == V4L2_PIX_FMT_JPEG;
}

} // namespace

AccesV4l2::~AccesV4l2() = default;

int AccesV4l2::ouvrir(const QString &chemin)
{
    // O_NONBLOCK makes a dequeue with no frame ready fail with EAGAIN instead of blocking, which
    // boucleCapture() relies on to notice a stop. O_CLOEXEC keeps child programs from inheriting
    // the descriptor and holding the camera open.
    return ::open(QFile::encodeName(chemin).constData(), O_RDWR | O_NONBLOCK | O_CLOEXEC);
}

int AccesV4l2::ioctl(int fd, unsigned long requete, void *argument)
{
    return ::ioctl(fd, requete, argument);
}

void *AccesV4l2::projeter(int fd, size_t longueur, qint64 decalage)
{
    // Shared, so that what the driver writes is seen through the mapping.
    return ::mmap(nullptr, longueur, PROT_READ | PROT_WRITE, MAP_SHARED, fd, off_t(decalage));
}

void AccesV4l2::liberer(void *debut, size_t longueur)
{
    ::munmap(debut, longueur);
}

void AccesV4l2::fermer(int fd)
{
    ::close(fd);
}

QList<quint32> formatsCameraRetenus(const QList<quint32> &offerts)
{
    QList<quint32> retenus;
    // The order is this list's, not the device's: a device offering YUYV then MJPG gives MJPG then
    // YUYV.
    for (quint32 format : { quint32(V4L2_PIX_FMT_MJPEG), quint32(V4L2_PIX_FMT_JPEG), quint32(V4L2_PIX_FMT_YUYV) })
        if (offerts.contains(format))
            retenus << format;
    return retenus;
}

QString texteFourcc(quint32 code)
{
    QString texte;
    for (int i = 0; i < 4; ++i) {
        // The first character sits in the lowest byte: 0x47504A4D reads 4D, 4A, 50, 47 and gives
        // "MJPG". Bytes outside printable ASCII become "?".
        const char c = char((code >> (8 * i)) & 0xFF);
        texte += c >= 0x20 && c < 0x7F ? QLatin1Char(c) : QLatin1Char('?');
    }
    return texte.trimmed();
}

CameraV4l2::CameraV4l2(const QString &dossier, QObject *parent)
    : CameraV4l2(dossier, QStringLiteral("/sys"), nullptr, parent)
{
}

CameraV4l2::CameraV4l2(const QString &dossier, const QString &racineSys, std::unique_ptr<AccesV4l2> acces,
                       QObject *parent)
    : Camera(parent)
    , m_dossier(dossier)
    , m_racineSys(racineSys)
    , m_acces(acces ? std::move(acces) : std::make_unique<AccesV4l2>())
    , m_bouton(new LecteurBouton(this))
{
    connect(m_bouton, &LecteurBouton::appui, this, &CameraV4l2::appuiBouton);
    connect(m_bouton, &LecteurBouton::perdu, this, [this]() {
        signalerUneFois(&m_boutonPerduDit, QStringLiteral("camera: button lost (%1) - the on-screen shutter is the only trigger")
                                               .arg(m_bouton->erreur()));
    });
}

CameraV4l2::~CameraV4l2()
{
    // The device is closed here, while the members still exist: destroying m_fil while it is still
    // joinable would end the program.
    fermer();
}

QString CameraV4l2::cheminBouton() const
{
    // m_cheminBouton keeps its old value after a close or a loss, so the reader's state decides
    // whether it counts.
    return m_bouton->estActif() ? m_cheminBouton : QString();
}

bool CameraV4l2::examinerPeripherique(const QString &chemin, QString *nom, QString *erreur)
{
    AccesV4l2 acces;
    QByteArray bus;
    return examiner(acces, chemin, nom, &bus, erreur);
}

// Opens the node only for the time of one query and fills *nom and *bus on success alone. The bus
// text is measured with a bound, as it may fill its array without a final zero.
bool CameraV4l2::examiner(AccesV4l2 &acces, const QString &chemin, QString *nom, QByteArray *bus,
                          QString *erreur)
{
    const int fd = acces.ouvrir(chemin);
    if (fd < 0) {
        *erreur = QStringLiteral("%1 ne s'ouvre pas : %2").arg(chemin, texteErrno(errno));
        return false;
    }
    v4l2_capability capacites;
    std::memset(&capacites, 0, sizeof capacites);
    int r;
    do {
        r = acces.ioctl(fd, VIDIOC_QUERYCAP, &capacites);
    } while (r < 0 && errno == EINTR);
    // Kept before the close, which may overwrite errno. The value means something only when r is
    // negative.
    const int code = errno;
    acces.fermer(fd);
    if (r < 0) {
        *erreur = QStringLiteral("%1 n'est pas un périphérique V4L2 : %2").arg(chemin, texteErrno(code));
        return false;
    }
    // the node's own abilities, not those of the whole device
    const quint32 caps = (capacites.capabilities & V4L2_CAP_DEVICE_CAPS) ? capacites.device_caps
                                                                        : capacites.capabilities;
    if (!(caps & V4L2_CAP_VIDEO_CAPTURE) || !(caps & V4L2_CAP_STREAMING)) {
        *erreur = QStringLiteral("%1 ne capture pas de vidéo en flux").arg(chemin);
        return false;
    }
    // a codec or converter node also takes frames in: not a camera
    const quint32 sorties = V4L2_CAP_VIDEO_OUTPUT | V4L2_CAP_VIDEO_OUTPUT_MPLANE | V4L2_CAP_VIDEO_M2M
        | V4L2_CAP_VIDEO_M2M_MPLANE;
    if (caps & sorties) {
        *erreur = QStringLiteral("%1 convertit des images, ce n'est pas une caméra").arg(chemin);
        return false;
    }
    *nom = nomDepuisCarte(reinterpret_cast<const char *>(capacites.card), int(sizeof capacites.card));
    *bus = QByteArray(reinterpret_cast<const char *>(capacites.bus_info),
                      int(qstrnlen(reinterpret_cast<const char *>(capacites.bus_info), sizeof capacites.bus_info)));
    return true;
}

bool CameraV4l2::listerPeripheriques(QStringList *noms)
{
    // m_chemins and *noms are filled side by side, so that an index into the names given out also
    // finds the path in ouvrirPeripherique().
    m_chemins.clear();
    noms->clear();
    // QDir::System is what lets device nodes through; QDir::Files alone lists regular files.
    QStringList entrees = QDir(m_dossier).entryList(QStringList{ QStringLiteral("video*") },
                                                    QDir::System | QDir::Files);
    // Numeric order also decides which node stands for a camera: with video0 and video1 at the
    // same bus place, video0 is kept.
    std::sort(entrees.begin(), entrees.end(), [](const QString &a, const QString &b) {
        return numeroNoeud(a) < numeroNoeud(b);
    });
    QString raison;
    QList<QByteArray> bus;
    for (const QString &entree : entrees) {
        const QString chemin = QDir(m_dossier).filePath(entree);
        QString nom;
        QByteArray emplacement;
        QString erreur;
        if (!examiner(*m_acces, chemin, &nom, &emplacement, &erreur)) {
            // Only the last refusal is kept, and it is shown only if no camera at all is found.
            raison = erreur;
            continue;
        }
        // one node per camera: the first one of its bus place
        if (!emplacement.isEmpty() && bus.contains(emplacement))
            continue;
        bus << emplacement;
        m_chemins << chemin;
        *noms << nom;
    }
    if (noms->isEmpty()) {
        definirErreur(raison.isEmpty()
                          ? QStringLiteral("aucune caméra V4L2 dans %1").arg(m_dossier)
                          : QStringLiteral("aucune caméra V4L2 dans %1 (%2)").arg(m_dossier, raison));
        return false;
    }
    return true;
}

// Repeats a call interrupted by a signal; any other failure returns with errno intact for the
// caller's message.
int CameraV4l2::ioctlV4l2(unsigned long requete, void *argument)
{
    int r;
    do {
        r = m_acces->ioctl(m_fd, requete, argument);
    } while (r < 0 && errno == EINTR);
    return r;
}

QList<quint32> CameraV4l2::formatsOfferts()
{
    QList<quint32> formats;
    // The device ends the list by failing on the first index past its last format. The bound of 64
    // stops the loop on one that never does.
    for (quint32 i = 0; i < 64; ++i) {
        v4l2_fmtdesc description;
        std::memset(&description, 0, sizeof description);
        description.index = i;
        description.type = V4L2_BUF_TYPE_VIDEO_CAPTURE;
        if (ioctlV4l2(VIDIOC_ENUM_FMT, &description) < 0)
            break;
        formats << description.pixelformat;
    }
    return formats;
}

// The caller's text is built before this runs, so an errno in it is read before the release can
// change it.
bool CameraV4l2::echec(const QString &texte)
{
    definirErreur(texte);
    libererFlux();
    return false;
}

bool CameraV4l2::ouvrirPeripherique(int index, const OptionsCamera &options, QSize *obtenue)
{
    // An index out of range gives an empty path, which then fails to open like a missing device.
    const QString chemin = m_chemins.value(index);
    m_fd = m_acces->ouvrir(chemin);
    if (m_fd < 0)
        return echec(QStringLiteral("%1 ne s'ouvre pas : %2").arg(chemin, texteErrno(errno)));

    const QList<quint32> offerts = formatsOfferts();
    const QList<quint32> essais = formatsCameraRetenus(offerts);
    if (essais.isEmpty()) {
        QStringList noms;
        for (quint32 format : offerts)
            noms << texteFourcc(format);
        return echec(QStringLiteral("%1 ne fournit ni MJPEG ni YUYV (formats offerts : %2)")
                         .arg(chemin, noms.isEmpty() ? QStringLiteral("aucun") : noms.join(QStringLiteral(", "))));
    }
    // One reason per failed format. If MJPG fails for lack of bandwidth and YUYV for lack of
    // buffers, the final message holds both.
    QStringList raisons;
    for (quint32 format : essais) {
        QString raison;
        if (demarrerFlux(chemin, format, options, &raison)) {
            if (::pipe2(m_reveil, O_CLOEXEC | O_NONBLOCK) < 0)
                return echec(QStringLiteral("%1 : tube de réveil impossible : %2").arg(chemin, texteErrno(errno)));
            // Both flags are reset before the thread starts: an m_arret left true by the previous
            // close would end the loop at once, and an m_imageEnRoute left true would keep frames
            // from being announced.
            m_arret = false;
            m_imageEnRoute = false;
            m_fil = std::thread(&CameraV4l2::boucleCapture, this);
            *obtenue = QSize(m_largeur, m_hauteur);
            ouvrirBouton(chemin);
            return true;
        }
        raisons << raison;
        // Undoes whatever part of the start succeeded but keeps the descriptor open, so that the
        // next format starts from a clean device.
        arreterFlux();
    }
    return echec(raisons.join(QStringLiteral(" ; ")));
}

// Follows the order V4L2 requires: format, buffers, queueing, stream on. On failure it returns
// without cleaning up; the caller runs arreterFlux(), which copes with a start broken off at any
// of these steps.
bool CameraV4l2::demarrerFlux(const QString &chemin, quint32 format, const OptionsCamera &options,
                              QString *erreur)
{
    const QString nomFormat = texteFourcc(format);
    v4l2_format demande;
    std::memset(&demande, 0, sizeof demande);
    demande.type = V4L2_BUF_TYPE_VIDEO_CAPTURE;
    demande.fmt.pix.width = quint32(options.taille.width());
    demande.fmt.pix.height = quint32(options.taille.height());
    demande.fmt.pix.pixelformat = format;
    demande.fmt.pix.field = V4L2_FIELD_ANY;
    if (ioctlV4l2(VIDIOC_S_FMT, &demande) < 0) {
        *erreur = QStringLiteral("%1 refuse le format %2 : %3").arg(chemin, nomFormat, texteErrno(errno));
        return false;
    }
    // The driver answers in the same structure and may change the size or even the format instead
    // of failing. Another size is accepted within the limits, another format is not, since the
    // decoder is chosen from m_format.
    const v4l2_pix_format &pix = demande.fmt.pix;
    if (pix.pixelformat != format || pix.width == 0 || pix.height == 0
        || pix.width > quint32(CoteMaxImageCamera) || pix.height > quint32(CoteMaxImageCamera)) {
        *erreur = QStringLiteral("%1 ne donne pas le format %2 (%3 %4x%5)")
                      .arg(chemin, nomFormat, texteFourcc(pix.pixelformat))
                      .arg(pix.width)
                      .arg(pix.height);
        return false;
    }
    m_format = format;
    m_largeur = int(pix.width);
    m_hauteur = int(pix.height);
    // YUYV takes two bytes per pixel, so a 640-pixel row needs at least 1280 bytes. The driver's
    // larger value wins when rows are padded; a reported 0 falls back to 1280.
    m_octetsParLigne = int(qMax(pix.bytesperline, pix.width * 2));

    // the rate is a wish; a device that ignores it keeps its own
    v4l2_streamparm parametres;
    std::memset(&parametres, 0, sizeof parametres);
    parametres.type = V4L2_BUF_TYPE_VIDEO_CAPTURE;
    parametres.parm.capture.timeperframe.numerator = 1;
    // One frame every 1/n second: 30 asks for 1/30. A rate of zero or less becomes 1, as a zero
    // denominator is no valid interval.
    parametres.parm.capture.timeperframe.denominator = quint32(qMax(1, options.imagesParSeconde));
    ioctlV4l2(VIDIOC_S_PARM, &parametres);

    v4l2_requestbuffers tampons;
    std::memset(&tampons, 0, sizeof tampons);
    tampons.count = 4;
    tampons.type = V4L2_BUF_TYPE_VIDEO_CAPTURE;
    tampons.memory = V4L2_MEMORY_MMAP;
    if (ioctlV4l2(VIDIOC_REQBUFS, &tampons) < 0) {
        *erreur = QStringLiteral("%1 n'a pas de tampons de capture : %2").arg(chemin, texteErrno(errno));
        return false;
    }
    // The driver may grant another number than the 4 requested, and the loop below follows its
    // answer. With a single buffer it would have nowhere to write while the thread decodes.
    if (tampons.count < 2) {
        *erreur = QStringLiteral("%1 n'a que %2 tampon(s) de capture").arg(chemin).arg(tampons.count);
        return false;
    }
    for (quint32 i = 0; i < tampons.count; ++i) {
        v4l2_buffer tampon;
        std::memset(&tampon, 0, sizeof tampon);
        tampon.type = V4L2_BUF_TYPE_VIDEO_CAPTURE;
        tampon.memory = V4L2_MEMORY_MMAP;
        tampon.index = i;
        if (ioctlV4l2(VIDIOC_QUERYBUF, &tampon) < 0) {
            *erreur = QStringLiteral("%1 : tampon %2 introuvable : %3").arg(chemin).arg(i).arg(texteErrno(errno));
            return false;
        }
        void *debut = m_acces->projeter(m_fd, tampon.length, tampon.m.offset);
        if (debut == MAP_FAILED) {
            *erreur = QStringLiteral("%1 : tampon %2 non projeté : %3").arg(chemin).arg(i).arg(texteErrno(errno));
            return false;
        }
        // Recorded before it is queued, so that a refusal below still leaves the mapping where
        // arreterFlux() finds and unmaps it.
        m_tampons.push_back(Tampon{ debut, tampon.length });
        if (ioctlV4l2(VIDIOC_QBUF, &tampon) < 0) {
            *erreur = QStringLiteral("%1 : tampon %2 refusé : %3").arg(chemin).arg(i).arg(texteErrno(errno));
            return false;
        }
    }
    v4l2_buf_type type = V4L2_BUF_TYPE_VIDEO_CAPTURE;
    if (ioctlV4l2(VIDIOC_STREAMON, &type) < 0) {
        // ENOSPC: not enough USB bandwidth for this format
        *erreur = QStringLiteral("%1 ne démarre pas la capture en %2 : %3").arg(chemin, nomFormat, texteErrno(errno));
        return false;
    }
    // From here on arreterFlux() has a stream to switch off.
    m_fluxActif = true;
    return true;
}

void CameraV4l2::arreterFlux()
{
    if (m_fd < 0)
        return;
    if (m_fluxActif) {
        // The stream stops before the buffers are unmapped, and the driver stops filling them.
        v4l2_buf_type type = V4L2_BUF_TYPE_VIDEO_CAPTURE;
        if (ioctlV4l2(VIDIOC_STREAMOFF, &type) < 0)
            qWarning() << "camera v4l2: stream off:" << texteErrno(errno);
        m_fluxActif = false;
    }
    for (const Tampon &tampon : m_tampons)
        m_acces->liberer(tampon.debut, tampon.longueur);
    // Requesting zero buffers, the count left by memset, frees the driver's own. It comes after
    // the unmapping, because a driver may refuse while mappings remain, and before another format
    // is set, because a driver may refuse that while buffers exist.
    if (!m_tampons.empty()) {
        v4l2_requestbuffers demande;
        std::memset(&demande, 0, sizeof demande);
        demande.type = V4L2_BUF_TYPE_VIDEO_CAPTURE;
        demande.memory = V4L2_MEMORY_MMAP;
        ioctlV4l2(VIDIOC_REQBUFS, &demande);
    }
    m_tampons.clear();
    m_format = 0;
}

void CameraV4l2::libererFlux()
{
    // Makes a second call harmless, so that both echec() and fermerPeripherique() can release
    // without knowing what was opened.
    if (m_fd < 0)
        return;
    arreterFlux();
    m_acces->fermer(m_fd);
    m_fd = -1;
}

void CameraV4l2::fermerPeripherique()
{
    m_bouton->fermer();
    // The flag is set before the byte is written: a thread woken first would find it false and go
    // back to waiting. The join then comes before the pipe and the device are closed, as the
    // thread uses both. With nothing open, each step is skipped or has no effect.
    m_arret = true;
    if (m_reveil[1] >= 0)
        (void)::write(m_reveil[1], "x", 1);
    if (m_fil.joinable())
        m_fil.join();
    for (int &fd : m_reveil) {
        if (fd >= 0)
            ::close(fd);
        fd = -1;
    }
    libererFlux();
}

void CameraV4l2::signalerUneFois(bool *dejaDit, const QString &texte)
{
    // The flag belongs to the caller. m_sansBoutonDit is never reset, so a missing button is
    // logged once per object, while m_boutonPerduDit is reset at each successful opening of the
    // button.
    if (*dejaDit)
        return;
    *dejaDit = true;
    qDebug().noquote() << texte;
}

void CameraV4l2::ouvrirBouton(const QString &chemin)
{
    // A camera without a usable button stays open: both failures below are only logged.
    const QString bouton = trouverBoutonCamera(QFileInfo(chemin).fileName(), m_racineSys,
                                               m_dossier + QStringLiteral("/input"));
    if (bouton.isEmpty()) {
        signalerUneFois(&m_sansBoutonDit,
                        QStringLiteral("camera: no button of its own for %1 - the on-screen shutter is the only trigger")
                            .arg(chemin));
        return;
    }
    if (!m_bouton->ouvrir(bouton)) {
        signalerUneFois(&m_sansBoutonDit,
                        QStringLiteral("camera: button %1 not readable (%2) - the on-screen shutter is the only trigger")
                            .arg(bouton, m_bouton->erreur()));
        return;
    }
    m_cheminBouton = bouton;
    m_boutonPerduDit = false;
    qDebug().noquote() << "camera: button of its own:" << bouton;
}

void CameraV4l2::appuiBouton()
{
    // the camera's own button: a still like the trigger's, announced
    if (estOuverte())
        reserve().declencher();
}

void CameraV4l2::boucleCapture()
{
    bool imageIllisibleDite = false;
    while (!m_arret.load()) {
        // The set and the delay are rebuilt on each turn because select() changes them.
        fd_set lecture;
        FD_ZERO(&lecture);
        FD_SET(m_fd, &lecture);
        FD_SET(m_reveil[0], &lecture);
        // At most 200 ms pass before m_arret is tested again, even if no wake-up byte arrives.
        timeval delai{ 0, 200000 };
        const int r = ::select(qMax(m_fd, m_reveil[0]) + 1, &lecture, nullptr, nullptr, &delai);
        if (r < 0 && errno == EINTR)
            continue;
        if (r < 0) {
            qWarning() << "camera v4l2: select:" << texteErrno(errno);
            return;
        }
        // A timeout or the wake-up byte alone leads back to the test of m_arret. The byte is not
        // read, since it is written only when the loop is to end.
        if (r == 0 || !FD_ISSET(m_fd, &lecture))
            continue;
        v4l2_buffer tampon;
        std::memset(&tampon, 0, sizeof tampon);
        tampon.type = V4L2_BUF_TYPE_VIDEO_CAPTURE;
        tampon.memory = V4L2_MEMORY_MMAP;
        if (ioctlV4l2(VIDIOC_DQBUF, &tampon) < 0) {
            // EIO: a damaged frame; the stream goes on
            if (errno == EAGAIN || errno == EIO)
                continue;
            // the device is gone or broken: no more frames, stills then fail
            qWarning() << "camera v4l2: frame lost:" << texteErrno(errno);
            return;
        }
        QImage image;
        // A frame marked as damaged, or an index outside the mapped buffers, leaves the image
        // null; the buffer still goes back to the driver below.
        if (!(tampon.flags & V4L2_BUF_FLAG_ERROR) && tampon.index < m_tampons.size()) {
            const Tampon &t = m_tampons[tampon.index];
            const auto *octets = static_cast<const unsigned char *>(t.debut);
            // The byte count comes from the driver and is held to the mapped length, so that
            // decoding does not read past the mapping.
            const size_t utiles = std::min<size_t>(tampon.bytesused, t.longueur);
            image = estMjpeg(m_format) ? decoderMjpeg(octets, utiles)
                                       : decoderYuyv(octets, utiles, m_largeur, m_hauteur, m_octetsParLigne);
        }
        // Requeued only after decoding, since the driver may overwrite the buffer from then on.
        // Done for damaged frames too: otherwise each would take one buffer out of use until none
        // was left to fill.
        if (ioctlV4l2(VIDIOC_QBUF, &tampon) < 0) {
            qWarning() << "camera v4l2: buffer not queued again:" << texteErrno(errno);
            return;
        }
        if (image.isNull()) {
            if (!imageIllisibleDite)
                qDebug().noquote() << "camera v4l2: damaged frame skipped";
            imageIllisibleDite = true;
            continue;
        }
        reserve().deposerImage(image);
        // At most one display call is pending. If three frames arrive while the GUI thread is
        // busy, the first posts the call, the other two find the flag set, and the call shows the
        // third.
        if (!m_imageEnRoute.exchange(true))
            // by name: no slot object shared between the two threads
            QMetaObject::invokeMethod(this, "afficherDerniereImage", Qt::QueuedConnection);
    }
}

void CameraV4l2::afficherDerniereImage()
{
    // Cleared before the image is fetched: a frame stored after the fetch then posts a new call
    // instead of waiting for the next frame. A call that arrives after the device was closed stops
    // at the test below.
    m_imageEnRoute = false;
    if (!estOuverte())
        return;
    // the latest frame, not the one that asked for the hand-over
    montrerImage(reserve().derniereImage());
    emit imageAffichee();
}
