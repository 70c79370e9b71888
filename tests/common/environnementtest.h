#ifndef ENVIRONNEMENTTEST_H
#define ENVIRONNEMENTTEST_H

// A private working folder and settings location for one test, and helpers
// shared by the tests.

#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <memory>

class EnvironnementTest
{
public:
    // Makes a fresh temporary folder the current folder, points the user
    // settings store into it, and registers the compiled-in resources.
    EnvironnementTest();
    ~EnvironnementTest();

    QString dossier() const;
    QString chemin(const QString &relatif) const;
    QString dossierReglages() const;

    // Opens "Dermalys_DB.db" in the working folder on the default connection
    // and creates the tables; closes any connection left by an earlier test.
    static bool ouvrirBase();
    static void fermerBase();

    // The lines of velmra_log.txt in the working folder.
    QStringList lignesJournal() const;
    // The same lines without their time stamp.
    QStringList messagesJournal() const;

private:
    std::unique_ptr<QTemporaryDir> m_dossier;
    QString m_precedent;
};

// Reads a whole file as bytes ("" when missing).
QByteArray lireFichier(const QString &chemin);
bool ecrireFichier(const QString &chemin, const QByteArray &contenu);

// Installs the resources and the log handler once per test process.
void preparerProcessusTest();

#endif // ENVIRONNEMENTTEST_H
