/*
 * Gives access to two sources: the QSettings store, read and written through typed keys, and the
 * deployment file, which is only read. Each key object refers to the store and goes through brute
 * and ecrireBrute. At first run, ecrireReglagesPremierLancement copies the installation's values
 * from the file into the store. protegerFichierReglages has to run before that, while there is
 * nothing secret to expose.
 */
#include "app/reglages.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>

QVariant CleReglage::brute() const
{
    return m_store.value(QLatin1String(m_cle));
}

void CleReglage::ecrireBrute(const QVariant &valeur)
{
    // The change may stay in memory for a while, so a write error shows only in the status read by
    // enregistrer.
    m_store.setValue(QLatin1String(m_cle), valeur);
}

Reglages::Reglages()
    : m_propre(new QSettings(QStringLiteral("VLM"), QStringLiteral("Velmora")))
    , m_store(*m_propre)
{
}

// m_propre stays null here, so destroying this object leaves the caller's store open.
Reglages::Reglages(QSettings &store)
    : m_store(store)
{
}

// Defined here because unique_ptr needs the complete QSettings type to delete it, and the header
// only declares the class.
Reglages::~Reglages() = default;

QString Reglages::fichier() const
{
    return m_store.fileName();
}

bool Reglages::enregistrer(const char *siEchec)
{
    m_store.sync();
    if (m_store.status() == QSettings::NoError)
        return true;
    qWarning() << siEchec << m_store.status() << m_store.fileName();
    return m_store.status() != QSettings::AccessError;
}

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
    // The file is read again at each call, so an edit counts from the next lookup.
    return lireDeploiement(fichier.readAll()).value(cle);
}

QMap<QString, QString> lireDeploiement(const QByteArray &contenu)
{
    QMap<QString, QString> valeurs;
    QString texte = QString::fromUtf8(contenu);
    // A byte order mark left in place would become part of the first key, and looking that key up
    // would fail.
    if (texte.startsWith(QChar(0xFEFF)))
        texte.remove(0, 1);
    const QStringList lignes = texte.split(QLatin1Char('\n'));
    for (const QString &brute : lignes) {
        // Trimming also removes the carriage return of Windows line ends.
        const QString ligne = brute.trimmed();
        if (ligne.isEmpty() || ligne.startsWith(QLatin1Char(';'))
            || ligne.startsWith(QLatin1Char('#')) || ligne.startsWith(QLatin1Char('[')))
            continue;
        const int egal = ligne.indexOf(QLatin1Char('='));
        // Skips both a line without "=" (-1) and one with no key before it (0). Only the first
        // sign separates: "cle = a=b" gives "a=b".
        if (egal <= 0)
            continue;
        const QString cle = ligne.left(egal).trimmed();
        if (!cle.isEmpty())
            valeurs.insert(cle, ligne.mid(egal + 1).trimmed());
    }
    return valeurs;
}

void protegerFichierReglages(const Reglages &reglages)
{
    const QString chemin = reglages.fichier();
    if (chemin.isEmpty())
        return;
    // Opening a file does not create its folders, so they are made first.
    QDir().mkpath(QFileInfo(chemin).path());
    QFile fichier(chemin);
    if (!fichier.exists()) {
        if (!fichier.open(QIODevice::WriteOnly)) {
            qWarning() << "settings file cannot be created:" << chemin << fichier.errorString();
            return;
        }
        fichier.close();
    }
    // Also applied to a file that already existed, so wider rights are narrowed again at each
    // call.
    if (!fichier.setPermissions(QFile::ReadOwner | QFile::WriteOwner)) {
        qWarning() << "settings file permissions cannot be set:" << chemin << fichier.errorString();
    }
}

QString codeManagerConfigure()
{
    // Opens the store for this single read; QSettings objects of one process share their changes,
    // so a code not yet written to the file is seen.
    return Reglages().code.lire();
}

bool verifierCodeManager(const Reglages &reglages)
{
    if (!reglages.code.lire().isEmpty())
        return true;
    qWarning() << "no manager code configured: set codeDefaut in the deployment file"
               << cheminDeploiement();
    return false;
}

void ecrireReglagesPremierLancement(Reglages &reglages)
{
    // The device code serves as the marker. With no codeDefaut in the deployment file it stays
    // empty, so this block runs again at the next start and can pick up a code supplied later.
    if (reglages.codeAppareil.lire().isEmpty()) {
        const QString code = valeurDeploiement(CleDeploiement::codeDefaut);
        reglages.code.ecrire(code);
        reglages.codeAppareil.ecrire(code);
        reglages.adresseCentre.ecrire(QString(""));
        reglages.emailCentre.ecrire(QString(""));
        reglages.horaireCentre.ecrire(QString(""));
        reglages.nomCentre.ecrire(QString(""));
        reglages.telCentre.ecrire(QString(""));
    }
    // The mail account has its own marker, so it can be filled in later without touching the codes
    // or the centre's details.
    if (reglages.smtpUserName.lire().isEmpty()) {
        reglages.emailCCi.ecrire(QString(""));
        reglages.emailNoReply.ecrire(valeurDeploiement(CleDeploiement::emailNoReply));
        reglages.smtpUserName.ecrire(valeurDeploiement(CleDeploiement::smtpUserName));
        reglages.smtpPassword.ecrire(valeurDeploiement(CleDeploiement::smtpPassword));
        reglages.smtpHost.ecrire(valeurDeploiement(CleDeploiement::smtpHost));
        reglages.smtpConnection.ecrire(0);
        reglages.smtpPort.ecrire(25);
    }
}
