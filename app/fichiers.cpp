#include "app/fichiers.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPixmap>
#include <QRandomGenerator>
#include <QTextStream>

bool copierFichier(const QString &source, const QString &cible)
{
    if (QFileInfo::exists(cible))
        return false;
    if (!QFile::copy(source, cible))
        return false;
    // copies out of the compiled-in resources arrive read-only
    QFile::setPermissions(cible, QFile::permissions(cible) | QFile::WriteOwner);
    return true;
}

QPixmap lireImageSansCache(const QString &chemin)
{
    return QPixmap::fromImage(QImage(chemin));
}

bool supprimerDossier(const QDir &dossier)
{
    if (!dossier.exists())
        return false;
    const QFileInfoList entrees = dossier.entryInfoList(
        QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);
    for (const QFileInfo &entree : entrees) {
        const bool ok = entree.isDir() && !entree.isSymLink()
            ? supprimerDossier(QDir(entree.absoluteFilePath()))
            : QFile::remove(entree.absoluteFilePath());
        if (!ok)
            return false;
    }
    return dossier.rmdir(dossier.absolutePath());
}

void effacerPhotosAnalyse()
{
    const char *resultats[] = { "pellicule.bmp", "epaisseur.bmp", "densite.bmp",
                                "sensibilite.bmp", "sebum.bmp" };
    for (const char *nom : resultats)
        QFile::remove(QStringLiteral("./Photo_Analyse/") + QLatin1String(nom));
    const QString apres = QStringLiteral("./Photo_Analyse/apres.bmp");
    const QString avant = QStringLiteral("./Photo_Analyse/avant.bmp");
    if (QFileInfo::exists(apres) && QFileInfo::exists(avant)) {
        QFile::remove(apres);
        QFile::remove(avant);
    }
    QFile::remove(QStringLiteral("./Photo_Analyse/photo.bmp"));
    // the photo slots of the last shots, so that one client's photo is never
    // taken for another's
    for (const char *slot : { "photo1.bmp", "photo2.bmp", "photo3.bmp" })
        QFile::remove(QStringLiteral("./Photo_Analyse/") + QLatin1String(slot));
}

namespace {

QString motDePasseAleatoire()
{
    QString mot;
    for (int i = 0; i < 14; ++i)
        mot.append(QChar('a' + QRandomGenerator::system()->bounded(26)));
    return mot;
}

// Creates the file with content when it is missing; a file that cannot be
// opened is left missing.
void creerFichier(const QString &chemin, const QString &contenu, bool prive)
{
    if (QFileInfo::exists(chemin))
        return;
    QFile fichier(chemin);
    if (!fichier.open(QIODevice::ReadWrite)) {
        qWarning() << "cannot create" << chemin << ":" << fichier.errorString();
        return;
    }
    if (prive)
        fichier.setPermissions(QFile::ReadOwner | QFile::WriteOwner);
    QTextStream flux(&fichier);
    flux << contenu;
    flux.flush();
    fichier.close();
}

} // namespace

void initialiserDossiers()
{
    const char *dossiers[] = { "./Photo_Analyse", "./DossierClient", "./MotDePasse",
                               "./Photo_Analyse/Epaisseur_1", "./Photo_Analyse/Epaisseur_2",
                               "./Photo_Analyse/Epaisseur_3", "./Photo_Analyse/ImageResultat" };
    for (const char *nom : dossiers) {
        const QString chemin = QString::fromLatin1(nom);
        QDir dossier(chemin);
        if (dossier.exists())
            continue;
        if (!dossier.mkpath(QStringLiteral("."))) {
            qWarning() << "cannot create folder" << chemin;
            continue;
        }
        if (chemin == QLatin1String("./Photo_Analyse/ImageResultat"))
            copierFichier(QStringLiteral(":/images/img_resultat.jpg"),
                          QStringLiteral("./Photo_Analyse/ImageResultat/img_resultat.jpg"));
    }
    creerFichier(QStringLiteral("./MotDePasse/MotDePasse.txt"), motDePasseAleatoire() + '\n', true);
    creerFichier(QStringLiteral("./MotDePasse/signatureMail.html"), QString(), false);
    creerFichier(QStringLiteral("./seuil.ini"), QStringLiteral("90;128\n"), false);
}
