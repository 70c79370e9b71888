/*
 * Replaces the kernel side of a camera so that CameraV4l2 can be driven without hardware.
 * FauxSysfs writes a device tree to disk, while FauxV4l2 keeps nodes, buffers and frames in memory
 * and answers through AccesFaux, the interface handed to the camera. A test describes its nodes,
 * lets TestV4l2 build the camera, then pushes frames, which wait until streaming starts and are
 * copied into the buffers the camera has queued. FauxV4l2 is shared between test and camera, with
 * a mutex around its calls that change state.
 */
#ifndef CAMERAV4L2TEST_H
#define CAMERAV4L2TEST_H

// A V4L2 camera and its sysfs tree without a kernel, frames made in the
// test, and the fixture of the tests that drive CameraV4l2 through them.

#include "platform/camerav4l2.h"
#include "tests/common/environnementtest.h"

#include <QBuffer>
#include <QColor>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QImageWriter>
#include <QMap>
#include <QObject>
#include <QtTest>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <cerrno>
#include <climits>
#include <cstring>
#include <memory>
#include <vector>

#include <fcntl.h>
#include <linux/input.h>
#include <linux/videodev2.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

// --- a sysfs tree made of folders, files and links -------------------------

inline void creerFichier(const QString &chemin, const QByteArray &contenu)
{
    QDir().mkpath(QFileInfo(chemin).path());
    QFile f(chemin);
    f.open(QIODevice::WriteOnly);
    f.write(contenu);
}

// lien is the link created and cible what it points to; the link's folder is made first because
// the link cannot be created without it.
inline void lier(const QString &cible, const QString &lien)
{
    QDir().mkpath(QFileInfo(lien).path());
    QFile::link(cible, lien);
}

// The capabilities/key text of a device reporting the given keys, as the
// kernel writes it (words of a C long, the most significant first, leading
// zero words left out).
inline QByteArray bitmapTouches(const QList<int> &codes)
{
    // The word size follows the platform's long, so the text has the layout of the machine that
    // runs the test.
    const int bitsParMot = int(sizeof(long)) * CHAR_BIT;
    int maximum = 0;
    for (int c : codes)
        maximum = qMax(maximum, c);
    // At least one word exists, so an empty list of codes gives "0" and not an empty line.
    QVector<qulonglong> mots(maximum / bitsParMot + 1, 0);
    // With 64-bit words KEY_CAMERA, 212, falls in word 3 (212 / 64) at bit 20 (212 % 64), which
    // gives the text "100000 0 0 0".
    for (int c : codes)
        mots[c / bitsParMot] |= qulonglong(1) << (c % bitsParMot);
    QStringList textes;
    for (int i = mots.size() - 1; i >= 0; --i)
        textes << QString::number(mots.at(i), 16);
    return textes.join(QLatin1Char(' ')).toLatin1() + '\n';
}

// Devices live under devices/ and are reached through links under class/, as in the real tree. The
// folder returned by usb() is passed to video() and entree(), so a camera and its button share one
// USB parent.
class FauxSysfs
{
public:
    explicit FauxSysfs(const QString &racine)
        : m_racine(racine)
    {
    }

    // A USB device (with idVendor) at devices/usb1/<port>.
    QString usb(const QString &port)
    {
        const QString d = m_racine + QStringLiteral("/devices/pci0000:00/0000:00:14.0/usb1/") + port;
        creerFichier(d + QStringLiteral("/idVendor"), "17ef\n");
        return d;
    }

    // A video node under a device folder (an interface of it).
    void video(const QString &peripherique, const QString &nom)
    {
        // For the device folder "1-2" and the node video0 this gives
        // 1-2/1-2:1.0/video4linux/video0 below the USB port.
        const QString d = peripherique + QStringLiteral("/") + QFileInfo(peripherique).fileName()
            + QStringLiteral(":1.0/video4linux/") + nom;
        QDir().mkpath(d);
        lier(d, m_racine + QStringLiteral("/class/video4linux/") + nom);
    }

    // An input device with one event node, reporting codes.
    void entree(const QString &peripherique, const QString &interface, const QString &input,
                const QString &evenement, const QList<int> &codes)
    {
        // The caller names the interface, so a button can sit on the same interface as the video
        // node or on another one.
        const QString d = peripherique + QLatin1Char('/') + interface + QStringLiteral("/input/") + input;
        creerFichier(d + QStringLiteral("/capabilities/key"), bitmapTouches(codes));
        QDir().mkpath(d + QLatin1Char('/') + evenement);
        lier(d + QLatin1Char('/') + evenement, m_racine + QStringLiteral("/class/input/") + evenement);
    }

    QString racine() const { return m_racine; }

private:
    QString m_racine;
};

inline input_event evenement(int type, int code, int valeur)
{
    input_event e;
    // Clears the timestamp as well, which no argument sets.
    std::memset(&e, 0, sizeof e);
    e.type = quint16(type);
    e.code = quint16(code);
    e.value = valeur;
    return e;
}

// The records follow one another as raw structures, the form in which an event device delivers
// them to read().
inline QByteArray octets(const QList<input_event> &evenements)
{
    QByteArray b;
    for (const input_event &e : evenements)
        b.append(reinterpret_cast<const char *>(&e), int(sizeof e));
    return b;
}

// False for a short write as well as for an error, since -1 never equals a size.
inline bool ecrireTout(int fd, const QByteArray &b)
{
    return ::write(fd, b.constData(), size_t(b.size())) == b.size();
}

// --- a V4L2 device without a kernel ----------------------------------------

// A camera node that answers the V4L2 calls from memory. Frames given by
// pousser() are handed out by DQBUF; the descriptor is a pipe that turns
// readable when a frame waits.
class FauxV4l2
{
public:
    // What one fake node reports. The order of formats counts: the first is the one S_FMT falls
    // back to.
    struct Noeud
    {
        QByteArray carte;
        QByteArray bus;
        quint32 capacites = V4L2_CAP_VIDEO_CAPTURE | V4L2_CAP_STREAMING;
        QList<quint32> formats;
        QSize taille = QSize(640, 480);
        QList<quint32> refusAuDemarrage; // STREAMON fails with ENOSPC
    };

    QMap<QString, Noeud> noeuds;

    void pousser(const QByteArray &image, bool abimee = false)
    {
        std::unique_lock<std::mutex> verrou(m_mutex);
        // The frame is kept even when nothing is streaming; the pipe gets its byte now if a stream
        // runs, otherwise at STREAMON. With abimee the frame is delivered but flagged as an error.
        m_images.append({ image, abimee });
        if (m_ecriture >= 0)
            (void)::write(m_ecriture, "x", 1);
    }

    // Waits until n frames have been dequeued since the device was opened.
    bool attendreDefilees(int n)
    {
        std::unique_lock<std::mutex> verrou(m_mutex);
        // The wait releases the mutex, so another thread can go on dequeuing meanwhile. It returns
        // false after five seconds; the count restarts at each STREAMON.
        return m_defilement.wait_for(verrou, std::chrono::seconds(5), [this, n]() { return m_defilees >= n; });
    }

    quint32 format() const { return m_format; }
    // True only when no descriptor is left open and none is streaming, so a node opened just to be
    // queried counts too.
    bool ferme() const { return m_lecture < 0 && m_ouverts == 0; }

    int ouvrir(const QString &chemin)
    {
        std::unique_lock<std::mutex> verrou(m_mutex);
        if (!noeuds.contains(chemin)) {
            errno = ENOENT;
            return -1;
        }
        int p[2];
        // The read end serves as the device's descriptor, so a caller can poll it. Non-blocking
        // mode keeps a read of an empty pipe from hanging.
        if (::pipe2(p, O_NONBLOCK | O_CLOEXEC) < 0)
            return -1;
        // Both maps are keyed by the read end, the only descriptor the caller knows; the write end
        // stays private and is closed with it in fermer().
        m_chemins[p[0]] = chemin;
        m_ecritures[p[0]] = p[1];
        ++m_ouverts;
        return p[0];
    }

    void fermer(int fd)
    {
        std::unique_lock<std::mutex> verrou(m_mutex);
        // Only closing the streaming descriptor ends the stream and frees the buffers; closing
        // another one leaves them alone.
        if (fd == m_lecture) {
            m_lecture = -1;
            m_ecriture = -1;
            m_memoire.clear();
        }
        ::close(m_ecritures.take(fd));
        m_chemins.remove(fd);
        ::close(fd);
        --m_ouverts;
    }

    void *projeter(size_t longueur, qint64 decalage)
    {
        std::unique_lock<std::mutex> verrou(m_mutex);
        // The offset carries the buffer index in its upper bits, as QUERYBUF wrote it: buffer 2
        // has offset 131072, and shifting back by 16 gives 2.
        const size_t i = size_t(decalage >> 16);
        if (i >= m_memoire.size() || longueur > m_memoire[i].size()) {
            errno = EINVAL;
            return MAP_FAILED;
        }
        // The pointer goes straight into m_memoire, so it is valid only until the next REQBUFS or
        // the closing of the streaming descriptor.
        return m_memoire[i].data();
    }

    // Answers like the system call: 0, or -1 with errno set. The expected order is S_FMT, which
    // fixes the buffer size, then REQBUFS, QUERYBUF and QBUF, then STREAMON and DQBUF.
    int ioctl(int fd, unsigned long requete, void *argument)
    {
        std::unique_lock<std::mutex> verrou(m_mutex);
        if (!m_chemins.contains(fd)) {
            errno = EBADF;
            return -1;
        }
        const Noeud &n = noeuds[m_chemins[fd]];
        switch (requete) {
        case VIDIOC_QUERYCAP: {
            auto *c = static_cast<v4l2_capability *>(argument);
            std::memset(c, 0, sizeof *c);
            // Cut to the size of the field; for a shorter name the memset above supplies the
            // ending zero.
            std::memcpy(c->card, n.carte.constData(), size_t(qMin(n.carte.size(), int(sizeof c->card))));
            std::memcpy(c->bus_info, n.bus.constData(), size_t(qMin(n.bus.size(), int(sizeof c->bus_info))));
            c->device_caps = n.capacites;
            // capabilities describes the whole device and claims capture even for a node that
            // lacks it; what this node can do is in device_caps alone. A caller that reads the
            // wrong field would take a metadata node for a camera.
            c->capabilities = n.capacites | V4L2_CAP_VIDEO_CAPTURE | V4L2_CAP_META_CAPTURE | V4L2_CAP_DEVICE_CAPS;
            return 0;
        }
        case VIDIOC_ENUM_FMT: {
            auto *d = static_cast<v4l2_fmtdesc *>(argument);
            // EINVAL past the last index is how the caller learns that the list of formats is
            // complete.
            if (d->index >= quint32(n.formats.size())) {
                errno = EINVAL;
                return -1;
            }
            d->pixelformat = n.formats.at(int(d->index));
            return 0;
        }
        case VIDIOC_S_FMT: {
            auto *f = static_cast<v4l2_format *>(argument);
            // like a driver: an unknown format becomes the first one
            if (!n.formats.contains(f->fmt.pix.pixelformat))
                f->fmt.pix.pixelformat = n.formats.value(0);
            // The requested size is overwritten with the node's own, so the caller must read the
            // structure back.
            f->fmt.pix.width = quint32(n.taille.width());
            f->fmt.pix.height = quint32(n.taille.height());
            const bool yuyv = f->fmt.pix.pixelformat == V4L2_PIX_FMT_YUYV;
            // YUYV takes two bytes a pixel, 1280 a line at 640 wide; a compressed format has no
            // fixed line length, hence 0.
            f->fmt.pix.bytesperline = yuyv ? f->fmt.pix.width * 2 : 0;
            // 614400 bytes at 640 by 480: exactly one YUYV frame, and the limit for a JPEG one.
            f->fmt.pix.sizeimage = f->fmt.pix.width * f->fmt.pix.height * 2;
            m_format = f->fmt.pix.pixelformat;
            m_taille = f->fmt.pix.sizeimage;
            return 0;
        }
        case VIDIOC_S_PARM:
            return 0;
        case VIDIOC_REQBUFS: {
            auto *r = static_cast<v4l2_requestbuffers *>(argument);
            // Replaces all the buffers, so earlier mappings no longer hold; a count of 0 frees
            // them.
            m_memoire.assign(r->count, std::vector<char>(m_taille));
            m_file.clear();
            return 0;
        }
        case VIDIOC_QUERYBUF: {
            auto *b = static_cast<v4l2_buffer *>(argument);
            if (b->index >= m_memoire.size()) {
                errno = EINVAL;
                return -1;
            }
            b->length = quint32(m_memoire[b->index].size());
            b->m.offset = b->index << 16;
            return 0;
        }
        case VIDIOC_QBUF:
            // Buffers are filled in the order they were queued, and one that has been dequeued is
            // used again only after another QBUF.
            m_file.append(static_cast<v4l2_buffer *>(argument)->index);
            return 0;
        case VIDIOC_STREAMON:
            // The refusal comes here and not at S_FMT, so a camera has to try another format after
            // a setup that seemed to succeed.
            if (n.refusAuDemarrage.contains(m_format)) {
                errno = ENOSPC;
                return -1;
            }
            m_lecture = fd;
            m_ecriture = m_ecritures[fd];
            m_defilees = 0;
            // One byte for each frame pushed before the start, so that the descriptor turns
            // readable for them too.
            for (int i = 0; i < m_images.size(); ++i)
                (void)::write(m_ecriture, "x", 1);
            return 0;
        case VIDIOC_STREAMOFF:
            // pousser() stops writing to the pipe from here on; the frames still waiting are kept.
            m_lecture = -1;
            m_ecriture = -1;
            return 0;
        case VIDIOC_DQBUF: {
            // A frame, a queued buffer and the streaming descriptor are all needed. Without a
            // buffer the frame and its byte stay, so the descriptor remains readable.
            if (m_images.isEmpty() || m_file.isEmpty() || fd != m_lecture) {
                errno = EAGAIN;
                return -1;
            }
            // Takes out the one byte that stood for this frame; left in, it would keep the pipe
            // readable with no frame behind it.
            char c;
            (void)::read(fd, &c, 1);
            const auto image = m_images.takeFirst();
            auto *b = static_cast<v4l2_buffer *>(argument);
            b->index = m_file.takeFirst();
            std::vector<char> &memoire = m_memoire[b->index];
            // A frame larger than the buffer is cut, and bytesused reports what was really copied.
            const size_t n = qMin(size_t(image.first.size()), memoire.size());
            std::memcpy(memoire.data(), image.first.constData(), n);
            b->bytesused = quint32(n);
            b->flags = image.second ? V4L2_BUF_FLAG_ERROR : 0;
            ++m_defilees;
            // Wakes attendreDefilees(), which checks the new count once this call releases the
            // mutex.
            m_defilement.notify_all();
            return 0;
        }
        default:
            errno = ENOTTY;
            return -1;
        }
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_defilement;
    QMap<int, QString> m_chemins;
    QMap<int, int> m_ecritures;
    int m_ouverts = 0;
    // Set from STREAMON to STREAMOFF or closing, and -1 otherwise; m_ecriture is the other end of
    // the same pipe and changes with it.
    int m_lecture = -1;
    int m_ecriture = -1;
    quint32 m_format = 0;
    size_t m_taille = 0;
    std::vector<std::vector<char>> m_memoire;
    QList<quint32> m_file;
    QList<QPair<QByteArray, bool>> m_images;
    int m_defilees = 0;
};

// The camera owns this object, but the fake behind it is shared, so a test can still push frames
// and query its state after handing it over.
class AccesFaux : public AccesV4l2
{
public:
    explicit AccesFaux(std::shared_ptr<FauxV4l2> faux)
        : m_faux(std::move(faux))
    {
    }
    int ouvrir(const QString &chemin) override { return m_faux->ouvrir(chemin); }
    int ioctl(int fd, unsigned long requete, void *argument) override
    {
        return m_faux->ioctl(fd, requete, argument);
    }
    void *projeter(int, size_t longueur, qint64 decalage) override { return m_faux->projeter(longueur, decalage); }
    // Nothing to unmap: the memory belongs to FauxV4l2, which frees it itself.
    void liberer(void *, size_t) override {}
    void fermer(int fd) override { m_faux->fermer(fd); }

private:
    std::shared_ptr<FauxV4l2> m_faux;
};

// --- frames made in the test -----------------------------------------------

inline QImage unie(const QColor &couleur, const QSize &taille = QSize(640, 480))
{
    QImage image(taille, QImage::Format_RGB32);
    image.fill(couleur);
    return image;
}

inline QByteArray trameMjpeg(const QColor &couleur)
{
    QByteArray b;
    QBuffer tampon(&b);
    tampon.open(QIODevice::WriteOnly);
    QImageWriter ecrivain(&tampon, "jpeg");
    // High quality keeps the decoded grey within the small tolerance of niveauProche().
    ecrivain.setQuality(95);
    ecrivain.write(unie(couleur));
    return b;
}

// A grey frame of luma y in YUYV (neutral chroma).
inline QByteArray trameYuyv(int y, const QSize &taille = QSize(640, 480))
{
    QByteArray b;
    b.reserve(taille.width() * taille.height() * 2);
    // Each turn writes two pixels in four bytes, Y U Y V, so 640 by 480 takes 153600 turns. 128 is
    // the neutral value of both chroma components.
    for (int i = 0; i < taille.width() * taille.height() / 2; ++i)
        b.append(char(y)).append(char(128)).append(char(y)).append(char(128));
    return b;
}

// A frame of the given level in the device's format; its red at the centre
// once decoded.
inline QByteArray trame(quint32 format, int niveau)
{
    // Video luma runs from 16 to 235, so the level is scaled: 0 gives 16, 255 gives 235 and 128
    // gives 125. The JPEG encoder takes the grey directly.
    return format == V4L2_PIX_FMT_YUYV ? trameYuyv(16 + niveau * 219 / 255) : trameMjpeg(QColor(niveau, niveau, niveau));
}

inline bool niveauProche(const QImage &image, int niveau)
{
    // The null test comes first because pixel() needs a valid image. Red alone is enough for a
    // grey frame, and the margin of 3 absorbs rounding and JPEG loss.
    return !image.isNull() && qAbs(qRed(image.pixel(image.width() / 2, image.height() / 2)) - niveau) <= 3;
}


Q_DECLARE_METATYPE(QList<int>)

// Each test in its own working folder; log lines back to the default handler.
class TestV4l2 : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { preparerProcessusTest(); }

    void init() { m_env.reset(new EnvironnementTest); }

    void cleanup()
    {
        // Delivers queued events while the environment still exists; it is released last for that
        // reason.
        QCoreApplication::sendPostedEvents();
        qInstallMessageHandler(nullptr);
        m_env.reset();
    }

protected:
    // A sysfs tree with one USB camera, video0, and its button when asked.
    QString sysfsDUneCamera(bool avecBouton)
    {
        // The object may go at the end of the function: the tree is on disk, and only its root
        // path is needed afterwards.
        FauxSysfs sys(m_env->chemin(QStringLiteral("sys")));
        const QString usb = sys.usb(QStringLiteral("1-2"));
        sys.video(usb, QStringLiteral("video0"));
        if (avecBouton)
            sys.entree(usb, QStringLiteral("1-2:1.0"), QStringLiteral("input7"), QStringLiteral("event4"), { KEY_CAMERA });
        return sys.racine();
    }

    // The camera "Lenovo EasyCamera" offering one format, started and opened
    // with its live picture in fenetre (none without one).
    std::unique_ptr<CameraV4l2> cameraOuverte(const std::shared_ptr<FauxV4l2> &faux, quint32 format,
                                              QWidget *fenetre, const QString &racineSys = QString())
    {
        FauxV4l2::Noeud noeud;
        noeud.carte = "Lenovo EasyCamera";
        // With a single format on offer, S_FMT ends on it whatever the camera asks for.
        noeud.formats = { format };
        std::unique_ptr<CameraV4l2> camera = cameraFausse(faux, { { "video0", noeud } }, racineSys);
        OptionsCamera options;
        options.fenetre = fenetre;
        // A camera that fails to start is returned all the same, just not opened, so the test has
        // to check its state.
        if (camera->demarrer())
            camera->ouvrir(0, options);
        return camera;
    }

    std::unique_ptr<CameraV4l2> cameraFausse(const std::shared_ptr<FauxV4l2> &faux,
                                             const QList<QPair<QString, FauxV4l2::Noeud>> &noeuds,
                                             const QString &racineSys = QString())
    {
        const QString dev = m_env->chemin(QStringLiteral("dev"));
        QDir().mkpath(dev);
        for (const auto &n : noeuds) {
            // The empty file makes the node visible in a folder listing; its full path is also the
            // key that ouvrir() looks up, so the two must match exactly.
            creerFichier(dev + QLatin1Char('/') + n.first, QByteArray());
            faux->noeuds[dev + QLatin1Char('/') + n.first] = n.second;
        }
        // Without a root given, the camera looks in the test folder and not in the machine's own
        // /sys, whose devices would change the result.
        return std::make_unique<CameraV4l2>(dev, racineSys.isEmpty() ? m_env->chemin(QStringLiteral("sys")) : racineSys,
                                            std::make_unique<AccesFaux>(faux));
    }

    std::unique_ptr<EnvironnementTest> m_env;
};

#endif // CAMERAV4L2TEST_H
