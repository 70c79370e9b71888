#include "app/reglages.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>

QString cheminDeploiement()
{
    const QString env = qEnvironmentVariable("VELMORA_DEPLOIEMENT");
    return env.isEmpty() ? QStringLiteral("./deploiement.ini") : env;
}

QString valeurDeploiement(const QString &cle)
{
    QFile fichier(cheminDeploiement());
    if (!fichier.open(QIODevice::ReadOnly))
        return QString();
    return lireDeploiement(fichier.readAll()).value(cle);
}

QMap<QString, QString> lireDeploiement(const QByteArray &contenu)
{
    QMap<QString, QString> valeurs;
    QString texte = QString::fromUtf8(contenu);
    if (texte.startsWith(QChar(0xFEFF)))
        texte.remove(0, 1);
    const QStringList lignes = texte.split(QLatin1Char('\n'));
    for (const QString &brute : lignes) {
        const QString ligne = brute.trimmed();
        if (ligne.isEmpty() || ligne.startsWith(QLatin1Char(';'))
            || ligne.startsWith(QLatin1Char('#')) || ligne.startsWith(QLatin1Char('[')))
            continue;
        const int egal = ligne.indexOf(QLatin1Char('='));
        if (egal <= 0)
            continue;
        const QString cle = ligne.left(egal).trimmed();
        if (!cle.isEmpty())
            valeurs.insert(cle, ligne.mid(egal + 1).trimmed());
    }
    return valeurs;
}

void protegerFichierReglages(const QSettings &reglages)
{
    const QString chemin = reglages.fileName();
    if (chemin.isEmpty())
        return;
    QDir().mkpath(QFileInfo(chemin).path());
    QFile fichier(chemin);
    if (!fichier.exists()) {
        if (!fichier.open(QIODevice::WriteOnly)) {
            qWarning() << "settings file cannot be created:" << chemin << fichier.errorString();
            return;
        }
        fichier.close();
    }
    if (!fichier.setPermissions(QFile::ReadOwner | QFile::WriteOwner)) {
        qWarning() << "settings file permissions cannot be set:" << chemin << fichier.errorString();
    }
}

QString codeManagerConfigure()
{
    const QSettings reglages(QStringLiteral("VLM"), QStringLiteral("Velmora"));
    return reglages.value(QStringLiteral("CodeManager/code")).toString();
}

bool verifierCodeManager(const QSettings &reglages)
{
    if (!reglages.value(QStringLiteral("CodeManager/code")).toString().isEmpty())
        return true;
    qWarning() << "no manager code configured: set codeDefaut in the deployment file"
               << cheminDeploiement();
    return false;
}

void ecrireReglagesPremierLancement(QSettings &reglages)
{
    if (reglages.value(QStringLiteral("CodeManager/codeAppareil")).toString().isEmpty()) {
        const QString code = valeurDeploiement(QStringLiteral("codeDefaut"));
        reglages.setValue(QStringLiteral("CodeManager/code"), code);
        reglages.setValue(QStringLiteral("CodeManager/codeAppareil"), code);
        reglages.setValue(QStringLiteral("CodeManager/adresseCentre"), QString(""));
        reglages.setValue(QStringLiteral("CodeManager/emailCentre"), QString(""));
        reglages.setValue(QStringLiteral("CodeManager/horaireCentre"), QString(""));
        reglages.setValue(QStringLiteral("CodeManager/nomCentre"), QString(""));
        reglages.setValue(QStringLiteral("CodeManager/telCentre"), QString(""));
    }
    if (reglages.value(QStringLiteral("CodeManager/smtpUserName")).toString().isEmpty()) {
        reglages.setValue(QStringLiteral("CodeManager/emailCCi"), QString(""));
        reglages.setValue(QStringLiteral("CodeManager/emailNoReply"),
                          valeurDeploiement(QStringLiteral("emailNoReply")));
        reglages.setValue(QStringLiteral("CodeManager/smtpUserName"),
                          valeurDeploiement(QStringLiteral("smtpUserName")));
        reglages.setValue(QStringLiteral("CodeManager/smtpPassword"),
                          valeurDeploiement(QStringLiteral("smtpPassword")));
        reglages.setValue(QStringLiteral("CodeManager/smtpHost"),
                          valeurDeploiement(QStringLiteral("smtpHost")));
        reglages.setValue(QStringLiteral("CodeManager/smtpConnection"), 0);
        reglages.setValue(QStringLiteral("CodeManager/smtpPort"), 25);
    }
}
