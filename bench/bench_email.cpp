// Times one report e-mail with a 1 MB attachment to a local SMTP server
// (aiosmtpd on 127.0.0.1): through Email (settings read, worker on the global
// pool, outcome queued back) and through the SMTP layer alone, next to the
// curl command-line tool sending the same message to the same server. While
// Email sends, a 5 ms timer on the GUI thread records the longest gap
// between its ticks: how long the interface could not react.
//   bench_email [runs]        (default 15)

#include "results/email.h"
#include "app/cheminstravail.h"
#include "results/envoismtp.h"
#include "tests/common/serveursmtptest.h"
#include "app/session.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QRandomGenerator>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <cstdio>

namespace {

// Takes a copy, so sorting leaves the caller's run order alone. With an even count it returns the
// upper of the two middle values: for 4 entries, index 2, the third smallest. An empty list gives
// 0.
double mediane(QVector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.isEmpty() ? 0 : v.at(v.size() / 2);
}

// The empty case is handled apart because max_element would return end(), which must not be
// dereferenced.
double pire(const QVector<double> &v)
{
    return v.isEmpty() ? 0 : *std::max_element(v.begin(), v.end());
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    // An argument that is not a number converts to 0: the loops then do nothing and the times
    // print as 0.
    const int essais = argc > 1 ? QByteArray(argv[1]).toInt() : 15;

    QTemporaryDir dossier;
    // Relative paths used below, such as corps.txt, now fall in the temporary folder, and the curl
    // process inherits it.
    QDir::setCurrent(dossier.path());
    // Set before any QSettings object is created here, as setPath has no effect on existing ones.
    // The test account then stays out of the user's own settings.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, dossier.filePath("config"));
    qputenv("XDG_CONFIG_HOME", dossier.filePath("config").toLocal8Bit());

    QDir().mkpath(QLatin1String(DOSSIER_ANALYSE));
    const QString rapport = cheminAnalyse(NOM_RAPPORT);
    QByteArray joint("%PDF-1.4\n");
    joint.reserve(1 << 20);
    // Fills up to 1048576 bytes exactly: 9 of header and 1048567 random ones. The reserve above
    // avoids reallocation while it grows byte by byte.
    while (joint.size() < (1 << 20))
        joint += char(QRandomGenerator::global()->bounded(256));
    QFile f(rapport);
    f.open(QIODevice::WriteOnly);
    f.write(joint);
    // Closing flushes the data, so every sender reads the full file.
    f.close();

    ServeurSmtpTest serveur(dossier.filePath("certificats"));
    // Three loops send essais messages each, and three more are allowed for: 15 runs give 48.
    if (!serveur.demarrer("plain", 3 * essais + 3, 600)) {
        std::fprintf(stderr, "server: %s\n", qPrintable(serveur.erreur()));
        return 1;
    }
    configurerCompteSmtp(serveur, 0, false);
    setEmail("client@exemple.test");
    setSujetMail("Votre diagnostic capillaire");
    setCorpsMail("Chère Mme Dubois,\n\nVoici votre bilan.");
    setSourceEmail(3);
    // Composed once, then given to curl as a file and to the SMTP layer as a string, so both send
    // the same body.
    const QString corps = Email::composerCorps(getCorpsMail());
    QFile texte("corps.txt");
    texte.open(QIODevice::WriteOnly);
    texte.write(corps.toUtf8());
    texte.close();

    // curl command-line tool: same server, same message parts
    const QString url = QStringLiteral("smtp://127.0.0.1:%1").arg(serveur.port());
    // In the form parts, "=<" inserts the file's content as text and "=@" attaches it as a file.
    const QStringList argsCurl { "-s", "-S", url, "--mail-from", "noreply@centre.test",
                                 "--mail-rcpt", "client@exemple.test",
                                 "-H", "Subject: Votre diagnostic capillaire",
                                 "-H", "From: noreply@centre.test", "-H", "To: client@exemple.test",
                                 "-F", "=<corps.txt;type=text/plain; charset=utf-8;encoder=quoted-printable",
                                 "-F", "=@" + rapport + ";filename=Dermalys.pdf;type=file/pdf;encoder=base64" };
    QVector<double> tempsCurl, tempsEmail, tempsCouche, blocage;
    for (int i = 0; i < essais; ++i) {
        QElapsedTimer t;
        t.start();
        QProcess curl;
        curl.start("curl", argsCurl);
        curl.waitForFinished(60000);
        tempsCurl << t.nsecsElapsed() / 1e6;
        // A failed send ends the program, so the medians cover successful messages only.
        if (curl.exitCode() != 0) {
            std::fprintf(stderr, "curl: %s\n", curl.readAllStandardError().constData());
            return 1;
        }
    }

    for (int i = 0; i < essais; ++i) {
        MessageMail m;
        m.expediteur = "noreply@centre.test";
        m.destinataires << "client@exemple.test";
        m.sujet = "Votre diagnostic capillaire";
        m.texte = corps;
        m.fichierJoint = rapport;
        m.nomJoint = Email::NOM_PIECE_JOINTE;
        m.typeJoint = Email::TYPE_PIECE_JOINTE;
        // A new sender for each message, built before the clock starts; only sendMail is timed.
        ExpediteurSmtp e("127.0.0.1", serveur.port(), 0);
        QElapsedTimer t;
        t.start();
        if (!e.sendMail(m)) {
            std::fprintf(stderr, "layer: %s\n", qPrintable(e.lastError()));
            return 1;
        }
        tempsCouche << t.nsecsElapsed() / 1e6;
    }

    for (int i = 0; i < essais; ++i) {
        Email email;
        QEventLoop boucle;
        bool ok = false;
        QElapsedTimer t, tic;
        double ecartMax = 0;
        QTimer minuterie;
        minuterie.setInterval(5);
        // A free event loop ticks about every 5 ms, so that is the floor of the result. If
        // something holds the thread for 40 ms, the next tick finds about 40 in tic and raises the
        // maximum.
        QObject::connect(&minuterie, &QTimer::timeout, [&] {
            ecartMax = std::max(ecartMax, tic.nsecsElapsed() / 1e6);
            tic.restart();
        });
        QObject::connect(&email, &Email::mailSent, [&](bool succes, const QString &erreur) {
            // quit() has an effect only once exec() is running, so this relies on the outcome
            // arriving through the event loop and not from inside sendEmail().
            ok = succes;
            if (!succes)
                std::fprintf(stderr, "Email: %s\n", qPrintable(erreur));
            boucle.quit();
        });
        t.start();
        tic.start();
        minuterie.start();
        // the call itself blocks the GUI thread too
        email.sendEmail();
        // No tick can fire during the call, so its length is taken by hand. tic is not restarted,
        // so the first tick also includes it.
        ecartMax = std::max(ecartMax, tic.nsecsElapsed() / 1e6);
        boucle.exec();
        tempsEmail << t.nsecsElapsed() / 1e6;
        minuterie.stop();
        // Covers the stretch between the last tick and the end of the send, which no further tick
        // would close.
        ecartMax = std::max(ecartMax, tic.nsecsElapsed() / 1e6);
        blocage << ecartMax;
        if (!ok)
            return 1;
    }

    std::printf("1 MB attachment, plain SMTP to aiosmtpd on 127.0.0.1, %d runs\n", essais);
    std::printf("%-48s median %7.1f ms  worst %7.1f ms\n", "curl command-line tool (process included)",
                mediane(tempsCurl), pire(tempsCurl));
    std::printf("%-48s median %7.1f ms  worst %7.1f ms\n", "SMTP layer (ExpediteurSmtp::sendMail)",
                mediane(tempsCouche), pire(tempsCouche));
    std::printf("%-48s median %7.1f ms  worst %7.1f ms\n", "Email::sendEmail until mailSent arrives",
                mediane(tempsEmail), pire(tempsEmail));
    std::printf("%-48s median %7.1f ms  worst %7.1f ms\n", "longest GUI-thread gap during the send",
                mediane(blocage), pire(blocage));
    return 0;
}
