/*
 * Manages the folder kept for a client and the names given to consultation folders. The helpers
 * hold no state in memory: how far a deletion has got is told by which folder name exists on disk,
 * and each call derives both names again from the id. The steps of one deletion must therefore all
 * be given the same id.
 */
#include "clients/dossierclient.h"

#include "app/fichiers.h"
#include "clients/requetesclient.h"

#include <QDate>
#include <QDateTime>
#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTime>

bool creerDossierClient(const QString &idClient)
{
    // an empty or foreign id would name the root or a folder outside it
    if (!idClientValide(idClient))
        return false;
    const QString dossier = dossierClient(idClient);
    return QDir(dossier).exists() || QDir().mkpath(dossier);
}

namespace {

// An entry under that path, a dangling link included.
bool entreePresente(const QString &chemin)
{
    // exists() follows a link and is false when its target is gone, hence the separate isSymLink
    // test.
    const QFileInfo info(chemin);
    return info.exists() || info.isSymLink();
}

} // namespace

bool dossierClientEstUnLien(const QString &idClient)
{
    return QFileInfo(dossierClient(idClient)).isSymLink();
}

bool ecarterDossierOrphelin(const QString &idClient, const QDateTime &maintenant)
{
    const QString dossier = dossierClient(idClient);
    const QFileInfo info(dossier);
    if (!entreePresente(dossier))
        return true;
    // An empty folder can be reused as it is. Hidden and system entries count as content, and a
    // link is moved aside even when it points to an empty folder.
    if (info.isDir() && !info.isSymLink()
        && QDir(dossier).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden
                                 | QDir::System))
        return true;
    // Finds the first free rank for this id and time: with ranks 1 and 2 taken, the folder goes to
    // rank 3.
    int rang = 1;
    while (entreePresente(dossierClientOrphelin(idClient, maintenant, rang)))
        ++rang;
    const QString cote = dossierClientOrphelin(idClient, maintenant, rang);
    if (!QDir().rename(dossier, cote)) {
        qWarning() << "leftover client folder could not be moved aside:" << dossier << "to" << cote;
        return false;
    }
    qWarning() << "leftover client folder moved aside:" << dossier << "to" << cote;
    return true;
}

namespace {

QString dossierMisDeCote(const QString &idClient)
{
    return dossierClient(QStringLiteral(".suppression-") + idClient);
}

} // namespace

bool mettreDossierClientDeCote(const QString &idClient)
{
    if (!QFileInfo::exists(dossierClient(idClient)))
        return true;
    // a leftover of an earlier attempt would block the move
    const QDir reste(dossierMisDeCote(idClient));
    if (reste.exists())
        supprimerDossier(reste);
    return QDir().rename(dossierClient(idClient), dossierMisDeCote(idClient));
}

void remettreDossierClient(const QString &idClient)
{
    // Does nothing when no folder was set aside, so it may follow a mettreDossierClientDeCote that
    // found nothing to move.
    if (QFileInfo::exists(dossierMisDeCote(idClient)))
        QDir().rename(dossierMisDeCote(idClient), dossierClient(idClient));
}

bool supprimerDossierMisDeCote(const QString &idClient)
{
    const QDir dossier(dossierMisDeCote(idClient));
    if (!dossier.exists())
        return true;
    if (supprimerDossier(dossier))
        return true;
    remettreDossierClient(idClient);
    return false;
}

QString dateBilan(const QDate &jour)
{
    return jour.toString(QStringLiteral("dd-MM-yyyy"));
}

QString heureBilan(const QTime &heure)
{
    return QString::number(heure.hour()) + QLatin1Char('h') + QString::number(heure.minute());
}

bool nomBilanValide(const QString &date, const QString &heure)
{
    static const QRegularExpression jour(
        QRegularExpression::anchoredPattern(QStringLiteral("[0-9]{2}-[0-9]{2}-[0-9]{4}")));
    // The anchored pattern must match the whole string: 9h5 and 14h32-2 pass, 9h5-0 and 9h5/.. do
    // not. Only the shape is tested, not the range, so 99h99 passes too.
    static const QRegularExpression moment(QRegularExpression::anchoredPattern(
        QStringLiteral("[0-9]{1,2}h[0-9]{1,2}(-[1-9][0-9]{0,3})?")));
    return jour.match(date).hasMatch() && moment.match(heure).hasMatch();
}
