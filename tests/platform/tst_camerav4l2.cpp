#include "platform/camera.h"
#include "platform/cameraapercu.h"
#include "platform/camerabouton.h"
#include "platform/camerav4l2.h"
#include "tests/common/environnementtest.h"
#include "app/sauvegarde.h"

#include <QBuffer>
#include <QDir>
#include <QImageWriter>
#include <QMap>
#include <QSignalSpy>
#include <QtTest>

#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <mutex>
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

namespace {

// --- a sysfs tree made of folders, files and links -------------------------

void creerFichier(const QString &chemin, const QByteArray &contenu)
{
    QDir().mkpath(QFileInfo(chemin).path());
    QFile f(chemin);
    f.open(QIODevice::WriteOnly);
    f.write(contenu);
}

void lier(const QString &cible, const QString &lien)
{
    QDir().mkpath(QFileInfo(lien).path());
    QFile::link(cible, lien);
}

// The capabilities/key text of a device reporting the given keys, as the
// kernel writes it (words of a C long, the most significant first, leading
// zero words left out).
QByteArray bitmapTouches(const QList<int> &codes)
{
    const int bitsParMot = int(sizeof(long)) * CHAR_BIT;
    int maximum = 0;
    for (int c : codes)
        maximum = qMax(maximum, c);
    QVector<qulonglong> mots(maximum / bitsParMot + 1, 0);
    for (int c : codes)
        mots[c / bitsParMot] |= qulonglong(1) << (c % bitsParMot);
    QStringList textes;
    for (int i = mots.size() - 1; i >= 0; --i)
        textes << QString::number(mots.at(i), 16);
    return textes.join(QLatin1Char(' ')).toLatin1() + '\n';
}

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
        const QString d = peripherique + QStringLiteral("/") + QFileInfo(peripherique).fileName()
            + QStringLiteral(":1.0/video4linux/") + nom;
        QDir().mkpath(d);
        lier(d, m_racine + QStringLiteral("/class/video4linux/") + nom);
    }

    // An input device with one event node, reporting codes.
    void entree(const QString &peripherique, const QString &interface, const QString &input,
                const QString &evenement, const QList<int> &codes)
    {
        const QString d = peripherique + QLatin1Char('/') + interface + QStringLiteral("/input/") + input;
        creerFichier(d + QStringLiteral("/capabilities/key"), bitmapTouches(codes));
        QDir().mkpath(d + QLatin1Char('/') + evenement);
        lier(d + QLatin1Char('/') + evenement, m_racine + QStringLiteral("/class/input/") + evenement);
    }

    QString racine() const { return m_racine; }

private:
    QString m_racine;
};

input_event evenement(int type, int code, int valeur)
{
    input_event e;
    std::memset(&e, 0, sizeof e);
    e.type = quint16(type);
    e.code = quint16(code);
    e.value = valeur;
    return e;
}

QByteArray octets(const QList<input_event> &evenements)
{
    QByteArray b;
    for (const input_event &e : evenements)
        b.append(reinterpret_cast<const char *>(&e), int(sizeof e));
    return b;
}

bool ecrireTout(int fd, const QByteArray &b)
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
        m_images.append({ image, abimee });
        if (m_ecriture >= 0)
            (void)::write(m_ecriture, "x", 1);
    }

    // Waits until n frames have been dequeued since the device was opened.
    bool attendreDefilees(int n)
    {
        std::unique_lock<std::mutex> verrou(m_mutex);
        return m_defilement.wait_for(verrou, std::chrono::seconds(5), [this, n]() { return m_defilees >= n; });
    }

    quint32 format() const { return m_format; }
    bool ferme() const { return m_lecture < 0 && m_ouverts == 0; }

    int ouvrir(const QString &chemin)
    {
        std::unique_lock<std::mutex> verrou(m_mutex);
        if (!noeuds.contains(chemin)) {
            errno = ENOENT;
            return -1;
        }
        int p[2];
        if (::pipe2(p, O_NONBLOCK | O_CLOEXEC) < 0)
            return -1;
        m_chemins[p[0]] = chemin;
        m_ecritures[p[0]] = p[1];
        ++m_ouverts;
        return p[0];
    }

    void fermer(int fd)
    {
        std::unique_lock<std::mutex> verrou(m_mutex);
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
        const size_t i = size_t(decalage >> 16);
        if (i >= m_memoire.size() || longueur > m_memoire[i].size()) {
            errno = EINVAL;
            return MAP_FAILED;
        }
        return m_memoire[i].data();
    }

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
            std::memcpy(c->card, n.carte.constData(), size_t(qMin(n.carte.size(), int(sizeof c->card))));
            std::memcpy(c->bus_info, n.bus.constData(), size_t(qMin(n.bus.size(), int(sizeof c->bus_info))));
            c->device_caps = n.capacites;
            c->capabilities = n.capacites | V4L2_CAP_VIDEO_CAPTURE | V4L2_CAP_META_CAPTURE | V4L2_CAP_DEVICE_CAPS;
            return 0;
        }
        case VIDIOC_ENUM_FMT: {
            auto *d = static_cast<v4l2_fmtdesc *>(argument);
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
            f->fmt.pix.width = quint32(n.taille.width());
            f->fmt.pix.height = quint32(n.taille.height());
            const bool yuyv = f->fmt.pix.pixelformat == V4L2_PIX_FMT_YUYV;
            f->fmt.pix.bytesperline = yuyv ? f->fmt.pix.width * 2 : 0;
            f->fmt.pix.sizeimage = f->fmt.pix.width * f->fmt.pix.height * 2;
            m_format = f->fmt.pix.pixelformat;
            m_taille = f->fmt.pix.sizeimage;
            return 0;
        }
        case VIDIOC_S_PARM:
            return 0;
        case VIDIOC_REQBUFS: {
            auto *r = static_cast<v4l2_requestbuffers *>(argument);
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
            m_file.append(static_cast<v4l2_buffer *>(argument)->index);
            return 0;
        case VIDIOC_STREAMON:
            if (n.refusAuDemarrage.contains(m_format)) {
                errno = ENOSPC;
                return -1;
            }
            m_lecture = fd;
            m_ecriture = m_ecritures[fd];
            m_defilees = 0;
            for (int i = 0; i < m_images.size(); ++i)
                (void)::write(m_ecriture, "x", 1);
            return 0;
        case VIDIOC_STREAMOFF:
            m_lecture = -1;
            m_ecriture = -1;
            return 0;
        case VIDIOC_DQBUF: {
            if (m_images.isEmpty() || m_file.isEmpty() || fd != m_lecture) {
                errno = EAGAIN;
                return -1;
            }
            char c;
            (void)::read(fd, &c, 1);
            const auto image = m_images.takeFirst();
            auto *b = static_cast<v4l2_buffer *>(argument);
            b->index = m_file.takeFirst();
            std::vector<char> &memoire = m_memoire[b->index];
            const size_t n = qMin(size_t(image.first.size()), memoire.size());
            std::memcpy(memoire.data(), image.first.constData(), n);
            b->bytesused = quint32(n);
            b->flags = image.second ? V4L2_BUF_FLAG_ERROR : 0;
            ++m_defilees;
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
    int m_lecture = -1;
    int m_ecriture = -1;
    quint32 m_format = 0;
    size_t m_taille = 0;
    std::vector<std::vector<char>> m_memoire;
    QList<quint32> m_file;
    QList<QPair<QByteArray, bool>> m_images;
    int m_defilees = 0;
};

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
    void liberer(void *, size_t) override {}
    void fermer(int fd) override { m_faux->fermer(fd); }

private:
    std::shared_ptr<FauxV4l2> m_faux;
};

// --- frames made in the test -----------------------------------------------

QImage unie(const QColor &couleur, const QSize &taille = QSize(640, 480))
{
    QImage image(taille, QImage::Format_RGB32);
    image.fill(couleur);
    return image;
}

QByteArray trameMjpeg(const QColor &couleur)
{
    QByteArray b;
    QBuffer tampon(&b);
    tampon.open(QIODevice::WriteOnly);
    QImageWriter ecrivain(&tampon, "jpeg");
    ecrivain.setQuality(95);
    ecrivain.write(unie(couleur));
    return b;
}

// A grey frame of luma y in YUYV (neutral chroma).
QByteArray trameYuyv(int y, const QSize &taille = QSize(640, 480))
{
    QByteArray b;
    b.reserve(taille.width() * taille.height() * 2);
    for (int i = 0; i < taille.width() * taille.height() / 2; ++i)
        b.append(char(y)).append(char(128)).append(char(y)).append(char(128));
    return b;
}

// A frame of the given level in the device's format; its red at the centre
// once decoded.
QByteArray trame(quint32 format, int niveau)
{
    return format == V4L2_PIX_FMT_YUYV ? trameYuyv(16 + niveau * 219 / 255) : trameMjpeg(QColor(niveau, niveau, niveau));
}

bool niveauProche(const QImage &image, int niveau)
{
    return !image.isNull() && qAbs(qRed(image.pixel(image.width() / 2, image.height() / 2)) - niveau) <= 3;
}

} // namespace

Q_DECLARE_METATYPE(QList<int>)

class TestCameraV4l2 : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { preparerProcessusTest(); }

    void init() { m_env.reset(new EnvironnementTest); }

    void cleanup()
    {
        QCoreApplication::sendPostedEvents();
        qInstallMessageHandler(nullptr);
        m_env.reset();
    }

    // --- the button of the same USB device, through sysfs ------------------

    void boutonDansSysfs_data()
    {
        QTest::addColumn<QString>("montage");
        QTest::addColumn<QString>("attendu");

        QTest::newRow("bouton de la camera") << "bouton" << "event4";
        QTest::newRow("camera sans bouton") << "sans" << "";
        QTest::newRow("bouton d'une autre camera") << "autre" << "";
        QTest::newRow("clavier du meme appareil, sans touche camera") << "clavier" << "";
        QTest::newRow("deux boutons : le plus petit numero") << "deux" << "event4";
        QTest::newRow("camera qui n'est pas USB") << "pasusb" << "";
        QTest::newRow("noeud video inconnu") << "inconnu" << "";
        QTest::newRow("capacites illisibles") << "sanscapacites" << "";
        QTest::newRow("touche camera parmi d'autres") << "parmi" << "event4";
    }

    void boutonDansSysfs()
    {
        QFETCH(QString, montage);
        QFETCH(QString, attendu);

        FauxSysfs sys(m_env->chemin(QStringLiteral("sys")));
        const QString camera = sys.usb(QStringLiteral("1-2"));
        const QString autre = sys.usb(QStringLiteral("1-3"));
        QString noeud = QStringLiteral("video0");
        if (montage == QLatin1String("pasusb")) {
            const QString plateforme = sys.racine() + QStringLiteral("/devices/platform/camera0");
            QDir().mkpath(plateforme);
            sys.video(plateforme, QStringLiteral("video0"));
            sys.entree(plateforme, QStringLiteral("bouton"), QStringLiteral("input3"), QStringLiteral("event4"),
                       { KEY_CAMERA });
        } else {
            sys.video(camera, QStringLiteral("video0"));
            sys.video(camera, QStringLiteral("video1"));
        }
        // a keyboard elsewhere, always
        sys.entree(sys.usb(QStringLiteral("1-1")), QStringLiteral("1-1:1.0"), QStringLiteral("input1"),
                   QStringLiteral("event2"), { KEY_A, KEY_ENTER, KEY_CAMERA });
        if (montage == QLatin1String("bouton") || montage == QLatin1String("deux"))
            sys.entree(camera, QStringLiteral("1-2:1.0"), QStringLiteral("input7"), QStringLiteral("event4"), { KEY_CAMERA });
        if (montage == QLatin1String("deux"))
            sys.entree(camera, QStringLiteral("1-2:1.3"), QStringLiteral("input9"), QStringLiteral("event10"), { KEY_CAMERA });
        if (montage == QLatin1String("autre"))
            sys.entree(autre, QStringLiteral("1-3:1.0"), QStringLiteral("input7"), QStringLiteral("event4"), { KEY_CAMERA });
        if (montage == QLatin1String("clavier"))
            sys.entree(camera, QStringLiteral("1-2:1.3"), QStringLiteral("input7"), QStringLiteral("event4"), { KEY_A, KEY_B });
        if (montage == QLatin1String("parmi"))
            sys.entree(camera, QStringLiteral("1-2:1.0"), QStringLiteral("input7"), QStringLiteral("event4"),
                       { KEY_ESC, KEY_CAMERA, KEY_MAX - 1 });
        if (montage == QLatin1String("sanscapacites")) {
            sys.entree(camera, QStringLiteral("1-2:1.0"), QStringLiteral("input7"), QStringLiteral("event4"), { KEY_CAMERA });
            QVERIFY(QFile::remove(camera + QStringLiteral("/1-2:1.0/input/input7/capabilities/key")));
        }
        if (montage == QLatin1String("inconnu"))
            noeud = QStringLiteral("video7");

        const QString trouve = trouverBoutonCamera(noeud, sys.racine(), QStringLiteral("/dev/input"));
        QCOMPARE(trouve, attendu.isEmpty() ? QString() : QStringLiteral("/dev/input/") + attendu);
        // the second node of the same camera finds the same button
        if (montage == QLatin1String("bouton"))
            QCOMPARE(trouverBoutonCamera(QStringLiteral("video1"), sys.racine(), QStringLiteral("/dev/input")), trouve);
    }

    // --- input_event records ------------------------------------------------

    void appuisDansLesRecords_data()
    {
        QTest::addColumn<QByteArray>("flux");
        QTest::addColumn<int>("appuis");
        QTest::addColumn<int>("reste");

        const input_event appui = evenement(EV_KEY, KEY_CAMERA, 1);
        const input_event relache = evenement(EV_KEY, KEY_CAMERA, 0);
        const input_event repetition = evenement(EV_KEY, KEY_CAMERA, 2);
        const input_event syn = evenement(EV_SYN, SYN_REPORT, 0);
        const QByteArray un = octets({ appui });
        QTest::newRow("rien") << QByteArray() << 0 << 0;
        QTest::newRow("un appui") << octets({ appui, syn }) << 1 << 0;
        QTest::newRow("appui, repetitions, relache") << octets({ appui, syn, repetition, repetition, relache, syn })
                                                     << 1 << 0;
        QTest::newRow("deux appuis") << octets({ appui, relache, appui, relache }) << 2 << 0;
        QTest::newRow("autre touche") << octets({ evenement(EV_KEY, KEY_ENTER, 1) }) << 0 << 0;
        QTest::newRow("code de la camera d'un autre type") << octets({ evenement(EV_MSC, KEY_CAMERA, 1) }) << 0 << 0;
        QTest::newRow("record coupe") << un + un.left(5) << 1 << 5;
        QTest::newRow("moitie de record") << un.left(int(sizeof(input_event)) - 1) << 0
                                          << int(sizeof(input_event)) - 1;
    }

    void appuisDansLesRecords()
    {
        QFETCH(QByteArray, flux);
        QFETCH(int, appuis);
        QFETCH(int, reste);

        QByteArray tampon = flux;
        QCOMPARE(extraireAppuisCamera(&tampon), appuis);
        QCOMPARE(tampon.size(), reste);
        QCOMPARE(tampon, flux.right(reste));
    }

    // The reader fed through a pipe, the records cut at various places; the
    // stream ends with a press, so the test waits for the count, not a time.
    void lecteurParUnTube_data()
    {
        QTest::addColumn<QList<int>>("coupures");
        QTest::addColumn<int>("appuis");

        QTest::newRow("en une fois") << QList<int>{} << 3;
        QTest::newRow("record coupe entre deux ecritures") << QList<int>{ 7 } << 3;
        QTest::newRow("octet par octet au debut") << QList<int>{ 1, 2, 3, 4, 5 } << 3;
    }

    void lecteurParUnTube()
    {
        QFETCH(QList<int>, coupures);
        QFETCH(int, appuis);

        int tube[2];
        QCOMPARE(::pipe2(tube, O_CLOEXEC), 0);
        LecteurBouton lecteur;
        lecteur.surveiller(tube[0]);
        QVERIFY(lecteur.estActif());
        QSignalSpy spyAppui(&lecteur, &LecteurBouton::appui);
        QSignalSpy spyPerdu(&lecteur, &LecteurBouton::perdu);

        const QByteArray flux = octets({ evenement(EV_KEY, KEY_CAMERA, 1), evenement(EV_SYN, 0, 0),
                                         evenement(EV_KEY, KEY_CAMERA, 0), evenement(EV_KEY, KEY_VOLUMEUP, 1),
                                         evenement(EV_KEY, KEY_CAMERA, 1), evenement(EV_KEY, KEY_CAMERA, 2),
                                         evenement(EV_KEY, KEY_CAMERA, 0), evenement(EV_KEY, KEY_CAMERA, 1) });
        int debut = 0;
        for (int coupure : coupures) {
            QVERIFY(ecrireTout(tube[1], flux.mid(debut, coupure - debut)));
            debut = coupure;
            QCoreApplication::processEvents();
        }
        QVERIFY(ecrireTout(tube[1], flux.mid(debut)));
        QTRY_COMPARE(spyAppui.count(), appuis);

        // the writer goes away: the reader stops and says so
        ::close(tube[1]);
        QVERIFY(spyPerdu.count() == 1 || spyPerdu.wait(5000));
        QVERIFY(!lecteur.estActif());
        QCOMPARE(spyAppui.count(), appuis);
    }

    void lecteurSansPeripherique()
    {
        LecteurBouton lecteur;
        QVERIFY(!lecteur.ouvrir(m_env->chemin(QStringLiteral("input/event9"))));
        QVERIFY(lecteur.erreur().contains(QStringLiteral("event9")));
        QVERIFY(!lecteur.estActif());
    }

    // --- the whole frame path through a device without a kernel -----------

    void cheminDesTrames_data()
    {
        QTest::addColumn<QList<quint32>>("formats");
        QTest::addColumn<QList<quint32>>("refus");
        QTest::addColumn<quint32>("obtenu");

        const quint32 mjpg = V4L2_PIX_FMT_MJPEG;
        const quint32 yuyv = V4L2_PIX_FMT_YUYV;
        QTest::newRow("MJPEG seul") << QList<quint32>{ mjpg } << QList<quint32>{} << mjpg;
        QTest::newRow("YUYV seul") << QList<quint32>{ V4L2_PIX_FMT_H264, yuyv } << QList<quint32>{} << yuyv;
        QTest::newRow("les deux : MJPEG") << QList<quint32>{ yuyv, mjpg } << QList<quint32>{} << mjpg;
        QTest::newRow("MJPEG sans bande passante : YUYV") << QList<quint32>{ yuyv, mjpg } << QList<quint32>{ mjpg }
                                                          << yuyv;
        QTest::newRow("JPEG") << QList<quint32>{ quint32(V4L2_PIX_FMT_JPEG) } << QList<quint32>{}
                              << quint32(V4L2_PIX_FMT_JPEG);
    }

    void cheminDesTrames()
    {
        QFETCH(QList<quint32>, formats);
        QFETCH(QList<quint32>, refus);
        QFETCH(quint32, obtenu);

        auto faux = std::make_shared<FauxV4l2>();
        FauxV4l2::Noeud noeud;
        noeud.carte = "Lenovo EasyCamera: Lenovo EasyC";
        noeud.bus = "usb-0000:00:14.0-2";
        noeud.formats = formats;
        noeud.refusAuDemarrage = refus;
        std::unique_ptr<CameraV4l2> camera = cameraFausse(faux, { { "video0", noeud } });

        QVERIFY2(camera->demarrer(), qPrintable(camera->erreur()));
        QCOMPARE(camera->indexPeripherique(QStringLiteral("Lenovo EasyCamera")), 0);
        QWidget fenetre;
        OptionsCamera options;
        options.fenetre = &fenetre;
        QVERIFY2(camera->ouvrir(0, options), qPrintable(camera->erreur()));
        QCOMPARE(camera->formatObtenu(), obtenu);
        QCOMPARE(faux->format(), obtenu);
        QCOMPARE(camera->tailleObtenue(), QSize(640, 480));
        ApercuCamera *apercu = camera->apercu();
        QVERIFY(apercu);

        QSignalSpy affichee(camera.get(), &CameraV4l2::imageAffichee);
        faux->pousser(trame(obtenu, 200));
        QVERIFY(affichee.wait(5000));
        QVERIFY2(niveauProche(apercu->image(), 200), "the frame reached the live picture");
        QCOMPARE(apercu->image().size(), QSize(640, 480));

        // a still is the latest frame
        QVERIFY(camera->declencher());
        QVERIFY(camera->copierCliche());
        QVERIFY(niveauProche(camera->cliche(), 200));

        camera->fermer();
        QVERIFY(faux->ferme());
    }

    // While the GUI thread is busy, frames go on arriving; once it is free
    // the live picture shows the latest, not the first one that asked.
    void laDerniereTrameAtteintLEcran()
    {
        auto faux = std::make_shared<FauxV4l2>();
        QWidget fenetre;
        std::unique_ptr<CameraV4l2> camera = cameraOuverte(faux, V4L2_PIX_FMT_YUYV, &fenetre);
        QVERIFY(camera->estOuverte());

        const int niveaux[] = { 40, 80, 120, 160, 200 };
        for (int niveau : niveaux)
            faux->pousser(trame(V4L2_PIX_FMT_YUYV, niveau));
        // a damaged frame after them: once it is dequeued, the last good one
        // has been kept
        faux->pousser(QByteArray(100, 'x'), true);
        QVERIFY(faux->attendreDefilees(6));
        QTRY_VERIFY(niveauProche(camera->apercu()->image(), 200));
        QVERIFY(camera->declencher());
        QVERIFY(camera->copierCliche());
        QVERIFY(niveauProche(camera->cliche(), 200));
    }

    // Damaged and cut frames are skipped; the stream goes on.
    void tramesAbimees_data()
    {
        QTest::addColumn<quint32>("format");
        QTest::addColumn<QByteArray>("abimee");
        QTest::addColumn<bool>("drapeauErreur");

        const QByteArray jpeg = trameMjpeg(Qt::red);
        QTest::newRow("MJPEG coupe") << quint32(V4L2_PIX_FMT_MJPEG) << jpeg.left(jpeg.size() / 2) << false;
        QTest::newRow("MJPEG illisible") << quint32(V4L2_PIX_FMT_MJPEG) << QByteArray(5000, 'x') << false;
        QTest::newRow("MJPEG vide") << quint32(V4L2_PIX_FMT_MJPEG) << QByteArray() << false;
        QTest::newRow("MJPEG marque en erreur") << quint32(V4L2_PIX_FMT_MJPEG) << jpeg << true;
        QTest::newRow("YUYV incomplet") << quint32(V4L2_PIX_FMT_YUYV) << trameYuyv(100).left(1000) << false;
        QTest::newRow("YUYV marque en erreur") << quint32(V4L2_PIX_FMT_YUYV) << trameYuyv(100) << true;
    }

    void tramesAbimees()
    {
        QFETCH(quint32, format);
        QFETCH(QByteArray, abimee);
        QFETCH(bool, drapeauErreur);

        auto faux = std::make_shared<FauxV4l2>();
        QWidget fenetre;
        std::unique_ptr<CameraV4l2> camera = cameraOuverte(faux, format, &fenetre);
        QVERIFY(camera->estOuverte());
        qInstallMessageHandler(messageHandler);

        QSignalSpy affichee(camera.get(), &CameraV4l2::imageAffichee);
        faux->pousser(abimee, drapeauErreur);
        faux->pousser(abimee, drapeauErreur);
        faux->pousser(trame(format, 90));
        QVERIFY(affichee.wait(5000));
        QVERIFY(niveauProche(camera->apercu()->image(), 90));
        camera->fermer();
        // said once, not at every damaged frame
        QCOMPARE(m_env->messagesJournal().count(QStringLiteral("Debug: camera v4l2: damaged frame skipped")), 1);
    }

    // Devices that cannot give a picture are reported, never replaced.
    void formatsRefuses_data()
    {
        QTest::addColumn<QList<quint32>>("formats");
        QTest::addColumn<QList<quint32>>("refus");
        QTest::addColumn<QString>("erreur");

        QTest::newRow("ni MJPEG ni YUYV")
            << QList<quint32>{ V4L2_PIX_FMT_H264, V4L2_PIX_FMT_NV12 } << QList<quint32>{}
            << "video0 ne fournit ni MJPEG ni YUYV (formats offerts : H264, NV12)";
        QTest::newRow("aucun format") << QList<quint32>{} << QList<quint32>{}
                                      << "video0 ne fournit ni MJPEG ni YUYV (formats offerts : aucun)";
        QTest::newRow("aucun ne demarre")
            << QList<quint32>{ V4L2_PIX_FMT_MJPEG, V4L2_PIX_FMT_YUYV }
            << QList<quint32>{ V4L2_PIX_FMT_MJPEG, V4L2_PIX_FMT_YUYV } << "ne démarre pas la capture en YUYV";
    }

    void formatsRefuses()
    {
        QFETCH(QList<quint32>, formats);
        QFETCH(QList<quint32>, refus);
        QFETCH(QString, erreur);

        auto faux = std::make_shared<FauxV4l2>();
        FauxV4l2::Noeud noeud;
        noeud.carte = "Lenovo EasyCamera";
        noeud.formats = formats;
        noeud.refusAuDemarrage = refus;
        std::unique_ptr<CameraV4l2> camera = cameraFausse(faux, { { "video0", noeud } });
        QVERIFY(camera->demarrer());
        QWidget fenetre;
        OptionsCamera options;
        options.fenetre = &fenetre;
        QVERIFY(!camera->ouvrir(0, options));
        QVERIFY2(camera->erreur().contains(erreur), qPrintable(camera->erreur()));
        QVERIFY(!camera->estOuverte());
        QVERIFY(fenetre.findChildren<ApercuCamera *>().isEmpty());
        QVERIFY(faux->ferme());
    }

    // Only nodes that capture video are listed, one per camera.
    void noeudsRetenus()
    {
        auto faux = std::make_shared<FauxV4l2>();
        FauxV4l2::Noeud capture;
        capture.formats = { V4L2_PIX_FMT_MJPEG };
        capture.carte = "Integrated Camera: Integrated C";
        capture.bus = "usb-0000:00:14.0-8";
        FauxV4l2::Noeud meta = capture;
        meta.capacites = V4L2_CAP_META_CAPTURE | V4L2_CAP_STREAMING;
        FauxV4l2::Noeud infrarouge = capture;
        infrarouge.carte = "Integrated Camera: Integrated I";
        FauxV4l2::Noeud lenovo = capture;
        lenovo.carte = "Lenovo EasyCamera: Lenovo EasyC";
        lenovo.bus = "usb-0000:00:14.0-2";
        FauxV4l2::Noeud lenovoMeta = lenovo;
        lenovoMeta.capacites = V4L2_CAP_META_CAPTURE | V4L2_CAP_STREAMING;
        FauxV4l2::Noeud sortie = lenovo;
        sortie.bus = "platform:vivid-000";
        sortie.carte = "vivid output";
        sortie.capacites = V4L2_CAP_VIDEO_OUTPUT | V4L2_CAP_STREAMING;
        // codec nodes that also say they capture
        FauxV4l2::Noeud codec = lenovo;
        codec.bus = "platform:bcm2835-codec";
        codec.carte = "bcm2835-codec-decode";
        codec.capacites = V4L2_CAP_VIDEO_M2M | V4L2_CAP_VIDEO_CAPTURE | V4L2_CAP_STREAMING;
        FauxV4l2::Noeud ancienCodec = codec;
        ancienCodec.bus = "platform:s5p-mfc";
        ancienCodec.capacites = V4L2_CAP_VIDEO_CAPTURE | V4L2_CAP_VIDEO_OUTPUT | V4L2_CAP_STREAMING;

        std::unique_ptr<CameraV4l2> camera = cameraFausse(
            faux, { { "video0", capture }, { "video1", meta }, { "video2", infrarouge }, { "video3", lenovoMeta },
                    { "video10", lenovo }, { "video11", lenovoMeta }, { "video4", sortie },
                    { "video5", codec }, { "video6", ancienCodec } });
        QVERIFY(camera->demarrer());
        QCOMPARE(camera->peripheriques(),
                 QStringList({ "Integrated Camera: Integrated C", "Lenovo EasyCamera: Lenovo EasyC" }));
        QCOMPARE(camera->chemins(), QStringList({ m_env->chemin(QStringLiteral("dev/video0")),
                                                 m_env->chemin(QStringLiteral("dev/video10")) }));
        QCOMPARE(camera->indexPeripherique(QStringLiteral("Lenovo EasyCamera")), 1);
    }

    // --- the camera's own button, end to end -------------------------------

    void boutonDeLaCamera()
    {
        const QString racineSys = sysfsDUneCamera(true);
        // the event node is a FIFO that the test writes into
        QVERIFY(QDir().mkpath(m_env->chemin(QStringLiteral("dev/input"))));
        const QByteArray fifo = QFile::encodeName(m_env->chemin(QStringLiteral("dev/input/event4")));
        QCOMPARE(::mkfifo(fifo.constData(), 0600), 0);
        const int ecriture = ::open(fifo.constData(), O_RDWR | O_CLOEXEC);
        QVERIFY(ecriture >= 0);

        FiltreCliche filtre;
        filtre.installer();
        QSignalSpy bouton(&filtre, &FiltreCliche::boutonClicked);
        qInstallMessageHandler(messageHandler);
        auto faux = std::make_shared<FauxV4l2>();
        std::unique_ptr<CameraV4l2> camera = cameraOuverte(faux, V4L2_PIX_FMT_YUYV, nullptr, racineSys);
        QVERIFY(camera->estOuverte());
        QCOMPARE(camera->cheminBouton(), QString::fromLocal8Bit(fifo));

        QSignalSpy affichee(camera.get(), &CameraV4l2::imageAffichee);
        faux->pousser(trame(V4L2_PIX_FMT_YUYV, 150));
        QVERIFY(affichee.wait(5000));

        QVERIFY(ecrireTout(ecriture, octets({ evenement(EV_KEY, KEY_CAMERA, 1), evenement(EV_SYN, 0, 0),
                                              evenement(EV_KEY, KEY_CAMERA, 0), evenement(EV_SYN, 0, 0) })));
        QVERIFY(bouton.wait(5000));
        QCOMPARE(bouton.count(), 1);
        // the press held a still, as the trigger does
        QVERIFY(camera->copierCliche());
        QVERIFY(niveauProche(camera->cliche(), 150));

        // unplugged: the reader stops and the log says so
        ::close(ecriture);
        const QString perdu = QStringLiteral("Debug: camera: button lost (fin du flux du bouton) - the on-screen shutter is the only trigger");
        QTRY_VERIFY(m_env->messagesJournal().contains(perdu));
        QVERIFY(camera->cheminBouton().isEmpty());
        QVERIFY(m_env->messagesJournal().contains(QStringLiteral("Debug: camera: button of its own: ")
                                                  + QString::fromLocal8Bit(fifo)));
        camera->fermer();
    }

    void sansBoutonLeJournalLeDitUneFois_data()
    {
        QTest::addColumn<bool>("noeudPresent");
        QTest::addColumn<QString>("ligne");
        QTest::newRow("aucun bouton dans sysfs") << false << "camera: no button of its own for %1/video0 - the on-screen shutter is the only trigger";
        QTest::newRow("bouton illisible") << true << "camera: button %1/input/event4 not readable (";
    }

    void sansBoutonLeJournalLeDitUneFois()
    {
        QFETCH(bool, noeudPresent);
        QFETCH(QString, ligne);

        // with the button in sysfs, its event node is missing from the device folder
        const QString racineSys = sysfsDUneCamera(noeudPresent);
        qInstallMessageHandler(messageHandler);
        auto faux = std::make_shared<FauxV4l2>();
        std::unique_ptr<CameraV4l2> camera = cameraOuverte(faux, V4L2_PIX_FMT_YUYV, nullptr, racineSys);
        for (int i = 0; i < 3; ++i) {
            QVERIFY2(camera->estOuverte(), qPrintable(camera->erreur()));
            QVERIFY(camera->cheminBouton().isEmpty());
            camera->fermer();
            camera->ouvrir(0, OptionsCamera());
        }
        const QString debut = QStringLiteral("Debug: ") + ligne.arg(m_env->chemin(QStringLiteral("dev")));
        int fois = 0;
        for (const QString &message : m_env->messagesJournal())
            fois += message.startsWith(debut) ? 1 : 0;
        QVERIFY2(fois == 1, qPrintable(m_env->messagesJournal().join(QLatin1Char('\n'))));
    }

private:
    // A sysfs tree with one USB camera, video0, and its button when asked.
    QString sysfsDUneCamera(bool avecBouton)
    {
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
        noeud.formats = { format };
        std::unique_ptr<CameraV4l2> camera = cameraFausse(faux, { { "video0", noeud } }, racineSys);
        OptionsCamera options;
        options.fenetre = fenetre;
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
            creerFichier(dev + QLatin1Char('/') + n.first, QByteArray());
            faux->noeuds[dev + QLatin1Char('/') + n.first] = n.second;
        }
        return std::make_unique<CameraV4l2>(dev, racineSys.isEmpty() ? m_env->chemin(QStringLiteral("sys")) : racineSys,
                                            std::make_unique<AccesFaux>(faux));
    }

    std::unique_ptr<EnvironnementTest> m_env;
};

QTEST_MAIN(TestCameraV4l2)
#include "tst_camerav4l2.moc"
