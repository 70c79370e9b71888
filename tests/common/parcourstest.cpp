/*
 * Prepares the process and screen for a journey, takes numbered screen captures, and waits for one
 * dialog to be alone over a root widget. The wait polls the root's direct child dialogs and gives
 * up early when the caller's message function reports something. Its type check is what allows
 * attendreEcran() to cast the result statically.
 */
#include "tests/common/parcourstest.h"

#include "tests/common/environnementtest.h"
#include "tests/common/fenetrestest.h"

#include "app/session.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>
#include <QTest>
#include <QTranslator>
#include <QWindow>

void retirerTraducteurDrapeau()
{
    // The pointer is cleared after the delete, so a second call finds no translator and just sets
    // the language again.
    if (QTranslator *t = getTraducteur()) {
        QCoreApplication::removeTranslator(t);
        delete t;
        setTraducteur(nullptr);
    }
    setLangue(0);
}

void capturerEcran(const QString &dossier, int etape, const QString &nom)
{
    if (dossier.isEmpty())
        return;
    QTest::qWait(80);
    const QPixmap ecran = QGuiApplication::primaryScreen()->grabWindow(0);
    const QString fichier = QDir(dossier).filePath(QStringLiteral("%1-%2.png").arg(etape, 3, 10, QLatin1Char('0')).arg(nom));
    // A capture that cannot be written gives a warning and does not fail the test.
    if (!ecran.save(fichier))
        qWarning() << "capture not written:" << fichier;
}

void preparerParcours(QString *dossierCaptures)
{
    preparerProcessusTest();
    QApplication::setFont(QFont(QStringLiteral("Helvetica Neue"), 20));
    *dossierCaptures = qEnvironmentVariable("VLM_CAPTURES");
    if (!dossierCaptures->isEmpty())
        QVERIFY(QDir().mkpath(*dossierCaptures));
    QCOMPARE(QGuiApplication::primaryScreen()->size(), QSize(1280, 800));
}

QDialog *attendreEcranSeul(QWidget *racine, const QMetaObject &type, int delai, QString *echec,
                           const std::function<QString()> &messages)
{
    QDialog *trouve = nullptr;
    const bool seul = QTest::qWaitFor(
        [&] {
            if (messages && !messages().isEmpty())
                return true;
            QList<QDialog *> ouverts;
            if (racine) {
                for (QDialog *d : racine->findChildren<QDialog *>(QString(), Qt::FindDirectChildrenOnly)) {
                    if (d->isVisible())
                        ouverts << d;
                }
            }
            // Two visible dialogs, or a single one of another class, leave trouve null and the
            // wait goes on. type.cast() also accepts a subclass.
            trouve = ouverts.size() == 1 && type.cast(ouverts.first()) ? ouverts.first() : nullptr;
            return trouve && trouve->windowHandle() && trouve->windowHandle()->isExposed();
        },
        delai);
    // The wait also ends with success when a message appears, so messages are read again here and
    // take priority over a screen that was found.
    const QString vus = messages ? messages() : QString();
    if (!vus.isEmpty()) {
        *echec = QStringLiteral("unexpected message while waiting for %1: %2")
                     .arg(QLatin1String(type.className()), vus);
        return nullptr;
    }
    if (!seul) {
        *echec = QStringLiteral("%1 did not become the only screen; open: %2")
                     .arg(QLatin1String(type.className()),
                          racine ? fenetresOuvertes(racine).join(QStringLiteral(", ")) : QString());
        return nullptr;
    }
    return trouve;
}
