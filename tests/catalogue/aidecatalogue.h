#ifndef AIDECATALOGUE_H
#define AIDECATALOGUE_H

// What the catalogue tests share: catalogue files written into the test's
// working folder, the shipped catalogue installed there as the run command
// does, and the English interface (from the client tests' helpers).

#include "../clients/aideclients.h"
#include "tests/common/environnementtest.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QtTest>

// One catalogue line; the fields a test does not set keep these values.
struct LigneCatalogue
{
    QString gamme = QStringLiteral("VERADIS");
    QString nom = QStringLiteral("Booster régénérant");
    QString cible = QStringLiteral("Chute de cheveux");
    QString actions = QStringLiteral("<br>Freine la chute</br>");
    QStringList actifs { QStringLiteral("Caféine:Stimule"), QStringLiteral("Biotine:Renforce"),
                         QStringLiteral("Zinc:Régule"), QStringLiteral("Fer:Nourrit"),
                         QStringLiteral("Sélénium:Protège") };
    QString image;
    QString contenance = QStringLiteral("50 ml");
    QString etape = QStringLiteral("VM 0 > ACTIVER");
    QString propriete = QString::fromUtf8("▪ Sans sulfate");
    QString descriptif = QStringLiteral("Descriptif");
    QString utilisation = QStringLiteral("Utilisation");

    QString texte(int id) const
    {
        return (QStringList { QString::number(id), gamme, nom, contenance, etape, cible, actions,
                              QStringLiteral("92%") }
                + actifs + QStringList { propriete, descriptif, utilisation, image })
            .join(QLatin1Char(';'));
    }
};

// Writes "./CatalogueFR.html" or "./CatalogueEN.html" as shipped: BOM, CR LF.
inline bool ecrireCatalogue(bool anglais, const QList<LigneCatalogue> &lignes)
{
    QByteArray octets("\xEF\xBB\xBF");
    int id = 0;
    for (const LigneCatalogue &l : lignes)
        octets += l.texte(++id).toUtf8() + "\r\n";
    return ecrireFichier(anglais ? QStringLiteral("CatalogueEN.html") : QStringLiteral("CatalogueFR.html"),
                         octets);
}

// A plain picture of a product's shape in the working folder; its absolute path.
inline QString creerImage(const QString &nom, const QColor &couleur)
{
    QImage image(200, 560, QImage::Format_RGB32);
    image.fill(couleur);
    const QString chemin = QDir::current().absoluteFilePath(nom);
    return image.save(chemin) ? chemin : QString();
}

// The shipped catalogue files and product pictures in the working folder,
// pointed at it by the run command's installer.
inline bool installerCatalogueLivre()
{
    for (const QString f : { "CatalogueFR.html", "CatalogueEN.html" }) {
        if (!QFile::copy(QStringLiteral(VLM_SOURCE_DIR "/data/") + f, f))
            return false;
    }
    QDir().mkpath(QStringLiteral("ImagesProduits"));
    QDirIterator it(QStringLiteral(VLM_BINARY_DIR "/data/ImagesProduits"), QDir::Files);
    while (it.hasNext()) {
        const QString image = it.next();
        if (!QFile::copy(image, QStringLiteral("ImagesProduits/") + QFileInfo(image).fileName()))
            return false;
    }
    QProcess script;
    script.start(QStringLiteral("bash"),
                 { QStringLiteral(VLM_SOURCE_DIR "/tools/installer-catalogue.sh"), QDir::currentPath() });
    return script.waitForFinished(30000) && script.exitStatus() == QProcess::NormalExit
        && script.exitCode() == 0;
}

#endif // AIDECATALOGUE_H
