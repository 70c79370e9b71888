/*
 * Handles the program's files on disk: owner-only copies, recursive deletion, clearing of the
 * analysis folder and creation of the start-up folders and default files. The clearing functions
 * ignore files that are already absent, so they can be called at any time. effacerFichiersRapport
 * also resets the session's flags, which keeps them in step with the disk. initialiserDossiers
 * makes the folders before the files, because some of the files lie inside them.
 */
#include "app/fichiers.h"

#include "app/cheminstravail.h"
#include "app/session.h"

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
    // This call can only take rights away, so the owner's write right has to be added before it.
    reserverAuProprietaire(cible);
    return true;
}

bool reserverAuProprietaire(const QString &chemin)
{
    const QFile::Permissions proprietaire = QFile::ReadOwner | QFile::WriteOwner
        | QFile::ExeOwner | QFile::ReadUser | QFile::WriteUser | QFile::ExeUser;
    // The mask keeps what is there and adds nothing: rights 0644 become 0600, while 0400 stays
    // 0400.
    return QFile::setPermissions(chemin, QFile::permissions(chemin) & proprietaire);
}

QPixmap lireImageSansCache(const QString &chemin)
{
    // Going through QImage is what avoids the cache; a QPixmap built from a file name would look
    // there first.
    return QPixmap::fromImage(QImage(chemin));
}

bool supprimerDossier(const QDir &dossier)
{
    // through a link it would empty the folder it points to
    if (!dossier.exists() || QFileInfo(dossier.absolutePath()).isSymLink())
        return false;
    // Hidden and system entries must be listed, broken links among them: anything missed here
    // would make the final rmdir fail.
    const QFileInfoList entrees = dossier.entryInfoList(
        QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);
    for (const QFileInfo &entree : entrees) {
        // isDir follows links, so a link to a folder also answers true; the second test sends it
        // to QFile::remove, which deletes the link and not its target.
        const bool ok = entree.isDir() && !entree.isSymLink()
            ? supprimerDossier(QDir(entree.absoluteFilePath()))
            : QFile::remove(entree.absoluteFilePath());
        // Stops at the first entry that resists; what was removed before it is not restored.
        if (!ok)
            return false;
    }
    return dossier.rmdir(dossier.absolutePath());
}

void effacerPhotosAnalyse()
{
    for (const char *nom : NOMS_MESURES)
        QFile::remove(cheminAnalyse(nom));
    const QString apres = cheminAnalyse(NOM_APRES);
    const QString avant = cheminAnalyse(NOM_AVANT);
    // The two photos go only as a pair: when just one of them is there, it stays.
    if (QFileInfo::exists(apres) && QFileInfo::exists(avant)) {
        QFile::remove(apres);
        QFile::remove(avant);
    }
    QFile::remove(cheminAnalyse(NOM_PHOTO));
    // the photo slots of the last shots, so that one client's photo is never
    // taken for another's
    for (const char *slot : NOMS_PHOTOS)
        QFile::remove(cheminAnalyse(slot));
}

void effacerFichiersRapport()
{
    for (const char *nom : { NOM_ARAIGNEE, NOM_BAR_SEBUM, NOM_BAR_PELLICULE, NOM_RAPPORT }) {
        const QString chemin = cheminAnalyse(nom);
        QFile::remove(chemin);
        // Tests the file and not the result of remove, which is also false when there was nothing
        // to remove.
        if (QFileInfo::exists(chemin))
            qWarning() << "cannot remove" << chemin;
    }
    // what is left over is never taken for this consultation's
    setAraigneeEcrite(false);
    setBarSebumEcrite(false);
    setBarPelliculeEcrite(false);
    setRapportEcrit(false);
}

namespace {

QString motDePasseAleatoire()
{
    QString mot;
    // bounded(26) gives 0 to 25, so the letters run from a to z.
    for (int i = 0; i < 14; ++i)
        mot.append(QChar('a' + QRandomGenerator::system()->bounded(26)));
    return mot;
}

// Creates the file with content when it is missing; a file that cannot be
// opened is left missing.
void creerFichier(const QString &chemin, const QString &contenu, bool prive)
{
    // An existing file is kept whatever it holds, so values changed since the first start survive.
    if (QFileInfo::exists(chemin))
        return;
    QFile fichier(chemin);
    if (!fichier.open(QIODevice::ReadWrite)) {
        qWarning() << "cannot create" << chemin << ":" << fichier.errorString();
        return;
    }
    // The rights are narrowed while the file is still empty, before the content is written.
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
    const QString dossiers[] = { QLatin1String(DOSSIER_ANALYSE),      QLatin1String(DOSSIER_CLIENTS),
                                 QLatin1String(DOSSIER_MOT_DE_PASSE), dossierEpaisseur(1),
                                 dossierEpaisseur(2),                 dossierEpaisseur(3),
                                 dossierImageResultat() };
    for (const QString &chemin : dossiers) {
        QDir dossier(chemin);
        if (dossier.exists())
            continue;
        if (!dossier.mkpath(QStringLiteral("."))) {
            qWarning() << "cannot create folder" << chemin;
            // One folder that cannot be made does not prevent the others from being tried.
            continue;
        }
        // Reached only when the folder has just been created: a picture deleted later is not put
        // back while its folder exists.
        if (chemin == dossierImageResultat())
            copierFichier(QStringLiteral(":/images/img_resultat.jpg"),
                          chemin + QLatin1Char('/') + QLatin1String(NOM_IMAGE_RESULTAT));
    }
    // A new word is drawn at each call but used only when the file is missing.
    creerFichier(QLatin1String(FICHIER_MOT_DE_PASSE), motDePasseAleatoire() + '\n', true);
    creerFichier(QLatin1String(FICHIER_SIGNATURE_MAIL), QString(), false);
    creerFichier(QLatin1String(FICHIER_SEUILS), QStringLiteral("90;128\n"), false);
}
