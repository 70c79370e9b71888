#include "tests/common/parcourstest.h"

#include "app/session.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>
#include <QTest>
#include <QTranslator>

void retirerTraducteurDrapeau()
{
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
    if (!ecran.save(fichier))
        qWarning() << "capture not written:" << fichier;
}
