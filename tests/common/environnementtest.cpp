/*
 * Gives a test its own folder by redirecting state that belongs to the whole process: the current
 * folder, the settings paths and the default database connection. Two environments alive at once
 * would therefore disturb each other. The log and file helpers read from that folder.
 */
#include "tests/common/environnementtest.h"

#include "app/basededonnees.h"
#include "platform/polices.h"
#include "app/ressources.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QSqlDatabase>

EnvironnementTest::EnvironnementTest()
    : m_dossier(new QTemporaryDir)
    , m_precedent(QDir::currentPath())
{
    QDir::setCurrent(m_dossier->path());
    QDir().mkpath(dossierReglages());
    // The variable serves code that reads it directly; the setPath calls are needed as well, since
    // QSettings may already have worked out its paths earlier in the process.
    qputenv("XDG_CONFIG_HOME", dossierReglages().toLocal8Bit());
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, dossierReglages());
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, dossierReglages());
}

EnvironnementTest::~EnvironnementTest()
{
    // The base is closed and the folder left before m_dossier, destroyed after this body, removes
    // the folder.
    fermerBase();
    QDir::setCurrent(m_precedent);
}

QString EnvironnementTest::dossier() const
{
    return m_dossier->path();
}

QString EnvironnementTest::chemin(const QString &relatif) const
{
    return QDir(m_dossier->path()).filePath(relatif);
}

QString EnvironnementTest::dossierReglages() const
{
    return chemin(QStringLiteral(".config-test"));
}

bool EnvironnementTest::ouvrirBase()
{
    fermerBase();
    return initDatabase();
}

void EnvironnementTest::fermerBase()
{
    const QString nom = QString::fromLatin1(QSqlDatabase::defaultConnection);
    if (!QSqlDatabase::contains(nom))
        return;
    {
        // The inner block destroys this handle before removeDatabase, which would otherwise find
        // the connection still in use. The false keeps the lookup from opening a closed base.
        QSqlDatabase base = QSqlDatabase::database(nom, false);
        base.close();
    }
    QSqlDatabase::removeDatabase(nom);
}

QStringList EnvironnementTest::lignesJournal() const
{
    const QByteArray contenu = lireFichier(chemin(QStringLiteral("velmra_log.txt")));
    QStringList lignes = QString::fromLocal8Bit(contenu).split('\n');
    // "a\nb\n" splits into "a", "b" and an empty piece, dropped here. A missing log likewise gives
    // an empty list.
    if (!lignes.isEmpty() && lignes.last().isEmpty())
        lignes.removeLast();
    return lignes;
}

QStringList EnvironnementTest::messagesJournal() const
{
    QStringList messages;
    // The first 20 characters of a line are cut as its time stamp; a line no longer than that
    // becomes empty.
    for (const QString &ligne : lignesJournal())
        messages << ligne.mid(20);
    return messages;
}

QByteArray lireFichier(const QString &chemin)
{
    QFile f(chemin);
    if (!f.open(QIODevice::ReadOnly))
        return QByteArray();
    return f.readAll();
}

bool ecrireFichier(const QString &chemin, const QByteArray &contenu)
{
    QFile f(chemin);
    // The folder must already exist, as QFile creates none. A short write counts as a failure.
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(contenu) == contenu.size();
}

void preparerProcessusTest()
{
    initialiserRessources();
    installerPolicesDeSubstitution();
}
